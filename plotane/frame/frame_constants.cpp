#include "plotane/frame/frame_constants.h"

#include "plotane/engine/codes.h"
#include "plotane/engine/compiler.h"
#include "plotane/engine/constant.h"

#include <cmath>

namespace plotane::frame {

// Evaluates the text typed in a frame field and, when it is finite, compiles it again to see
// whether the compiled code holds the pi code.
std::optional<FrameConstant> ReadFrameConstant(std::string_view windows1252) {
    const std::optional<double> value = engine::ReadConstant(windows1252);
    // Infinite or NaN values, such as that of "1/0", are rejected like text that does not compile.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    // ReadConstant left the variable letter at 'X': the same compilation.
    const engine::CompileResult compiled = engine::CompileExpression(windows1252);
    // The search runs over the compiled bytes, not over the typed text.
    const bool containsPi =
        compiled.compiled.find(static_cast<char>(engine::PiCode)) != std::string::npos;
    return FrameConstant{*value, containsPi};
}

} // namespace plotane::frame
