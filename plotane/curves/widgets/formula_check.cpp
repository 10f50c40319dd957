/*
 * Checks a formula typed in a dialog. It trims the text, compiles it with X as the variable letter
 * and, on failure, builds a French sentence that names the function, repeats the text and gives
 * the compiler's reason.
 */
#include "plotane/curves/widgets/formula_check.h"

#include "plotane/curves/widgets/text_codec.h"
#include "plotane/engine/compiler.h"
#include "plotane/engine/evaluation_context.h"

namespace plotane::curves {

QString SyntaxErrorMessage(const QString& name, const QString& typed) {
    const QString text = typed.trimmed();
    if (text.isEmpty()) return {};
    // The scope object lives until the function returns, so it spans the compile on the next line.
    const engine::VariableLetterScope letter('X');
    const engine::CompileResult result = engine::CompileExpression(VersWindows1252(text));
    // A text counts as valid only when the code is CompileOk and the compiled result is not empty.
    if (result.code == engine::CompileOk && !result.compiled.empty()) return {};
    // An OK code with nothing compiled is reported as CompileUnknownSymbol, so that case still
    // gets a reason.
    const int code = result.code == engine::CompileOk ? engine::CompileUnknownSymbol : result.code;
    return QStringLiteral("Erreur de syntaxe dans la fonction ") + name + QStringLiteral(" = ") +
           text + QStringLiteral(" : ") +
           DepuisWindows1252(std::string(engine::CompileMessage(code)));
}

} // namespace plotane::curves
