#pragma once

#include "plotane/document/texts/latex_source.h"

#include <QString>

#include <chrono>
#include <optional>

namespace plotane::document {

// Why an expression is refused before any renderer runs (French, UTF-8):
// empty, too long, unbalanced braces or \left without \right.
std::optional<std::string> VerifierExpressionLatex(std::string_view expression);

// The expression handed to the renderer: the magnification goes right after
// the size prefix "1$" ... "5$", where the renderer expects it.
std::string ExpressionGrossie(std::string_view expression, int grossissement);

// Renders through Debian's mimetex program. The expression goes through a
// file in a private temporary folder that is also the program's working
// folder (so its \input finds nothing), never through the command line where
// a leading "-" would read as an option; the environment is emptied so the
// program does not take itself for a web script.
class RenduMimetex final : public SourceLatex {
public:
    explicit RenduMimetex(QString programme = QStringLiteral("mimetex"),
                          std::chrono::milliseconds limite = std::chrono::seconds(5));

    ResultatLatex Rendre(std::string_view expression, int grossissement) override;

private:
    QString programme_;
    std::chrono::milliseconds limite_;
};

// Decodes the renderer's GIF into a picture; nothing when it is no picture.
std::optional<platform::Picture> PictureFromGif(const QByteArray& octets);

} // namespace plotane::document
