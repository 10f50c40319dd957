/*
 * Helpers shared by the analysis tools that turn typed Windows-1252 texts into compiled formulas
 * of X, finite constants or numbers, and that build the French UTF-8 sentences reporting a
 * refusal.
 */
#include "plotane/analysis/formulas.h"

#include "platform/text/windows1252.h"
#include "plotane/engine/compiler.h"
#include "plotane/engine/constant.h"
#include "plotane/engine/evaluation_context.h"

#include <charconv>
#include <cmath>

namespace plotane::analysis {

std::variant<curves::Formula, std::string> CompileNamed(const std::string& expression,
                                                        const std::string& name) {
    // The scope object sets X as the variable letter for as long as this call lasts.
    const engine::VariableLetterScope letter('X');
    engine::CompileResult result = engine::CompileExpression(expression);
    if (result.code == engine::CompileOk && !result.compiled.empty())
        return curves::Formula(std::move(result.compiled));
    // A success that yields no compiled code is reported as an unknown symbol, so a failure always
    // carries a message.
    const int code = result.code == engine::CompileOk ? engine::CompileUnknownSymbol : result.code;
    return "Erreur de syntaxe dans la fonction " + name + " = " +
           platform::DecodeWindows1252(expression) + " : " +
           platform::DecodeWindows1252(engine::CompileMessage(code));
}

std::string ConstantMessage(const std::string& typed) {
    return "La constante " + platform::DecodeWindows1252(typed) + " n'est pas correcte.";
}

std::optional<double> ReadFiniteConstant(const std::string& typed) {
    const engine::VariableLetterScope letter('X');
    const std::optional<double> value = engine::ReadConstant(typed);
    // A non-finite value is refused in the same way as an unreadable one.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<double> ParseDecimalText(const std::string& text) {
    std::string plain = text;
    // Commas become points, so "1,5" reads as 1.5. The whole text must then be consumed, so "1,5 "
    // and "" give nothing.
    for (char& c : plain)
        if (c == ',') c = '.';
    double value = 0;
    const char* end = plain.data() + plain.size();
    const auto [stop, error] = std::from_chars(plain.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace plotane::analysis
