#pragma once

// Processor time of the comparisons the drawing benchmarks print after their
// runs: the machine is shared, and other programs' time must not count.

#include <ctime>
#include <functional>

namespace bench {

inline double CpuMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Milliseconds of processor time per run of `run`, over `runs` runs after one
// that warms the caches up.
inline double MillisecondsPerRun(const std::function<void()>& run, int runs) {
    run();
    const double start = CpuMilliseconds();
    for (int i = 0; i < runs; ++i) run();
    return (CpuMilliseconds() - start) / runs;
}

} // namespace bench
