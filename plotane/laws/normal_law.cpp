/*
 * Computes the normal density and its cumulative probability, which is a Simpson sum from mu - 5
 * sigma to x. It inverts that probability by bisection. NormalQuantile and NormalHalfWidth both
 * call NormalCdf at every step of Bisect, so their answers carry the error of the 20-panel Simpson
 * sum and not only the 1e-6 width of the search.
 */
#include "plotane/laws/normal_law.h"

#include "plotane/numeric/simpson.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace plotane::laws {

namespace {

constexpr double kRange = 5; // standard deviations on each side
// Forty steps of weights 1, 4, 2, ..., 4, 1: twenty panels of Simpson's rule.
constexpr int kNormalPanels = 20;
constexpr double kBisectionWidth = 1e-6;

bool ValidSigma(double sigma) {
    return std::isfinite(sigma) && sigma > 0;
}

// Halves [low, high] while test(middle) says the answer lies above the middle.
template <typename AnswerAbove> double Bisect(double low, double high, AnswerAbove answerAbove) {
    while (high - low > kBisectionWidth) {
        const double middle = (low + high) / 2;
        // When low and high are adjacent doubles, the middle equals one end and the interval stops
        // shrinking. Without this check the loop would never end, as for mu near 1e15.
        if (middle <= low || middle >= high) break;
        if (answerAbove(middle)) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return (low + high) / 2;
}

} // namespace

double NormalDensity(double x, double mu, double sigma) {
    if (!ValidSigma(sigma)) return std::numeric_limits<double>::quiet_NaN();
    const double z = (x - mu) / sigma;
    return std::exp(-z * z / 2) / (sigma * std::sqrt(2 * std::numbers::pi));
}

double NormalCdf(double x, double sigma, double mu) {
    if (!ValidSigma(sigma) || std::isnan(x) || std::isnan(mu))
        return std::numeric_limits<double>::quiet_NaN();
    const double start = mu - kRange * sigma;
    if (x <= start) return 0;
    if (x >= mu + kRange * sigma) return 1;
    const auto density = [&](double t) -> std::optional<double> {
        return NormalDensity(t, mu, sigma);
    };
    // An integral that gives no value counts as probability 0.
    return numeric::SimpsonIntegral(density, x, start, kNormalPanels).value_or(0);
}

double NormalQuantile(double p, double sigma, double mu) {
    if (!ValidSigma(sigma) || std::isnan(p) || !std::isfinite(mu))
        return std::numeric_limits<double>::quiet_NaN();
    return Bisect(mu - kRange * sigma, mu + kRange * sigma,
                  [&](double m) { return p >= NormalCdf(m, sigma, mu); });
}

double NormalHalfWidth(double level, double sigma, double mu) {
    if (!ValidSigma(sigma) || std::isnan(level) || !std::isfinite(mu))
        return std::numeric_limits<double>::quiet_NaN();
    return Bisect(mu, mu + kRange * sigma,
                  [&](double m) { return level / 2 >= NormalCdf(m, sigma, mu) - 0.5; }) -
           mu;
}

} // namespace plotane::laws
