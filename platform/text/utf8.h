#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace platform {

// Reads one UTF-8 character at `at` and moves past it; nothing (and `at`
// unchanged) when the sequence is malformed, truncated, overlong, a
// surrogate or beyond U+10FFFF.
std::optional<char32_t> ReadUtf8(std::string_view text, std::size_t& at);

} // namespace platform
