#pragma once

#include <cstddef>
#include <string_view>

namespace plotane::engine {

// A half-open range [begin, end) of 0-based indices in a text.
struct Span {
    std::size_t begin;
    std::size_t end;
};

struct GroupEnd {
    std::size_t close; // index of the closing parenthesis, or the text size
    bool closed;       // false when the text ends before the group closes
};

// The group that starts at `from`, just after an opening parenthesis.
GroupEnd ReadGroup(std::string_view text, std::size_t from);

// The operand that begins at `start`: a number, a parenthesised group, a
// function code or unary minus with its argument, or a single character.
// Empty only when `start` is past the end.
Span ReadRightOperand(std::string_view text, std::size_t start);

// The operand that ends just before `end`: a number, a parenthesised group
// (with the function code in front of it, if any) or a single character.
Span ReadLeftOperand(std::string_view text, std::size_t end);

} // namespace plotane::engine
