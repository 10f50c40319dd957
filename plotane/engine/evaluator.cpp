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

double Result(double value) {
    if (std::isnan(value)) return UndefinedResult();
    Engine().ValueDefined = true;
    return value;
}

// A text other than the last one: looked up, or translated, out of line so
// that the usual call saves no registers for it.
[[gnu::noinline]] double EvaluateOtherText(std::string_view compiled, double x) {
    EngineState& state = Engine();
    const Program& program =
        state.Programs.GetOutermost(state.VariableLetter, state.ParameterLetter, compiled);
    EvaluationContext context;
    return Result(program.Run(x, context));
}

} // namespace

double EvaluateExpression(std::string_view compiled, double x) {
    const EngineState& state = Engine();
    if (!state.Programs.IsLast(state.VariableLetter, state.ParameterLetter, compiled))
        return EvaluateOtherText(compiled, x);
    EvaluationContext context;
    return Result(state.Programs.Last().Run(x, context));
}

double EvaluateConstant(std::string_view compiled) {
    Engine().VariableLetter = 'X';
    return EvaluateExpression(compiled, 1);
}

} // namespace plotane::engine
