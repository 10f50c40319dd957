#pragma once

#include "plotane/engine/evaluation_context.h"
#include "plotane/engine/functions.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace plotane::engine {

// The fast form of a compiled text: the same left-to-right folding as the
// direct reader, translated once into postfix instructions over a value
// stack. Constant parts are folded with the very same value functions, so
// results are bit-identical to the direct reader. References F1 ... F10 are
// looked up when run, so later changes of FunctionSlots are honoured.
class Program {
public:
    Program() = default;
    Program(const Program&) = default;
    Program& operator=(const Program&) = default;
    // A moved-from program is left empty: like a default one, it runs to 0.
    Program(Program&& other) noexcept;
    Program& operator=(Program&& other) noexcept;

    // Translates under the current VariableLetter and ParameterLetter.
    static Program Translate(std::string_view compiled);

    // The value at x, or NaN where the formula has no value. `depth` is the
    // nesting already reached by the caller.
    double Run(double x, EvaluationContext& context, int depth = 0) const;

private:
    // Operations on the value on top of the stack come in pairs: the
    // "Variable..." form first pushes x itself, saving a dispatch.
    enum class Op : std::uint8_t {
        End, // closes every program, so the loop needs no bounds test
        Constant,
        Variable,
        Parameter,
        Add,
        Subtract,
        Multiply,
        Divide,
        Power,
        Other, // comparisons and characters that are no operators
        // The same with x as the right operand.
        AddVariable,
        SubtractVariable,
        MultiplyVariable,
        DivideVariable,
        PowerVariable,
        OtherVariable,
        VariableAddConstant,
        AddConstant,
        VariableSubtractConstant,
        SubtractConstant,
        VariableMultiplyConstant,
        MultiplyConstant,
        VariableDivideConstant,
        DivideConstant,
        VariableHalveConstant,
        HalveConstant, // division by a power of two, reciprocal in `value`
        VariablePowerConstant,
        PowerConstant,
        VariableSquare,
        Square,
        VariableCube,
        Cube,
        VariableWholePowerConstant,
        WholePowerConstant, // exponent in `number`, not 0
        VariableOtherConstant,
        OtherConstant,
        // A constant left operand: `value` minus, over or to the power of the top.
        VariableConstantSubtract,
        ConstantSubtract,
        VariableConstantDivide,
        ConstantDivide,
        VariableConstantPower,
        ConstantPower,
        VariableMultiplyByOne,
        MultiplyByOne, // a product's guard alone: x * 1 is x
        VariableSquareFunction,
        SquareFunction, // CARRE, without a call
        VariableFunction,
        Function,
        VariableReference,
        Reference,
        VariableNegate,
        Negate,
    };

    struct Instruction {
        Op op;
        unsigned char symbol;             // operator character, function or slot number
        int number;                       // group nesting of a reference, or a whole exponent
        double value;                     // constant operand
        UnaryFunction function = nullptr; // built-in function to apply
    };

    class Builder;

    // Values a run keeps on the machine stack; deeper programs take the
    // guarded run.
    static constexpr std::size_t LocalStackSize = 16;

    // Runs the instructions from `code` to the closing End over `stack`,
    // which has room for stackSize_ values. Inlined into both runs.
    [[gnu::always_inline]] static inline double Execute(const Instruction* code, double x,
                                                        double parameter, double* stack,
                                                        EvaluationContext& context, int depth);
    double RunGuarded(double x, EvaluationContext& context, int depth) const;

    std::vector<Instruction> code_;
    std::size_t stackSize_ = 0;
    int nesting_ = 0;
    bool alwaysUndefined_ = false;
    bool usesVariable_ = false;
    bool usesParameter_ = false;
    bool plain_ = false; // defined somewhere, no parameter, stack fits LocalStackSize
};

} // namespace plotane::engine
