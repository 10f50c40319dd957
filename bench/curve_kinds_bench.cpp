// Speed of the family (11 members), the derivative and the primitive drawn by
// their redraw steps into the screen image, against a raw QPainter pass over
// the very same polylines (the floor); and the heavy drawing of ten functions
// with the family, derivative and primitive, whole redraw. Processor time.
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
#include <vector>

namespace {

using plotane::ui::Dessin;
using plotane::ui::EtapeDessin;

// The default frame; the family p*x^2 for p from -5 to 5, the derivative of
// x^3 and the primitive of 2x through (0, 1); with `fonctions` the ten
// functions as well.
Dessin MakeDessin(bool fonctions) {
    Dessin d;
    d.etat.context.DpiEcranX = 96;
    d.etat.context.DpiEcranY = 96;
    plotane::curves::ResetCourbes(d.courbes, d.etat.optionsTrace);
    if (fonctions) bench::SetTenFunctions(d);
    plotane::curves::CompileFunctionSlots(d.courbes.Fonctions);
    d.famille.Expression = "p*x^2";
    d.famille.VoirProgression = false;
    d.derivee.Expression = "x^3";
    d.primitive = {.Expression = "2*x", .X = "0", .Y = "1"};
    return d;
}

// Only the page and the steps of these kinds.
plotane::ui::RedrawPipeline KindsOnly() {
    return bench::PipelineOf({EtapeDessin::Famille, EtapeDessin::DeriveePrimitive});
}

// The floor: the recorded polylines and lines straight to a QPainter, drawn
// as the screen image draws them (`smooth`) or aliased as a second reference.
QImage RawReplay(const std::vector<platform::RecordedCall>& calls, int side, bool smooth) {
    return bench::ReplayOnImage(calls, side,
                                {.smooth = smooth, .keep = [](platform::CallKind kind) {
                                     return kind == platform::CallKind::Polyline ||
                                            kind == platform::CallKind::Line;
                                 }});
}

void BM_FamilleDeriveePrimitive(benchmark::State& state) {
    Dessin d = MakeDessin(false);
    const auto pipeline = KindsOnly();
    for (auto _ : state) benchmark::DoNotOptimize(bench::RedrawScreenImage(d, pipeline));
}

void BM_RawQPainter(benchmark::State& state, bool smooth) {
    Dessin d = MakeDessin(false);
    const auto calls = bench::RecordRedraw(d, KindsOnly());
    const int side = bench::ScreenImageSide(d);
    for (auto _ : state) benchmark::DoNotOptimize(RawReplay(calls, side, smooth));
}

void BM_DessinLourd(benchmark::State& state) {
    Dessin d = MakeDessin(true);
    const plotane::ui::RedrawPipeline pipeline;
    for (auto _ : state) benchmark::DoNotOptimize(bench::RedrawScreenImage(d, pipeline));
}

BENCHMARK(BM_FamilleDeriveePrimitive)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RawQPainter, antialiased, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RawQPainter, aliased, false)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DessinLourd)->Unit(benchmark::kMillisecond);

double MillisecondsPerRun(const std::function<void()>& run) {
    return bench::MillisecondsPerRun(run, 30);
}

void PrintComparison() {
    Dessin d = MakeDessin(false);
    const auto pipeline = KindsOnly();
    const auto calls = bench::RecordRedraw(d, pipeline);
    const int side = bench::ScreenImageSide(d);
    const double kinds = MillisecondsPerRun([&] { (void)bench::RedrawScreenImage(d, pipeline); });
    const double floor = MillisecondsPerRun([&] { (void)RawReplay(calls, side, true); });
    const double aliased = MillisecondsPerRun([&] { (void)RawReplay(calls, side, false); });
    const double blank = MillisecondsPerRun([&] { (void)RawReplay({}, side, true); });
    // Each kind alone, to see where the time goes.
    Dessin famille = MakeDessin(false);
    famille.derivee = {};
    famille.primitive = {};
    const double familyOnly =
        MillisecondsPerRun([&] { (void)bench::RedrawScreenImage(famille, pipeline); });
    Dessin derivee = MakeDessin(false);
    derivee.famille.Expression.clear();
    derivee.primitive = {};
    const double derivativeOnly =
        MillisecondsPerRun([&] { (void)bench::RedrawScreenImage(derivee, pipeline); });
    Dessin primitive = MakeDessin(false);
    primitive.famille.Expression.clear();
    primitive.derivee = {};
    const double primitiveOnly =
        MillisecondsPerRun([&] { (void)bench::RedrawScreenImage(primitive, pipeline); });
    Dessin lourd = MakeDessin(true);
    const plotane::ui::RedrawPipeline all;
    const double heavy = MillisecondsPerRun([&] { (void)bench::RedrawScreenImage(lourd, all); });
    std::printf("Default frame, image %d px, %zu primitives (processor time per redraw):\n"
                "  family of 11, derivative, primitive   %7.2f ms\n"
                "  raw QPainter, same polylines          %7.2f ms   ratio %.2f\n"
                "  the same, aliased                     %7.2f ms   ratio %.2f\n"
                "  (blank image alone                    %7.2f ms)\n"
                "  family alone %.2f ms, derivative alone %.2f ms, primitive alone %.2f ms\n"
                "  ten functions with them, all steps    %7.2f ms\n",
                side, calls.size(), kinds, floor, kinds / floor, aliased, kinds / aliased, blank,
                familyOnly, derivativeOnly, primitiveOnly, heavy);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintComparison();
    return 0;
}
