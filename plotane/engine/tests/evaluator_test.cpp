/*
 * Checks both evaluators against expected values and against each other: EvaluateExpression (the
 * fast form) and EvaluateByReading (the direct reader) both take compiled text and an abscissa.
 * After each call the test reads Engine().ValueDefined, because an undefined result also comes
 * back as 0. Every test shares the global Engine() state, so EngineTest resets the letter, the
 * parameter and the function slots around each test. Further tests cover references to function
 * slots, reference cycles, the nesting limit, the parameter, RationalApprox and ReadConstant.
 */
#include "plotane/engine/arithmetic.h"
#include "plotane/engine/compiler.h"
#include "plotane/engine/constant.h"
#include "plotane/engine/engine_state.h"
#include "plotane/engine/evaluation_context.h"
#include "plotane/engine/evaluator.h"
#include "plotane/engine/reference_evaluator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace plotane::engine {
namespace {

class EngineTest : public ::testing::Test {
protected:
    // Puts back every field these tests change; assigning {} empties every function slot at once.
    void SetUp() override {
        EngineState& state = Engine();
        state.VariableLetter = 'X';
        state.ParameterValue = 0;
        state.FunctionSlots = {};
    }
    // Resetting again after the test keeps a test's slots or letter from reaching later tests that
    // use Engine() without this fixture, such as the RationalApprox test.
    void TearDown() override { SetUp(); }

