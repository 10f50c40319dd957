#pragma once

#include "platform/canvas/recording_canvas.h"
#include "plotane/curves/curve_painter.h"
#include "plotane/frame/document_state.h"

#include <cmath>
#include <vector>

namespace plotane::curves::testing {

// The default frame on a 96-dpi screen at 100 %, drawn into a recorder:
// x in [-9, 9], y in [-6.5, 6.5], 10 mm per unit.
struct RecordedDrawing {
    frame::DocumentState state;
    platform::RecordingCanvas canvas{96};

    RecordedDrawing() {
        state.context.DpiEcranX = 96;
        state.context.DpiEcranY = 96;
        frame::PrepareFrame(state);
        state.context.CanvasCourant = &canvas;
    }
    void Refresh() { frame::PrepareFrame(state); }
    [[nodiscard]] CurvePainter Painter() const { return CurvePainter(state); }
    [[nodiscard]] frame::FrameMapping Map() const { return state.Mapping(); }

    // Every vertex of every polyline and line, in drawing order.
    [[nodiscard]] std::vector<std::vector<platform::Point>> Strokes() const {
        std::vector<std::vector<platform::Point>> strokes;
        for (const auto& call : canvas.Calls()) {
            if (call.kind == platform::CallKind::Polyline || call.kind == platform::CallKind::Line)
                strokes.push_back(call.points);
        }
        return strokes;
    }
    [[nodiscard]] double WorldX(int px) const { return Map().PixelToWorldX(px); }
    [[nodiscard]] double WorldY(int py) const { return Map().PixelToWorldY(py); }
};

} // namespace plotane::curves::testing
