#pragma once

#include <string>
#include <string_view>

// The compiler's rewriting passes, in the order CompileExpression runs them.
// Each works on the whole text in place under the current letters.
namespace plotane::engine::passes {

// 1. Deletes spaces and degree signs, turns "," into ".".
void CleanUp(std::string& text);
// 2. Parentheses never close more than they opened and all close at the end.
bool ParenthesesBalance(std::string_view text);
// 3. "<=" and ">=" become their one-byte codes.
void EncodeComparisons(std::string& text);
// 4. "é" becomes "E", ASCII letters become upper case.
void NormaliseLetters(std::string& text);
// 5. Function names, references F1 ... F10, e and pi become codes; leftover
// "O" letters are dropped.
void EncodeNames(std::string& text);
// 5. (check) Only characters of the formula language remain.
bool OnlyKnownSymbols(std::string_view text);
// 6. Postfix "²" and "!" become prefix codes; false when one follows "(",
// an operator or a unary minus.
bool MovePostfixSigns(std::string& text);
// 7. A unary minus not followed by a number gets a "1" (-x is -1x).
void InsertUnitAfterUnaryMinus(std::string& text);
// 8. Juxtaposed operands get a "*"; a number before the variable is grouped.
void InsertImplicitProducts(std::string& text);
// 9. "^" with its operands is grouped where needed.
void GroupPowers(std::string& text);
// 10. Arguments of functions and unary minus get their parentheses.
void WrapArguments(std::string& text);
// 11. "*" and "/" with their operands are grouped where needed.
void GroupProducts(std::string& text);
// 12. "+" and "-" are grouped next to comparisons.
void GroupSums(std::string& text);

} // namespace plotane::engine::passes
