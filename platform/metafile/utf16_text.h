#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform::metafile {

// One character read from UTF-8 text, and where its bytes end.
struct Utf8Character {
    char32_t codePoint = 0;
    std::size_t endByte = 0;
};

// Reads UTF-8 text character by character. A byte that starts no valid
// sequence (truncated, overlong, a surrogate, beyond U+10FFFF) becomes one
// U+FFFD and reading goes on with the next byte.
std::vector<Utf8Character> ReadUtf8Characters(std::string_view utf8);

// Appends one character as UTF-16, a surrogate pair above U+FFFF.
void AppendUtf16(std::u16string& out, char32_t codePoint);

std::u16string Utf16Of(std::string_view utf8);

} // namespace platform::metafile
