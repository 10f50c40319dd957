// Pass 6: postfix "²" and "!" become prefix codes.
#include "plotane/engine/char_class.h"
#include "plotane/engine/codes.h"
#include "plotane/engine/compiler_passes.h"

#include <optional>

namespace plotane::engine::passes {

namespace {

std::size_t MatchingOpen(std::string_view text, std::size_t close) {
    int depth = 0;
    for (std::size_t i = close + 1; i-- > 0;) {
        if (text[i] == ')') ++depth;
        if (text[i] == '(' && --depth == 0) return i;
    }
    return 0;
}

// Where the prefix code goes for the operand that ends at `last`, or nothing
// when no operand ends there.
std::optional<std::size_t> PrefixPosition(std::string_view text, std::size_t last) {
    switch (ClassifyChar(text, last)) {
    case ClassNumber: {
        std::size_t first = last;
        while (first > 0 && ClassifyChar(text, first - 1) == ClassNumber) --first;
        return first;
    }
    case ClassVariable:
    case ClassFunction:
    case ClassPi:
    case ClassParameter:
        return last;
    case ClassClose:
        return MatchingOpen(text, last);
    default:
        return std::nullopt;
    }
}

bool MoveSign(std::string& text, unsigned char sign, unsigned char code) {
    // A sign at the very start has no operand and stays where it is.
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) != sign) continue;
        text.erase(i, 1);
        const std::optional<std::size_t> at = PrefixPosition(text, i - 1);
        if (!at) return false;
        text.insert(*at, 1, static_cast<char>(code));
    }
    return true;
}

} // namespace

bool MovePostfixSigns(std::string& text) {
    return MoveSign(text, SquareSign, SquareCode) && MoveSign(text, '!', FactorialCode);
}

} // namespace plotane::engine::passes
