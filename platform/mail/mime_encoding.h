#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::mail {

// Base64 of the bytes, in lines of 76 characters each ended by CR LF.
[[nodiscard]] std::string Base64Lines(std::string_view bytes);

// Quoted-printable text (RFC 2045) of UTF-8 lines: each line ends with CR LF,
// long lines are cut by soft breaks that readers join again, so the text
// reaches the recipient unwrapped whatever its length or characters.
[[nodiscard]] std::string QuotedPrintableLines(const std::vector<std::string>& lines);

// A header text: unchanged when it is printable ASCII short enough for one
// line, otherwise UTF-8 encoded words (RFC 2047) of at most 75 characters,
// folded onto continuation lines. `used` is the length already taken on the
// first line by the field name.
[[nodiscard]] std::string EncodeHeaderText(std::string_view utf8, std::size_t used);

// A display name for an address header: an atom as it is, a quoted string
// when it holds specials, encoded words when it is not ASCII.
[[nodiscard]] std::string EncodeDisplayName(std::string_view utf8, std::size_t used);

} // namespace platform::mail
