#pragma once

#include "plotane/curves/curve_painter.h"

#include <optional>
#include <span>
#include <string_view>

namespace plotane::curves {

enum class Align { Start, Centre, End };

// What the statistics charts draw with, on top of the curve painter: heights
// measured in millimetres from the axes, boxes, and texts placed by a corner,
// an edge or their centre.
class ChartPainter {
public:
    explicit ChartPainter(const CurvePainter& painter) : painter_(painter) {}

    [[nodiscard]] const CurvePainter& Curves() const { return painter_; }
    [[nodiscard]] platform::Canvas& Canvas() const { return painter_.Canvas(); }
    [[nodiscard]] const frame::WorldWindow& Window() const { return painter_.Window(); }
    [[nodiscard]] const frame::Repere& Repere() const { return painter_.Repere(); }

    [[nodiscard]] int X(double x) const { return painter_.Map().WorldToPixelX(x); }
    [[nodiscard]] int Y(double y) const { return painter_.Map().WorldToPixelY(y); }
    [[nodiscard]] platform::Point At(double x, double y) const { return {X(x), Y(y)}; }
    [[nodiscard]] int Mx(double mm) const { return painter_.Map().MmToPixelsX(mm); }
    [[nodiscard]] int My(double mm) const { return painter_.Map().MmToPixelsY(mm); }
    // The device row h millimetres above the x axis (below for negative h).
    [[nodiscard]] int AboveXAxis(double mm) const;
    // The device column h millimetres right of the y axis.
    [[nodiscard]] int RightOfYAxis(double mm) const;

    // A pen of quarter millimetres.
    [[nodiscard]] platform::Pen Pen(platform::Colour colour, int quarters) const {
        return painter_.PenOf(colour, quarters);
    }
    // A filled box between two device corners, outlined or not.
    void Box(platform::Point a, platform::Point b, platform::Colour fill,
             std::optional<platform::Pen> outline = std::nullopt) const;
    void Line(platform::Point a, platform::Point b, const platform::Pen& pen) const;

    // A font of the given nominal size, as the current target draws it.
    [[nodiscard]] platform::Font FontOf(std::string_view face, int size, bool bold = false,
                                        bool italic = false,
                                        platform::Colour colour = platform::colours::Black) const;
    // Writes text so that `at` is its start, centre or end across, and its top,
    // middle or bottom; the background stays as it is.
    void Text(const platform::Font& font, std::string_view text, platform::Point at, Align across,
              Align down) const;
    // Writes text turned a quarter turn, reading upwards: `along` places its
    // start (bottom), centre or end (top) at at.y, `across` its top side,
    // centre or bottom side (left to right) at at.x.
    void UpwardText(const platform::Font& font, std::string_view text, platform::Point at,
                    Align along, Align across) const;

private:
    const CurvePainter& painter_;
};

} // namespace plotane::curves
