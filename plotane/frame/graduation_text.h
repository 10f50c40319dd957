#pragma once

#include "plotane/frame/repere.h"

#include <string>

namespace plotane::frame {

// The letter that stands for pi in a label; the label drawer writes it as π.
inline constexpr char kLettrePi = 'p';

// Label text of a graduation value: "0" near zero, the general format with the
// axis' significant digits, or a multiple of pi ("p/2", "3p/4", "-p") in the
// trigonometric format. A trigonometric value that is no simple fraction of pi
// falls back to the general format.
std::string FormatGraduation(double value, int formatUnites, int chiffresSignificatifs);
std::string FormatGraduationX(const Repere& repere, double value);
std::string FormatGraduationY(const Repere& repere, double value);

} // namespace plotane::frame
