#include "plotane/engine/evaluator.h"

#include "plotane/engine/engine_state.h"
#include "plotane/engine/program.h"
#include "plotane/engine/program_cache.h"

#include <cmath>

namespace plotane::engine {

double EvaluateExpression(std::string_view compiled, double x) {
    EngineState& state = Engine();
    const Program& program =
        state.Programs.GetOutermost(state.VariableLetter, state.ParameterLetter, compiled);
    EvaluationContext context;
    const double value = program.Run(x, context);
    const bool defined = !std::isnan(value);
    state.ValueDefined = defined;
    return defined ? value : 0;
}

double EvaluateConstant(std::string_view compiled) {
    Engine().VariableLetter = 'X';
    return EvaluateExpression(compiled, 1);
}

} // namespace plotane::engine
