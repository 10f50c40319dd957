// Passes 1 to 5: character-level clean-up and the encoding of names.
#include "plotane/engine/codes.h"
#include "plotane/engine/compiler_passes.h"
#include "plotane/engine/engine_state.h"

#include <algorithm>
#include <array>

namespace plotane::engine::passes {

namespace {

// Replaces every occurrence, leftmost first. None of the replacements can
// form a new occurrence, so one sweep equals searching again from the start.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so the replacement is never scanned again. For
    // example, "E" in "EE" gives two separate replacements.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
}

// Built-in names in table order: earlier names win ("ARCCOS" before "COS").
constexpr std::array<std::string_view, FunctionCount> FunctionNames = {
    "ABS",  "ARCCOS", "ARCSIN", "ARCTAN", "ARGCH", "ARGSH", "ARGTH", "CARRE", "CH",  "COS", "EXP",
    "FRAC", "LN",     "LOG",    "RACINE", "SH",    "SIN",   "TAN",   "TH",    "INT", "?"};

// Treats the codes from FirstReferenceCode to LessEqualCode as one contiguous range. The two
// letters are read from the current state, not fixed.
bool IsKnownSymbol(unsigned char c, const EngineState& state) {
    static constexpr std::string_view Punctuation = "!()*+,-./<>^";
    return Punctuation.find(static_cast<char>(c)) != std::string_view::npos ||
           (c >= '0' && c <= '9') || IsFunctionCode(c) ||
           (c >= FirstReferenceCode && c <= LessEqualCode) || c == SquareSign ||
           c == GreaterEqualCode || c == PiCode ||
           c == static_cast<unsigned char>(state.VariableLetter) ||
           c == static_cast<unsigned char>(state.ParameterLetter);
}

} // namespace

// Drops spaces and DegreeSign bytes, then turns every comma into a point, so "2,5" reads as 2.5.
void CleanUp(std::string& text) {
    std::erase_if(text,
                  [](char c) { return c == ' ' || static_cast<unsigned char>(c) == DegreeSign; });
    std::replace(text.begin(), text.end(), ',', '.');
}

// Fails at the first ")" with nothing open, so ")(" is rejected although its counts match.
bool ParenthesesBalance(std::string_view text) {
    int depth = 0;
    for (const char c : text) {
        if (c == '(') ++depth;
        if (c == ')' && --depth < 0) return false;
    }
    return depth == 0;
}

// Each two-character comparison becomes a single code, so later passes never see "<" followed by
// "=".
void EncodeComparisons(std::string& text) {
    ReplaceAll(text, "<=", std::string(1, static_cast<char>(LessEqualCode)));
    ReplaceAll(text, ">=", std::string(1, static_cast<char>(GreaterEqualCode)));
}

// Upper-cases ASCII letters and turns the 0xE9 byte into 'E'; every later name match is on upper
// case only.
void NormaliseLetters(std::string& text) {
    constexpr unsigned char LowerEAcute = 0xE9;
    for (char& c : text) {
        if (static_cast<unsigned char>(c) == LowerEAcute) c = 'E';
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
}

// Function names go first, in table order, because names such as "COS" and "LOG" contain the 'O'
// that is then erased everywhere. "F10" comes before "F1" so that it is not read as F1 followed by
// 0. Each 'E' left over becomes the exp code applied to (1).
void EncodeNames(std::string& text) {
    for (int i = 0; i < FunctionCount; ++i)
        ReplaceAll(text, FunctionNames[i],
                   std::string(1, static_cast<char>(FirstFunctionCode + i)));
    std::erase(text, 'O');
    ReplaceAll(text, "F10", std::string(1, static_cast<char>(LastReferenceCode)));
    for (int n = 1; n <= 9; ++n) {
        const std::string name{'F', static_cast<char>('0' + n)};
        ReplaceAll(text, name, std::string(1, static_cast<char>(FirstReferenceCode + n - 1)));
    }
    ReplaceAll(text, "E", std::string{static_cast<char>(ExpCode), '(', '1', ')'});
    ReplaceAll(text, "PI", std::string(1, static_cast<char>(PiCode)));
}

// Checks against the letters currently in Engine(); empty text passes, as all_of does on an empty
// range.
bool OnlyKnownSymbols(std::string_view text) {
    const EngineState& state = Engine();
    return std::all_of(text.begin(), text.end(),
                       [&](char c) { return IsKnownSymbol(static_cast<unsigned char>(c), state); });
}

} // namespace plotane::engine::passes
