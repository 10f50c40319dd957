#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Windows-1252 bytes to UTF-8. Every byte has a character: the five bytes the
// code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the C1
// controls of the same number, so that they survive a round trip.
std::string DecodeWindows1252(std::string_view bytes);

// The same for a window: every control character (C0, DEL, C1) shows as the
// replacement character U+FFFD, so that a name read from a file shows where
// it holds something unprintable instead of acting on the display.
std::string DecodeWindows1252ForDisplay(std::string_view bytes);

// UTF-8 to Windows-1252 bytes; nothing when the text is not valid UTF-8 or
// holds a character that has no byte in the code page.
std::optional<std::string> EncodeWindows1252(std::string_view utf8);

// The same for display text that must be stored whatever it holds: each
// character without a byte, and each malformed byte, becomes `replacement`.
std::string EncodeWindows1252Lossy(std::string_view utf8, char replacement = '?');

} // namespace platform
