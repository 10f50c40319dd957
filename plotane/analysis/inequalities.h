#pragma once

#include "plotane/analysis/text_grid.h"
#include "plotane/curves/curve_painter.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace plotane::analysis {

inline constexpr int kSystemes = 10;
inline constexpr int kInequationsParSysteme = 10;
inline constexpr int kChampsInequation = 7; // a, b, c, sign, colour, hatching, distance
inline constexpr int kDistanceHachuresDefaut = 3;
inline constexpr int kDistanceHachuresMin = 1;
inline constexpr int kDistanceHachuresMax = 10;

enum class Signe { Inferieur, Superieur, InferieurOuEgal, SuperieurOuEgal };

// The sign cell's text: "<", ">", or the Symbol-font bytes 163 (≤) and 179 (≥),
// as one Windows-1252 byte or its UTF-8 form; "≤" and "≥" are read too. An
// empty cell is "<".
std::optional<Signe> ReadSigne(const std::string& cell);

// Codes of the hatching patterns.
enum CodeHachures {
    HachuresMontantes = 0,    // lines rising to the right (/)
    HachuresDescendantes = 1, // lines falling to the right (\)
    HachuresCroisees = 2,     // vertical and horizontal lines
    HachuresDiagonales = 3,   // both diagonal families
    HachuresVerticales = 4,
    HachuresHorizontales = 5,
};

// a·x + b·y + c compared with 0, with its look.
struct Inequation {
    double a = 0;
    double b = 0;
    double c = 0;
    Signe signe = Signe::Inferieur;
    platform::Colour couleur = platform::colours::Black;
    int code = HachuresMontantes;
    double distanceMm = kDistanceHachuresDefaut; // between hatching lines, 1..10
};

// The seven fields of one row as the grid stores them, and the colour of its
// colour cell. Nothing when a is empty or a coefficient is not a number, or
// when a = b = 0 (no boundary line). Empty b and c count as 0; the distance
// is kept within 1..10 mm.
std::optional<Inequation> ReadInequation(const std::array<std::string, kChampsInequation>& fields,
                                         platform::Colour colour);

// Every inequality of the 70-column store (system s, row i, field f in cell
// (7s + f, i)); `colourOf(column, row)` gives the colour of a colour cell.
template <typename ColourOf>
std::vector<Inequation> ReadAllInequations(const GrilleTexte& store, ColourOf colourOf) {
    std::vector<Inequation> all;
    for (int s = 0; s < kSystemes; ++s) {
        for (int i = 0; i < kInequationsParSysteme && i < store.Rows(); ++i) {
            std::array<std::string, kChampsInequation> fields;
            for (int f = 0; f < kChampsInequation; ++f) {
                const int column = kChampsInequation * s + f;
                if (column < store.Columns())
                    fields[static_cast<std::size_t>(f)] = store.Cell(column, i);
            }
            const int colourColumn = kChampsInequation * s + 4;
            if (auto inequation = ReadInequation(fields, colourOf(colourColumn, i)))
                all.push_back(*inequation);
        }
    }
    return all;
}

// Whether the hatched side holds the solutions ("Zone hachurée") or the rest.
enum class ZoneSolution { Hachuree, NonHachuree };

// Whether (x, y) is on the side that gets hatched.
bool InHatchedSide(double x, double y, const Inequation& inequation, ZoneSolution zone);

// The hatching lines of one family over a device rectangle, before clipping
// to the hatched side: spacing in pixels across (x) and down (y).
struct SegmentPx {
    double x0, y0, x1, y1;
};
std::vector<SegmentPx> HatchFamily(int family, double left, double top, double right, double bottom,
                                   double spacingX, double spacingY);

// Hatches the side of each inequality and draws its boundary line.
void DrawInequalities(const curves::CurvePainter& painter, const std::vector<Inequation>& all,
                      ZoneSolution zone);

} // namespace plotane::analysis
