// Speed of a full redraw (Redessiner) into the off-screen screen image, against
// a raw QPainter pass that draws the very same primitives (the floor).
// Prints both times and their ratio.
#include "bench/benchmark_drawings.h"
#include "bench/cpu_time.h"
#include "bench/raw_replay.h"
#include "bench/screen_redraw.h"
#include "platform/canvas/recording_canvas.h"
#include "plotane/curves/function_slots.h"
#include "plotane/ui/redraw_pipeline.h"

#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using plotane::ui::Dessin;

// Row i gives the X and Y expressions of parametric slot i in MakeDessin, whose loop reads rows 0
// to 9, so the table must keep at least ten rows.
const char* const kParametrees[][2] = {{"cos(t)*2", "sin(t)*2"},
                                       {"cos(3*t)*5", "sin(2*t)*4"},
                                       {"t", "sin(t)*2"},
                                       {"cos(t)^3*6", "sin(t)^3*6"},
                                       {"t*cos(t)", "t*sin(t)"},
                                       {"cos(t)*8", "sin(t)"},
                                       {"2*cos(t)-cos(2*t)", "2*sin(t)-sin(2*t)"},
                                       {"sin(5*t)*6", "cos(t)*3"},
                                       {"t^2/2", "t"},
                                       {"cos(t)+t", "sin(3*t)*4"}};

// The default frame with grid, ten functions and ten parametric curves.
Dessin MakeDessin(int zoom, int grille) {
    Dessin d;
    // The screen is fixed at 96 dpi, the same resolution RecordRedraw records at, so the rendered
    // image and the recorded calls share one pixel scale.
    d.etat.context.DpiEcranX = 96;
    d.etat.context.DpiEcranY = 96;
    d.etat.repere.Zoom = zoom;
    d.etat.repere.StyleGrille = grille;
    // The curves are reset before the ten functions and the parametric expressions are written
    // into them.
    plotane::curves::ResetCourbes(d.courbes, d.etat.optionsTrace);
    bench::SetTenFunctions(d);
    for (std::size_t i = 0; i < 10; ++i) {
        d.courbes.Parametrees[i].ExpressionX = kParametrees[i][0];
        d.courbes.Parametrees[i].ExpressionY = kParametrees[i][1];
        d.courbes.Parametrees[i].Dessinee = true;
    }
    // Only the function slots are compiled here, after SetTenFunctions has filled them; this runs
    // once, outside every timed loop.
    plotane::curves::CompileFunctionSlots(d.courbes.Fonctions);
    return d;
}

// The floor: the same primitives straight to a QPainter, with no evaluation,
// no mapping and no canvas layer; with `curvesOnly` the curves' polylines alone.
QImage RawReplay(const std::vector<platform::RecordedCall>& calls, int side, bool curvesOnly) {
    // Aliased replay uses whole pixels with no half-pixel shift, and fonts are sized for the
    // default 96 dpi.
    bench::ReplayOptions options{.smooth = false};
    // Only Polyline calls are kept, so lines, texts, fills and every other kind are skipped.
    if (curvesOnly)
        options.keep = [](platform::CallKind kind) { return kind == platform::CallKind::Polyline; };
    return bench::ReplayOnImage(calls, side, options);
}

// The zoom percent and grid style that MakeDessin builds the drawing from.
struct Scene {
    int zoom;
    int grille;
};
constexpr Scene kParDefaut{100, plotane::frame::GrillePointillesFins};
// Twice the zoom on millimetre paper: four times the pixels and many more grid lines.
constexpr Scene kLourd{200, plotane::frame::GrillePapierMillimetre};

// The same drawing is reused on every iteration; each one prepares the page and paints the whole
// pipeline onto a fresh white image.
void BM_Redessiner(benchmark::State& state, Scene scene) {
    Dessin d = MakeDessin(scene.zoom, scene.grille);
    const plotane::ui::RedrawPipeline pipeline;
    for (auto _ : state) benchmark::DoNotOptimize(bench::RedrawScreenImage(d, pipeline));
}

void BM_RawQPainter(benchmark::State& state, Scene scene, bool curvesOnly) {
    Dessin d = MakeDessin(scene.zoom, scene.grille);
    // The recording is made once, before the loop, so the loop times only the replay onto a new
    // image.
    plotane::ui::PreparerPage(d);
    const auto calls = bench::RecordRedraw(d, plotane::ui::RedrawPipeline());
    const int side = bench::ScreenImageSide(d);
    for (auto _ : state) benchmark::DoNotOptimize(RawReplay(calls, side, curvesOnly));
}

// The heavy scene gets no curves-only floor; PrintComparison still measures that floor for both
// scenes.
BENCHMARK_CAPTURE(BM_Redessiner, defaut, kParDefaut)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RawQPainter, defaut_tout, kParDefaut, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RawQPainter, defaut_courbes, kParDefaut, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Redessiner, lourd, kLourd)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RawQPainter, lourd_tout, kLourd, false)->Unit(benchmark::kMillisecond);

// Every figure in the comparison is the average over 40 runs of the given closure.
double MillisecondsPerRun(const std::function<void()>& run) {
    return bench::MillisecondsPerRun(run, 40);
}

void PrintComparison(const char* name, Scene scene) {
    Dessin d = MakeDessin(scene.zoom, scene.grille);
    const plotane::ui::RedrawPipeline pipeline;
    plotane::ui::PreparerPage(d);
    const auto calls = bench::RecordRedraw(d, plotane::ui::RedrawPipeline());
    const int side = bench::ScreenImageSide(d);
    // This figure includes PreparerPage, because RedrawScreenImage prepares the page on every run.
    const double full = MillisecondsPerRun([&] { (void)bench::RedrawScreenImage(d, pipeline); });
    const double floorAll = MillisecondsPerRun([&] { (void)RawReplay(calls, side, false); });
    const double floorCurves = MillisecondsPerRun([&] { (void)RawReplay(calls, side, true); });
    // The curve step alone on a blank image, against the same polylines drawn raw.
    const plotane::ui::RedrawPipeline curvesOnly =
        bench::PipelineOf({plotane::ui::EtapeDessin::Courbes});
    const double curves =
        MillisecondsPerRun([&] { (void)bench::RedrawScreenImage(d, curvesOnly); });
    // With no calls, this times only making and whitening the image, a cost that both floors
    // include.
    const double blank = MillisecondsPerRun([&] { (void)RawReplay({}, side, true); });
    // Each ratio divides the library time by its floor; for example, 12 ms against 3 ms prints
    // 4.00.
    std::printf("%s, image %d px, %zu primitives (processor time per redraw):\n"
                "  Redessiner, all 22 steps          %7.2f ms\n"
                "  raw QPainter, same primitives     %7.2f ms   ratio %.2f\n"
                "  curve step alone                  %7.2f ms\n"
                "  raw QPainter, curve polylines     %7.2f ms   ratio %.2f\n"
                "  (blank image alone                %7.2f ms)\n",
                name, side, calls.size(), full, floorAll, full / floorAll, curves, floorCurves,
                curves / floorCurves, blank);
}

} // namespace

int main(int argc, char** argv) {
    // The offscreen platform must be set before the application is built, so that it starts
    // without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The comparison is printed after Google Benchmark finishes and does its own timing, apart
    // from the registered runs.
    PrintComparison("Default frame with grid", kParDefaut);
    PrintComparison("Heavy: zoom 200 %, millimetre paper", kLourd);
    return 0;
}
