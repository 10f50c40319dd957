/*
 * Translates compiled formula text into a flat stack program and interprets it. Program::Builder
 * walks the text left to right with ReadRightOperand and emits each operand's instructions before
 * the operator's. Along the way it folds operations on constants and merges a just-pushed x or a
 * constant operand into the following instruction. Translate closes the program with End and
 * decides whether it may take the plain run. Run and RunGuarded check nesting and x before Execute
 * dispatches, and references to F1 ... F10 go through RunReference, using the shared ProgramCache
 * and the context's active slots.
 */
#include "plotane/engine/program.h"

#include "plotane/engine/arithmetic.h"
#include "plotane/engine/char_class.h"
#include "plotane/engine/codes.h"
#include "plotane/engine/functions.h"
#include "plotane/engine/number_text.h"
#include "plotane/engine/operand_readers.h"
#include "plotane/engine/program_cache.h"

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

namespace plotane::engine {

namespace {

constexpr double Undefined = std::numeric_limits<double>::quiet_NaN();

// Products and quotients whose magnitude lies well inside the guard's bounds
// (natural logarithm between -323 and 307) skip the two logarithms: with a
// margin of more than 7 on each side, rounding cannot change the verdict.
constexpr double SafeLow = 1e-135;
constexpr double SafeHigh = 1e130;

bool SafelyInside(double value) {
    const double magnitude = std::fabs(value);
    return magnitude >= SafeLow && magnitude <= SafeHigh;
}

// A zero operand gives a zero result, and a zero divisor a non-finite one:
// neither passes SafelyInside, so the full rule handles them.
double FastProduct(double a, double b) {
    // Example: 2 * 3 = 6 lies inside the bounds and is returned at once; 1e100 * 1e100 = 1e200 is
    // above SafeHigh and takes OperatorValue.
    const double product = a * b;
    return SafelyInside(product) ? product : OperatorValue('*', a, b);
}

double FastQuotient(double a, double b) {
    const double quotient = a / b;
    return SafelyInside(quotient) ? quotient : OperatorValue('/', a, b);
}

// Dividing by a power of two whose reciprocal is a normal number is exactly
// multiplying by that reciprocal: both are the same real value, rounded once.
bool IsPowerOfTwo(double value) {
    int exponent = 0;
    const double mantissa = std::frexp(std::fabs(value), &exponent);
    // frexp gives a mantissa in [0.5, 1), exactly 0.5 only for powers of two: 4 is 0.5·2^3 and
    // passes, while 2^1023 fails because 1/2^1023 is subnormal.
    return value != 0 && std::isfinite(value) && mantissa == 0.5 && std::isnormal(1 / value);
}

double FastHalving(double a, double reciprocal) {
    const double quotient = a * reciprocal;
    // The fallback divides by 1/reciprocal, which gives back the divisor exactly, as both are
    // powers of two.
    return SafelyInside(quotient) ? quotient : OperatorValue('/', a, 1 / reciprocal);
}

// Out of line: a rare instruction whose body would crowd the interpreter loop.
[[gnu::noinline]] double RunReference(int n, double v, EvaluationContext& context, int depth) {
    EngineState& state = Engine();
    // n is the 1-based reference number: F1 uses slot 0.
    const auto index = static_cast<std::size_t>(n - 1);
    const std::string& slot = state.FunctionSlots[index];
    // Undefined for a NaN argument, an empty slot, a slot already running further up this
    // evaluation (F3 calling F3) or a nesting that would pass MaxNestingDepth.
    if (std::isnan(v) || slot.empty() || context.activeSlots.test(index) ||
        depth + 1 > MaxNestingDepth)
        return Undefined;
    context.activeSlots.set(index);
    // Slots hold texts compiled under 'X', so the nested program reads 'X' as its variable
    // whatever the caller's letter.
    const double value =
        state.Programs.GetNested('X', state.ParameterLetter, slot).Run(v, context, depth + 1);
    // Cleared on return, so F1(x)+F1(2) is no cycle: only a reference met inside F1's own run
    // finds the bit set.
    context.activeSlots.reset(index);
    return value;
}

} // namespace

// Emits the instructions of a text in the order the direct reader computes.
class Program::Builder {
public:
    explicit Builder(Program& program) : program_(program) {}

