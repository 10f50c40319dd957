/*
 * Converts world coordinates to device pixels and back for a picture, the printer or the screen.
 * FrameMapping keeps copies of the window, the context and the frame's sizes. A world value first
 * becomes a fraction of the drawing area, linear or logarithmic. A DeviceAxis built on each call
 * then carries that fraction through the target's arithmetic, and the reverse path undoes each
 * step in the opposite order. Zoom is a percentage, at least 1, and only the screen uses it.
 */
#include "plotane/frame/mapping.h"

#include "plotane/frame/rounding.h"

#include <cmath>

namespace plotane::frame {

namespace {

constexpr double kMmPerInch = 25.4;
// The printable area starts this far (unzoomed) from the screen image's edges.
constexpr double kScreenMarginMm = 5.0;

// A logarithmic scale is used only when asked for and when the window's range is positive,
// increasing and finite, so that the log of both ends exists; otherwise the axis stays linear.
bool LogUsable(bool wanted, double low, double high) {
    return wanted && low > 0 && high > low && std::isfinite(high);
}

// Gives 0 for a zero whole, so an empty window or area sends every value to the area's start
// rather than dividing by zero.
double Ratio(double part, double whole) {
    return whole != 0 ? part / whole : 0.0;
}

// One direction of the target, so that both axes go through the same arithmetic.
struct DeviceAxis {
    CibleDessin target;
    int dpiPage;
    int dpiScreen;
    int areaMm;   // width or height of the drawing area
    int marginMm; // left or top margin of the drawing area on the page
    int offset;   // start of the printable area on the page, in page dots
};

DeviceAxis AxisX(const DrawingContext& context, int widthMm, int leftMarginMm) {
    return {.target = context.Cible,
            .dpiPage = context.DpiPageX,
            .dpiScreen = context.DpiEcranX,
            .areaMm = widthMm,
            .marginMm = leftMarginMm,
            .offset = context.DecalageX};
}

DeviceAxis AxisY(const DrawingContext& context, int heightMm, int topMarginMm) {
    return {.target = context.Cible,
            .dpiPage = context.DpiPageY,
            .dpiScreen = context.DpiEcranY,
            .areaMm = heightMm,
            .marginMm = topMarginMm,
            .offset = context.DecalageY};
}

// k is page dots per millimetre. Picture pixels count from the area's corner. Printer pixels add
// the margin and subtract the printable offset. Screen pixels rescale those dots to screen dpi,
// apply the zoom and add a fixed unzoomed 5 mm. Example at 360 dpi: fraction 0.5 of 180 mm plus a
// 15 mm margin, minus an offset of 48, is 105 × 14.17 − 48 = 1440.19, so pixel 1440.
int FractionToPixel(double fraction, const DeviceAxis& axis, double zoom) {
    const double k = axis.dpiPage / kMmPerInch;
    const double inArea = fraction * axis.areaMm * k;
    if (axis.target == CibleDessin::Image) return ClampedPixel(inArea);
    const double onPrintable = inArea + axis.marginMm * k - axis.offset;
    if (axis.target == CibleDessin::Imprimante) return ClampedPixel(onPrintable);
    return ClampedPixel(onPrintable * axis.dpiScreen / axis.dpiPage * zoom +
                        axis.dpiScreen * kScreenMarginMm / kMmPerInch);
}

// Runs FractionToPixel backwards: screen pixels lose the 5 mm and return to page dots; the margin
// and offset are then undone, leaving millimetres, which are divided by the area size.
double PixelToFraction(int pixel, const DeviceAxis& axis, double zoom) {
    const double k = axis.dpiPage / kMmPerInch;
    if (axis.target == CibleDessin::Image) return Ratio(pixel / k, axis.areaMm);
    double c = pixel;
    if (axis.target == CibleDessin::Ecran) {
        c = (pixel - axis.dpiScreen * kScreenMarginMm / kMmPerInch) * axis.dpiPage /
            axis.dpiScreen / zoom;
    }
    return Ratio((c - axis.marginMm * k + axis.offset) / k, axis.areaMm);
}

} // namespace

FrameMapping::FrameMapping(const Repere& repere, const WorldWindow& window,
                           const DrawingContext& context)
    : window_(window), context_(context), widthMm_(repere.LargeurMm), heightMm_(repere.HauteurMm),
      leftMarginMm_(repere.MargeGaucheMm), topMarginMm_(repere.MargeHauteMm),
      zoom_(std::max(repere.Zoom, 1)),
      logX_(LogUsable(repere.EchelleLogX, window.Xmin, window.Xmax)),
      logY_(LogUsable(repere.EchelleLogY, window.Ymin, window.Ymax)) {
    // The copied context keeps no canvas; the mapping reads only its target, dpi and offsets.
    context_.CanvasCourant = nullptr;
}

double FrameMapping::ZoomFactor() const {
    return zoom_ / 100.0;
}

// A nonpositive x on a logarithmic axis falls through to the linear formula, so it gets a finite
// fraction instead of the log of zero or less.
double FrameMapping::FractionX(double x) const {
    if (logX_ && x > 0) {
        return Ratio(std::log(x) - std::log(window_.Xmin),
                     std::log(window_.Xmax) - std::log(window_.Xmin));
    }
    return Ratio(x - window_.Xmin, window_.Xmax - window_.Xmin);
}

double FrameMapping::FractionY(double y) const {
    if (logY_ && y > 0) {
        return Ratio(std::log(window_.Ymax) - std::log(y),
                     std::log(window_.Ymax) - std::log(window_.Ymin));
    }
    return Ratio(window_.Ymax - y, window_.Ymax - window_.Ymin);
}

int FrameMapping::FractionToPixelX(double fraction) const {
    return FractionToPixel(fraction, AxisX(context_, widthMm_, leftMarginMm_), ZoomFactor());
}

int FrameMapping::FractionToPixelY(double fraction) const {
    return FractionToPixel(fraction, AxisY(context_, heightMm_, topMarginMm_), ZoomFactor());
}

double FrameMapping::PixelToFractionX(int pixel) const {
    return PixelToFraction(pixel, AxisX(context_, widthMm_, leftMarginMm_), ZoomFactor());
}

double FrameMapping::PixelToFractionY(int pixel) const {
    return PixelToFraction(pixel, AxisY(context_, heightMm_, topMarginMm_), ZoomFactor());
}

int FrameMapping::WorldToPixelX(double x) const {
    return FractionToPixelX(FractionX(x));
}

int FrameMapping::WorldToPixelY(double y) const {
    return FractionToPixelY(FractionY(y));
}

double FrameMapping::PixelToWorldX(int pixel) const {
    const double fraction = PixelToFractionX(pixel);
    // Inverse of the logarithmic fraction: 0 gives Xmin, 1 gives Xmax, and 0.5 their geometric
    // mean.
    if (logX_) return window_.Xmin * std::pow(window_.Xmax / window_.Xmin, fraction);
    return window_.Xmin + fraction * (window_.Xmax - window_.Xmin);
}

double FrameMapping::PixelToWorldY(int pixel) const {
    const double fraction = PixelToFractionY(pixel);
    if (logY_) return window_.Ymax * std::pow(window_.Ymin / window_.Ymax, fraction);
    return window_.Ymax - fraction * (window_.Ymax - window_.Ymin);
}

int FrameMapping::MmToPixelsX(double mm) const {
    // Lengths ignore margins and offsets, and only the screen applies zoom. At 96 dpi and 100 %,
    // 10 mm is 37.8, giving 38.
    if (OnScreen()) return ClampedPixel(mm * context_.DpiEcranX / kMmPerInch * ZoomFactor());
    return ClampedPixel(mm * context_.DpiPageX / kMmPerInch);
}

int FrameMapping::MmToPixelsY(double mm) const {
    if (OnScreen()) return ClampedPixel(mm * context_.DpiEcranY / kMmPerInch * ZoomFactor());
    return ClampedPixel(mm * context_.DpiPageY / kMmPerInch);
}

double FrameMapping::PixelsToMmX(int pixels) const {
    if (OnScreen()) return pixels * kMmPerInch / context_.DpiEcranX / ZoomFactor();
    return pixels * kMmPerInch / context_.DpiPageX;
}

double FrameMapping::PixelsToMmY(int pixels) const {
    if (OnScreen()) return pixels * kMmPerInch / context_.DpiEcranY / ZoomFactor();
    return pixels * kMmPerInch / context_.DpiPageY;
}

bool FrameMapping::InsideWindow(double x, double y) const {
    // Strict on every side, and false for NaN because every comparison with NaN fails.
    return window_.Xmin < x && x < window_.Xmax && window_.Ymin < y && y < window_.Ymax;
}

int FrameMapping::AreaMmToPixelX(double mmFromLeft) const {
    // Goes through the same fraction path as world points, so 90 mm of a 180 mm area lands on the
    // pixel of fraction 0.5.
    return FractionToPixelX(Ratio(mmFromLeft, widthMm_));
}

int FrameMapping::AreaMmToPixelY(double mmFromTop) const {
    return FractionToPixelY(Ratio(mmFromTop, heightMm_));
}

} // namespace plotane::frame
