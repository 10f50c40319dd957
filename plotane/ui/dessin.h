#pragma once

#include "plotane/analysis/analysis_tools.h"
#include "plotane/document/dessin.h"

namespace plotane::ui {

using document::kSansTitre;

// The drawing the window shows: the document, with the state of the analysis
// tools' dialogs beside it until those tools keep their settings in the
// document's records.
struct Dessin : document::Dessin {
    analysis::OutilsAnalyse analyse;
};

} // namespace plotane::ui
