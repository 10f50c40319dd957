/*
 * Evaluates a compiled text by reading it directly. Text folds operands left to right through
 * ApplyOperator, and Operand dispatches on the class of an operand's first character. Group and
 * UserFunction go back into Text one level deeper. Undefinedness travels through the shared engine
 * flag ValueDefined, which each nested level saves and merges, so an inner success cannot hide an
 * earlier failure. The context's activeSlots marks the references being evaluated.
 */
#include "plotane/engine/reference_evaluator.h"

#include "plotane/engine/arithmetic.h"
#include "plotane/engine/char_class.h"
#include "plotane/engine/codes.h"
#include "plotane/engine/functions.h"
#include "plotane/engine/number_text.h"
#include "plotane/engine/operand_readers.h"

#include <cmath>
#include <numbers>

namespace plotane::engine {

namespace {

class DirectReader {
public:
    DirectReader(EvaluationContext& context, double x) : context_(context), x_(x) {}

    // A whole text: operand, then operator and operand pairs, folded left to
    // right. An operator at the very end is not applied.
    double Text(std::string_view text, int depth) {
        EngineState& state = Engine();
        // Starts defined; any operand that calls Undefined clears the flag, and the text then
        // yields 0 whatever was folded.
        state.ValueDefined = true;
        Span operand = ReadRightOperand(text, 0);
        double value = Operand(text, operand, depth);
        std::size_t at = operand.end;
        // Each step needs the operator at `at` and at least one character after it. For "2+3", the
        // first operand ends at 1 where '+' sits, the operand from 2 gives 3, and the value
        // becomes ApplyOperator('+', 2, 3).
        while (at + 1 < text.size()) {
            operand = ReadRightOperand(text, at + 1);
            const double right = Operand(text, operand, depth);
            value = ApplyOperator(static_cast<unsigned char>(text[at]), value, right);
            at = operand.end;
        }
        return state.ValueDefined ? value : 0;
    }

    double UserFunction(int n, double v, int depth) {
        EngineState& state = Engine();
        // Saved because the nested Text sets ValueDefined to true; it is merged back after the
        // call.
        const bool definedBefore = state.ValueDefined;
        const std::string& slot = state.FunctionSlots[static_cast<std::size_t>(n - 1)];
        const auto index = static_cast<std::size_t>(n - 1);
        // An empty slot, a slot already being evaluated further out (a reference that would
        // recurse into itself) or nesting past MaxNestingDepth makes the result undefined without
        // reading anything.
        if (slot.empty() || context_.activeSlots.test(index) || depth + 1 > MaxNestingDepth) {
            state.ValueDefined = false;
            return 0;
        }
        context_.activeSlots.set(index);
        double value = 0;
        {
            // Slot texts are read with X as the variable letter, within this scope.
            const VariableLetterScope slotLetter('X');
            DirectReader nested(context_, v);
            value = nested.Text(slot, depth + 1);
        }
        context_.activeSlots.reset(index);
        state.ValueDefined = definedBefore && state.ValueDefined;
        return state.ValueDefined ? value : 0;
    }

private:
    static double Undefined() {
        Engine().ValueDefined = false;
        return 0;
    }

    static double FiniteOrUndefined(double value) {
        return std::isfinite(value) ? value : Undefined();
    }

    double Operand(std::string_view text, Span span, int depth) {
        // An empty span counts as 0 and leaves the flag untouched.
        if (span.begin >= span.end) return 0;
        const Span argument{span.begin + 1, span.end};
        const auto first = static_cast<unsigned char>(text[span.begin]);
        switch (ClassifyChar(text, span.begin)) {
        case ClassNumber: {
            const double value = ParseNumber(text.substr(span.begin, span.end - span.begin));
            return std::isnan(value) ? Undefined() : value;
        }
        case ClassVariable:
            return FiniteOrUndefined(x_);
        case ClassParameter:
            return FiniteOrUndefined(Engine().ParameterValue);
        case ClassPi:
            return std::numbers::pi;
        case ClassOpen:
            return Group(text, span.begin + 1, depth);
        case ClassFunction: {
            // The argument after the code character is evaluated first, then passed to a reference
            // or to a built-in function.
            const double value = Operand(text, argument, depth);
            if (IsReferenceCode(first)) return UserFunction(first - 160, value, depth);
            return ApplyFunction(first - 127, value);
        }
        case ClassUnaryMinus:
            return -Operand(text, argument, depth);
        default:
            return 0;
        }
    }

    double Group(std::string_view text, std::size_t from, int depth) {
        EngineState& state = Engine();
        const GroupEnd end = ReadGroup(text, from);
        // An unclosed group, or one nested too deeply, is undefined.
        if (!end.closed || depth + 1 > MaxNestingDepth) return Undefined();
        const bool definedBefore = state.ValueDefined;
        const double value = Text(text.substr(from, end.close - from), depth + 1);
        state.ValueDefined = definedBefore && state.ValueDefined;
        return value;
    }

    EvaluationContext& context_;
    double x_;
};

} // namespace

// Each call starts with a fresh context, so no slot is marked active.
double EvaluateByReading(std::string_view compiled, double x) {
    EvaluationContext context;
    DirectReader reader(context, x);
    return reader.Text(compiled, 0);
}

} // namespace plotane::engine
