/*
 * Checks that compiling the function slots fills the engine's shared slot array only for formulas
 * that parse, and reports each failure by its number with a readable message. It also checks that
 * a formula calling a slot whose formula failed still compiles, but yields no value. TearDown
 * empties the shared slots after every test.
 */
#include "plotane/curves/function_slots.h"

#include "plotane/curves/formula.h"
#include "plotane/engine/engine_state.h"
#include "plotane/engine/evaluation_context.h"

#include <gtest/gtest.h>

namespace plotane::curves {
namespace {

class FunctionSlotsTest : public ::testing::Test {
protected:
    // The slots are engine-wide state, so without this reset one test's compiled formulas would
    // still be present in the next test.
    void TearDown() override { engine::Engine().FunctionSlots = {}; }
    std::array<TCourbes, kNombreCourbes> fonctions;
};

TEST_F(FunctionSlotsTest, GoodFormulasFillTheirSlotsAndOthersStayEmpty) {
    fonctions[0].Expression = "x^2-1";
    fonctions[1].Expression = "2*(x";
    // Filling slot 1 beforehand shows that a failing formula empties its slot instead of leaving
    // the previous text there.
    engine::Engine().FunctionSlots[1] = "stale";
    const auto errors = CompileFunctionSlots(fonctions);

    ASSERT_EQ(errors.size(), 1u);
    // Numbers are 1-based: the second array entry is reported as function 2.
    EXPECT_EQ(errors[0].numero, 2);
    EXPECT_FALSE(engine::Engine().FunctionSlots[0].empty());
    EXPECT_TRUE(engine::Engine().FunctionSlots[1].empty());
    EXPECT_TRUE(engine::Engine().FunctionSlots[2].empty());
    EXPECT_EQ(MessageErreurFonction(errors[0]),
              "Erreur de syntaxe dans la fonction f2(x) = 2*(x : probl\xE8me de parenth\xE8ses.");
}

TEST_F(FunctionSlotsTest, AReferenceToAFormulaThatDidNotCompileIsUndefined) {
    fonctions[0].Expression = "F2(x)+1";
    fonctions[1].Expression = "x+";
    fonctions[2].Expression = "F4(x)*2";
    fonctions[3].Expression = "x+3";
    CompileFunctionSlots(fonctions);
    fonctions[1].Expression = "2*(x";
    // After the second compile, F2 still fails and F4 is x+3, so f1 has no value and f3(1) =
    // (1+3)*2 = 8.
    CompileFunctionSlots(fonctions);

    const engine::VariableLetterScope letter('X');
    const auto f1 = Formula::Compile("F2(x)+1", 'X');
    ASSERT_TRUE(f1.has_value());
    EXPECT_FALSE((*f1)(1.0).has_value());
    const auto f3 = Formula::Compile("F4(x)*2", 'X');
    ASSERT_TRUE(f3.has_value());
    EXPECT_DOUBLE_EQ((*f3)(1.0).value(), 8.0);
}

} // namespace
} // namespace plotane::curves
