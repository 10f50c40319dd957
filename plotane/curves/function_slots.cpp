/*
 * Compiles every function text into the engine's shared FunctionSlots under the letter X,
 * collecting one error record per formula that fails, and builds the sentence shown for such a
 * record.
 */
#include "plotane/curves/function_slots.h"

#include "plotane/engine/compiler.h"
#include "plotane/engine/engine_state.h"
#include "plotane/engine/evaluation_context.h"

namespace plotane::curves {

std::vector<ErreurFonction>
CompileFunctionSlots(const std::array<TCourbes, kNombreCourbes>& fonctions) {
    using namespace plotane::engine;
    const VariableLetterScope letter('X');
    std::vector<ErreurFonction> erreurs;
    for (std::size_t i = 0; i < fonctions.size(); ++i) {
        const std::string& texte = fonctions[i].Expression;
        std::string& slot = Engine().FunctionSlots[i];
        // The slot is cleared first, so an empty or failing formula leaves it empty instead of
        // keeping an earlier compiled text.
        slot.clear();
        if (texte.empty()) continue;
        CompileResult result = CompileExpression(texte);
        if (result.code == CompileOk) {
            slot = std::move(result.compiled);
        } else {
            // The index is 0-based; the record's number is 1-based, so slot 0 is reported as f1.
            erreurs.push_back({static_cast<int>(i) + 1, texte, result.code});
        }
    }
    return erreurs;
}

std::string MessageErreurFonction(const ErreurFonction& erreur) {
    return "Erreur de syntaxe dans la fonction f" + std::to_string(erreur.numero) +
           "(x) = " + erreur.texte + " : " + std::string(engine::CompileMessage(erreur.code));
}

} // namespace plotane::curves
