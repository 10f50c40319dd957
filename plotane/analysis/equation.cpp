/*
 * Solves left = right numerically: it scans g = left − (right) across a search interval and
 * bisects each change of sign, and it marks the listed solutions on the left member's curve.
 * SolveEquation reads the bounds, falling back on the window's x range, then compiles g, runs
 * Roots with a tolerance taken from the decimals, and formats each root. FindRoots exposes the
 * same search for any function. Bisect rejects a final bracket whose two values are still far
 * apart, treating it as a pole.
 */
#include "plotane/analysis/equation.h"

#include "plotane/analysis/formulas.h"
#include "plotane/curves/point_mark.h"
#include "plotane/frame/number_text.h"

#include <algorithm>
#include <cmath>

namespace plotane::analysis {

namespace {

// The bisection goes this far below the last decimal shown.
constexpr double kFinesse = 1e-3;
// More halvings than any double interval can take.
constexpr int kBissectionsMax = 2100;

// Signs compared directly: the product of two tiny values underflows to 0.
bool SameSide(double a, double b) {
    // A zero lies on both sides, so a bracket end that reaches zero is never taken as a sign
    // change.
    return (a >= 0 && b >= 0) || (a <= 0 && b <= 0);
}

// A zero at either end counts as a change, so a root lying exactly on a scan point is still found.
bool ChangesSign(double a, double b) {
    return (a <= 0 && b >= 0) || (a >= 0 && b <= 0);
}

struct Bound {
    std::optional<double> value;
    std::string message;
};

// A blank field, empty or all spaces, stands for the fallback; any other text must read as a
// finite constant, or the result carries the refusal sentence.
Bound ReadBound(const std::string& typed, double fallback) {
    if (typed.find_first_not_of(' ') == std::string::npos) return {fallback, {}};
    const auto value = ReadFiniteConstant(typed);
    if (!value) return {std::nullopt, ConstantMessage(typed)};
    return {value, {}};
}

// A root of g bracketed by lo and hi with g(lo) = ylo and g(hi) = yhi of
// opposite signs, neither zero; nothing when the bracket holds a pole.
template <typename G>
std::optional<double> Bisect(const G& g, double lo, double hi, double ylo, double yhi,
                             double tolerance, double poleGap) {
    // lastA and lastB hold the pair of values last seen, tested against poleGap at the end. Near a
    // true root both are near zero, while across a pole they grow apart.
    double lastA = ylo;
    double lastB = yhi;
    for (int i = 0; i < kBissectionsMax && hi - lo > tolerance; ++i) {
        const double mid = lo + (hi - lo) / 2;
        // Once lo and hi are adjacent doubles the midpoint equals one of them, and further halving
        // would make no progress.
        if (mid <= lo || mid >= hi) break; // doubles are coarser than the tolerance here
        const std::optional<double> ym = g(mid);
        if (!ym) return std::nullopt; // undefined inside: not a continuous change of sign
        lastA = ylo;
        lastB = *ym;
        if (*ym == 0) return mid;
        // When ylo and ym lie on the same side, the change of sign is in [mid, hi], so lo moves
        // up; otherwise hi moves down.
        if (SameSide(ylo, *ym)) {
            lo = mid;
            ylo = *ym;
        } else {
            hi = mid;
        }
    }
    // Written with ! so that a NaN difference is also rejected. With poleGap 0.1, a last pair of
    // 0.003 and -0.004 passes, while a pair of 1e6 and -1e6 fails.
    if (!(std::abs(lastA - lastB) < poleGap)) return std::nullopt;
    return lo + (hi - lo) / 2;
}

template <typename G>
std::vector<double> Roots(const G& g, double a, double b, double tolerance, double poleGap) {
    // The last scan point is b itself, so rounding in a + k·s can neither stop short of b nor pass
    // it.
    const double s = (b - a) / kPasBalayage;
    const auto scanPoint = [&](int k) { return k == kPasBalayage ? b : a + k * s; };
    std::vector<double> roots;
    double x = a;
    std::optional<double> y1 = g(x);
    for (int k = 0; k < kPasBalayage; ++k) {
        const double next = scanPoint(k + 1);
        const std::optional<double> y2 = g(next);
        if (y1 && y2 && ChangesSign(*y1, *y2)) {
            // A zero at the left end is listed here. A zero at the right end is left to the next
            // step, so it is listed only once.
            if (*y1 == 0) {
                roots.push_back(x);
            } else if (*y2 == 0) {
                // Listed as the next step's left end, or here on the last step.
                if (k + 1 == kPasBalayage) roots.push_back(next);
            } else if (const auto root = Bisect(g, x, next, *y1, *y2, tolerance, poleGap)) {
                roots.push_back(*root);
            }
        }
        // y2 is carried over, so each scan point is evaluated once: 1001 evaluations in all.
        x = next;
        y1 = y2;
    }
    return roots;
}

} // namespace

ResultatEquation SolveEquation(const DefinitionEquation& d, const frame::WorldWindow& window,
                               double uniteY) {
    const Bound lower = ReadBound(d.borneInferieure, window.Xmin);
    if (!lower.value) return {.solutions = {}, .message = lower.message};
    const Bound upper = ReadBound(d.borneSuperieure, window.Xmax);
    if (!upper.value) return {.solutions = {}, .message = upper.message};
    const double a = *lower.value;
    const double b = *upper.value;
    // !(a < b) also catches NaN, and the finiteness test rejects a width that overflows, such as
    // -1e308 to 1e308.
    if (!(a < b) || !std::isfinite(b - a))
        return {.solutions = {},
                .message = "La borne inférieure de l'intervalle de recherche doit être "
                           "strictement inférieure à sa borne supérieure."};
    // An empty member gives no solution and no sentence.
    if (d.membreGauche.empty() || d.membreDroite.empty()) return {};
    // The right member is parenthesised, so left "x" with right "1-x" compiles as x-(1-x).
    const auto g = curves::Formula::Compile(d.membreGauche + "-(" + d.membreDroite + ")", 'X');
    if (!g) return {};

    const int decimals = std::clamp(d.decimales, 0, kDecimalesMax);
    // For example, 5 decimals give 1e-5 × 1e-3 = 1e-8.
    const double tolerance = std::pow(10.0, -decimals) * kFinesse;
    ResultatEquation result;
    for (const double x : Roots(*g, a, b, tolerance, uniteY / 10)) {
        std::string text = frame::FormatFixed(x, 15, decimals);
        // The stored value is the number as shown, read back from its text. If the text does not
        // parse, the unrounded x is used.
        const double shown = ParseDecimalText(text).value_or(x);
        result.solutions.push_back({shown, std::move(text)});
    }
    return result;
}

std::vector<double> FindRoots(const FonctionReelle& g, double a, double b, double tolerance,
                              double poleGap) {
    return Roots(g, a, b, tolerance, poleGap);
}

void DrawEquationSolutions(const curves::CurvePainter& painter, const DefinitionEquation& d,
                           const std::vector<SolutionEquation>& solutions,
                           const MarquesSolutions& marques) {
    // When the painter is not ready, there are no solutions, or a member is empty, nothing is
    // drawn.
    if (!painter.Ready() || solutions.empty() || d.membreGauche.empty() || d.membreDroite.empty())
        return;
    const auto left = curves::Formula::Compile(d.membreGauche, 'X');
    if (!left) return;
    for (const SolutionEquation& solution : solutions) {
        // Each mark sits on the left member's curve; a solution where that member is undefined is
        // skipped.
        const std::optional<double> y = (*left)(solution.valeur);
        if (!y) continue;
        curves::DrawPointMark(painter, marques.couleur, marques.style, marques.taille,
                              marques.lignesCote, {solution.valeur, *y});
    }
}

} // namespace plotane::analysis
