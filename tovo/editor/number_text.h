#pragma once

// Reading the numbers typed into the dialogs' fields.

#include <optional>
#include <string_view>

namespace tovo::editor {

inline constexpr std::string_view kInvalidNumberMessage =
    "Invalid Number String!\r\nNumber must be between 0 and 1.0E38";

/// A real in 0..1e38 typed with "." or "," as decimal separator; nothing
/// for any other text.
[[nodiscard]] std::optional<double> ParseNonNegativeReal(std::string_view text);

} // namespace tovo::editor
