// The vector pictures of a heavy drawing (ten functions on millimetre paper,
// a figure of 120 objects, 61 free texts, 49 LaTeX labels from the cache):
// EMF, EPS and SVG each set beside printing the same drawing into a 600 dpi
// PDF page, which is what a teacher would otherwise do to get a sharp
// picture. And the repaint of the page during a drag of the axes: the page
// image and the overlay that follows the mouse.
#include "bench/benchmark_drawings.h"
#include "bench/ratio_table.h"
#include "plotane/curves/function_slots.h"
#include "plotane/document/texts/latex_cache.h"
#include "plotane/document/texts/mimetex_renderer.h"
#include "plotane/frame/mouse_editing.h"
#include "plotane/ui/drawing_view.h"
#include "plotane/ui/picture_export.h"
#include "plotane/ui/printing.h"
#include "plotane/ui/screen_image.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using plotane::ui::Dessin;
using plotane::ui::FormatImage;

std::string P(int i) {
    return "P" + std::to_string(i % 40);
}

// 40 points on a grid, then segments, circles, squares and polygons on them.
std::vector<std::string> Figure() {
    std::vector<std::string> lines;
    for (int i = 0; i < 40; ++i)
        lines.push_back("Point " + P(i) + ",0," + std::to_string(i % 8 * 2 - 8) + ";" +
                        std::to_string(i / 8 * 2 - 5) + ";" + std::to_string(i % 6) + "," +
                        std::to_string(i % 9) + ",0,0," + std::to_string(i % 15));
    for (int i = 0; i < 30; ++i)
        lines.push_back("Segment,0,[" + P(i) + "," + P(i + 13) + "],0;0;0;0;,,,,0," +
                        std::to_string(i % 5) + ",255," + std::to_string(i % 6) + ",3" +
                        std::to_string(i % 3));
    for (int i = 0; i < 20; ++i)
        lines.push_back("Cercle,0," + P(i) + "," + std::to_string(i % 4 + 1) + ";0," +
                        std::to_string(i % 5) + ",4," + (i % 3 == 0 ? "11" : "15"));
    for (int i = 0; i < 15; ++i)
        lines.push_back("Carr\xE9,0," + P(i) + ",1,5,0," + std::to_string(i % 5) + ",0," +
                        (i % 2 == 0 ? "10" : "15"));
    for (int i = 0; i < 15; ++i)
        lines.push_back("Polygone de type 3,4," + P(i) + "," + P(i + 1) + "," + P(i + 9) + "," +
                        P(i + 8) + ",0,0,5,13," + std::to_string(i % 8));
    return lines;
}

// The benchmarks' heavy drawing with the figure on it.
Dessin HeavyDrawingWithFigure() {
    Dessin d = bench::HeavyDrawing();
    d.schema.Objets = Figure();
    d.schema.Dessiner = true;
    return d;
}

// The LaTeX pictures rendered once, as after the first redraw of a session.
struct Session {
    plotane::document::RenduMimetex mimetex;
    plotane::document::CacheLatex cache{mimetex};
    Dessin dessin = HeavyDrawingWithFigure();
    const plotane::ui::RedrawPipeline pipeline;
    plotane::ui::DrawingMessages messages;

    Session() { plotane::ui::PeindreImageEcran(dessin, pipeline, messages, &cache); }
};

void BM_Export(benchmark::State& state, FormatImage format) {
    Session s;
    std::size_t octets = 0;
    for (auto _ : state) {
        const auto picture =
            plotane::ui::RenduVectoriel(s.dessin, s.pipeline, s.messages, &s.cache, format);
        if (!picture) {
            state.SkipWithError("the picture could not be made");
            return;
        }
        octets = picture->size();
        benchmark::DoNotOptimize(picture->data());
    }
    state.counters["bytes"] = static_cast<double>(octets);
}

void BM_PrintPdf600(benchmark::State& state) {
    Session s;
    const QTemporaryDir dir;
    const std::string pdf = dir.filePath("page.pdf").toStdString();
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        plotane::ui::PreparerImprimantePdf(printer, s.dessin, pdf, 600);
        if (plotane::ui::ImprimerDessin(s.dessin, s.pipeline, printer, &s.cache, s.messages)) {
            state.SkipWithError("printing failed");
            return;
        }
    }
}

// One frame of a drag of the axes: the mouse moves, the view paints the page
// image and the two lines that follow it. The whole page is painted, more than
// the scroll box ever shows.
void BM_DragOverlayRepaint(benchmark::State& state) {
    Session s;
    plotane::ui::ImageDessin view(s.dessin);
    const QImage page = plotane::ui::PeindreImageEcran(s.dessin, s.pipeline, s.messages, &s.cache);
    view.setPixmap(QPixmap::fromImage(page));
    view.resize(page.size());
    const plotane::frame::PoigneesRepere p =
        plotane::frame::PoigneesDuRepere(s.dessin.etat.repere, s.dessin.etat.Mapping());
    const QPointF croisement(p.origine.x, p.origine.y);
    QMouseEvent press(QEvent::MouseButtonPress, croisement, croisement, Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &press);
    if (view.Mode() != plotane::frame::ModeSouris::Axes) {
        state.SkipWithError("the press did not take the axes");
        return;
    }
    QImage ecran(page.size(), QImage::Format_RGB32);
    int pas = 0;
    for (auto _ : state) {
        const QPointF ou = croisement + QPointF(pas % 200 - 100, pas % 150 - 75);
        ++pas;
        QMouseEvent move(QEvent::MouseMove, ou, ou, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &move);
        view.render(&ecran);
        benchmark::DoNotOptimize(ecran.constBits());
    }
}

BENCHMARK_CAPTURE(BM_Export, emf, FormatImage::Emf)
    ->Name("export/emf")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Export, eps, FormatImage::Eps)
    ->Name("export/eps")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Export, svg, FormatImage::Svg)
    ->Name("export/svg")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintPdf600)->Name("print/pdf600")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragOverlayRepaint)->Name("drag/overlay_repaint")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return bench::RunAndTabulate(argc, argv, [](const bench::Seconds& seconds) {
        const auto pdf = seconds.find("print/pdf600");
        std::printf("\n%-22s %12s %12s\n", "operation", "time", "/ pdf");
        for (const char* name :
             {"export/emf", "export/eps", "export/svg", "print/pdf600", "drag/overlay_repaint"}) {
            const auto t = seconds.find(name);
            if (t == seconds.end()) continue;
            if (pdf == seconds.end() || std::string(name).rfind("drag", 0) == 0)
                std::printf("%-22s %9.3f ms\n", name, t->second * 1e3);
            else
                std::printf("%-22s %9.3f ms %11.2fx\n", name, t->second * 1e3,
                            t->second / pdf->second);
        }
    });
}
