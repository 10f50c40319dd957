// The fast compiled form must give exactly what the direct reader gives.
#include "plotane/engine/compiler.h"
#include "plotane/engine/engine_state.h"
#include "plotane/engine/evaluator.h"
#include "plotane/engine/program.h"
#include "plotane/engine/reference_evaluator.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace plotane::engine {
namespace {

// Repeated entries ("x", "-", "^", "(", ")") are picked twice as often by the uniform draw.
// "F1(x)" and "F2(x)" reach the slots filled in SetUp, and " " exercises the removal of spaces.
constexpr std::array<const char*, 42> Tokens = {"x",    "x",   "p",   "pi",     "e",      "2",
                                                "3",    "0",   "1",   "0.5",    "10",     "2,5",
                                                "+",    "-",   "-",   "*",      "/",      "^",
                                                "^",    "<",   ">",   "<=",     ">=",     "(",
                                                ")",    "(",   ")",   "\xB2",   "!",      "sin",
                                                "cos",  "ln",  "exp", "racine", "arccos", "argsh",
                                                "frac", "int", "tan", "F1(x)",  "F2(x)",  " "};

// Random token soup, parentheses balanced afterwards so most texts compile.
std::string RandomFormula(std::mt19937& random) {
    // Each formula has 1 to 14 tokens, drawn uniformly from the pool.
    std::uniform_int_distribution<std::size_t> length(1, 14);
    std::uniform_int_distribution<std::size_t> token(0, Tokens.size() - 1);
    std::string text;
    int depth = 0;
    for (std::size_t n = length(random); n > 0; --n) {
        const std::string piece = Tokens[token(random)];
        // A ")" with nothing open is dropped, so the text never closes more than it opened.
        if (piece == ")" && depth == 0) continue;
        depth += piece == "(" ? 1 : piece == ")" ? -1 : 0;
        text += piece;
    }
    // Closes whatever is still open. For example, "(", "sin", "(" leaves a depth of 2, so "))" is
    // appended.
    text.append(static_cast<std::size_t>(depth), ')');
    return text;
}

// The fixed abscissas cover zero, both signs, a tiny and a huge magnitude, the double nearest π/2
// (for the tangent) and 60. Ten more are drawn from [-20, 20], which advances the caller's
// generator.
std::vector<double> SampleAbscissas(std::mt19937& random) {
    std::vector<double> xs = {0, 1, -1, 0.5, -2.5, 3, 1e-100, -1e100, 1.5707963267948966, 60};
    std::uniform_real_distribution<double> spread(-20, 20);
    for (int i = 0; i < 10; ++i) xs.push_back(spread(random));
    return xs;
}

// For each x, the fast result and then the direct result are taken, each with its definedness.
// Comparing bit patterns demands identical rounding and tells -0 from +0. ASSERT leaves only this
// helper at the first mismatch.
void ExpectSameResults(const std::string& compiled, const std::vector<double>& xs,
                       const std::string& label) {
    for (const double x : xs) {
        const double fast = EvaluateExpression(compiled, x);
        const bool fastDefined = Engine().ValueDefined;
        const double direct = EvaluateByReading(compiled, x);
        const bool directDefined = Engine().ValueDefined;
        ASSERT_EQ(fastDefined, directDefined) << label << " at x = " << x;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(fast), std::bit_cast<std::uint64_t>(direct))
            << label << " at x = " << x << ": " << fast << " vs " << direct;
    }
}

// Fills F1 with x²-1 and F2 with sin(x)/x, and sets p to 1.25, so that random and fixed formulas
// can refer to them. TearDown clears the slots and the parameter again.
class FastFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        EngineState& state = Engine();
        state.VariableLetter = 'X';
        state.ParameterValue = 1.25;
        state.FunctionSlots = {};
        state.FunctionSlots[0] = CompileExpression("x^2-1").compiled;
        state.FunctionSlots[1] = CompileExpression("sin(x)/x").compiled;
    }
    void TearDown() override {
        Engine().FunctionSlots = {};
        Engine().ParameterValue = 0;
    }
};

TEST_F(FastFormTest, MatchesTheDirectReaderOnDocumentedFormulas) {
    std::mt19937 random(1);
    const std::vector<double> xs = SampleAbscissas(random);
    for (const char* source :
         {"x^2",           "2x+1",        "1/2x",    "2x^2", "-x^2",        "-2^2",   "2^3^2",
          "sinx^2",        "sin(x)\xB2",  "x\xB2+1", "3!+1", "x+1<=3",      "2(x+1)", "xx",
          "e^x",           "sin 2x",      "ln x+1",  "x*-2", "3,5x",        "x/2/4",  "2^-x",
          "exp(-x\xB2/2)", "(x>0)*ln(x)", "x^(1/3)", "x^x",  "F1(x)*F2(x)", "p*x^p",  "x+",
          "tan(x)",        "x^-2*3"}) {
        const CompileResult result = CompileExpression(source);
        ASSERT_EQ(result.code, CompileOk) << source;
        ExpectSameResults(result.compiled, xs, source);
    }
}

