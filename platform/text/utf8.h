#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Reads one UTF-8 character at `at` and moves past it; nothing (and `at`
// unchanged) when the sequence is malformed, truncated, overlong, a
// surrogate or beyond U+10FFFF.
std::optional<char32_t> ReadUtf8(std::string_view text, std::size_t& at);

// The text as a terminal or a message may show it: each malformed sequence
// and each control character (C0, DEL, C1) becomes "?".
std::string PrintableUtf8(std::string_view text);

} // namespace platform
