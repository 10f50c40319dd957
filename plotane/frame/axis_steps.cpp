/*
 * Lists graduation values along an axis. These are origin + k·step on linear axes, origin·10^k for
 * decades, and 1 to 9 times each decade for a logarithmic grid. Each function turns the interval
 * into a range of whole k, clamped to the requested bounds and to ±kAnyK. Collect then evaluates k
 * in increasing order and keeps the values the interval contains, stopping at limit values.
 */
#include "plotane/frame/axis_steps.h"

#include <algorithm>
#include <cmath>

namespace plotane::frame {

namespace {

// Whole numbers around [low, high], clamped to [kFirst, kLast]; false when empty.
bool CandidateRange(double low, double high, long long kFirst, long long kLast, long long& from,
                    long long& to) {
    if (std::isnan(low) || std::isnan(high)) return false;
    const double limit = static_cast<double>(kAnyK);
    // One spare whole number on each side, and a clamp before the cast, so infinite or huge ratios
    // cannot overflow long long. Example: low -0.4, high 3.2 and kFirst 1 give from 1 and to 5.
    const double lo = std::clamp(std::floor(low) - 1, -limit, limit);
    const double hi = std::clamp(std::ceil(high) + 1, -limit, limit);
    from = std::max(static_cast<long long>(lo), kFirst);
    to = std::min(static_cast<long long>(hi), kLast);
    return from <= to;
}

template <class ValueOf>
std::vector<double> Collect(long long from, long long to, long long limit, const Interval& inside,
                            ValueOf valueOf) {
    std::vector<double> values;
    // Two spare candidates on each side of the range, whatever the limit.
    const long long last = std::min(to, from + limit + 3);
    for (long long k = from; k <= last && static_cast<long long>(values.size()) < limit; ++k) {
        const double v = valueOf(k);
        if (inside.Contains(v)) values.push_back(v);
    }
    return values;
}

} // namespace

std::vector<double> LinearSteps(double origin, double step, const Interval& inside,
                                long long kFirst, long long kLast, long long limit) {
    // A zero, negative or non-finite step, a non-finite origin or a limit of zero yields no
    // values.
    if (!(step > 0) || !std::isfinite(step) || !std::isfinite(origin) || limit <= 0) return {};
    long long from = 0, to = 0;
    // k counts steps from the origin. For origin 0, step 0.5 and [-1.2, 1.2], the values are -1,
    // -0.5, 0, 0.5 and 1.
    if (!CandidateRange((inside.low - origin) / step, (inside.high - origin) / step, kFirst, kLast,
                        from, to)) {
        return {};
    }
    return Collect(from, to, limit, inside,
                   [&](long long k) { return origin + static_cast<double>(k) * step; });
}

std::vector<double> DecadeSteps(double origin, const Interval& inside, long long kFirst,
                                long long kLast, long long limit) {
    if (!(origin > 0) || !std::isfinite(origin) || !(inside.high > 0) || limit <= 0) return {};
    // Exponents are log10 of the ratio to the origin. A non-positive low has no logarithm and is
    // taken as -400.
    const double low = inside.low > 0 ? std::log10(inside.low / origin) : -400.0;
    long long from = 0, to = 0;
    if (!CandidateRange(low, std::log10(inside.high / origin), kFirst, kLast, from, to)) return {};
    return Collect(from, to, limit, inside,
                   [&](long long k) { return origin * std::pow(10.0, static_cast<double>(k)); });
}

std::vector<double> LogGridSteps(double origin, const Interval& inside, long long limit) {
    std::vector<double> values;
    // The low end is lowered one decade so the decade just below inside.low still adds its
    // multiples. Origin 1 and [2.5, 55] give 3 to 9, then 10, 20, 30, 40 and 50.
    const Interval widened{inside.low / 10, inside.high, inside.closedLow, inside.closedHigh};
    for (double decade : DecadeSteps(origin, widened, -kAnyK, kAnyK, limit)) {
        for (int m = 1; m <= 9 && static_cast<long long>(values.size()) < limit; ++m) {
            const double v = decade * m;
            if (inside.Contains(v)) values.push_back(v);
        }
    }
    return values;
}

} // namespace plotane::frame