// Squares, cubes, constant left operands, x as a right operand and programs
// too deep for the machine stack have instructions of their own; overflowing
// and vanishing abscissas test their guards.
TEST_F(FastFormTest, MatchesTheDirectReaderOnSpecialisedInstructions) {
    // The extra abscissas push specialised powers past both ends of the double range: 1e103 cubed
    // is 1e309 and 1e155 squared is 1e310, while 1e-110 cubed is 1e-330.
    std::mt19937 random(3);
    std::vector<double> xs = SampleAbscissas(random);
    xs.insert(xs.end(),
              {-0.0, 1e103, -1e103, 1e155, 1e-110, -1e-200, 1e300, 2e-308, 1e-170, 1e19, -1e18});
    std::string deep = "x";
    // Builds "x+(x+(…x…))" with 41 x's nested 40 parentheses deep.
    for (int i = 0; i < 40; ++i) deep = "x+(" + deep + ")";
    for (const std::string& source : std::vector<std::string>{
             "x^2",       "x^3",      "(x+1)^2",   "(x-1)^3",    "x^-3",          "x^4",
             "1-x",       "1-(x+1)",  "3/x",       "3/(x-1)",    "2^x",           "(-8)^(x/3)",
             "0,5^(x+1)", "1/2^x",    "x^2^3",     "p*x",        "(x^3)/p",       "x*1",
             "1*x^2",     "x\xB2",    "carre(-x)", "carre(x)*1", "exp(-x\xB2/2)", "x*x",
             "(x+1)/x",   "sin(x)-x", "(x-1)^x",   "(x+1)+x",    "x*x*x",         "(x>0)<x",
             deep}) {
        const CompileResult result = CompileExpression(source);
        ASSERT_EQ(result.code, CompileOk) << source;
        ExpectSameResults(result.compiled, xs, source);
    }
}

// A default program and one whose instructions were moved away hold no
// instructions at all: they must still run safely.
TEST_F(FastFormTest, EmptyProgramsRunToZero) {
    // x+1 at 2 gives 3 and 2x at 2 gives 4. The moved-from and default programs must return 0.
    Program translated = Program::Translate(CompileExpression("x+1").compiled);
    const Program taken = std::move(translated);
    Program assigned;
    assigned = Program::Translate(CompileExpression("2x").compiled);
    EvaluationContext context;
    EXPECT_EQ(taken.Run(2, context), 3);
    EXPECT_EQ(assigned.Run(2, context), 4);
    EXPECT_EQ(translated.Run(2, context), 0);
    EXPECT_EQ(Program().Run(2, context), 0);
}

TEST_F(FastFormTest, MatchesTheDirectReaderOnRandomFormulas) {
    // A fixed seed makes every formula reproducible. Texts that fail to compile are skipped, but
    // more than 2000 of the 4000 must compile.
    std::mt19937 random(20240613);
    const std::vector<double> xs = SampleAbscissas(random);
    int compiled = 0;
    for (int i = 0; i < 4000; ++i) {
        const std::string source = RandomFormula(random);
        const CompileResult result = CompileExpression(source);
        if (result.code != CompileOk) continue;
        ++compiled;
        ExpectSameResults(result.compiled, xs, source + " -> " + result.compiled);
        // A failed ASSERT inside ExpectSameResults leaves only that helper, so the loop stops here
        // after the first mismatch.
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(compiled, 2000);
}

// Texts that no compilation produces must still be read alike and safely.
TEST_F(FastFormTest, MatchesTheDirectReaderOnArbitraryBytes) {
    // These texts go to the evaluators without compiling. They mix symbols of the compiled form
    // with high bytes, and a length of 0 also tests empty text.
    std::mt19937 random(7);
    const std::vector<double> xs = {0, 1, -3.5};
    const std::string alphabet = "()()*+-/^<>X1.2\x80\x8A\x94\xA1\xA2\xAB\xBB\xE3\xB2!P?";
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<std::size_t> length(0, 12);
    for (int i = 0; i < 4000; ++i) {
        std::string text;
        for (std::size_t n = length(random); n > 0; --n) text += alphabet[pick(random)];
        ExpectSameResults(text, xs, "bytes " + text);
        if (HasFatalFailure()) return;
    }
}

} // namespace
} // namespace plotane::engine