    // Each operator is emitted after both its operands, strictly left to right, so "2+3*4" would
    // give 20; the grouping passes' parentheses carry the priorities.
    void Text(std::string_view text, int depth) {
        Span operand = ReadRightOperand(text, 0);
        Operand(text, operand, depth);
        std::size_t at = operand.end;
        // An operator in the last position has no right operand, and the loop stops before it.
        while (at + 1 < text.size()) {
            operand = ReadRightOperand(text, at + 1);
            // Marks where the right operand's instructions begin, so Binary can tell a lone
            // constant or x from a longer operand.
            const std::size_t rightStart = program_.code_.size();
            Operand(text, operand, depth);
            Binary(static_cast<unsigned char>(text[at]), rightStart);
            at = operand.end;
        }
    }

private:
    void Operand(std::string_view text, Span span, int depth) {
        // An empty span, as ReadRightOperand gives past the end, stands for 0.
        if (span.begin >= span.end) return Constant(0);
        // After a function code or unary minus, the argument is the rest of the span.
        const Span argument{span.begin + 1, span.end};
        const auto first = static_cast<unsigned char>(text[span.begin]);
        switch (ClassifyChar(text, span.begin)) {
        case ClassNumber: {
            const double value = ParseNumber(text.substr(span.begin, span.end - span.begin));
            // A malformed number such as "1.2.3" leaves the whole formula undefined.
            return std::isnan(value) ? MarkUndefined() : Constant(value);
        }
        case ClassVariable:
            program_.usesVariable_ = true;
            return Push({Op::Variable, 0, 0, 0});
        case ClassParameter:
            program_.usesParameter_ = true;
            return Push({Op::Parameter, 0, 0, 0});
        case ClassPi:
            return Constant(std::numbers::pi);
        case ClassOpen:
            return Group(text, span.begin + 1, depth);
        case ClassFunction:
            // The argument's instructions come first, so the reference or function takes it from
            // the top of the stack.
            Operand(text, argument, depth);
            if (IsReferenceCode(first))
                return EmitOnTop(
                    {Op::Reference, static_cast<unsigned char>(first - 160), depth, 0});
            return Function(first - 127);
        case ClassUnaryMinus:
            Operand(text, argument, depth);
            return Negate();
        default:
            return Constant(0);
        }
    }

    void Group(std::string_view text, std::size_t from, int depth) {
        const GroupEnd end = ReadGroup(text, from);
        // An unclosed group, or one deeper than MaxNestingDepth, leaves the whole formula
        // undefined instead of recursing further.
        if (!end.closed || depth + 1 > MaxNestingDepth) return MarkUndefined();
        // nesting_ keeps the deepest group, so Run can refuse a call whose depth plus this nesting
        // passes the limit before executing anything.
        program_.nesting_ = std::max(program_.nesting_, depth + 1);
        Text(text.substr(from, end.close - from), depth + 1);
    }

    // The whole formula has no value: every undefined part makes it so.
    void MarkUndefined() {
        program_.alwaysUndefined_ = true;
        // A 0 is still pushed, so the operator that follows finds the operand it expects.
        Constant(0);
    }

    void Constant(double value) { Push({Op::Constant, 0, 0, value}); }

    void Push(const Instruction& instruction) {
        program_.code_.push_back(instruction);
        // height_ counts the values the emitted instructions would hold; stackSize_ keeps its
        // maximum for the stack Execute receives.
        ++height_;
        program_.stackSize_ = std::max(program_.stackSize_, height_);
    }

