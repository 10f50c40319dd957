#include "plotane/frame/mapping.h"

#include "plotane/frame/rounding.h"

#include <cmath>

namespace plotane::frame {

namespace {

constexpr double kMmPerInch = 25.4;
// The printable area starts this far (unzoomed) from the screen image's edges.
constexpr double kScreenMarginMm = 5.0;

bool LogUsable(bool wanted, double low, double high) {
    return wanted && low > 0 && high > low && std::isfinite(high);
}

double Ratio(double part, double whole) {
    return whole != 0 ? part / whole : 0.0;
}

} // namespace

FrameMapping::FrameMapping(const Repere& repere, const WorldWindow& window,
                           const DrawingContext& context)
    : window_(window), context_(context), widthMm_(repere.LargeurMm), heightMm_(repere.HauteurMm),
      leftMarginMm_(repere.MargeGaucheMm), topMarginMm_(repere.MargeHauteMm),
      zoom_(std::max(repere.Zoom, 1)),
      logX_(LogUsable(repere.EchelleLogX, window.Xmin, window.Xmax)),
      logY_(LogUsable(repere.EchelleLogY, window.Ymin, window.Ymax)) {
    context_.CanvasCourant = nullptr;
}

double FrameMapping::ZoomFactor() const {
    return zoom_ / 100.0;
}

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
    const double k = context_.DpiPageX / kMmPerInch;
    const double inArea = fraction * widthMm_ * k;
    if (context_.Cible == CibleDessin::Image) return ClampedPixel(inArea);
    const double onPrintable = inArea + leftMarginMm_ * k - context_.DecalageX;
    if (context_.Cible == CibleDessin::Imprimante) return ClampedPixel(onPrintable);
    return ClampedPixel(onPrintable * context_.DpiEcranX / context_.DpiPageX * ZoomFactor() +
                        context_.DpiEcranX * kScreenMarginMm / kMmPerInch);
}

int FrameMapping::FractionToPixelY(double fraction) const {
    const double k = context_.DpiPageY / kMmPerInch;
    const double inArea = fraction * heightMm_ * k;
    if (context_.Cible == CibleDessin::Image) return ClampedPixel(inArea);
    const double onPrintable = inArea + topMarginMm_ * k - context_.DecalageY;
    if (context_.Cible == CibleDessin::Imprimante) return ClampedPixel(onPrintable);
    return ClampedPixel(onPrintable * context_.DpiEcranY / context_.DpiPageY * ZoomFactor() +
                        context_.DpiEcranY * kScreenMarginMm / kMmPerInch);
}

double FrameMapping::PixelToFractionX(int pixel) const {
    const double k = context_.DpiPageX / kMmPerInch;
    if (context_.Cible == CibleDessin::Image) return Ratio(pixel / k, widthMm_);
    double c = pixel;
    if (OnScreen()) {
        c = (pixel - context_.DpiEcranX * kScreenMarginMm / kMmPerInch) * context_.DpiPageX /
            context_.DpiEcranX / ZoomFactor();
    }
    return Ratio((c - leftMarginMm_ * k + context_.DecalageX) / k, widthMm_);
}

double FrameMapping::PixelToFractionY(int pixel) const {
    const double k = context_.DpiPageY / kMmPerInch;
    if (context_.Cible == CibleDessin::Image) return Ratio(pixel / k, heightMm_);
    double c = pixel;
    if (OnScreen()) {
        c = (pixel - context_.DpiEcranY * kScreenMarginMm / kMmPerInch) * context_.DpiPageY /
            context_.DpiEcranY / ZoomFactor();
    }
    return Ratio((c - topMarginMm_ * k + context_.DecalageY) / k, heightMm_);
}

int FrameMapping::WorldToPixelX(double x) const {
    return FractionToPixelX(FractionX(x));
}

int FrameMapping::WorldToPixelY(double y) const {
    return FractionToPixelY(FractionY(y));
}

double FrameMapping::PixelToWorldX(int pixel) const {
    const double fraction = PixelToFractionX(pixel);
    if (logX_) return window_.Xmin * std::pow(window_.Xmax / window_.Xmin, fraction);
    return window_.Xmin + fraction * (window_.Xmax - window_.Xmin);
}

double FrameMapping::PixelToWorldY(int pixel) const {
    const double fraction = PixelToFractionY(pixel);
    if (logY_) return window_.Ymax * std::pow(window_.Ymin / window_.Ymax, fraction);
    return window_.Ymax - fraction * (window_.Ymax - window_.Ymin);
}

int FrameMapping::MmToPixelsX(double mm) const {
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
    return window_.Xmin < x && x < window_.Xmax && window_.Ymin < y && y < window_.Ymax;
}

int FrameMapping::AreaMmToPixelX(double mmFromLeft) const {
    return FractionToPixelX(Ratio(mmFromLeft, widthMm_));
}

int FrameMapping::AreaMmToPixelY(double mmFromTop) const {
    return FractionToPixelY(Ratio(mmFromTop, heightMm_));
}

} // namespace plotane::frame
