#pragma once

#include "plotane/document/texts.h"
#include "plotane/document/texts/latex_source.h"
#include "plotane/frame/document_state.h"

#include <optional>

namespace plotane::document {

// World position of a row's picture; nothing when x or y is not a number.
std::optional<std::pair<double, double>> PositionLatex(const ExpressionLatex& ligne);

// Device pixels per screen pixel of the renderer's picture on the current
// target: the zoom on screen, the page's resolution over the screen's on paper
// and in pictures, so that a formula keeps its size on the page.
double EchelleLatex(const frame::DrawingContext& context, int zoom);

// Paints every row with an expression and numeric x and y, the picture's
// top-left corner at (x, y); a row that cannot be rendered is left out.
void DrawLatexExpressions(const frame::DocumentState& etat, const ExpressionsLatex& lignes,
                          SourceLatex& source);

} // namespace plotane::document