    // EXPECT rather than ASSERT, so the test goes on with whatever text came back; the source is
    // streamed to name the failing case.
    static std::string Compiled(std::string_view source) {
        const CompileResult result = CompileExpression(source);
        EXPECT_EQ(result.code, CompileOk) << source;
        return result.compiled;
    }
};

// One table row: the source text, the abscissa, and either the expected value or nullopt for an
// undefined result.
struct ValueCase {
    const char* source;
    double x;
    std::optional<double> expected; // nothing: undefined
};

class ValueTable : public EngineTest, public ::testing::WithParamInterface<ValueCase> {};

// Both evaluators give the documented value or leave it undefined.
TEST_P(ValueTable, GivesValueOrUndefined) {
    const ValueCase& c = GetParam();
    const std::string compiled = Compiled(c.source);
    // Runs the fast form first, then the direct reader. ValueDefined must be read before the next
    // call, because that call overwrites it.
    for (const bool fast : {true, false}) {
        const double value =
            fast ? EvaluateExpression(compiled, c.x) : EvaluateByReading(compiled, c.x);
        const bool defined = Engine().ValueDefined;
        SCOPED_TRACE(std::string(c.source) + (fast ? " (fast)" : " (direct)"));
        // ASSERT stops this case when definedness differs, so the value below is never checked
        // against the wrong branch.
        ASSERT_EQ(defined, c.expected.has_value());
        if (c.expected) {
            // The tolerance is relative, 1e-12·|expected|, so an expected 0 (as for "0/5" or
            // "frac(2)") must match exactly.
            EXPECT_NEAR(value, *c.expected, 1e-12 * std::fabs(*c.expected));
        } else {
            // An undefined result must be exactly 0, not whatever the arithmetic reached.
            EXPECT_EQ(value, 0);
        }
    }
}

// A short spelling of the empty optional for the table below.
const std::optional<double> None;

// Worked rules: "2^3^2" is (2^3)^2 = 64, so ^ groups from the left; "-2^2" is -4, so the power
// comes before the minus; "1/2x" at 4 is 1/(2·4) = 0.125, so implied products bind tighter than
// division. "frac(-2.5)" = 0.5 and "int(-2.5)" = -3 round downward. A false comparison is
// undefined and spreads through products, and 10^60·10^60 is defined while 10^70·10^70 and
// 10^-80·10^-80 are not. "x+" ignores the trailing operator, and "1.2.3" is undefined.
INSTANTIATE_TEST_SUITE_P(
    EvaluatorEdges, ValueTable,
    ::testing::Values(
        ValueCase{"2^3^2", 0, 64}, ValueCase{"-2^2", 0, -4}, ValueCase{"1/2x", 4, 0.125},
        ValueCase{"(-8)^(1/3)", 0, -2}, ValueCase{"(-8)^(2/3)", 0, 4},
        ValueCase{"(-8)^0.5", 0, None}, ValueCase{"0^0", 0, 1}, ValueCase{"0^(-1)", 0, None},
        ValueCase{"0^(1/3)", 0, -std::exp(std::log(1e-80) / 3)},
        // t = (2/3) ln 1e-80 is below -88: undefined, as the e^t rule says.
        ValueCase{"0^(2/3)", 0, None}, ValueCase{"0^0.5", 0, None}, ValueCase{"ln(0)", 0, None},
        ValueCase{"racine(-1)", 0, None}, ValueCase{"arcsin(1.5)", 0, None},
        ValueCase{"argth(1)", 0, None}, ValueCase{"61!", 0, None}, ValueCase{"2.5!", 0, None},
        ValueCase{"0!", 0, 1}, ValueCase{"5!", 0, 120}, ValueCase{"frac(-2.5)", 0, 0.5},
        ValueCase{"frac(-2)", 0, 0}, ValueCase{"frac(2)", 0, 0}, ValueCase{"int(-2.5)", 0, -3},
        ValueCase{"x<2", 1, 1}, ValueCase{"x<2", 3, None}, ValueCase{"(x<2)*3", 3, None},
        ValueCase{"(x>0)*ln(x)", 1, 0}, ValueCase{"x<=1", 1, 1}, ValueCase{"x>=2", 1, None},
        ValueCase{"10^70*10^70", 0, None}, ValueCase{"10^60*10^60", 0, 1e120},
        ValueCase{"10^(-80)*10^(-80)", 0, None}, ValueCase{"0*10^308", 0, 0},
        ValueCase{"1/0", 0, None}, ValueCase{"0/0", 0, None}, ValueCase{"0/5", 0, 0},
        ValueCase{"tan(x)", 0, 0}, ValueCase{"x+", 2, 2}, ValueCase{"3x^3-2x+1", 2, 21},
        ValueCase{"sin(x)^2+cos(x)^2", 0.7, 1}, ValueCase{"log(1000)", 0, 3},
        ValueCase{"int(log(1000))", 0, 3}, ValueCase{"argsh(-1000000000)", 0, -std::asinh(1e9)},
        ValueCase{"argch(1)", 0, 0}, ValueCase{"exp(89)", 0, None}, ValueCase{"ch(0)", 0, 1},
        ValueCase{"x^-2*3", 2, 0.75}, ValueCase{"2^-3*4", 0, 0.5}, ValueCase{"2^-x", 1, 0.5},
        ValueCase{"e", 0, std::exp(1.0)}, ValueCase{"pi", 0, 3.141592653589793},
        ValueCase{"1.2.3", 0, None}, ValueCase{"\xB2", 0, 0}));

// acos(-1)/2 is only the double nearest π/2, so its cosine is not exactly zero: the tangent stays
// defined and is merely huge.
TEST_F(EngineTest, TangentIsUndefinedOnlyWhereTheCosineIsExactlyZero) {
    const std::string tangent = Compiled("tan(x)");
    const double large = EvaluateExpression(tangent, std::acos(-1.0) / 2);
    EXPECT_TRUE(Engine().ValueDefined);
    EXPECT_GT(large, 1e15);
}

// At x = 1.7e308 each of these reaches a value that is not finite, for example x+x = 3.4e308. Both
// evaluators must then report undefined, and the fast one must return 0.
TEST_F(EngineTest, ValuesThatEscapeTheGuardsAreUndefined) {
    // A whole power has no overflow guard; a sum can overflow too.
    for (const char* source :
         {"10^400", "(10^200)^2", "(10^300*10)+10^308*9", "x+x", "(-10)^401"}) {
        const std::string compiled = Compiled(source);
        EXPECT_EQ(EvaluateExpression(compiled, 1.7e308), 0) << source;
        EXPECT_FALSE(Engine().ValueDefined) << source;
        EvaluateByReading(compiled, 1.7e308);
        EXPECT_FALSE(Engine().ValueDefined) << source;
    }
    // An abscissa that is already infinite or NaN makes even the plain variable undefined.
    const std::string variable = Compiled("x");
    for (const double x :
         {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        EvaluateExpression(variable, x);
        EXPECT_FALSE(Engine().ValueDefined);
    }
}

// F1 is compiled while the letter is X, then the letter becomes T. "F1(t)+1" at 3 gives 3²+1 = 10,
// so the slot is evaluated at the reference's argument, and the letter T is still set afterwards.
TEST_F(EngineTest, ReferencesReadTheSlotUnderTheLetterX) {
    EngineState& state = Engine();
    state.FunctionSlots[0] = Compiled("x^2");
    state.VariableLetter = 'T';
    const std::string parametric = Compiled("F1(t)+1");
    EXPECT_EQ(EvaluateExpression(parametric, 3), 10);
    EXPECT_TRUE(state.ValueDefined);
    EXPECT_EQ(state.VariableLetter, 'T');
    // A later change of the slot is honoured.
    state.VariableLetter = 'X';
    state.FunctionSlots[0] = Compiled("x+100");
    state.VariableLetter = 'T';
    EXPECT_EQ(EvaluateExpression(parametric, 3), 104);
}

// SetUp left slot 3 empty, so the reference has nothing to read.
TEST_F(EngineTest, EmptySlotIsUndefined) {
    const std::string reference = Compiled("F3(x)");
    EvaluateExpression(reference, 1);
    EXPECT_FALSE(Engine().ValueDefined);
}

// F1 and F2 call each other, F3 calls itself, and F4 reaches all three. Every entry must end
// undefined with 0 in both evaluators, instead of recursing without end.
TEST_F(EngineTest, ReferenceCyclesAreUndefinedInsteadOfRecursingForever) {
    EngineState& state = Engine();
    state.FunctionSlots[0] = Compiled("F2(x)+1");
    state.FunctionSlots[1] = Compiled("F1(x)*2");
    state.FunctionSlots[2] = Compiled("F3(x)");
    state.FunctionSlots[3] = Compiled("F1(x)+F2(x)+F3(x)");
    for (const char* source : {"F1(x)", "F2(x)", "F3(x)", "F4(x)"}) {
        const std::string compiled = Compiled(source);
        EXPECT_EQ(EvaluateExpression(compiled, 1), 0) << source;
        EXPECT_FALSE(state.ValueDefined) << source;
        EvaluateByReading(compiled, 1);
        EXPECT_FALSE(state.ValueDefined) << source;
    }
    // A chain without a cycle still works.
    state.FunctionSlots[0] = Compiled("x+1");
    state.FunctionSlots[1] = Compiled("F1(x)*2");
    EXPECT_EQ(EvaluateExpression(Compiled("F2(x)"), 1), 4);
}

// The text is handed to the evaluators as compiled text would be, with the letter in upper case.
// Exactly MaxNestingDepth parentheses still give 1; one more gives an undefined 0.
TEST_F(EngineTest, NestingBeyondTheLimitIsUndefinedNotACrash) {
    for (const int depth : {MaxNestingDepth, MaxNestingDepth + 1}) {
        const auto size = static_cast<std::size_t>(depth);
        const std::string nested = std::string(size, '(') + "X" + std::string(size, ')');
        const bool withinLimit = depth <= MaxNestingDepth;
        EXPECT_EQ(EvaluateExpression(nested, 1), withinLimit ? 1 : 0);
        EXPECT_EQ(Engine().ValueDefined, withinLimit);
        EvaluateByReading(nested, 1);
        EXPECT_EQ(Engine().ValueDefined, withinLimit);
    }
}

// Texts of equal length that differ in one byte are different formulas, also
// when evaluated one right after the other.
TEST_F(EngineTest, TellsApartTextsThatDifferInOneByte) {
    // "1", "1+1", "1+1+1", ...: a sum, so any changed digit changes the value.
    std::string ones = "1";
    // Lengths run 1, 3, 5, … 41, and the position steps by 2 so that it hits only digits. For
    // example, position 2 of "1+1+1" gives "1+2+1" = 4. The original text is evaluated again right
    // after the changed one, so a result reused from a text of the same length would be caught.
    while (ones.size() <= 41) {
        for (std::size_t position = 0; position < ones.size(); position += 2) {
            std::string other = ones;
            other[position] = '2';
            const double first = EvaluateExpression(ones, 0);
            EXPECT_EQ(EvaluateExpression(other, 0), first + 1) << other;
            EXPECT_EQ(EvaluateExpression(ones, 0), first) << ones;
        }
        ones += "+1";
    }
}

// p reads ParameterValue: 2.5·2 = 5.
TEST_F(EngineTest, ParameterValueIsUsed) {
    Engine().ParameterValue = 2.5;
    EXPECT_EQ(EvaluateExpression(Compiled("p*x"), 2), 5);
}

// The letter is T beforehand, yet the constant evaluates, and afterwards VariableLetter is X.
TEST_F(EngineTest, EvaluateConstantUsesTheLetterX) {
    Engine().VariableLetter = 'T';
    EXPECT_DOUBLE_EQ(EvaluateConstant(Compiled("pi/2")), std::acos(-1.0) / 2);
    EXPECT_EQ(Engine().VariableLetter, 'X');
}

// RationalApprox reports ok = false for a whole number such as 2. For -2/3 it returns p = 2 and q
// = 3, so the sign is not kept in p.
TEST(RationalApprox, FindsSmallFractions) {
    const Fraction third = RationalApprox(1.0 / 3);
    EXPECT_EQ(third.p, 1);
    EXPECT_EQ(third.q, 3);
    EXPECT_TRUE(third.ok);
    EXPECT_FALSE(RationalApprox(2).ok);
    EXPECT_FALSE(RationalApprox(std::acos(-1.0)).ok); // no fraction with q <= 1000
    const Fraction negative = RationalApprox(-2.0 / 3);
    EXPECT_EQ(negative.p, 2);
    EXPECT_EQ(negative.q, 3);
}

struct ConstantCase {
    const char* source;
    std::optional<double> expected;
};

class ConstantTable : public EngineTest, public ::testing::WithParamInterface<ConstantCase> {};

// ReadConstant accepts a comma as the decimal point. It yields nothing for empty text, text
// holding the variable or an unknown letter, an undefined value, or unbalanced parentheses.
TEST_P(ConstantTable, AcceptsOnlyDefinedConstants) {
    const ConstantCase& c = GetParam();
    const std::optional<double> value = ReadConstant(c.source);
    ASSERT_EQ(value.has_value(), c.expected.has_value()) << c.source;
    if (c.expected) {
        EXPECT_DOUBLE_EQ(*value, *c.expected) << c.source;
    }
}

INSTANTIATE_TEST_SUITE_P(
    NumericFields, ConstantTable,
    ::testing::Values(ConstantCase{"pi/2", std::acos(-1.0) / 2}, ConstantCase{"2,5", 2.5},
                      ConstantCase{"-3", -3}, ConstantCase{"", std::nullopt},
                      ConstantCase{"2x", std::nullopt}, ConstantCase{"ln(0)", std::nullopt},
                      ConstantCase{"(1", std::nullopt}, ConstantCase{"y", std::nullopt}));

} // namespace
} // namespace plotane::engine
