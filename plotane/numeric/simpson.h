#pragma once

#include <cmath>
#include <concepts>
#include <optional>

namespace plotane::numeric {

// Panels of the integrals that plotane shows: enough for six significant
// digits on the smooth functions of a lesson, cheap enough for every redraw.
inline constexpr int kSimpsonPanels = 100;

// The integral of f from lower to upper by Simpson's rule on `panels` equal
// panels (reversed bounds give the opposite value). f gives a value or nothing
// where it is undefined; one undefined node leaves the integral undefined,
// since a sum that skipped it would be a wrong number, not an approximation.
template <typename F>
requires std::invocable<const F&, double> std::optional<double>
SimpsonIntegral(const F& f, double upper, double lower, int panels = kSimpsonPanels) {
    if (panels < 1) return std::nullopt;
    const double h = (upper - lower) / panels;
    const std::optional<double> first = f(lower);
    const std::optional<double> last = f(upper);
    if (!first || !last) return std::nullopt;
    double sum = *first + *last;
    for (int i = 0; i < panels; ++i) {
        // Each node from the lower bound, so that no rounding accumulates.
        const double x = lower + i * h;
        const std::optional<double> middle = f(x + h / 2);
        if (!middle) return std::nullopt;
        sum += 4 * *middle;
        if (i + 1 < panels) {
            const std::optional<double> node = f(lower + (i + 1) * h);
            if (!node) return std::nullopt;
            sum += 2 * *node;
        }
    }
    const double value = h * sum / 6;
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace plotane::numeric
