#pragma once

// The comparison programs run each procedure as "tovo/NAME" and its peer's
// counterpart under another prefix; after the runs a table sets each tovo
// time beside the peer's. Only the C++20 half of those programs includes this.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

/// Seconds per iteration, by benchmark name without the suffixes Google
/// Benchmark adds for fixed iterations and manual time.
using Seconds = std::map<std::string, double>;

/// Whether the named run is timed by the wall clock. The others take CPU
/// time: the machine is shared, and wall time counts waiting.
using WallClock = std::function<bool(const std::string& name)>;

/// Reports like the console and keeps every run's time.
class TimeKeepingReporter : public benchmark::ConsoleReporter {
public:
    explicit TimeKeepingReporter(WallClock wallClock) : wallClock_(std::move(wallClock)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                const std::string name = run.benchmark_name();
                const bool wall = wallClock_ && wallClock_(name);
                seconds_[BaseName(name)] =
                    (wall ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime()) /
                    benchmark::GetTimeUnitMultiplier(run.time_unit);
            }
        ConsoleReporter::ReportRuns(runs);
    }

    [[nodiscard]] const Seconds& seconds() const { return seconds_; }

private:
    static std::string BaseName(const std::string& name) {
        return name.substr(0, std::min(name.find("/iterations:"), name.find("/manual_time")));
    }

    WallClock wallClock_;
    Seconds seconds_;
};

/// Runs the benchmarks registered so far, then hands their times to `printTable`.
inline int RunAndTabulate(int& argc, char** argv,
                          const std::function<void(const Seconds&)>& printTable,
                          WallClock wallClock = {}) {
    benchmark::Initialize(&argc, argv);
    TimeKeepingReporter reporter(std::move(wallClock));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printTable(reporter.seconds());
    benchmark::Shutdown();
    return 0;
}

/// Calls `row(name, tovo, peer)` for every "tovo/NAME" time, in name order,
/// whose peer time under `peerOf(NAME)` was kept too.
inline void
ForEachPeerPair(const Seconds& seconds,
                const std::function<std::string(const std::string& name)>& peerOf,
                const std::function<void(const std::string& name, double tovo, double peer)>& row) {
    for (const auto& [name, tovoTime] : seconds) {
        if (!name.starts_with("tovo/")) continue;
        const std::string rest = name.substr(5);
        const auto peer = seconds.find(peerOf(rest));
        if (peer != seconds.end()) row(rest, tovoTime, peer->second);
    }
}

} // namespace bench
