/*
 * Reads a constant by compiling it with VariableLetter set to 'X' and evaluating it at 1 through
 * EvaluateConstant.
 */
#include "plotane/engine/constant.h"

#include "plotane/engine/compiler.h"
#include "plotane/engine/engine_state.h"
#include "plotane/engine/evaluator.h"

namespace plotane::engine {

std::optional<double> ReadConstant(std::string_view source) {
    EngineState& state = Engine();
    state.VariableLetter = 'X';
    const CompileResult result = CompileExpression(source);
    // A leftover 'X' in the compiled text means the field depends on the variable.
    if (result.code != CompileOk || result.compiled.empty() ||
        result.compiled.find(state.VariableLetter) != std::string::npos)
        return std::nullopt;
    const double value = EvaluateConstant(result.compiled);
    if (!state.ValueDefined) return std::nullopt;
    return value;
}

} // namespace plotane::engine
