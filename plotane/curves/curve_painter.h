#pragma once

#include "plotane/frame/document_state.h"

#include <functional>

namespace plotane::curves {

struct PointMonde {
    double x = 0;
    double y = 0;
};

// Called after each piece of a curve whose progression is shown, with the
// time to wait in milliseconds; the window refreshes its image there.
using Progression = std::function<void(int delayMs)>;

// What every curve plotter draws with: the document's drawing state, its
// mapping for the current target, and the current canvas.
class CurvePainter {
public:
    explicit CurvePainter(const frame::DocumentState& state, Progression progression = {});

    [[nodiscard]] bool Ready() const { return canvas_ != nullptr; }
    [[nodiscard]] platform::Canvas& Canvas() const { return *canvas_; }
    [[nodiscard]] const frame::DocumentState& State() const { return state_; }
    [[nodiscard]] const frame::FrameMapping& Map() const { return map_; }
    [[nodiscard]] const frame::WorldWindow& Window() const { return state_.fenetre; }
    [[nodiscard]] const frame::Repere& Repere() const { return state_.repere; }
    [[nodiscard]] const frame::OptionsTrace& Options() const { return state_.optionsTrace; }
    [[nodiscard]] bool OnScreen() const {
        return state_.context.Cible == frame::CibleDessin::Ecran;
    }

    [[nodiscard]] platform::Point ToPixel(PointMonde p) const {
        return {map_.WorldToPixelX(p.x), map_.WorldToPixelY(p.y)};
    }
    // Device pixels per millimetre of paper, unrounded.
    [[nodiscard]] double PixelsPerMmX() const { return pixelsPerMmX_; }
    [[nodiscard]] double PixelsPerMmY() const { return pixelsPerMmY_; }
    // World units per millimetre of paper.
    [[nodiscard]] double WorldPerMmX() const;
    [[nodiscard]] double WorldPerMmY() const;
    // Length on paper, in millimetres, of a world displacement.
    [[nodiscard]] double PaperLengthMm(double dx, double dy) const;

    // A pen of `quarters` quarter millimetres.
    [[nodiscard]] platform::Pen PenOf(platform::Colour colour, int quarters) const;

    // After a piece of a curve drawn with its progression shown.
    void Progress(int vitesse) const;
    // Shows what is drawn so far, then waits; nothing when no progression is shown.
    void Pause(int delayMs) const;

private:
    const frame::DocumentState& state_;
    frame::FrameMapping map_;
    platform::Canvas* canvas_;
    Progression progression_;
    double pixelsPerMmX_;
    double pixelsPerMmY_;
};

} // namespace plotane::curves
