#pragma once

#include "plotane/frame/drawing_context.h"
#include "plotane/frame/repere.h"
#include "plotane/frame/world_window.h"

namespace plotane::frame {

// World, page and device coordinates for the current target. Device pixels
// are clamped far outside any page, so far-away points stay safe integers.
class FrameMapping {
public:
    FrameMapping(const Repere& repere, const WorldWindow& window, const DrawingContext& context);

    [[nodiscard]] int WorldToPixelX(double x) const;
    [[nodiscard]] int WorldToPixelY(double y) const;
    [[nodiscard]] double PixelToWorldX(int pixel) const;
    [[nodiscard]] double PixelToWorldY(int pixel) const;
    [[nodiscard]] int MmToPixelsX(double mm) const;
    [[nodiscard]] int MmToPixelsY(double mm) const;
    [[nodiscard]] double PixelsToMmX(int pixels) const;
    [[nodiscard]] double PixelsToMmY(int pixels) const;
    [[nodiscard]] bool InsideWindow(double x, double y) const;

    // Points of the drawing area given in millimetres from its left or top edge.
    [[nodiscard]] int AreaMmToPixelX(double mmFromLeft) const;
    [[nodiscard]] int AreaMmToPixelY(double mmFromTop) const;

    [[nodiscard]] bool LogarithmicX() const { return logX_; }
    [[nodiscard]] bool LogarithmicY() const { return logY_; }
    [[nodiscard]] const WorldWindow& Window() const { return window_; }

private:
    // Fraction of the area's width (from the left) or height (from the top).
    [[nodiscard]] double FractionX(double x) const;
    [[nodiscard]] double FractionY(double y) const;
    [[nodiscard]] int FractionToPixelX(double fraction) const;
    [[nodiscard]] int FractionToPixelY(double fraction) const;
    [[nodiscard]] double PixelToFractionX(int pixel) const;
    [[nodiscard]] double PixelToFractionY(int pixel) const;
    [[nodiscard]] bool OnScreen() const { return context_.Cible == CibleDessin::Ecran; }
    [[nodiscard]] double ZoomFactor() const;

    WorldWindow window_;
    DrawingContext context_;
    int widthMm_;
    int heightMm_;
    int leftMarginMm_;
    int topMarginMm_;
    int zoom_;
    bool logX_;
    bool logY_;
};

} // namespace plotane::frame
