/*
 * Holds a compiled expression together with the engine program translated from it. Compile runs
 * the engine's compiler under the given variable letter. Each evaluation runs the program in a
 * fresh context, and a non-finite result becomes no value.
 */
#include "plotane/curves/formula.h"

#include "plotane/engine/compiler.h"
#include "plotane/engine/engine_state.h"
#include "plotane/engine/evaluation_context.h"

#include <cmath>

namespace plotane::curves {

Formula::Formula(std::string compiled)
    : compiled_(std::move(compiled)), program_(engine::Program::Translate(compiled_)) {}

std::optional<Formula> Formula::Compile(std::string_view source, char letter) {
    if (source.empty()) return std::nullopt;
    const engine::VariableLetterScope scope(letter);
    engine::CompileResult result = engine::CompileExpression(source);
    if (result.code != engine::CompileOk) return std::nullopt;
    return Formula(std::move(result.compiled));
}

std::optional<double> Formula::operator()(double x) const {
    engine::EvaluationContext context;
    const double value = program_.Run(x, context);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace plotane::curves
