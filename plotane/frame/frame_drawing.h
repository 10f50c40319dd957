#pragma once

#include "plotane/frame/document_state.h"

namespace plotane::frame {

enum class Axe { X = 1, Y = 2 };

// What other layers decide about the frame's labels.
struct FrameDrawingOptions {
    // The one-variable statistics show a class graph that carries its own y scale.
    bool masquerGraduationsY = false;
};

// Each routine draws on the drawing context's current canvas (nothing when
// there is none) through the frame mapping, for any target.
void DrawPageAndFrame(const DocumentState& state);
void DrawGrid(const DocumentState& state);
void DrawAxes(const DocumentState& state, const FrameDrawingOptions& options = {});
void DrawFullGraduations(const DocumentState& state, const FrameDrawingOptions& options = {});
void DrawGraduationLabel(const DocumentState& state, Axe axe, double value);

} // namespace plotane::frame
