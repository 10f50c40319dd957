/*
 * Draws the LaTeX rows on the canvas. The target's scale comes from zoom and screen DPI, or from
 * page DPI on paper. The renderer is asked for a whole magnification at or above that scale, and
 * each picture is then shrunk by the leftover factor, with its top-left corner at the row's world
 * position.
 */
#include "plotane/document/texts/latex_drawing.h"

#include "platform/grid/cell_table.h"

#include <algorithm>
#include <cmath>

namespace plotane::document {

int GrossissementPour(double echelle) {
    // The negated test sends NaN as well as scales up to 1 to magnification 1. Subtracting 1e-9
    // stops a scale a hair above a whole number from rounding up: 1.5 gives 2, and the result is
    // capped at kGrossissementMax.
    if (!(echelle > 1)) return 1;
    return static_cast<int>(std::min<double>(std::ceil(echelle - 1e-9), kGrossissementMax));
}

std::optional<std::pair<double, double>> PositionLatex(const ExpressionLatex& ligne) {
    const auto x = platform::ParseCellNumber(ligne.X);
    const auto y = platform::ParseCellNumber(ligne.Y);
    if (!x || !y) return std::nullopt;
    return std::pair{*x, *y};
}

double EchelleLatex(const frame::DrawingContext& context, int zoom) {
    if (context.Cible == frame::CibleDessin::Ecran)
        return std::max(zoom, 1) / 100.0 * std::max(context.DpiEcranX, 1) / kDpiRenduLatex;
    return context.DpiPageX / kDpiRenduLatex;
}

void DrawLatexExpressions(const frame::DocumentState& etat, const ExpressionsLatex& lignes,
                          SourceLatex& source) {
    platform::Canvas* canvas = etat.context.CanvasCourant;
    if (canvas == nullptr) return;
    const frame::FrameMapping map = etat.Mapping();
    const double echelle = EchelleLatex(etat.context, etat.repere.Zoom);
    const int grossissement = GrossissementPour(echelle);
    // Scale 1.5 at magnification 2 gives 0.75, so a 40 px wide picture is drawn 30 px wide.
    const double facteur = echelle / grossissement;
    for (const ExpressionLatex& ligne : lignes) {
        if (ligne.Expression.empty()) continue;
        const auto position = PositionLatex(ligne);
        if (!position) continue;
        const ResultatLatex rendu = source.Rendre(ligne.Expression, grossissement);
        if (!rendu.image || !rendu.image->Valid()) continue;
        const int left = map.WorldToPixelX(position->first);
        const int top = map.WorldToPixelY(position->second);
        const auto taille = [facteur](int pixels) {
            // Each side is rounded and kept at 1 px or more, so a tiny scale still draws
            // something.
            return std::max(1, static_cast<int>(std::lround(pixels * facteur)));
        };
        canvas->DrawPicture(
            {left, top, left + taille(rendu.image->width), top + taille(rendu.image->height)},
            *rendu.image);
    }
}

} // namespace plotane::document
