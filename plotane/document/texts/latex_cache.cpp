/*
 * Caches renderer results keyed by expression and magnification; only results marked definitif are
 * stored, so all others reach the renderer again.
 */
#include "plotane/document/texts/latex_cache.h"

namespace plotane::document {

CacheLatex::CacheLatex(SourceLatex& rendu, std::size_t capacite)
    : rendu_(rendu), capacite_(std::max<std::size_t>(capacite, 1)) {}

ResultatLatex CacheLatex::Rendre(std::string_view expression, int grossissement) {
    auto cle = std::pair{std::string(expression), grossissement};
    if (const auto trouve = memoire_.find(cle); trouve != memoire_.end()) return trouve->second;
    ResultatLatex resultat = rendu_.Rendre(expression, grossissement);
    if (resultat.definitif) {
        // A preview typed letter by letter must not grow without end.
        if (memoire_.size() >= capacite_) memoire_.clear();
        memoire_.emplace(std::move(cle), resultat);
    }
    return resultat;
}

} // namespace plotane::document
