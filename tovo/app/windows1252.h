#pragma once

#include <string>
#include <string_view>

namespace tovo::app {

/// Decodes Windows-1252 bytes to UTF-8 for the terminal. The five undefined
/// bytes become the C1 controls of the same value, so nothing is lost.
[[nodiscard]] std::string Windows1252ToUtf8(std::string_view bytes);

} // namespace tovo::app
