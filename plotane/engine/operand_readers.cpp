/*
 * Finds operand boundaries in compiled text for the rewriting passes and the program builder.
 * ReadRightOperand and ReadLeftOperand measure one operand forwards or backwards from a position.
 * ReadGroup finds where a parenthesised group closes, and every character is classified through
 * ClassifyChar.
 */
#include "plotane/engine/operand_readers.h"

#include "plotane/engine/char_class.h"

namespace plotane::engine {

namespace {

std::size_t NumberEnd(std::string_view text, std::size_t start) {
    std::size_t end = start;
    while (end < text.size() && ClassifyChar(text, end) == ClassNumber) ++end;
    return end;
}

bool TakesArgument(int charClass) {
    return charClass == ClassFunction || charClass == ClassUnaryMinus;
}

// Whether an operand can begin at the index (not an operator, not a closing
// parenthesis, not past the end).
bool StartsOperand(std::string_view text, std::size_t index) {
    const int charClass = ClassifyChar(text, index);
    return index < text.size() && charClass != ClassOperator && charClass != ClassClose;
}

} // namespace

GroupEnd ReadGroup(std::string_view text, std::size_t from) {
    int depth = 0;
    for (std::size_t i = from; i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        // Depth counts groups opened after `from`; the first ")" that takes it below 0 closes the
        // group, so in "a(b))" from 0 it is index 4.
        if (text[i] == ')' && --depth < 0) return {i, true};
    }
    return {text.size(), false};
}

Span ReadRightOperand(std::string_view text, std::size_t start) {
    if (start >= text.size()) return {text.size(), text.size()};
    // A chain of codes without parentheses (only before the argument pass)
    // takes the operand that follows the chain.
    std::size_t head = start;
    // head steps past codes whose argument follows without "(", so the operand runs to the end of
    // the last code's argument.
    while (TakesArgument(ClassifyChar(text, head)) && StartsOperand(text, head + 1) &&
           text[head + 1] != '(')
        ++head;
    const int headClass = ClassifyChar(text, head);
    if (headClass == ClassNumber) return {start, NumberEnd(text, head)};
    std::size_t open = head;
    if (TakesArgument(headClass)) open = head + 1;
    if (open < text.size() && text[open] == '(') {
        const GroupEnd group = ReadGroup(text, open + 1);
        // An unclosed group runs to the end of the text.
        return {start, group.closed ? group.close + 1 : text.size()};
    }
    return {start, head + 1};
}

Span ReadLeftOperand(std::string_view text, std::size_t end) {
    if (end == 0 || end > text.size()) return {end, end};
    std::size_t begin = end - 1;
    if (ClassifyChar(text, begin) == ClassNumber) {
        while (begin > 0 && ClassifyChar(text, begin - 1) == ClassNumber) --begin;
    } else if (text[begin] == ')') {
        int depth = 0;
        // Scans back from the ")" to its matching "("; an unmatched ")" makes the operand start at
        // index 0.
        for (std::size_t i = end; i-- > 0;) {
            if (text[i] == ')') ++depth;
            if (text[i] == '(' && --depth == 0) {
                begin = i;
                break;
            }
            if (i == 0) begin = 0;
        }
    }
    // A function code just before the operand belongs to it.
    if (begin > 0 && ClassifyChar(text, begin - 1) == ClassFunction) --begin;
    return {begin, end};
}

} // namespace plotane::engine
