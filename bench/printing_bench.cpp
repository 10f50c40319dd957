// Printing a heavy drawing into a 600 dpi PDF page (its LaTeX pictures
// already in the cache; the cold renders are timed apart), against the same PDF
// writer painting the same primitives straight through QPainter (the floor);
// and the LaTeX labels: 49 rows rendered cold (mimetex runs for each) against
// the same 49 rows taken from the cache. Wall-clock times: mimetex runs in
// processes of its own.
#include "bench/benchmark_drawings.h"
#include "bench/raw_replay.h"
#include "platform/canvas/qt_canvas.h"
#include "platform/canvas/recording_canvas.h"
#include "plotane/curves/function_slots.h"
#include "plotane/document/texts/latex_cache.h"
#include "plotane/document/texts/mimetex_renderer.h"
#include "plotane/ui/printing.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using plotane::ui::Dessin;

class Fixture {
public:
    Fixture() : cache_(mimetex_) {}
    plotane::document::CacheLatex& Cache() { return cache_; }
    [[nodiscard]] std::string Pdf() const { return dir_.filePath("page.pdf").toStdString(); }

private:
    QTemporaryDir dir_;
    plotane::document::RenduMimetex mimetex_;
    plotane::document::CacheLatex cache_;
};

void BM_PrintHeavyDrawingToPdf600(benchmark::State& state) {
    Fixture f;
    Dessin d = bench::HeavyDrawing();
    const plotane::ui::RedrawPipeline pipeline;
    plotane::ui::DrawingMessages messages;
    const auto print = [&] {
        QPrinter printer(QPrinter::HighResolution);
        plotane::ui::PreparerImprimantePdf(printer, d, f.Pdf(), 600);
        return !plotane::ui::ImprimerDessin(d, pipeline, printer, &f.Cache(), messages);
    };
    print(); // the formulas rendered once, as after the first print of a session
    for (auto _ : state)
        if (!print()) state.SkipWithError("printing failed");
}

// The floor: the primitives the printing draws, recorded once, painted by the
// same PDF writer at the same resolution with nothing in between.
void BM_RawPdfPainter600(benchmark::State& state) {
    Fixture f;
    Dessin d = bench::HeavyDrawing();
    platform::RecordingCanvas recorder(600);
    d.etat.context.Cible = plotane::frame::CibleDessin::Imprimante;
    {
        QPrinter printer(QPrinter::HighResolution);
        plotane::ui::PreparerImprimantePdf(printer, d, f.Pdf(), 600);
        plotane::frame::ApplyPrinterMetrics(d.etat.context,
                                            platform::PrinterPageMetrics{.dpiX = 600,
                                                                         .dpiY = 600,
                                                                         .printableWidth = 4961,
                                                                         .printableHeight = 7016,
                                                                         .physicalWidth = 4961,
                                                                         .physicalHeight = 7016});
    }
    plotane::ui::PreparerPage(d);
    d.etat.context.CanvasCourant = &recorder;
    plotane::ui::DrawingMessages messages;
    plotane::ui::RedrawContext context{d, messages, {}, &f.Cache()};
    plotane::ui::RedrawPipeline().Redessiner(context);
    d.etat.context.CanvasCourant = nullptr;
    const std::vector<platform::RecordedCall> calls = recorder.Calls();
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        plotane::ui::PreparerImprimantePdf(printer, d, f.Pdf(), 600);
        QPainter painter(&printer);
        bench::Replay(painter, calls,
                      {.smooth = false, .fontDpi = 600, .keep = [](platform::CallKind kind) {
                           return kind == platform::CallKind::Line ||
                                  kind == platform::CallKind::Polyline ||
                                  kind == platform::CallKind::TextOut;
                       }});
    }
}

void BM_Latex49RowsCold(benchmark::State& state) {
    const Dessin d = bench::HeavyDrawing();
    plotane::document::RenduMimetex mimetex;
    for (auto _ : state) {
        plotane::document::CacheLatex cache(mimetex);
        for (const auto& row : d.latex) benchmark::DoNotOptimize(cache.Rendre(row.Expression, 6));
    }
}

void BM_Latex49RowsCached(benchmark::State& state) {
    const Dessin d = bench::HeavyDrawing();
    plotane::document::RenduMimetex mimetex;
    plotane::document::CacheLatex cache(mimetex);
    for (const auto& row : d.latex) cache.Rendre(row.Expression, 6);
    for (auto _ : state)
        for (const auto& row : d.latex) benchmark::DoNotOptimize(cache.Rendre(row.Expression, 6));
}

BENCHMARK(BM_PrintHeavyDrawingToPdf600)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawPdfPainter600)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Latex49RowsCold)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Latex49RowsCached)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
