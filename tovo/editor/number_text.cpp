/*
 * Turns the text of a dialog field into a real between 0 and network::kMaxWeight.
 */
#include "tovo/editor/number_text.h"

#include "tovo/network/network_types.h"

#include <charconv>
#include <cmath>
#include <string>

namespace tovo::editor {

std::optional<double> ParseNonNegativeReal(std::string_view text) {
    std::string s(text);
    while (!s.empty() && s.front() == ' ') s.erase(s.begin());
    while (!s.empty() && s.back() == ' ') s.pop_back();
    for (char& c : s)
        if (c == ',') c = '.';
    if (s.empty()) return std::nullopt;
    double value = 0;
    // " 2,5 " becomes "2.5" and gives 2.5. "2.5x" fails because parsing stops before the end; "-1"
    // and infinities fail the range test. Only spaces are trimmed.
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc{} || end != s.data() + s.size() || !std::isfinite(value) || value < 0 ||
        value > network::kMaxWeight)
        return std::nullopt;
    return value;
}

} // namespace tovo::editor
