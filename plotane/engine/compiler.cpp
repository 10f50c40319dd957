/*
 * Turns source text into compiled text by running the passes in a fixed order, each on the output
 * of the one before. Every call first marks the value defined. A refusal clears that flag and
 * returns the partly processed text with its code, while success returns the fully grouped text
 * with CompileOk.
 */
#include "plotane/engine/compiler.h"

#include "plotane/engine/codes.h"
#include "plotane/engine/compiler_passes.h"
#include "plotane/engine/engine_state.h"

#include <algorithm>

namespace plotane::engine {

namespace {

CompileResult Refuse(std::string text, int code) {
    Engine().ValueDefined = false;
    return {std::move(text), code};
}

bool HasReservedByte(std::string_view source) {
    return std::any_of(source.begin(), source.end(),
                       [](char c) { return IsReservedSourceByte(static_cast<unsigned char>(c)); });
}

} // namespace

CompileResult CompileExpression(std::string_view source) {
    Engine().ValueDefined = true;
    std::string text(source);
    // The length limit is tested on the raw source, before CleanUp can shorten it.
    if (text.size() > MaxSourceLength) return Refuse(std::move(text), CompileTooLong);

    passes::CleanUp(text);
    // Text that is empty after cleanup is accepted, with the value still marked defined.
    if (text.empty()) return {std::move(text), CompileOk};
    if (!passes::ParenthesesBalance(text))
        return Refuse(std::move(text), CompileUnbalancedParentheses);
    passes::EncodeComparisons(text);
    passes::NormaliseLetters(text);
    passes::EncodeNames(text);
    // Reserved bytes are looked for in the untouched source, because the encoding passes just
    // before this write such codes into text.
    if (HasReservedByte(source) || !passes::OnlyKnownSymbols(text))
        return Refuse(std::move(text), CompileUnknownSymbol);
    if (!passes::MovePostfixSigns(text)) return Refuse(std::move(text), CompileMisplacedPostfix);
    passes::InsertUnitAfterUnaryMinus(text);
    passes::InsertImplicitProducts(text);
    passes::GroupPowers(text);
    passes::WrapArguments(text);
    passes::GroupProducts(text);
    passes::GroupSums(text);
    return {std::move(text), CompileOk};
}

// CompileOk and any unknown code give an empty message.
std::string_view CompileMessage(int code) {
    // Windows-1252, like every engine text.
    switch (code) {
    case CompileUnbalancedParentheses:
        return "probl\xE8me de parenth\xE8ses.";
    case CompileUnknownSymbol:
        return "fonction ou symbole non reconnu.";
    case CompileMisplacedPostfix:
        return "mauvaise utilisation du symbole \xB2";
    case CompileTooLong:
        return "expression trop longue (255 caract\xE8res au plus).";
    default:
        return "";
    }
}

} // namespace plotane::engine
