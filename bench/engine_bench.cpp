// Speed of the expression engine against muparser and native C++ on the same
// formulas and abscissas. Prints the time per evaluation and the ratios.
// Steady figures on a busy machine: --benchmark_repetitions=5
// --benchmark_enable_random_interleaving=true
#include "plotane/engine/compiler.h"
#include "plotane/engine/engine_state.h"
#include "plotane/engine/evaluator.h"
#include "plotane/engine/program.h"
#include "plotane/engine/reference_evaluator.h"

#include <benchmark/benchmark.h>
#ifdef HAVE_MUPARSER
#include <muParser.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace {

using plotane::engine::CompileExpression;
using plotane::engine::Engine;

// Holds one formula written in each evaluator's syntax, with a native function computing the same
// value. The name labels both the registered benchmarks and the rows of the ratio table.
struct Formula {
    const char* name;
    const char* engineSource;
    const char* muparserSource;
    // A plain function pointer, which the capture-free lambdas below convert to.
    double (*native)(double);
};

// Each entry gives rise to five benchmarks in main, or four without muparser, each named
// program/name.
const Formula Formulas[] = {
    {"x^2-1", "x^2-1", "x^2-1", [](double x) { return x * x - 1; }},
    {"sin(x)^2+ln(x+1)", "sin(x)^2+ln(x+1)", "sin(x)^2+ln(x+1)",
     [](double x) { return std::sin(x) * std::sin(x) + std::log(x + 1); }},
    {"exp(-x^2/2)/racine(2pi)", "exp(-x\xB2/2)/racine(2pi)", "exp(-(x^2)/2)/sqrt(2*_pi)",
     [](double x) { return std::exp(-(x * x) / 2) / std::sqrt(2 * std::numbers::pi); }},
    {"3x^3-2x+1", "3x^3-2x+1", "3*x^3-2*x+1", [](double x) { return 3 * x * x * x - 2 * x + 1; }},
};

// Builds 1,000 abscissas from 0.05 up to 0.05 + 999 × 0.00997 = 10.01003, all positive so that
// ln(x+1) stays defined. They are built once, on first use, and shared by every program.
const std::vector<double>& Abscissas() {
    static const std::vector<double> xs = [] {
        std::vector<double> values;
        for (int i = 0; i < 1000; ++i) values.push_back(0.05 + i * 0.00997);
        return values;
    }();
    return xs;
}

void Report(benchmark::State& state) {
    // Counts one item per evaluation, so the items-per-second counter reads as evaluations per
    // second.
    state.SetItemsProcessed(state.iterations() * static_cast<long>(Abscissas().size()));
}

void EngineFast(benchmark::State& state, const Formula& formula) {
    // Sets the variable letter before compiling, the same way in all three engine programs.
    Engine().VariableLetter = 'X';
    const std::string compiled = CompileExpression(formula.engineSource).compiled;
    for (auto _ : state) {
        double sum = 0;
        // Passes the compiled text on each evaluation, so every evaluation goes through
        // EvaluateExpression's full entry point.
        for (const double x : Abscissas()) sum += plotane::engine::EvaluateExpression(compiled, x);
        benchmark::DoNotOptimize(sum);
    }
    Report(state);
}

// The fast form held by the caller: the evaluator's core without the lookup
// of the compiled text.
void EngineHeldProgram(benchmark::State& state, const Formula& formula) {
    Engine().VariableLetter = 'X';
    const std::string compiled = CompileExpression(formula.engineSource).compiled;
    // Translated once, outside the timed loop.
    const plotane::engine::Program program = plotane::engine::Program::Translate(compiled);
    for (auto _ : state) {
        double sum = 0;
        for (const double x : Abscissas()) {
            // A fresh context per evaluation, so no context state carries from one abscissa to the
            // next.
            plotane::engine::EvaluationContext context;
            sum += program.Run(x, context);
        }
        benchmark::DoNotOptimize(sum);
    }
    Report(state);
}

void EngineDirectReader(benchmark::State& state, const Formula& formula) {
    Engine().VariableLetter = 'X';
    const std::string compiled = CompileExpression(formula.engineSource).compiled;
    for (auto _ : state) {
        double sum = 0;
        // Evaluates the same compiled text through EvaluateByReading instead.
        for (const double x : Abscissas()) sum += plotane::engine::EvaluateByReading(compiled, x);
        benchmark::DoNotOptimize(sum);
    }
    Report(state);
}

