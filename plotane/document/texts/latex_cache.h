#pragma once

#include "plotane/document/texts/latex_source.h"

#include <map>
#include <string>
#include <utility>

namespace plotane::document {

// Remembers each picture by its expression and magnification, so a redraw
// runs the renderer only for what it has not seen; failures that may pass
// are asked again.
class CacheLatex final : public SourceLatex {
public:
    explicit CacheLatex(SourceLatex& rendu, std::size_t capacite = 512);

    ResultatLatex Rendre(std::string_view expression, int grossissement) override;

    [[nodiscard]] std::size_t Taille() const { return memoire_.size(); }
    void Vider() { memoire_.clear(); }

private:
    SourceLatex& rendu_;
    std::size_t capacite_;
    std::map<std::pair<std::string, int>, ResultatLatex, std::less<>> memoire_;
};

} // namespace plotane::document
