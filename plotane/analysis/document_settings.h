#pragma once

#include "plotane/analysis/analysis_tools.h"
#include "plotane/document/dessin.h"

namespace plotane::analysis {

// The tools' settings taken from the document's records, as a drawing read
// from a file gives them: the sequence's terms and the equation's solutions
// are recomputed or read back from their texts, nothing else is computed.
OutilsAnalyse OutilsDepuisDocument(const document::Dessin& dessin);

// The tools' settings written into the document's records, so that the file
// keeps them; the other records are left as they are.
void EcrireOutilsDansDocument(const OutilsAnalyse& outils, document::Dessin& dessin);

} // namespace plotane::analysis