    // Used for binary instructions, whose lowering of the height Binary has already counted.
    void Emit(const Instruction& instruction) { program_.code_.push_back(instruction); }

    // An operation on the top value; when that value is x just pushed, the
    // operation takes x itself instead.
    void EmitOnTop(Instruction instruction) {
        auto& code = program_.code_;
        // Example: Variable then Negate becomes one VariableNegate, which pushes x and negates it
        // in a single dispatch.
        if (!code.empty() && code.back().op == Op::Variable) {
            code.pop_back();
            // Each "Variable..." form directly precedes its plain form.
            instruction.op = static_cast<Op>(static_cast<int>(instruction.op) - 1);
        }
        code.push_back(instruction);
    }

    bool LastIsConstant(std::size_t fromEnd = 1) const {
        const auto& code = program_.code_;
        return code.size() >= fromEnd && code[code.size() - fromEnd].op == Op::Constant;
    }

    void Fold(double value) {
        // A constant operation with no value, such as a function of a constant outside its domain,
        // makes the whole formula undefined; 0 keeps the slot filled.
        if (std::isnan(value)) {
            program_.alwaysUndefined_ = true;
            value = 0;
        }
        // The result replaces the constant that held the operand, so the instruction count does
        // not grow.
        program_.code_.back().value = value;
    }

    // `rightStart` is where the right operand's instructions begin; the left
    // operand's instructions end just before it.
    void Binary(unsigned char symbol, std::size_t rightStart) {
        auto& code = program_.code_;
        // The two operand values become one.
        --height_;
        // The size test makes sure the constant is the whole right operand and not the last
        // instruction of a longer one.
        const bool constantRight = code.size() == rightStart + 1 && LastIsConstant();
        // Every operand emits at least one instruction, so rightStart is at least 1 and this is
        // the left operand's last instruction.
        const bool constantLeft = code[rightStart - 1].op == Op::Constant;
        if (constantLeft && constantRight) {
            const double right = code.back().value;
            code.pop_back();
            // After the pop the left constant is last: "2*3" leaves one Constant 6.
            return Fold(OperatorValue(symbol, code.back().value, right));
        }
        if (constantRight) {
            const double right = code.back().value;
            code.pop_back();
            // The right constant moves into the instruction: x-1 becomes VariableSubtractConstant
            // 1.
            return EmitWithConstant(symbol, right);
        }
        if (constantLeft) {
            const double left = code[rightStart - 1].value;
            const auto op = ConstantLeftOp(symbol);
            // Comparisons have no constant-left form and fall through to the general instructions
            // below.
            if (op) {
                // The left constant is removed and carried by the instruction, which for "-", "/"
                // and "^" computes the constant against the top.
                code.erase(code.begin() + static_cast<std::ptrdiff_t>(rightStart - 1));
                // a * b and a + b are exactly b * a and b + a, guards included.
                if (*op == Op::MultiplyConstant || *op == Op::AddConstant)
                    return EmitWithConstant(symbol, left);
                return EmitOnTop({*op, symbol, 0, left});
            }
        }
        // x itself as the right operand: read where it is, not pushed and popped.
        if (code.size() == rightStart + 1 && code.back().op == Op::Variable) {
            // Example: "(x+1)*x" becomes VariableAddConstant 1, then MultiplyVariable.
            code.pop_back();
            return Emit({VariableRightOp(symbol), symbol, 0, 0});
        }
        // Both operands are on the stack: the instruction pops the left one from under the top.
        Emit({BinaryOp(symbol, false), symbol, 0, 0});
    }

    static Op VariableRightOp(unsigned char symbol) {
        switch (symbol) {
        case '+':
            return Op::AddVariable;
        case '-':
            return Op::SubtractVariable;
        case '*':
            return Op::MultiplyVariable;
        case '/':
            return Op::DivideVariable;
        case '^':
            return Op::PowerVariable;
        default:
            return Op::OtherVariable;
        }
    }

