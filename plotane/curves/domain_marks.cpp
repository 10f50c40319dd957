/*
 * Finds the domain restrictions written into a compiled formula and marks the curve's ends at
 * them. DomainBounds scans the compiled text for comparison signs and evaluates what follows each
 * one, up to the end of its group, as a formula. DrawDomainEndMarks draws a filled disc where a
 * bound includes its value. For a strict bound, DrawOpenEnd draws an arc just inside the domain,
 * plus a NotCopy line from the arc's centre. The painter's stop-point size sets both the disc's
 * radius and the arc's radius.
 */
#include "plotane/curves/domain_marks.h"

#include "plotane/engine/codes.h"
#include "plotane/engine/evaluation_context.h"

#include <cmath>
#include <numbers>

namespace plotane::curves {

namespace {

constexpr double kRapportArc = 3.0; // the arc's radius, in stop-point sizes

// The byte is taken as unsigned so that engine codes above 127 still match; any other byte gives
// nothing, and DomainBounds moves on to the next one.
std::optional<Comparaison> SignOf(unsigned char c) {
    switch (c) {
    case '<':
        return Comparaison::Inferieur;
    case '>':
        return Comparaison::Superieur;
    case engine::LessEqualCode:
        return Comparaison::InferieurOuEgal;
    case engine::GreaterEqualCode:
        return Comparaison::SuperieurOuEgal;
    default:
        return std::nullopt;
    }
}

// Parentheses opened inside the text raise the depth, and the first ')' met at depth 0 closes the
// sign's own group. For example, "3)+1" gives "3" and "(2+1))*x" gives "(2+1)". With no unmatched
// ')' the whole text is returned.
std::string_view RestOfGroup(std::string_view text) {
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        if (text[i] == ')' && depth-- == 0) return text.substr(0, i);
    }
    return text;
}

// The sine's offset is subtracted from the row, so a positive angle moves to a smaller pixel row;
// each axis uses its own pixels per millimetre.
platform::Point Towards(const CurvePainter& painter, platform::Point centre, double angle,
                        double mm) {
    return {centre.x + static_cast<int>(std::lround(std::cos(angle) * mm * painter.PixelsPerMmX())),
            centre.y -
                static_cast<int>(std::lround(std::sin(angle) * mm * painter.PixelsPerMmY()))};
}

void DrawOpenEnd(const CurvePainter& painter, const Formula& f, double c, bool upper,
                 platform::Colour colour, int epaisseur) {
    const auto y = f(c);
    if (!y || !painter.Map().InsideWindow(c, *y)) return;
    // The tangent's angle comes from a forward difference one ten-millionth of the window wide,
    // measured on the world slope; if f is undefined just ahead, the tangent is taken as
    // horizontal.
    const double r = (painter.Window().Xmax - painter.Window().Xmin) / 1e7;
    const auto yr = f(c + r);
    const double theta = yr ? std::atan((*yr - *y) / r) : 0.0;
    const double radiusMm = kRapportArc * painter.Options().TaillePointsArretMm;
    // A zero or negative stop-point size draws no arc.
    if (radiusMm <= 0) return;
    const platform::Point centre = painter.ToPixel({c, *y});
    const int rx = painter.Map().MmToPixelsX(radiusMm);
    const int ry = painter.Map().MmToPixelsY(radiusMm);
    // The right and bottom edges get one extra pixel, so the box spans 2r + 1 pixels centred on
    // the point.
    const platform::Rect box{centre.x - rx, centre.y - ry, centre.x + rx + 1, centre.y + ry + 1};
    const double quarter = std::numbers::pi / 2;
    // An upper bound ("<") closes the curve on its left side, a lower bound on its right.
    const double from = upper ? theta + quarter : theta - quarter;
    // For theta = 0 and an upper bound, the arc runs from pi/2 to -pi/2, the half circle opposite
    // the curve.
    const double to = upper ? theta - quarter : theta + quarter;
    platform::Canvas& canvas = painter.Canvas();
    platform::Pen pen = painter.PenOf(colour, epaisseur);
    canvas.SetPen(pen);
    canvas.SetBrush({.style = platform::BrushStyle::Clear});
    canvas.Arc(box, Towards(painter, centre, from, radiusMm),
               Towards(painter, centre, to, radiusMm));
    // The second stroke inverts what lies beneath it. It runs from the centre to the arc along the
    // tangent: backwards (theta + pi) for an upper bound, forwards for a lower one, which is the
    // side where the domain lies.
    pen.mode = platform::PenMode::NotCopy;
    canvas.SetPen(pen);
    canvas.Line(centre,
                Towards(painter, centre, upper ? theta + std::numbers::pi : theta, radiusMm));
}

} // namespace

std::vector<BorneDomaine> DomainBounds(std::string_view compiled) {
    std::vector<BorneDomaine> bounds;
    for (std::size_t i = 0; i < compiled.size(); ++i) {
        const auto sign = SignOf(static_cast<unsigned char>(compiled[i]));
        if (!sign) continue;
        const std::string_view rest = RestOfGroup(compiled.substr(i + 1));
        const engine::VariableLetterScope letter('X');
        // The text is already compiled, so it is translated directly rather than compiled again; a
        // bound that depends on x is therefore taken at x = 1.
        if (const auto value = Formula(std::string(rest))(1.0)) bounds.push_back({*sign, *value});
    }
    return bounds;
}

void DrawDomainEndMarks(const CurvePainter& painter, const Formula& f, platform::Colour colour,
                        int epaisseur, EndMarks which) {
    // Strict bounds are nudged into the domain by a ten-thousandth of the x unit; with UniteX = 1
    // the nudge is 0.0001.
    const double shift = painter.Repere().UniteX / 10000.0;
    for (const BorneDomaine& bound : DomainBounds(f.Compiled())) {
        const bool open =
            bound.signe == Comparaison::Inferieur || bound.signe == Comparaison::Superieur;
        // Families pass ClosedOnly, so their strict bounds get no arc.
        if (open && which == EndMarks::ClosedOnly) continue;
        switch (bound.signe) {
        case Comparaison::InferieurOuEgal:
        case Comparaison::SuperieurOuEgal: {
            const auto y = f(bound.valeur);
            const double radius = painter.Options().TaillePointsArretMm;
            if (y && radius > 0 && painter.Map().InsideWindow(bound.valeur, *y)) {
                platform::Canvas& canvas = painter.Canvas();
                // The disc is drawn with a 1-pixel outline and a fill, both in the bound's colour;
                // the stroke thickness is not used here.
                canvas.SetPen({.colour = colour, .width = 1});
                canvas.SetBrush({.colour = colour});
                const platform::Point centre = painter.ToPixel({bound.valeur, *y});
                const int rx = painter.Map().MmToPixelsX(radius);
                const int ry = painter.Map().MmToPixelsY(radius);
                canvas.Ellipse(
                    {centre.x - rx, centre.y - ry, centre.x + rx + 1, centre.y + ry + 1});
            }
            break;
        }
        case Comparaison::Inferieur:
            DrawOpenEnd(painter, f, bound.valeur - shift, true, colour, epaisseur);
            break;
        case Comparaison::Superieur:
            DrawOpenEnd(painter, f, bound.valeur + shift, false, colour, epaisseur);
            break;
        }
    }
}

} // namespace plotane::curves
