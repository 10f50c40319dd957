// Speed of the figure redraw (both passes over 500 objects of mixed kinds,
// many of them built on named points) into the off-screen screen image,
// against a raw QPainter pass that draws the very same primitives (the floor).
#include "bench/cpu_time.h"
#include "bench/raw_replay.h"
#include "platform/canvas/qt_canvas.h"
#include "platform/canvas/recording_canvas.h"
#include "plotane/curves/curve_painter.h"
#include "plotane/figures/figure_drawing.h"
#include "plotane/frame/document_state.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using plotane::figures::Couche;

// Names the i-th point given by coordinates; the points and the objects that refer to them share
// this name.
std::string P(int i) {
    return "P" + std::to_string(i);
}

// 500 lines: 80 points by coordinates, 40 built on them, then segments,
// vectors, lines, half-lines, circles, ellipses, squares, polygons, Bézier
// curves and angles, each naming some of the points.
std::vector<std::string> MakeFigure() {
    std::vector<std::string> lines;
    constexpr int kPoints = 80;
    for (int i = 0; i < kPoints; ++i) {
        // Lays the points on a 10 by 8 grid with step 2: x runs from -9 to 9 and y from -7 to 7,
        // so P0 is at (-9, -7) and P79 at (9, 7).
        const int x = i % 10 * 2 - 9;
        const int y = i / 10 * 2 - 7;
        lines.push_back("Point " + P(i) + ",0," + std::to_string(x) + ";" + std::to_string(y) +
                        ";" + std::to_string(i % 6) + "," + std::to_string(i % 9) + ",0,0," +
                        std::to_string(i % 15));
    }
    for (int i = 0; i < 40; ++i) {
        // The highest index used is P(39 + 22) = P(61), so each built point refers only to points
        // already defined.
        lines.push_back("Point M" + std::to_string(i) + ",4," + P(i) + "," + P(i + 11) + "," +
                        P(i + 22) + ";1,1,0,0,9");
    }
    // Wraps the index modulo 80, so offsets such as i + 31 always name an existing point; for
    // example, at i = 60, p(i + 31) is P11.
    const auto p = [](int i) { return P(i % kPoints); };
    for (int i = 0; i < 50; ++i)
        lines.push_back("Segment,0,[" + p(i) + "," + p(i + 13) + "],0;0;0;0;,,,,0," +
                        std::to_string(i % 5) + ",255," + std::to_string(i % 6) + ",3" +
                        std::to_string(i % 3));
    for (int i = 0; i < 30; ++i)
        lines.push_back("Vecteur,v" + std::to_string(i) + ",9,1,0;0;" + p(i) + "," + p(i + 7) +
                        ",1,51," + std::to_string(i % 3 + 1) + ",12,0;0");
    for (int i = 0; i < 30; ++i)
        lines.push_back("Droite,d" + std::to_string(i) + ",0," + p(i) + "," + p(i + 31) +
                        ",;;;;,,,,,,,,0," + std::to_string(i % 5) + ",2,1;0;0;0");
    for (int i = 0; i < 30; ++i)
        lines.push_back("Demi-droite," + p(i) + ",0," + p(i + 5) + ",,;0," + std::to_string(i % 5) +
                        ",3,1");
    for (int i = 0; i < 40; ++i)
        lines.push_back("Cercle,0," + p(i) + "," + std::to_string(i % 4 + 1) + ";0," +
                        std::to_string(i % 5) + ",4," + (i % 3 == 0 ? "11" : "15"));
    for (int i = 0; i < 30; ++i)
        lines.push_back("Ellipse,0," + p(i) + ",3,1,,,0," + std::to_string(i % 5) + ",1," +
                        (i % 2 == 0 ? "14" : "15"));
    for (int i = 0; i < 30; ++i)
        lines.push_back("Carr\xE9,0," + p(i) + ",1,5,0," + std::to_string(i % 5) + ",0," +
                        (i % 2 == 0 ? "10" : "15"));
    for (int i = 0; i < 30; ++i)
        lines.push_back("Polygone de type 3,4," + p(i) + "," + p(i + 1) + "," + p(i + 11) + "," +
                        p(i + 10) + ",0,0,5,13," + std::to_string(i % 8));
    for (int i = 0; i < 30; ++i)
        lines.push_back("Courbe de B\xE9zier de type " + std::to_string(i % 2) + ",4," + p(i) +
                        "," + p(i + 3) + "," + p(i + 23) + "," + p(i + 26) + ",0,9");
    // The figure has 420 lines so far (80 + 40 + 50 + 3 × 30 + 40 + 4 × 30), and angles fill the
    // remaining 80.
    while (lines.size() < 500) {
        // Uses the current line count as the index, so the angles continue from 420 and wrap
        // through p.
        const int i = static_cast<int>(lines.size());
        lines.push_back("Angle 3 points," + p(i) + "," + p(i + 1) + "," + p(i + 10) + "," +
                        std::to_string(i % 7) + ",0,255," + std::to_string(i % 3) + ",6");
    }
    return lines;
}