    void EmitWithConstant(unsigned char symbol, double right) {
        // Example: x^2 becomes VariableSquare and x^-3 WholePowerConstant with number -3, while
        // x^0, x^2.5 and exponents beyond LargestWholeExponent take the PowerConstant forms.
        const bool wholeExponent = symbol == '^' && right - std::trunc(right) == 0 &&
                                   std::fabs(right) <= LargestWholeExponent && right != 0;
        if (wholeExponent) {
            const int exponent = static_cast<int>(right);
            const Op op = exponent == 2   ? Op::Square
                          : exponent == 3 ? Op::Cube
                                          : Op::WholePowerConstant;
            return EmitOnTop({op, symbol, exponent, right});
        }
        // x*1 keeps a guarded instruction, so values outside the safe range still go through
        // OperatorValue('*', v, 1).
        if (symbol == '*' && right == 1) return EmitOnTop({Op::MultiplyByOne, symbol, 0, right});
        // x/4 becomes HalveConstant holding 0.25; x/3 keeps DivideConstant.
        if (symbol == '/' && IsPowerOfTwo(right))
            return EmitOnTop({Op::HalveConstant, symbol, 0, 1 / right});
        EmitOnTop({BinaryOp(symbol, true), symbol, 0, right});
    }

    static Op BinaryOp(unsigned char symbol, bool constantRight) {
        switch (symbol) {
        case '+':
            return constantRight ? Op::AddConstant : Op::Add;
        case '-':
            return constantRight ? Op::SubtractConstant : Op::Subtract;
        case '*':
            return constantRight ? Op::MultiplyConstant : Op::Multiply;
        case '/':
            return constantRight ? Op::DivideConstant : Op::Divide;
        case '^':
            return constantRight ? Op::PowerConstant : Op::Power;
        default:
            return constantRight ? Op::OtherConstant : Op::Other;
        }
    }

    // The operation that takes a constant left operand and the top value.
    static std::optional<Op> ConstantLeftOp(unsigned char symbol) {
        switch (symbol) {
        case '+':
            return Op::AddConstant;
        case '*':
            return Op::MultiplyConstant;
        case '-':
            return Op::ConstantSubtract;
        case '/':
            return Op::ConstantDivide;
        case '^':
            return Op::ConstantPower;
        default:
            return std::nullopt;
        }
    }

    void Function(int k) {
        // A constant argument is folded: the function's value replaces it.
        if (LastIsConstant()) return Fold(FunctionValue(k, program_.code_.back().value));
        // CARRE gets its own instruction, so Execute applies the inline square instead of calling
        // through a pointer.
        if (k == SquareFunctionNumber)
            return EmitOnTop({Op::SquareFunction, static_cast<unsigned char>(k), 0, 0});
        // FunctionFor gives the pointer stored in the instruction, with k already fixed.
        EmitOnTop({Op::Function, static_cast<unsigned char>(k), 0, 0, FunctionFor(k)});
    }

    void Negate() {
        // Negating a constant folds it: "-2" ends as Constant -2.
        if (LastIsConstant()) return Fold(-program_.code_.back().value);
        EmitOnTop({Op::Negate, 0, 0, 0});
    }

