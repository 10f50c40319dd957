#pragma once

// Number and text formats shared by every part of tovo.

#include <string>
#include <string_view>

namespace tovo::network {

/// A real with four decimals, stripped of leading blanks, of trailing zeros
/// after the point and of a trailing point: 2.5 gives "2.5", 3 gives "3".
[[nodiscard]] std::string FormatReal(double value);

/// Trims leading and trailing blanks and reduces runs of blanks to one.
[[nodiscard]] std::string NormaliseBlanks(std::string_view text);

} // namespace tovo::network