// Sets the screen resolution to 96 dpi before PrepareFrame runs on the state.
plotane::frame::DocumentState MakeState() {
    plotane::frame::DocumentState state;
    state.context.DpiEcranX = 96;
    state.context.DpiEcranY = 96;
    plotane::frame::PrepareFrame(state);
    return state;
}

// Returns the side of the square screen image in pixels, taken from the context and the frame's
// zoom.
int ImageSide(const plotane::frame::DocumentState& state) {
    return plotane::frame::ScreenImageSidePx(state.context, state.repere.Zoom);
}

void DrawBothPasses(plotane::frame::DocumentState& state, platform::Canvas& canvas,
                    const std::vector<std::string>& lines) {
    // The canvas is reached through the state while drawing and detached right after, so the state
    // never keeps a pointer to a canvas that Redraw or Record has destroyed.
    state.context.CanvasCourant = &canvas;
    const plotane::curves::CurvePainter painter(state);
    // Draws the Surfaces layer first, then the Traits layer, so the second pass paints over the
    // first.
    plotane::figures::DessinerFigures(painter, lines, true, Couche::Surfaces);
    plotane::figures::DessinerFigures(painter, lines, true, Couche::Traits);
    state.context.CanvasCourant = nullptr;
}

// Draws onto a white RGB32 image of the screen side, through a QtCanvas over a QPainter.
QImage Redraw(plotane::frame::DocumentState& state, const std::vector<std::string>& lines) {
    const int side = ImageSide(state);
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    platform::QtCanvas canvas(painter, plotane::frame::FontDpi(state.context));
    DrawBothPasses(state, canvas, lines);
    // Ends the painter before the image is returned, so all painting is finished.
    painter.end();
    return image;
}

// Runs the same two passes into a recording canvas, so the replay draws exactly the primitives
// Redraw draws.
std::vector<platform::RecordedCall> Record(plotane::frame::DocumentState& state,
                                           const std::vector<std::string>& lines) {
    platform::RecordingCanvas recorder(96);
    DrawBothPasses(state, recorder, lines);
    return recorder.Calls();
}

// The floor: the same primitives straight to a QPainter, with no lookups, no
// geometry, no mapping and no canvas layer; `smooth` as on the screen image.
QImage RawReplay(const std::vector<platform::RecordedCall>& calls, int side, bool smooth) {
    return bench::ReplayOnImage(calls, side, {.smooth = smooth});
}

// The parameter is named `bench` because `state` is taken by the document state.
void BM_Figures(benchmark::State& bench) {
    // The state and lines are built once, and each iteration redraws them.
    auto state = MakeState();
    const auto lines = MakeFigure();
    for (auto _ : bench) benchmark::DoNotOptimize(Redraw(state, lines));
}

void BM_RawQPainter(benchmark::State& bench) {
    auto state = MakeState();
    const auto lines = MakeFigure();
    // Recording happens before the timed loop, so only the replay is timed.
    const auto calls = Record(state, lines);
    const int side = ImageSide(state);
    for (auto _ : bench) benchmark::DoNotOptimize(RawReplay(calls, side, true));
}

// The same replay without antialiasing, as a second reference.
void BM_RawQPainterAliased(benchmark::State& bench) {
    auto state = MakeState();
    const auto lines = MakeFigure();
    const auto calls = Record(state, lines);
    const int side = ImageSide(state);
    for (auto _ : bench) benchmark::DoNotOptimize(RawReplay(calls, side, false));
}

BENCHMARK(BM_Figures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawQPainter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawQPainterAliased)->Unit(benchmark::kMillisecond);

// Times 40 runs after one warm-up run, in processor time.
double MillisecondsPerRun(const std::function<void()>& run) {
    return bench::MillisecondsPerRun(run, 40);
}

} // namespace

int main(int argc, char** argv) {
    // Chooses the offscreen platform before the application is built, so the images are painted
    // without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // A fresh state and a fresh recording serve the comparison printed after the benchmark runs.
    auto state = MakeState();
    const auto lines = MakeFigure();
    const auto calls = Record(state, lines);
    const int side = ImageSide(state);
    // Interleaved runs, so that both sides meet the same load on a shared machine.
    double figures = 0;
    double raw = 0;
    double aliased = 0;
    // Runs five rounds, each timing all three in turn. Sums over rounds give the means printed
    // below, and ratios of sums equal ratios of means.
    for (int round = 0; round < 5; ++round) {
        figures += MillisecondsPerRun([&] { (void)Redraw(state, lines); });
        raw += MillisecondsPerRun([&] { (void)RawReplay(calls, side, true); });
        aliased += MillisecondsPerRun([&] { (void)RawReplay(calls, side, false); });
    }
    // Each sum is divided by 5 to give the mean per redraw.
    std::printf("500 figure objects, image %d px, %zu primitives (processor time per redraw):\n"
                "  both figure passes (antialiased)      %7.2f ms\n"
                "  raw QPainter, same primitives, same   %7.2f ms   ratio %.2f\n"
                "  raw QPainter, aliased                 %7.2f ms   ratio %.2f\n",
                side, calls.size(), figures / 5, raw / 5, figures / raw, aliased / 5,
                figures / aliased);
    return 0;
}
