/*
 * Returns the engine state, a function-local static object created on the first call.
 */
#include "plotane/engine/engine_state.h"

namespace plotane::engine {

EngineState& Engine() {
    static EngineState state;
    return state;
}

} // namespace plotane::engine
