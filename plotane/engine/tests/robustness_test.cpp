// Whatever bytes arrive, compiling and evaluating end normally and stay in
// bounds (run under the sanitizers in the ASAN build).
#include "plotane/engine/compiler.h"
#include "plotane/engine/engine_state.h"
#include "plotane/engine/evaluator.h"
#include "plotane/engine/reference_evaluator.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace plotane::engine {
namespace {

// F1 refers to itself, so any random text that mentions F1 meets a cycle. Each character has a
// 12-in-16 chance of coming from the favoured set; otherwise it is any byte, and the text runs up
// to MaxSourceLength bytes.
TEST(Robustness, AnyBytesCompileAndEvaluateSafely) {
    Engine().VariableLetter = 'X';
    Engine().FunctionSlots = {};
    Engine().FunctionSlots[0] = CompileExpression("F1(x)+x").compiled;
    std::mt19937 random(99);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> small(0, 15);
    const std::string favoured = "x()^-*/+<>=!,.2e\xB2\xE9";
    std::uniform_int_distribution<std::size_t> favourite(0, favoured.size() - 1);
    std::uniform_int_distribution<std::size_t> length(0, MaxSourceLength);
    for (int i = 0; i < 3000; ++i) {
        std::string source;
        for (std::size_t n = length(random); n > 0; --n)
            source +=
                small(random) < 12 ? favoured[favourite(random)] : static_cast<char>(byte(random));
        const CompileResult result = CompileExpression(source);
        // Any input must end with code 0 or a code from 3 to 5; compiled text is then evaluated
        // either way.
        ASSERT_TRUE(result.code == 0 || (result.code >= 3 && result.code <= 5)) << result.code;
        EvaluateExpression(result.compiled, 0.5);
        EvaluateByReading(result.compiled, 0.5);
    }
    Engine().FunctionSlots = {};
}

// The longest sources that nest as deeply as the language allows still
// evaluate.
TEST(Robustness, LongestNestedSourcesStayWithinTheNestingLimit) {
    Engine().VariableLetter = 'X';
    // 127 parentheses around x.
    const std::string parentheses = std::string(127, '(') + "x" + std::string(127, ')');
    std::string powers = "x";
    while (powers.size() + 2 <= MaxSourceLength) powers += "^x";
    std::string exponentials(MaxSourceLength, 'e');
    std::string minuses = "x";
    while (minuses.size() + 3 <= MaxSourceLength) minuses = "-(" + minuses + ")";
    for (const std::string& source : {parentheses, powers, exponentials, minuses}) {
        const CompileResult result = CompileExpression(source);
        ASSERT_EQ(result.code, CompileOk) << source;
        EvaluateExpression(result.compiled, 1);
        // Each must also be defined at x = 1, not just survive.
        EXPECT_TRUE(Engine().ValueDefined) << source;
    }
}

} // namespace
} // namespace plotane::engine
