// Speed of the analysis tools against the same evaluations made directly
// through the engine's held program (the floor): solving f(x) = a on a wide
// interval, and building a 1,000-row table of values.
#include "bench/ratio_table.h"
#include "plotane/analysis/equation.h"
#include "plotane/app/value_table.h"
#include "plotane/curves/formula.h"
#include "plotane/engine/compiler.h"
#include "plotane/engine/engine_state.h"
#include "plotane/engine/evaluation_context.h"
#include "plotane/engine/program.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>

namespace {

using plotane::analysis::DefinitionEquation;

// sin(x/20) = 0.5 across [-1000, 1000]: 32 roots, each bisected to 1e-11.
const DefinitionEquation kEquation{"sin(x/20)", "0.5", "-1000", "1000", 8};
const plotane::app::TableRequest kTable{"sin(x)/x+racine(abs(x))", "1", "1000", "1"};

plotane::engine::Program HeldProgram(const std::string& source) {
    const plotane::engine::VariableLetterScope letter('X');
    return plotane::engine::Program::Translate(plotane::engine::CompileExpression(source).compiled);
}

// Every abscissa at which the solver evaluates its function.
std::vector<double> SolverAbscissas() {
    const auto g = plotane::curves::Formula::Compile("sin(x/20)-(0.5)", 'X');
    std::vector<double> xs;
    plotane::analysis::FindRoots(
        [&](double x) {
            xs.push_back(x);
            return (*g)(x);
        },
        -1000, 1000, 1e-8 * 1e-3, 0.1);
    return xs;
}

void BM_Solve(benchmark::State& state) {
    std::size_t found = 0;
    for (auto _ : state) {
        const auto result = plotane::analysis::SolveEquation(kEquation, {}, 1);
        found = result.solutions.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["solutions"] = static_cast<double>(found);
}

void BM_FindRoots(benchmark::State& state) {
    const auto g = plotane::curves::Formula::Compile("sin(x/20)-(0.5)", 'X');
    for (auto _ : state) {
        auto roots = plotane::analysis::FindRoots(*g, -1000, 1000, 1e-11, 0.1);
        benchmark::DoNotOptimize(roots);
    }
}
BENCHMARK(BM_FindRoots)->Unit(benchmark::kMicrosecond);

void BM_SolveFloor(benchmark::State& state) {
    const std::vector<double> xs = SolverAbscissas();
    const plotane::engine::Program program = HeldProgram("sin(x/20)-(0.5)");
    for (auto _ : state) {
        plotane::engine::EvaluationContext context;
        // Each abscissa waits for the previous value, as in a bisection, where
        // the next point depends on the last sign: the floor has the solver's
        // chain of evaluations, not independent ones that overlap.
        double last = 0;
        for (const double x : xs) last = program.Run(x + last * 0.0, context);
        benchmark::DoNotOptimize(last);
    }
    state.counters["evaluations"] = static_cast<double>(xs.size());
}

void BM_Table(benchmark::State& state) {
    for (auto _ : state) {
        const auto rows = plotane::app::BuildValueTable(kTable);
        benchmark::DoNotOptimize(rows);
    }
}

void BM_TableFloor(benchmark::State& state) {
    const plotane::engine::Program program = HeldProgram(kTable.formula);
    for (auto _ : state) {
        plotane::engine::EvaluationContext context;
        std::vector<plotane::app::TableRow> rows;
        rows.reserve(1000);
        for (int k = 0; k < 1000; ++k) {
            const double x = 1.0 + k;
            const double y = program.Run(x, context);
            rows.push_back({x, std::isfinite(y), y});
        }
        benchmark::DoNotOptimize(rows);
    }
}

BENCHMARK(BM_Solve)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SolveFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Table)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableFloor)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return bench::RunAndTabulate(argc, argv, [](const bench::Seconds& seconds) {
        const auto ratio = [&seconds](const char* tool, const char* floor) {
            const auto t = seconds.find(tool);
            const auto f = seconds.find(floor);
            if (t == seconds.end() || f == seconds.end() || f->second <= 0) return;
            std::printf("%-10s %10.1f us  floor %10.1f us  ratio %.2f\n", tool + 3, t->second * 1e6,
                        f->second * 1e6, t->second / f->second);
        };
        ratio("BM_Solve", "BM_SolveFloor");
        ratio("BM_Table", "BM_TableFloor");
    });
}
