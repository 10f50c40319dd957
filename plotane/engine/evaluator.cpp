#include "plotane/engine/evaluator.h"

#include "plotane/engine/engine_state.h"
#include "plotane/engine/program.h"
#include "plotane/engine/program_cache.h"

#include <cmath>

namespace plotane::engine {

double EvaluateExpression(std::string_view compiled, double x) {
    EngineState& state = Engine();
    state.Programs.Trim();
    const Program& program = state.Programs.Get(state.VariableLetter, compiled);
    EvaluationContext context;
    const double value = program.Run(x, context);
    state.ValueDefined = !std::isnan(value);
    return state.ValueDefined ? value : 0;
}

double EvaluateConstant(std::string_view compiled) {
    Engine().VariableLetter = 'X';
    return EvaluateExpression(compiled, 1);
}

} // namespace plotane::engine
