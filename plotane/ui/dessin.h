#pragma once

#include "plotane/analysis/analysis_tools.h"
#include "plotane/document/dessin.h"
#include "plotane/statistics/document/record_charts.h"

namespace plotane::ui {

using document::kSansTitre;

// The drawing the window shows: the document, with the state of the analysis
// tools' dialogs beside it until those tools keep their settings in the
// document's records.
struct Dessin : document::Dessin {
    analysis::OutilsAnalyse analyse;
    statistics::StatisticsSession statistiques;
    // Set for the redraw that follows the family dialog: only then is the
    // family shown member by member.
    bool montrerProgressionFamille = false;
};

} // namespace plotane::ui
