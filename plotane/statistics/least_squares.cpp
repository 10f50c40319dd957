/*
 * Fits least-squares polynomials by solving their normal equations. FitPolynomial builds the
 * square matrix of power sums of size degree + 1 with its right side, and hands both to
 * SolveLinearSystem. It then sets near-zero coefficients to 0 and gives no result when any
 * coefficient is not finite.
 */
#include "plotane/statistics/least_squares.h"

#include <cmath>
#include <utility>

namespace plotane::statistics {

namespace {
constexpr double kEliminationZero = 1e-9;
constexpr double kCoefficientZero = 1e-10;
} // namespace

std::optional<std::vector<double>> SolveLinearSystem(std::vector<std::vector<double>> a,
                                                     std::vector<double> b) {
    const std::size_t n = b.size();
    for (std::size_t column = 0; column < n; ++column) {
        std::size_t pivot = column;
        for (std::size_t row = column + 1; row < n; ++row) {
            if (std::fabs(a[row][column]) > std::fabs(a[pivot][column])) pivot = row;
        }
        // A column whose largest remaining entry is 0 or not finite leaves the system singular or
        // unusable, so no solution is returned.
        if (a[pivot][column] == 0 || !std::isfinite(a[pivot][column])) return std::nullopt;
        // The pivot row and its right side are swapped together to keep the equations intact.
        std::swap(a[pivot], a[column]);
        std::swap(b[pivot], b[column]);
        for (std::size_t row = column + 1; row < n; ++row) {
            const double factor = a[row][column] / a[column][column];
            for (std::size_t k = column; k < n; ++k) {
                a[row][k] -= factor * a[column][k];
                // Flushing tiny residues to 0 lets a row that cancels exactly show up as a zero
                // pivot in a later column.
                if (std::fabs(a[row][k]) < kEliminationZero) a[row][k] = 0;
            }
            b[row] -= factor * b[column];
            if (std::fabs(b[row]) < kEliminationZero) b[row] = 0;
        }
    }
    std::vector<double> x(n);
    // Back substitution from the last row up; the unsigned index is tested before it is
    // decremented, so i runs from n − 1 down to 0 and an empty system gives an empty result.
    for (std::size_t i = n; i-- > 0;) {
        double sum = b[i];
        for (std::size_t k = i + 1; k < n; ++k) sum -= a[i][k] * x[k];
        x[i] = sum / a[i][i];
    }
    return x;
}

std::optional<std::vector<double>> FitPolynomial(std::span<const double> x,
                                                 std::span<const double> y, int degree) {
    const auto size = static_cast<std::size_t>(degree) + 1;
    // Normal equations (M^T M) c = M^T y, with M's rows (1, x, ..., x^degree).
    std::vector<double> powerSums(2 * size - 1, 0.0);
    std::vector<double> right(size, 0.0);
    for (std::size_t i = 0; i < x.size(); ++i) {
        double power = 1;
        for (std::size_t k = 0; k < powerSums.size(); ++k) {
            powerSums[k] += power;
            // The first degree + 1 powers also give the right side, right[k] = Σ x^k y.
            if (k < size) right[k] += power * y[i];
            power *= x[i];
        }
    }
    std::vector<std::vector<double>> normal(size, std::vector<double>(size));
    for (std::size_t r = 0; r < size; ++r) {
        for (std::size_t c = 0; c < size; ++c) normal[r][c] = powerSums[r + c];
    }
    auto solution = SolveLinearSystem(std::move(normal), std::move(right));
    if (!solution) return std::nullopt;
    for (double& c : *solution) {
        if (std::fabs(c) < kCoefficientZero) c = 0;
        if (!std::isfinite(c)) return std::nullopt;
    }
    return solution;
}

} // namespace plotane::statistics
