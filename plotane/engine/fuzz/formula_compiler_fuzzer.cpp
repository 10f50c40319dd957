// Feeds arbitrary text to the formula compiler. Every text gets a known result
// code, and whatever compiles evaluates to the same value, defined or a gap,
// through the fast form and through the direct reader.

#include "plotane/engine/compiler.h"
#include "plotane/engine/engine_state.h"
#include "plotane/engine/evaluator.h"
#include "plotane/engine/reference_evaluator.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using namespace plotane::engine;

bool KnownCode(int code) {
    return code == CompileOk || code == CompileUnbalancedParentheses ||
           code == CompileUnknownSymbol || code == CompileMisplacedPostfix ||
           code == CompileTooLong;
}

void PrepareEngine() {
    EngineState& state = Engine();
    state.VariableLetter = 'X';
    state.ParameterValue = 1.25;
    state.FunctionSlots = {};
    state.FunctionSlots[0] = CompileExpression("x^2-1").compiled;
    state.FunctionSlots[1] = CompileExpression("sin(x)/x").compiled;
    // A slot that calls itself must end as a gap, not recurse for ever.
    state.FunctionSlots[2] = CompileExpression("F3(x)+1").compiled;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool prepared = (PrepareEngine(), true);
    (void)prepared;
    const std::string_view source(reinterpret_cast<const char*>(data), size);
    const CompileResult result = CompileExpression(source);
    if (!KnownCode(result.code)) std::abort();
    if (result.code != CompileOk) {
        if (CompileMessage(result.code).empty()) std::abort();
        return 0;
    }
    for (const double x : {0.0, 1.0, -1.0, 0.5, -2.5, 1e-100, -1e100, 60.0}) {
        const double fast = EvaluateExpression(result.compiled, x);
        const bool fastDefined = Engine().ValueDefined;
        const double direct = EvaluateByReading(result.compiled, x);
        const bool directDefined = Engine().ValueDefined;
        if (fastDefined != directDefined) std::abort();
        if (fastDefined &&
            std::bit_cast<std::uint64_t>(fast) != std::bit_cast<std::uint64_t>(direct))
            std::abort();
    }
    return 0;
}
