// Formula evaluation right after a Qt raster call, as the redraw interleaves
// them: after a bare QImage fill (Qt leaves the upper vector halves in use),
// after the same fill through the Qt canvas (which clears them), and with the
// state cleared by hand as the baseline. Prints each time against the baseline.
#include "bench/ratio_table.h"
#include "platform/canvas/qt_canvas.h"
#include "platform/canvas/vector_state.h"
#include "plotane/engine/compiler.h"
#include "plotane/engine/engine_state.h"
#include "plotane/engine/program.h"

#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

using plotane::engine::Program;

Program SineProgram() {
    plotane::engine::Engine().VariableLetter = 'X';
    return Program::Translate(plotane::engine::CompileExpression("sin(x)^2+ln(x+1)").compiled);
}

double EvaluateThousand(const Program& program) {
    double sum = 0;
    for (int i = 0; i < 1000; ++i) {
        plotane::engine::EvaluationContext context;
        sum += program.Run(0.05 + i * 0.00997, context);
    }
    return sum;
}

template <typename Fill> void EvaluateAfter(benchmark::State& state, Fill fill) {
    const Program program = SineProgram();
    for (auto _ : state) {
        fill();
        benchmark::DoNotOptimize(EvaluateThousand(program));
    }
}

void BM_AfterBareFill(benchmark::State& state) {
    QImage image(16, 16, QImage::Format_RGB32);
    EvaluateAfter(state, [&] { image.fill(Qt::white); });
}

void BM_AfterCanvasFill(benchmark::State& state) {
    platform::ImageCanvas canvas(16, 16, 96, platform::colours::White);
    canvas.Surface().SetBrush({.colour = platform::colours::Black});
    EvaluateAfter(state, [&] { canvas.Surface().FillRect({0, 0, 16, 16}); });
}

void BM_Cleared(benchmark::State& state) {
    QImage image(16, 16, QImage::Format_RGB32);
    EvaluateAfter(state, [&] {
        image.fill(Qt::white);
        platform::ClearUpperVectorState();
    });
}

BENCHMARK(BM_AfterBareFill)->Name("evaluate/after_bare_fill")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AfterCanvasFill)->Name("evaluate/after_canvas_fill")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Cleared)->Name("evaluate/cleared")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return bench::RunAndTabulate(argc, argv, [](const bench::Seconds& seconds) {
        const auto cleared = seconds.find("evaluate/cleared");
        if (cleared == seconds.end()) return;
        std::printf("\n%-28s %12s %10s\n", "1000 evaluations", "time", "/ cleared");
        for (const auto& [name, time] : seconds)
            std::printf("%-28s %9.1f us %9.2fx\n", name.c_str(), time * 1e6,
                        time / cleared->second);
    });
}
