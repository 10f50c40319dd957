/*
 * Renders a sample of a grid style into an image. A fresh document gets a 24 mm square area with
 * both axes crossing at its centre. It takes only the grid settings and background colour from the
 * given frame, and targets an image whose dpi makes 24 mm span the requested side. Page, frame and
 * grid are drawn, with no graduations or axes.
 */
#include "plotane/frame/grid_preview.h"

#include "platform/canvas/qt_canvas.h"
#include "plotane/frame/frame_drawing.h"

namespace plotane::frame {

namespace {

constexpr int kPreviewMm = 24;

} // namespace

QImage RenderGridPreview(const Repere& settings, int sidePixels) {
    DocumentState preview;
    Repere& r = preview.repere;
    r.LargeurMm = kPreviewMm;
    r.HauteurMm = kPreviewMm;
    // Both axes cross at the centre, 12 mm in, so the grid is anchored in the middle of the
    // sample.
    r.DistanceAxeOxMm = kPreviewMm / 2;
    r.DistanceAxeOyMm = kPreviewMm / 2;
    r.StyleGrille = settings.StyleGrille;
    r.TaillePetitsCarreaux = settings.TaillePetitsCarreaux;
    r.LongueurTirets = settings.LongueurTirets;
    r.CouleurGrille = settings.CouleurGrille;
    r.CouleurFond = settings.CouleurFond;
    preview.context.Cible = CibleDessin::Image;
    // The result is truncated. A 96-pixel side gives 96 × 25.4 / 24 = 101.6, so 101 dpi, and the 1
    // keeps a zero or tiny side above zero.
    const int dpi = std::max(1, static_cast<int>(sidePixels * 25.4 / kPreviewMm));
    preview.context.DpiPageX = dpi;
    preview.context.DpiPageY = dpi;
    PrepareFrame(preview);

    platform::ImageCanvas image(sidePixels, sidePixels, dpi, platform::colours::White);
    preview.context.CanvasCourant = &image.Surface();
    DrawPageAndFrame(preview);
    DrawGrid(preview);
    // Cleared before the image canvas is destroyed at return.
    preview.context.CanvasCourant = nullptr;
    return image.Finish();
}

} // namespace plotane::frame
