#pragma once

#include "platform/canvas/canvas.h"
#include "plotane/frame/drawing_context.h"
#include "plotane/frame/mapping.h"
#include "plotane/frame/options_trace.h"
#include "plotane/frame/repere.h"
#include "plotane/frame/world_window.h"

namespace plotane::frame {

// The program's shared drawing state, kept together in one record that the
// main window owns: the frame, the drawing options, the world window, the
// drawing context and the fonts that are not part of the frame.
struct DocumentState {
    Repere repere;
    OptionsTrace optionsTrace;
    WorldWindow fenetre;
    DrawingContext context;
    platform::Font PoliceTextes = DefaultPoliceTextes();
    // Where the drawing area sits on the printed page.
    bool CentrerHorizontalement = false;
    bool CentrerVerticalement = false;
    // Writes the π of trigonometric labels.
    platform::Font PolicePi{.face = "Times New Roman", .size = 9};

    [[nodiscard]] FrameMapping Mapping() const { return {repere, fenetre, context}; }
};

inline void ResetRepere(DocumentState& state) {
    ResetRepere(state.repere, state.optionsTrace, state.PoliceTextes);
}

// Recomputes what depends on the frame before a redraw: the world window and
// the font sizes of the current target and zoom.
inline void PrepareFrame(DocumentState& state) {
    state.fenetre = ComputeWindow(state.repere);
    state.context.TaillesPolices = TableTaillesPolices(state.context.Cible, state.repere.Zoom);
}

} // namespace plotane::frame
