// Passes 7 and 8: the implicit 1 after a unary minus and implicit products.
#include "plotane/engine/char_class.h"
#include "plotane/engine/compiler_passes.h"

namespace plotane::engine::passes {

namespace {

// These classes can end a factor, so a factor that follows them forms a product; an operator or a
// unary minus cannot end one.
bool EndsFactor(int charClass) {
    return charClass == ClassNumber || charClass == ClassVariable || charClass == ClassClose ||
           charClass == ClassPi || charClass == ClassParameter;
}

bool StartsFactor(int charClass) {
    return charClass == ClassNumber || charClass == ClassVariable || charClass == ClassOpen ||
           charClass == ClassFunction || charClass == ClassPi || charClass == ClassParameter;
}

// A run of number characters is one token, so in "12x" only "12" is tested against "x"; any other
// character is its own token.
std::size_t TokenEnd(std::string_view text, std::size_t start) {
    if (ClassifyChar(text, start) != ClassNumber) return start + 1;
    std::size_t end = start;
    while (end < text.size() && ClassifyChar(text, end) == ClassNumber) ++end;
    return end;
}

} // namespace

// Only the byte after the minus is tested, so "-2" stays and "-x" becomes "-1x"; the next step
// lands on the inserted 1, a number, and passes over it.
void InsertUnitAfterUnaryMinus(std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (ClassifyChar(text, i) == ClassUnaryMinus && ClassifyChar(text, i + 1) != ClassNumber)
            text.insert(i + 1, 1, '1');
    }
}

void InsertImplicitProducts(std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t end = TokenEnd(text, i);
        const int left = ClassifyChar(text, i);
        const int right = ClassifyChar(text, end);
        if (!EndsFactor(left) || !StartsFactor(right)) {
            i = end;
            continue;
        }
        const bool variableBeforePower = end + 1 < text.size() && text[end + 1] == '^';
        // Example: "2x" becomes "(2*x)", while in "2x^2" the power keeps x and only a "*" is
        // inserted.
        if (left == ClassNumber && right == ClassVariable && !variableBeforePower) {
            // 2x binds tighter than "*" and "/": 1/2x is 1/(2x).
            text.insert(end + 1, 1, ')');
            text.insert(end, 1, '*');
            text.insert(i, 1, '(');
            // The index lands on the variable, past the inserted "(" and "*".
            i = end + 1;
        } else {
            text.insert(end, 1, '*');
            i = end;
        }
    }
}

} // namespace plotane::engine::passes
