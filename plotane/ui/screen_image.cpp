/*
 * Paints drawings through the redraw pipeline. PeindreDessin lends a caller's canvas to the
 * drawing context for one redraw; PeindreImageEcran sets the screen target, prepares the page and
 * paints on a white square image, with an optional live display. DessinSansFenetre turns a drawing
 * read from a file into one ready to paint without a window, compiling it and preparing its page
 * in that order.
 */
#include "plotane/ui/screen_image.h"

#include "platform/canvas/qt_canvas.h"
#include "platform/canvas/qt_printer_metrics.h"
#include "plotane/analysis/document_settings.h"
#include "plotane/curves/function_slots.h"

#include <QPainter>

namespace plotane::ui {

void PeindreDessin(Dessin& dessin, const RedrawPipeline& pipeline, DrawingMessages& messages,
                   document::SourceLatex* latex, platform::Canvas& canvas,
                   const curves::Progression& progression) {
    frame::DrawingContext& context = dessin.etat.context;
    // The canvas is the caller's: the context never keeps it past the redraw,
    // even when a step throws.
    struct Liberer {
        frame::DrawingContext& context;
        ~Liberer() { context.CanvasCourant = nullptr; }
    } const liberer{context};
    context.CanvasCourant = &canvas;
    RedrawContext redraw{dessin, messages, progression, latex};
    pipeline.Redessiner(redraw);
}

QImage PeindreImageEcran(Dessin& dessin, const RedrawPipeline& pipeline, DrawingMessages& messages,
                         document::SourceLatex* latex, const MontrerImage& montrer) {
    frame::DocumentState& etat = dessin.etat;
    etat.context.Cible = frame::CibleDessin::Ecran;
    PreparerPage(dessin);
    // The image is square, its side taken from the context and the zoom.
    const int side = frame::ScreenImageSidePx(etat.context, etat.repere.Zoom);
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter and canvas end with this block, so painting is finished before the image is
        // returned.
        QPainter painter(&image);
        platform::QtCanvas canvas(painter, frame::FontDpi(etat.context));
        curves::Progression progression;
        // The progression exists only when a display is given; it captures the image being painted
        // by reference, so it is valid only during this painting.
        if (montrer) progression = [&](int delayMs) { montrer(image, delayMs); };
        PeindreDessin(dessin, pipeline, messages, latex, canvas, progression);
    }
    return image;
}

void PreparerDessinLu(Dessin& dessin) {
    curves::CompileFunctionSlots(dessin.courbes.Fonctions);
    dessin.analyse = analysis::OutilsDepuisDocument(dessin);
}

Dessin DessinSansFenetre(const document::Dessin& lu, int dpi) {
    Dessin dessin;
    // Copies the read document into the base part only; the drawing's other state keeps its
    // defaults until set below.
    static_cast<document::Dessin&>(dessin) = lu;
    frame::DrawingContext& context = dessin.etat.context;
    context.Cible = frame::CibleDessin::Ecran;
    context.DpiEcranX = dpi;
    context.DpiEcranY = dpi;
    frame::ApplyPrinterMetrics(context, platform::QueryDefaultPrinterMetrics(dessin.Portrait));
    dessin.etat.repere.Zoom = 100;
    // Functions are compiled and the analysis tools set before the page is prepared.
    PreparerDessinLu(dessin);
    PreparerPage(dessin);
    return dessin;
}

} // namespace plotane::ui
