// Pass 10: every function code, reference code and unary minus gets its
// argument in parentheses.
#include "plotane/engine/char_class.h"
#include "plotane/engine/codes.h"
#include "plotane/engine/compiler_passes.h"
#include "plotane/engine/operand_readers.h"

namespace plotane::engine::passes {

namespace {

bool EndsBareArgument(unsigned char c) {
    return c == '*' || c == '+' || c == '-' || c == '/' || c == '^' || IsComparison(c);
}

// End of an argument written without parentheses: the next operator at depth
// 0, the parenthesis that closes an enclosing group, or the end of the text.
std::size_t BareArgumentEnd(std::string_view text, std::size_t from) {
    int depth = 0;
    for (std::size_t i = from; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (depth == 0 && EndsBareArgument(c)) return i;
        if (c == '(') ++depth;
        if (c == ')' && depth-- == 0) return i;
    }
    return text.size();
}

} // namespace

void WrapArguments(std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const int charClass = ClassifyChar(text, i);
        if (charClass != ClassFunction && charClass != ClassUnaryMinus) {
            ++i;
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '(') {
            const std::size_t from = i + 2;
            const GroupEnd group = ReadGroup(text, from);
            std::string argument = text.substr(from, group.close - from);
            WrapArguments(argument);
            text.replace(from, group.close - from, argument);
            i = from + argument.size() + 1;
        } else {
            const std::size_t from = i + 1;
            const std::size_t end = BareArgumentEnd(text, from);
            std::string argument = text.substr(from, end - from);
            WrapArguments(argument);
            text.replace(from, end - from, "(" + argument + ")");
            i = from + argument.size() + 2;
        }
    }
}

} // namespace plotane::engine::passes
