#pragma once

#include "plotane/figures/figure.h"
#include "plotane/frame/mapping.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace plotane::figures {

// One line built again from its own fields in the current figure, as the
// refresh pass does: a "Droite" gets its direction and point again, the other
// kinds are written back in their regular form. A point that no longer
// validates keeps its line, with a message that says so (Windows-1252).
struct LigneRefaite {
    std::optional<std::string> ligne; // nothing: keep the line as it is
    std::string message;
    bool illisible = false; // a point line that does not read
};
LigneRefaite RebuildLine(const Figure& figure, std::size_t index);

// The refresh pass ("&Modifier"): every line in list order is built again;
// the selected one through its dialog (`editSelected` gives the new line, or
// nothing when the dialog is cancelled or its object does not validate).
// Polygons and Bézier curves are left as they are. A point line that does
// not read stops the pass there.
using EditSelected = std::function<std::optional<std::string>(std::span<const std::string> lines,
                                                              std::size_t index)>;
struct RafraichissementFait {
    std::vector<std::string> messages;
    std::optional<std::size_t> arreteA;
};
RafraichissementFait RefreshPass(std::vector<std::string>& lines,
                                 std::optional<std::size_t> selected,
                                 const EditSelected& editSelected);

// The last point given by coordinates whose drawn position is less than 5
// device pixels away (|dx| + |dy|), which the mouse can drag.
std::optional<std::size_t> FreePointAt(const Figure& figure, const frame::FrameMapping& map,
                                       platform::Point pixel);

// The line of the free point at `index` moved to (x, y); nothing when that
// line is no free point.
std::optional<std::string> MovedPointLine(std::string_view line, Vec2 at);

// A value rounded to the nearest multiple of `step` counted from `origin`.
double SnapToStep(double value, double origin, double step);

} // namespace plotane::figures
