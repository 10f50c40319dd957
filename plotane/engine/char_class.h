#pragma once

#include <cstddef>
#include <string_view>

namespace plotane::engine {

enum CharClass : int {
    ClassOther = 0,
    ClassNumber = 1,
    ClassVariable = 2,
    ClassOpen = 3,
    ClassClose = 4,
    ClassFunction = 5,
    ClassOperator = 6,
    ClassUnaryMinus = 7,
    ClassSquare = 8,
    ClassPi = 9,
    ClassParameter = 10,
    ClassLowerE = 11,
    ClassFactorial = 12,
};

// Class of the character at a 0-based index under the current letters; an
// index past the end gives ClassOther. Texts of any length are classified.
int ClassifyChar(std::string_view text, std::size_t index);

} // namespace plotane::engine
