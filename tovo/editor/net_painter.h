#pragma once

// Draws a network through the canvas, so that the screen, the printer and
// the picture exports share one drawing. Drawing stores each arc's label
// position in the arc, which is why the network is not const.

#include "platform/canvas/canvas.h"
#include "tovo/network/net_record.h"

#include <optional>
#include <string>

namespace tovo::editor {

inline constexpr const char* kSurfaceFontFace = "Courier New";
inline constexpr int kSurfaceFontSize = 8;

struct PaintSettings {
    /// Draw the four selection squares around selected points.
    bool selectionMarks = true;
    /// Draw point names and tokens (pictures may leave them out).
    bool pointLabels = true;
};

/// Points with their numbers, then arcs, edge labels and point labels.
void PaintNetwork(platform::Canvas& canvas, network::NetRecord& net,
                  const PaintSettings& settings = {});

/// Stores every arc's label position without drawing anything.
void UpdateLabelPositions(network::NetRecord& net);

/// The text of point k's label (name and tokens as shown), empty when none.
[[nodiscard]] std::string PointLabelText(const network::NetRecord& net, int k);
/// Where point k's label text sits; nullopt when it shows no label.
[[nodiscard]] std::optional<platform::Rect> PointLabelBox(platform::Canvas& canvas,
                                                          const network::NetRecord& net, int k);
/// The text of an arc's label from the shown attributes (UTF-8).
[[nodiscard]] std::string EdgeLabelText(const network::NetRecord& net,
                                        const network::EdgeRecord& arc);

} // namespace tovo::editor