    Program& program_;
    std::size_t height_ = 0;
};

Program::Program(Program&& other) noexcept {
    *this = std::move(other);
}

Program& Program::operator=(Program&& other) noexcept {
    if (this == &other) return *this;
    code_ = std::move(other.code_);
    // The moved-from vector is left empty, so a run of that program finds no code and gives 0.
    other.code_.clear();
    stackSize_ = other.stackSize_;
    nesting_ = other.nesting_;
    alwaysUndefined_ = other.alwaysUndefined_;
    usesVariable_ = other.usesVariable_;
    usesParameter_ = other.usesParameter_;
    // Only a program with its closing End may take the plain run.
    plain_ = std::exchange(other.plain_, false);
    return *this;
}

Program Program::Translate(std::string_view compiled) {
    Program program;
    Builder(program).Text(compiled, 0);
    // End closes every translated program, so Execute needs no bound on the instruction pointer.
    program.code_.push_back({Op::End, 0, 0, 0});
    // The plain run skips the undefined flag and the parameter and uses a fixed-size local stack,
    // so it is allowed only when none of these matters.
    program.plain_ = !program.alwaysUndefined_ && !program.usesParameter_ &&
                     program.stackSize_ <= LocalStackSize;
    return program;
}

inline double Program::Execute(const Instruction* code, double x, double parameter, double* stack,
                               EvaluationContext& context, int depth) {
    // The topmost value lives in `top`; a push moves it below. The first push
    // moves a placeholder, so the stack needs as many slots as values.
    double top = 0;
    double* below = stack; // one past the values under `top`
    // Example: for Constant 2, Constant 3, Add, the first push stores the placeholder in stack[0]
    // with top 2, the second stores 2 in stack[1] with top 3, and Add pops 2 to make top 5.
    const auto push = [&](double value) {
        *below++ = top;
        top = value;
    };
    // Stepping before the dispatch lets each case jump straight back to it.
    for (const Instruction* next = code;;) {
        const Instruction& instruction = *next++;
        switch (instruction.op) {
        case Op::End:
            // Every step turns an undefined operand into NaN, so one test at
            // the end finds any undefined part.
            return top;
        case Op::Constant:
            push(instruction.value);
            break;
        case Op::Variable:
            push(x);
            break;
        case Op::Parameter:
            push(parameter);
            break;
        case Op::VariableNegate:
            push(x);
            [[fallthrough]];
        case Op::Negate:
            top = -top;
            break;
        case Op::Add:
            top = Finite(*--below + top);
            break;
        case Op::Subtract:
            // The value under the top is the left operand: this is left minus right.
            top = Finite(*--below - top);
            break;
        case Op::Multiply:
            top = FastProduct(*--below, top);
            break;
        case Op::Divide:
            top = FastQuotient(*--below, top);
            break;
        case Op::Power:
            top = PowerValue(*--below, top);
            break;
        case Op::Other:
            top = OperatorValue(instruction.symbol, *--below, top);
            break;
        case Op::AddVariable:
            // The "Variable" right forms read x from the argument instead of popping it.
            top = Finite(top + x);
            break;
        case Op::SubtractVariable:
            top = Finite(top - x);
            break;
        case Op::MultiplyVariable:
            top = FastProduct(top, x);
            break;
        case Op::DivideVariable:
            top = FastQuotient(top, x);
            break;
        case Op::PowerVariable:
            top = PowerValue(top, x);
            break;
        case Op::OtherVariable:
            top = OperatorValue(instruction.symbol, top, x);
            break;
        case Op::VariableAddConstant:
            push(x);
            [[fallthrough]];
        case Op::AddConstant:
            top = Finite(top + instruction.value);
            break;
        case Op::VariableSubtractConstant:
            push(x);
            [[fallthrough]];
        case Op::SubtractConstant:
            top = Finite(top - instruction.value);
            break;
        case Op::VariableMultiplyConstant:
            push(x);
            [[fallthrough]];
        case Op::MultiplyConstant:
            top = FastProduct(top, instruction.value);
            break;
        case Op::VariableHalveConstant:
            push(x);
            [[fallthrough]];
        case Op::HalveConstant:
            top = FastHalving(top, instruction.value);
            break;
        case Op::VariableDivideConstant:
            push(x);
            [[fallthrough]];
        case Op::DivideConstant:
            top = FastQuotient(top, instruction.value);
            break;
        case Op::VariablePowerConstant:
            push(x);
            [[fallthrough]];
        case Op::PowerConstant:
            top = PowerValue(top, instruction.value);
            break;
        // The products RepeatedProduct makes for these exponents, in its order.
        case Op::VariableSquare:
            push(x);
            [[fallthrough]];
        case Op::Square:
            top = Finite(top * top);
            break;
        case Op::VariableCube:
            push(x);
            [[fallthrough]];
        case Op::Cube:
            top = Finite(top * top * top);
            break;
        case Op::VariableWholePowerConstant:
            push(x);
            [[fallthrough]];
        case Op::WholePowerConstant:
            // 0 raised to a negative whole power is undefined before RepeatedProduct is reached.
            top = top == 0 && instruction.number < 0 ? Undefined
                                                     : RepeatedProduct(top, instruction.number);
            break;
        case Op::VariableOtherConstant:
            push(x);
            [[fallthrough]];
        case Op::OtherConstant:
            top = OperatorValue(instruction.symbol, top, instruction.value);
            break;
        case Op::VariableConstantSubtract:
            push(x);
            [[fallthrough]];
        case Op::ConstantSubtract:
            top = Finite(instruction.value - top);
            break;
        case Op::VariableConstantDivide:
            push(x);
            [[fallthrough]];
        case Op::ConstantDivide:
            top = FastQuotient(instruction.value, top);
            break;
        case Op::VariableConstantPower:
            push(x);
            [[fallthrough]];
        case Op::ConstantPower:
            top = PowerValue(instruction.value, top);
            break;
        case Op::VariableMultiplyByOne:
            push(x);
            [[fallthrough]];
        case Op::MultiplyByOne:
            // The bound test alone decides: inside it, the product by 1 is the value itself.
            top = SafelyInside(top) ? top : OperatorValue('*', top, 1);
            break;
        case Op::VariableSquareFunction:
            push(x);
            [[fallthrough]];
        case Op::SquareFunction:
            top = SquareFunctionValue(top);
            break;
        case Op::VariableFunction:
            push(x);
            [[fallthrough]];
        case Op::Function:
            top = instruction.function(top);
            break;
        case Op::VariableReference:
            push(x);
            [[fallthrough]];
        case Op::Reference:
            // The reference's own group depth is added to the depth this program was run at.
            top = RunReference(instruction.symbol, top, context, depth + instruction.number);
            break;
        default:
            // Every instruction is one of the cases above; saying so spares
            // the dispatch a range test.
            __builtin_unreachable();
        }
    }
}

double Program::Run(double x, EvaluationContext& context, int depth) const {
    if (!plain_) return RunGuarded(x, context, depth);
    // Example: a program with nesting 10 run from depth 1995 reaches 2005, above MaxNestingDepth,
    // and is undefined.
    if (depth + nesting_ > MaxNestingDepth) return Undefined;
    // A formula that uses x is undefined for an infinite or NaN x; one without x ignores it.
    if (usesVariable_ && !std::isfinite(x)) return Undefined;
    std::array<double, LocalStackSize> stack;
    // The parameter is passed as 0: the plain run serves only programs that never read it.
    return Execute(code_.data(), x, 0, stack.data(), context, depth);
}

// Kept apart so that the common run needs no allocation, nor its clean-up,
// nor the parameter's lookup.
double Program::RunGuarded(double x, EvaluationContext& context, int depth) const {
    // A program without code, such as one moved from, gives 0.
    if (code_.empty()) return 0;
    // alwaysUndefined_ is tested only here, since the plain run never sees such programs.
    if (alwaysUndefined_ || depth + nesting_ > MaxNestingDepth) return Undefined;
    if (usesVariable_ && !std::isfinite(x)) return Undefined;
    const double parameter = usesParameter_ ? Engine().ParameterValue : 0;
    // A non-finite parameter makes every formula that reads it undefined.
    if (!std::isfinite(parameter)) return Undefined;
    // The heap stack has at least LocalStackSize slots, and as many as the program's deepest point
    // needs.
    std::vector<double> stack(std::max(stackSize_, LocalStackSize));
    return Execute(code_.data(), x, parameter, stack.data(), context, depth);
}

} // namespace plotane::engine
