#pragma once

#include <string>
#include <string_view>

namespace plotane::engine {

// Result codes of CompileExpression.
inline constexpr int CompileOk = 0;
inline constexpr int CompileUnbalancedParentheses = 3;
inline constexpr int CompileUnknownSymbol = 4;
inline constexpr int CompileMisplacedPostfix = 5;
inline constexpr int CompileTooLong = 6;

// Longest source text accepted, in bytes.
inline constexpr std::size_t MaxSourceLength = 255;

struct CompileResult {
    // The compiled text; with a code other than 0 it holds the text as far as
    // the compiler got and must not be evaluated.
    std::string compiled;
    int code;
};

// Turns a Windows-1252 formula into its compiled text under the current
// VariableLetter. Sets ValueDefined to true, and clears it when a check fails.
CompileResult CompileExpression(std::string_view source);

// The French message of a result code, to be put in the caller's sentence;
// empty for 0. Windows-1252 bytes, like every text of the engine.
std::string_view CompileMessage(int code);

} // namespace plotane::engine
