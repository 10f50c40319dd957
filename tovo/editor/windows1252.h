#pragma once

// Names and report texts are stored as Windows-1252 bytes; the canvas and
// Qt want UTF-8. Display text may hold characters the code page lacks, so
// storing it is lossy rather than refused.

#include <string>
#include <string_view>

namespace tovo::editor {

[[nodiscard]] std::string Windows1252ToUtf8(std::string_view bytes);
/// Characters outside Windows-1252, and invalid UTF-8 bytes, become '?'.
[[nodiscard]] std::string Utf8ToWindows1252(std::string_view utf8);

} // namespace tovo::editor
