// Passes 9, 11 and 12: parentheses around an operator and its operands, so
// that left-to-right evaluation follows the priorities.
#include "plotane/engine/char_class.h"
#include "plotane/engine/codes.h"
#include "plotane/engine/compiler_passes.h"
#include "plotane/engine/operand_readers.h"

#include <functional>

namespace plotane::engine::passes {

namespace {

using BytePredicate = bool (*)(unsigned char);
using OperandReader = std::function<Span(std::string_view, std::size_t)>;

struct GroupingRule {
    BytePredicate isOperator;
    BytePredicate forcesGroup; // a neighbour that binds less tightly
    bool groupAtStart;         // also group when the left operand starts the text
};

void GroupOperators(std::string& text, const GroupingRule& rule, const OperandReader& readRight) {
    std::size_t i = 0;
    while (i < text.size()) {
        if (!rule.isOperator(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        const Span left = ReadLeftOperand(text, i);
        const Span right = readRight(text, i + 1);
        const bool neighbourBefore =
            left.begin > 0 && rule.forcesGroup(static_cast<unsigned char>(text[left.begin - 1]));
        const bool neighbourAfter = right.end < text.size() &&
                                    rule.forcesGroup(static_cast<unsigned char>(text[right.end]));
        if ((rule.groupAtStart && left.begin == 0) || neighbourBefore || neighbourAfter) {
            text.insert(right.end, 1, ')');
            text.insert(left.begin, 1, '(');
        }
        i += 2;
    }
}

bool IsPower(unsigned char c) {
    return c == '^';
}
bool IsProductOrQuotient(unsigned char c) {
    return c == '*' || c == '/';
}
bool IsSumOrDifference(unsigned char c) {
    return c == '+' || c == '-';
}

bool BindsLessThanPower(unsigned char c) {
    return c == '*' || c == '+' || c == '-' || c == '/' || c == '<' || c == '>' ||
           IsFunctionCode(c) || IsReferenceCode(c) || c == LessEqualCode || c == GreaterEqualCode;
}
bool BindsLessThanProduct(unsigned char c) {
    return c == '+' || c == '-' || IsComparison(c);
}

// The exponent when it starts with a unary minus that has no parentheses yet:
// the sign takes its number and any further powers (x^-2*3 is 3x^-2, 2^-3^2
// is 2^-9). A "1*" that stands for the sign alone (-sin x became -1*sin x)
// takes the operand after it too, so 2^-sin x stays 2^(-sin x).
Span ReadExponent(std::string_view text, std::size_t start) {
    if (ClassifyChar(text, start) != ClassUnaryMinus || start + 1 >= text.size() ||
        text[start + 1] == '(' || ClassifyChar(text, start + 1) != ClassNumber)
        return ReadRightOperand(text, start);
    std::size_t end = ReadRightOperand(text, start + 1).end;
    const bool unitFactor =
        text.substr(start + 1, end - start - 1) == "1" && end + 1 < text.size() && text[end] == '*';
    if (unitFactor) {
        const int next = ClassifyChar(text, end + 1);
        const bool variableBeforePower =
            next == ClassVariable && end + 2 < text.size() && text[end + 2] == '^';
        if (next == ClassOpen || next == ClassFunction || next == ClassPi ||
            next == ClassParameter || variableBeforePower)
            end = ReadRightOperand(text, end + 1).end;
    }
    while (end + 1 < text.size() && text[end] == '^') end = ReadExponent(text, end + 1).end;
    return {start, end};
}

} // namespace

void GroupPowers(std::string& text) {
    GroupOperators(text, {IsPower, BindsLessThanPower, true}, ReadExponent);
}

void GroupProducts(std::string& text) {
    GroupOperators(text, {IsProductOrQuotient, BindsLessThanProduct, true}, ReadRightOperand);
}

void GroupSums(std::string& text) {
    GroupOperators(text, {IsSumOrDifference, IsComparison, false}, ReadRightOperand);
}

} // namespace plotane::engine::passes
