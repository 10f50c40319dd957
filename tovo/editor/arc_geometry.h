#pragma once

// The path an arc takes on the drawing: from outline to outline, straight or
// as an elbow, with its label position and arrowhead.

#include "platform/canvas/canvas.h"
#include "tovo/network/net_record.h"

#include <vector>

namespace tovo::editor {

struct ArcPath {
    std::vector<platform::Point> points; ///< polyline from the source outline to the target outline
    platform::Point label;               ///< where the arc's label sits
    /// The two strokes of the arrowhead (empty for undirected types).
    std::vector<platform::Point> arrowLeft;
    std::vector<platform::Point> arrowRight;
};

/// Distance from point k's centre to its outline in the direction (ux, uy),
/// a unit vector.
[[nodiscard]] double OutlineDistance(const network::NetRecord& net, int k, double ux, double uy);

/// The path of the arc a to b (a and b valid, distinct).
[[nodiscard]] ArcPath PathOfArc(const network::NetRecord& net, int a, int b, std::uint32_t edgeType,
                                bool withArrow);

/// True when the network type draws arrowheads.
[[nodiscard]] bool IsDirectedType(const network::NetRecord& net);

} // namespace tovo::editor