#ifdef HAVE_MUPARSER
void Muparser(benchmark::State& state, const Formula& formula) {
    double x = 0;
    mu::Parser parser;
    // The parser reads x through its address, so assigning x before each Eval sets the abscissa. x
    // is declared before the parser, so it outlives it.
    parser.DefineVar("x", &x);
    parser.SetExpr(formula.muparserSource);
    for (auto _ : state) {
        double sum = 0;
        for (const double value : Abscissas()) {
            x = value;
            sum += parser.Eval();
        }
        benchmark::DoNotOptimize(sum);
    }
    Report(state);
}
#endif

void Native(benchmark::State& state, const Formula& formula) {
    for (auto _ : state) {
        double sum = 0;
        for (const double x : Abscissas()) {
            double value = x;
            benchmark::DoNotOptimize(value); // keeps the loop from being folded away
            sum += formula.native(value);
        }
        benchmark::DoNotOptimize(sum);
    }
    Report(state);
}

// Collects the time per run so the ratios can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Passes the runs to the console as usual, then keeps each measured repetition's time per
    // evaluation under its benchmark name.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Skips the aggregates (mean, median, deviation) that repetitions add, so only
            // measured runs are ranked.
            if (run.run_type != Run::RT_Iteration) continue;
            // The benchmarks set no unit, so the adjusted CPU time is in nanoseconds. Dividing by
            // the 1,000 abscissas gives nanoseconds per evaluation.
            nanosecondsPerEvaluation_[run.benchmark_name()].push_back(
                run.GetAdjustedCPUTime() / static_cast<double>(Abscissas().size()));
        }
    }

    // The median repetition, and the fastest one: the machine's other load
    // only slows runs down. --benchmark_enable_random_interleaving spreads
    // that load over all programs alike.
    void PrintRatios() const {
        PrintRatios("median", 0.5);
        PrintRatios("fastest", 0);
    }

private:
    void PrintRatios(const char* which, double rank) const {
        std::printf("\nCPU time per evaluation (ns, %s repetition) and ratio to muparser:\n",
                    which);
        for (const Formula& formula : Formulas) {
            const std::string name = formula.name;
            // These names must match the prefixes registered in main.
            const double engine = Ranked("engine/" + name, rank);
            const double direct = Ranked("direct_reader/" + name, rank);
            const double held = Ranked("held_program/" + name, rank);
            const double muparser = Ranked("muparser/" + name, rank);
            const double native = Ranked("native/" + name, rank);
            std::printf("%-24s engine %6.2f  held %6.2f  direct %7.2f  muparser %6.2f  native %5.2f"
                        "  engine/muparser %4.2f  held/muparser %4.2f  engine/native %5.2f\n",
                        name.c_str(), engine, held, direct, muparser, native, engine / muparser,
                        held / muparser, engine / native);
        }
    }

    // The time of the repetition at `rank` (0 the fastest, 0.5 the median).
    double Ranked(const std::string& name, double rank) const {
        const auto found = nanosecondsPerEvaluation_.find(name);
        // A program that did not run, because muparser is absent or a filter skipped it, yields
        // NaN, and its column and ratios print as nan.
        if (found == nanosecondsPerEvaluation_.end()) return NAN;
        std::vector<double> times = found->second;
        // The index is rank × count, rounded down. With 5 repetitions, 0.5 gives index 2 (the
        // median) and 0 gives index 0 (the fastest); with 4, 0.5 gives index 2, the upper middle.
        const auto at =
            times.begin() + static_cast<std::ptrdiff_t>(rank * static_cast<double>(times.size()));
        // A partial sort on the copy puts only the element at `at` in place; the stored times keep
        // their order.
        std::nth_element(times.begin(), at, times.end());
        return *at;
    }

    // Holds, per benchmark name, one time per repetition, in the order the repetitions ran.
    std::map<std::string, std::vector<double>> nanosecondsPerEvaluation_;
};

} // namespace

int main(int argc, char** argv) {
    for (const Formula& formula : Formulas) {
        const std::string name = formula.name;
        // These names are the ones PrintRatios looks up.
        benchmark::RegisterBenchmark(("engine/" + name).c_str(), EngineFast, formula);
        benchmark::RegisterBenchmark(("held_program/" + name).c_str(), EngineHeldProgram, formula);
        benchmark::RegisterBenchmark(("direct_reader/" + name).c_str(), EngineDirectReader,
                                     formula);
#ifdef HAVE_MUPARSER
        benchmark::RegisterBenchmark(("muparser/" + name).c_str(), Muparser, formula);
#endif
        benchmark::RegisterBenchmark(("native/" + name).c_str(), Native, formula);
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    // The reporter receives every run, so the ratios are printed once all benchmarks are done.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
