#pragma once

#include "plotane/document/texts.h"
#include "plotane/document/texts/latex_source.h"
#include "plotane/frame/document_state.h"

#include <optional>

namespace plotane::document {

// World position of a row's picture; nothing when x or y is not a number.
std::optional<std::pair<double, double>> PositionLatex(const ExpressionLatex& ligne);

// The renderer's pictures are meant for a screen of this many pixels an inch,
// whatever the real screen has: a formula keeps one physical size on every
// screen, on paper and in pictures of any resolution.
inline constexpr double kDpiRenduLatex = 96;

// Device pixels per renderer pixel on the current target: the zoom times the
// screen's resolution on screen, the page's resolution on paper and in
// pictures, each over the renderer's.
double EchelleLatex(const frame::DrawingContext& context, int zoom);

// Paints every row with an expression and numeric x and y, the picture's
// top-left corner at (x, y); a row that cannot be rendered is left out.
void DrawLatexExpressions(const frame::DocumentState& etat, const ExpressionsLatex& lignes,
                          SourceLatex& source);

} // namespace plotane::document
