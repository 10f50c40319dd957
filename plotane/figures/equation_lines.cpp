/*
 * Reads the equation of a straight line, written "y = …" or "x = …", into a type and coefficients,
 * and draws the document's ticked lines as infinite lines. ReadEquation normalises the text and
 * takes the side after "x=" or "y=". It compiles that side under the variable letter X and
 * recovers the coefficients by evaluating it at 0 and 1. DrawEquationLines turns each record's
 * type and coefficients into a point and a direction for curves::DrawInfiniteLine.
 */
#include "plotane/figures/equation_lines.h"

#include "plotane/curves/tangent_lines.h"
#include "plotane/engine/compiler.h"
#include "plotane/engine/engine_state.h"
#include "plotane/engine/evaluation_context.h"
#include "plotane/engine/evaluator.h"
#include "plotane/figures/figure_text.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace plotane::figures {

namespace {

// Nothing when the engine flags the value undefined after evaluating, or when it is not finite.
std::optional<double> ValueAt(const std::string& compiled, double x) {
    const double value = engine::EvaluateExpression(compiled, x);
    if (!engine::Engine().ValueDefined || !std::isfinite(value)) return std::nullopt;
    return value;
}

// A result with ok still false, carrying the message converted to Windows-1252.
EquationLue Failure(std::string_view utf8) {
    EquationLue result;
    result.message = Cp1252(utf8);
    return result;
}

} // namespace

std::string NormalisedEquation(std::string_view text) {
    std::string result = WithoutSpaces(text);
    // Example: "2.5" becomes "2,5".
    std::replace(result.begin(), result.end(), '.', ',');
    return result;
}

EquationLue ReadEquation(std::string_view text) {
    const std::string equation = NormalisedEquation(text);
    std::string lower = equation;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The compile below reads X as the variable for the rest of this call.
    const engine::VariableLetterScope letter('X');
    // Searches the lower-cased copy so "X=" and "Y=" also match. Any "x=" makes the line vertical.
    const std::size_t xEquals = lower.find("x=");
    const std::size_t yEquals = lower.find("y=");
    if (xEquals == std::string::npos && yEquals == std::string::npos)
        return Failure("Erreur dans l'équation de la droite");
    const bool vertical = xEquals != std::string::npos;
    // The right side is cut from the original text, keeping its case.
    const std::string rhs = equation.substr((vertical ? xEquals : yEquals) + 2);
    const bool oblique = !vertical && lower.find('x') != std::string::npos;
    const engine::CompileResult compiled = engine::CompileExpression(rhs);
    const bool compiles = !rhs.empty() && compiled.code == engine::CompileOk;
    EquationLue result;
    if (oblique) {
        if (!compiles) return Failure("Erreur dans l'équation de la droite");
        // For y = ax + b, f(0) = b and f(1) − f(0) = a. Example: "y=3x-2" gives f(0) = −2 and f(1)
        // = 1, so a = 3 and b = −2.
        const auto b = ValueAt(compiled.compiled, 0);
        if (!b) return Failure("Erreur dans la constante b");
        const auto f1 = ValueAt(compiled.compiled, 1);
        if (!f1) return Failure("Erreur dans la constante a");
        result.type = DroiteOblique;
        result.a = *f1 - *b;
        result.b = *b;
    } else {
        if (!compiles) return Failure("Erreur dans la constante a");
        // A horizontal or vertical line's right side must not use the variable.
        if (compiled.compiled.find('X') != std::string::npos)
            return Failure("Erreur dans l'équation de la droite");
        // With no X in the code, any abscissa gives the same value; 1 is used.
        const auto a = ValueAt(compiled.compiled, 1);
        if (!a) return Failure("Erreur dans la constante a");
        result.type = vertical ? DroiteVerticale : DroiteHorizontale;
        result.a = *a;
    }
    result.ok = true;
    return result;
}

void DrawEquationLines(const curves::CurvePainter& painter, const Droites& droites) {
    if (!painter.Ready()) return;
    const frame::Repere& r = painter.Repere();
    for (const TDroites& d : droites) {
        if (d.Equation.empty() || !d.Visible) continue;
        // Defaults for a horizontal line: direction (1, 0) through the height CoefA, above the
        // axis origin.
        curves::Direction direction{1, 0};
        curves::PointMonde point{r.OrigineAxeX, d.CoefA};
        if (d.TypeDroite == DroiteOblique) {
            direction = {1, d.CoefA};
            // The point of the line above OrigineAxeX. Example: a = 2, b = 1, origin 3 gives (3,
            // 7).
            point = {r.OrigineAxeX, d.CoefA * r.OrigineAxeX + d.CoefB};
        } else if (d.TypeDroite == DroiteVerticale) {
            direction = {0, 1};
            point = {d.CoefA, r.OrigineAxeY};
        }
        curves::DrawInfiniteLine(painter, d.Style, d.Epaisseur, d.Couleur, direction, point);
    }
}

} // namespace plotane::figures
