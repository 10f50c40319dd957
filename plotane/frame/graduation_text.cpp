/*
 * Turns a graduation value into label text. Near-zero values become "0". The trigonometric format
 * tries a pi multiple before falling back to the general format, which uses the axis' significant
 * digits and a limit of 4 on the exponent digits.
 */
#include "plotane/frame/graduation_text.h"

#include "plotane/frame/number_text.h"
#include "plotane/frame/rounding.h"

#include <cmath>
#include <numbers>

namespace plotane::frame {

std::string FormatGraduation(double value, int formatUnites, int chiffresSignificatifs) {
    // Values within 1e-8 of zero print "0" in both formats, so residue such as 1e-17 is not
    // written as an exponent.
    if (std::fabs(value) < 1e-8) return "0";
    if (formatUnites != FormatTrigonometrique) {
        return FormatGeneral(value, chiffresSignificatifs, 4);
    }
    // The rounded value is 0 when |value| × 120 / π < 0.5, that is |value| < π/240 ≈ 0.0131. So
    // 0.001 is labelled "0".
    if (RoundHalfAwayFromZero(std::fabs(value) * 120 / std::numbers::pi) == 0) return "0";
    // A value that is not a simple multiple of pi gives nullopt and falls through; for example, 1
    // prints as "1".
    if (auto text = PiMultipleText(value, std::string(1, kLettrePi))) return *text;
    return FormatGeneral(value, chiffresSignificatifs, 4);
}

std::string FormatGraduationX(const Repere& repere, double value) {
    return FormatGraduation(value, repere.FormatUnitesX, repere.ChiffresSignificatifsX);
}

std::string FormatGraduationY(const Repere& repere, double value) {
    return FormatGraduation(value, repere.FormatUnitesY, repere.ChiffresSignificatifsY);
}

} // namespace plotane::frame
