#pragma once

#include "plotane/engine/program_cache.h"

#include <array>
#include <string>

namespace plotane::engine {

// The expression engine's shared settings and result flag. Callers set the
// letters before compiling or evaluating and read ValueDefined afterwards.
struct EngineState {
    char VariableLetter = 'X';
    char ParameterLetter = 'P';
    double ParameterValue = 0;
    bool ValueDefined = true;
    // Compiled texts of f1 ... f10, referred to in formulas as F1 ... F10.
    std::array<std::string, 10> FunctionSlots;
    // Fast forms of the compiled texts, kept with the state they depend on.
    ProgramCache Programs;
};

// The one engine state of the program. Initialised at compile time, so that
// reaching it, which evaluation does often, needs no test of a first use.
// clang (the fuzzing build) cannot yet build GCC's std::string at compile
// time; there the state is initialised at start-up instead.
#if defined(__clang__)
inline EngineState TheEngineState;
#else
inline constinit EngineState TheEngineState;
#endif

inline EngineState& Engine() {
    return TheEngineState;
}

} // namespace plotane::engine
