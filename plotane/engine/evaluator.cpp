#include "plotane/engine/evaluator.h"

#include "plotane/engine/engine_state.h"
#include "plotane/engine/program.h"
#include "plotane/engine/program_cache.h"

#include <cmath>

namespace plotane::engine {

namespace {

// Out of line, so that the usual defined value is returned without waiting
// for a conditional move.
[[gnu::cold, gnu::noinline]] double UndefinedResult() {
    Engine().ValueDefined = false;
    return 0;
}

} // namespace

double EvaluateExpression(std::string_view compiled, double x) {
    EngineState& state = Engine();
    const Program& program =
        state.Programs.GetOutermost(state.VariableLetter, state.ParameterLetter, compiled);
    EvaluationContext context;
    const double value = program.Run(x, context);
    if (std::isnan(value)) return UndefinedResult();
    state.ValueDefined = true;
    return value;
}

double EvaluateConstant(std::string_view compiled) {
    Engine().VariableLetter = 'X';
    return EvaluateExpression(compiled, 1);
}

} // namespace plotane::engine
