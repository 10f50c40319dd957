#pragma once

#include <optional>
#include <span>
#include <vector>

namespace plotane::statistics {

// Solves a.x = b by Gaussian elimination with partial pivoting (the largest
// pivot of the column); elimination results below 1e-9 in absolute value are
// taken as 0, and a zero pivot means no solution.
std::optional<std::vector<double>> SolveLinearSystem(std::vector<std::vector<double>> a,
                                                     std::vector<double> b);

// Least-squares polynomial of the given degree through the points, every point
// counting once: coefficients c0 ... c_degree, those below 1e-10 made 0.
std::optional<std::vector<double>> FitPolynomial(std::span<const double> x,
                                                 std::span<const double> y, int degree);

} // namespace plotane::statistics
