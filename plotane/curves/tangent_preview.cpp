/*
 * Builds the tangent equation shown in the options dialog. The slope is a forward difference over
 * a step of one ten-millionth of the window width, and the equation is written around the abscissa
 * as the user typed it. Both numbers are rounded to three decimals.
 */
#include "plotane/curves/tangent_preview.h"

#include "plotane/engine/evaluation_context.h"
#include "plotane/frame/number_text.h"

#include <cmath>

namespace plotane::curves {

namespace {

std::string Number3(double value) {
    double rounded = std::round(value * 1000.0) / 1000.0;
    if (rounded == 0) rounded = 0;
    return frame::FormatGeneral(rounded, 15);
}

} // namespace

std::string TangentPreviewText(const Formula& f, const frame::WorldWindow& window, double x0,
                               const std::string& x0Text) {
    const engine::VariableLetterScope letter('X');
    const double r = (window.Xmax - window.Xmin) / 1e7;
    const auto b = f(x0);
    const auto next = f(x0 + r);
    // A step that is not positive comes from an empty or reversed window, where the difference
    // quotient has no meaning.
    if (!b || !next || !(r > 0)) return {};
    const std::string a = Number3((*next - *b) / r);
    std::string text = "y=" + a;
    if (x0 == 0) {
        text += "x";
    } else if (x0 > 0) {
        text += "(x-" + x0Text + ")";
    } else {
        // For a negative abscissa the typed minus sign is dropped, so "-2" gives "(x+2)".
        const std::string magnitude =
            !x0Text.empty() && x0Text.front() == '-' ? x0Text.substr(1) : x0Text;
        text += "(x+" + magnitude + ")";
    }
    const std::string value = Number3(*b);
    // A value that rounds to zero leaves out its term: f(x0) = 0.0003 adds nothing.
    if (value != "0") {
        if (value.front() != '-') text += '+';
        text += value;
    }
    return text;
}

} // namespace plotane::curves
