#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The lines of a text whose lines end with CR LF or with LF alone; the last
// line needs no line end. A CR that is not followed by LF stays in its line.
std::vector<std::string> SplitLines(std::string_view text);

// The lines, each followed by CR LF, as the files are written.
std::string JoinLinesCrLf(const std::vector<std::string>& lines);

} // namespace platform
