#pragma once

#include "platform/canvas/canvas.h"

#include <array>
#include <string>
#include <vector>

namespace plotane::document {

inline constexpr int kNombreTextes = 61;
// An anchor abscissa of 999 marks a text that was never placed on the drawing.
inline constexpr double kAbscisseNonPlacee = 999;

// One free text of the drawing. The text is Windows-1252, as typed; the font
// carries the text colour and its four styles.
struct TexteLibre {
    std::string Texte; // empty: a free slot
    double X = kAbscisseNonPlacee;
    double Y = 0;
    platform::Font Police;
    platform::Colour CouleurFond = platform::colours::White; // the window colour: transparent

    [[nodiscard]] bool Libre() const { return Texte.empty(); }
    friend bool operator==(const TexteLibre&, const TexteLibre&) = default;
};

using TextesLibres = std::array<TexteLibre, kNombreTextes>;

inline constexpr int kLignesLatex = 49;

// One row of the LaTeX list: the expression and the world position of the
// picture's top-left corner, as typed (Windows-1252).
struct ExpressionLatex {
    std::string Expression;
    std::string X;
    std::string Y;

    [[nodiscard]] bool Vide() const { return Expression.empty() && X.empty() && Y.empty(); }
    friend bool operator==(const ExpressionLatex&, const ExpressionLatex&) = default;
};

// Rows 1..49 of the LaTeX grid, in order; rows past the end are empty.
using ExpressionsLatex = std::vector<ExpressionLatex>;

} // namespace plotane::document
