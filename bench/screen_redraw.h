#pragma once

// What the window's redraw does, without showing the image, for the
// benchmarks that time it against their floors.

#include "platform/canvas/qt_canvas.h"
#include "platform/canvas/recording_canvas.h"
#include "plotane/ui/redraw_pipeline.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace bench {

inline int ScreenImageSide(const plotane::ui::Dessin& d) {
    return plotane::frame::ScreenImageSidePx(d.etat.context, d.etat.repere.Zoom);
}

// The page prepared, then `pipeline` painted through the Qt canvas on a white
// screen image.
inline QImage RedrawScreenImage(plotane::ui::Dessin& d,
                                const plotane::ui::RedrawPipeline& pipeline) {
    plotane::ui::PreparerPage(d);
    const int side = ScreenImageSide(d);
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    platform::QtCanvas canvas(painter, plotane::frame::FontDpi(d.etat.context));
    d.etat.context.CanvasCourant = &canvas;
    plotane::ui::DrawingMessages messages;
    plotane::ui::RedrawContext context{d, messages, {}};
    pipeline.Redessiner(context);
    d.etat.context.CanvasCourant = nullptr;
    painter.end();
    return image;
}

// The calls of the same redraw, recorded at the screen's resolution.
inline std::vector<platform::RecordedCall>
RecordRedraw(plotane::ui::Dessin& d, const plotane::ui::RedrawPipeline& pipeline) {
    plotane::ui::PreparerPage(d);
    platform::RecordingCanvas recorder(96);
    d.etat.context.CanvasCourant = &recorder;
    plotane::ui::DrawingMessages messages;
    plotane::ui::RedrawContext context{d, messages, {}};
    pipeline.Redessiner(context);
    d.etat.context.CanvasCourant = nullptr;
    return recorder.Calls();
}

// A redraw that runs the page's preparation and the given steps only.
inline plotane::ui::RedrawPipeline
PipelineOf(std::initializer_list<plotane::ui::EtapeDessin> etapes) {
    plotane::ui::RedrawPipeline pipeline;
    for (int step = 1; step <= plotane::ui::kNombreEtapes; ++step) {
        const auto etape = static_cast<plotane::ui::EtapeDessin>(step);
        if (etape != plotane::ui::EtapeDessin::PreparerPage &&
            std::find(etapes.begin(), etapes.end(), etape) == etapes.end())
            pipeline.SetEtape(etape, {});
    }
    return pipeline;
}

} // namespace bench
