#pragma once

#include "plotane/analysis/analysis_tools.h"
#include "plotane/curves/curve_records.h"
#include "plotane/frame/document_state.h"

#include <string>

namespace plotane::ui {

inline constexpr const char* kSansTitre = "Sans titre";

// The one drawing: the shared drawing state of the frame, the curve records
// and the document's own state. The main window owns the only instance.
struct Dessin {
    frame::DocumentState etat;
    curves::Courbes courbes;
    analysis::OutilsAnalyse analyse;
    std::string NomDocument = kSansTitre; // UTF-8
    bool Modifie = false;
    bool Portrait = true;
    std::string DossierProgramme; // folder of the executable, no trailing separator (UTF-8)
};

} // namespace plotane::ui
