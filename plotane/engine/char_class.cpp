/*
 * Classifies one byte of compiled text for the passes. It starts from a fixed table, then lets the
 * current letters in EngineState and the preceding byte override that class.
 */
#include "plotane/engine/char_class.h"

#include "plotane/engine/codes.h"
#include "plotane/engine/engine_state.h"

namespace plotane::engine {

namespace {

int TableClass(unsigned char c) {
    if ((c >= '0' && c <= '9') || c == '.' || c == ',') return ClassNumber;
    if (c == '(') return ClassOpen;
    if (c == ')') return ClassClose;
    if (IsFunctionCode(c) || IsReferenceCode(c)) return ClassFunction;
    if (c == '*' || c == '+' || c == '-' || c == '/' || c == '^' || IsComparison(c))
        return ClassOperator;
    if (c == SquareSign) return ClassSquare;
    if (c == PiCode) return ClassPi;
    // 'e' keeps this class only when it is neither of the current letters.
    if (c == 'e') return ClassLowerE;
    if (c == '!' || c == '?') return ClassFactorial;
    return ClassOther;
}

} // namespace

// Later assignments win. The parameter letter beats the variable letter when both are the same,
// and a '-' at the start or after '(' or an operator becomes ClassUnaryMinus whatever the letters
// are. In "2*-x", the '-' at index 2 follows '*' and is unary.
int ClassifyChar(std::string_view text, std::size_t index) {
    if (index >= text.size()) return ClassOther;
    const auto c = static_cast<unsigned char>(text[index]);
    const EngineState& state = Engine();
    int result = TableClass(c);
    if (c == static_cast<unsigned char>(state.VariableLetter)) result = ClassVariable;
    if (c == static_cast<unsigned char>(state.ParameterLetter)) result = ClassParameter;
    if (c == '-' && (index == 0 || PrecedesUnaryMinus(static_cast<unsigned char>(text[index - 1]))))
        result = ClassUnaryMinus;
    return result;
}

} // namespace plotane::engine
