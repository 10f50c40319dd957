/*
 * Paints what lies under a drawing. On screen it first draws a sheet-sized grey square and the
 * page outline, both scaled by the zoom. Then, for every target, it fills the frame area with its
 * background colour and outlines it when the frame is on.
 */
#include "plotane/frame/frame_drawing.h"

#include "plotane/frame/rounding.h"

namespace plotane::frame {

namespace {

constexpr platform::Colour kGrisPage = 0xEEEEEE;
constexpr double kCoteFondCm = 32.7;
constexpr double kDecalagePageCm = 0.2;

void DrawScreenPage(const DocumentState& state, platform::Canvas& canvas) {
    const DrawingContext& c = state.context;
    const double zoom = state.repere.Zoom / 100.0;
    // 32.7 cm becomes screen pixels: divided by 2.54 for inches, times the screen dpi, times the
    // zoom factor.
    const int side = ClampedPixel(kCoteFondCm / 2.54 * c.DpiEcranX * zoom);
    canvas.SetPen({.colour = platform::colours::Silver, .width = 1});
    canvas.SetBrush({.colour = platform::colours::Gray});
    canvas.Rectangle({0, 0, side, side});

    const int left = ClampedPixel(kDecalagePageCm / 2.54 * c.DpiEcranX * zoom);
    const int top = ClampedPixel(kDecalagePageCm / 2.54 * c.DpiEcranY * zoom);
    // The physical page size is in printer pixels; dividing by the page dpi and multiplying by the
    // screen dpi turns it into screen pixels.
    const int width =
        ClampedPixel(static_cast<double>(c.LargeurPhysiquePx) * c.DpiEcranX / c.DpiPageX * zoom);
    const int height =
        ClampedPixel(static_cast<double>(c.HauteurPhysiquePx) * c.DpiEcranY / c.DpiPageY * zoom);
    canvas.SetBrush({.colour = kGrisPage});
    canvas.Rectangle({left, top, left + width, top + height});
}

} // namespace

void DrawPageAndFrame(const DocumentState& state) {
    platform::Canvas* canvas = state.context.CanvasCourant;
    if (canvas == nullptr) return;
    if (state.context.Cible == CibleDessin::Ecran) DrawScreenPage(state, *canvas);

    const FrameMapping map = state.Mapping();
    const Repere& r = state.repere;
    if (r.Cadre) {
        // The frame line is 0.25 mm wide on the target, whatever its resolution.
        canvas->SetPen({.colour = r.CouleurCadre, .width = map.MmToPixelsX(0.25)});
    } else {
        // Without a frame the pen is cleared, so the rectangle only fills the background.
        canvas->SetPen({.style = platform::PenStyle::Clear});
    }
    canvas->SetBrush({.colour = r.CouleurFond});
    // Ymax gives the top edge and Ymin gives the bottom edge.
    canvas->Rectangle({map.WorldToPixelX(state.fenetre.Xmin), map.WorldToPixelY(state.fenetre.Ymax),
                       map.WorldToPixelX(state.fenetre.Xmax),
                       map.WorldToPixelY(state.fenetre.Ymin)});
}

} // namespace plotane::frame
