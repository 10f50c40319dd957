#include "plotane/engine/evaluator.h"

#include "plotane/engine/engine_state.h"
#include "plotane/engine/reference_evaluator.h"

namespace plotane::engine {

double EvaluateExpression(std::string_view compiled, double x) {
    return EvaluateByReading(compiled, x);
}

double EvaluateConstant(std::string_view compiled) {
    Engine().VariableLetter = 'X';
    return EvaluateExpression(compiled, 1);
}

} // namespace plotane::engine
