#pragma once

#include <vector>

namespace plotane::frame {

// An interval of world values; each end open or closed.
struct Interval {
    double low = 0;
    double high = 0;
    bool closedLow = false;
    bool closedHigh = false;

    [[nodiscard]] bool Contains(double v) const {
        return (closedLow ? v >= low : v > low) && (closedHigh ? v <= high : v < high);
    }
};

// Values origin + k * step (k whole, between kFirst and kLast) inside the
// interval, in increasing k. The candidates are worked out from the interval,
// never by walking from the origin, and at most `limit` are returned: a huge
// origin with a tiny step cannot loop forever.
std::vector<double> LinearSteps(double origin, double step, const Interval& inside,
                                long long kFirst, long long kLast, long long limit);

// Values origin * 10^k on a logarithmic axis, likewise.
std::vector<double> DecadeSteps(double origin, const Interval& inside, long long kFirst,
                                long long kLast, long long limit);

// Grid values origin * m * 10^k, m = 1..9, inside the interval.
std::vector<double> LogGridSteps(double origin, const Interval& inside, long long limit);

inline constexpr long long kAnyK = 1LL << 53;

} // namespace plotane::frame
