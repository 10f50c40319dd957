#pragma once

#include "plotane/analysis/analysis_tools.h"
#include "plotane/document/dessin.h"
#include "plotane/statistics/document/record_charts.h"

namespace plotane::ui {

using document::kSansTitre;

// The drawing the window shows: the document, with the analysis tools'
// settings as their dialogs and drawings use them (taken from the document's
// records when a drawing is read, written back into them when it is saved).
struct Dessin : document::Dessin {
    analysis::OutilsAnalyse analyse;
    statistics::StatisticsSession statistiques;
    // Set for the redraw that follows the family dialog: only then is the
    // family shown member by member.
    bool montrerProgressionFamille = false;
};

} // namespace plotane::ui
