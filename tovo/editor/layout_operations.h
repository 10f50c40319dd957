#pragma once

// Moving, resizing and aligning the points of a network. Every operation
// acts on the selected points when more than one is selected, otherwise on
// all points. The ones that can be refused answer false and change nothing.

#include "tovo/network/net_record.h"

#include <cstdint>
#include <vector>

namespace tovo::editor {

enum class Axis { X, Y };
enum class AlignSide { Left, Right, Top, Bottom };

struct Extent {
    std::int32_t minX = 0;
    std::int32_t maxX = 0;
    std::int32_t minY = 0;
    std::int32_t maxY = 0;
};

/// The points an operation acts on.
[[nodiscard]] std::vector<int> TargetPoints(const network::NetRecord& net);
[[nodiscard]] Extent ExtentOf(const network::NetRecord& net, const std::vector<int>& points);

/// Stretches (grow) or shrinks the span along one axis by `step` pixels about
/// its middle. Nothing happens for a zero span, nor when shrinking a span not
/// larger than the step (that would fold the picture over).
bool ScaleAxis(network::NetRecord& net, Axis axis, int step, bool grow);
/// Shifts the target points.
void ShiftPoints(network::NetRecord& net, std::int32_t dx, std::int32_t dy);
/// Brings the whole network into a width x height window with a 40-pixel
/// margin, then stretches it to fill the window.
void FitToWindow(network::NetRecord& net, int width, int height, int step);

/// Lines the selected points (at least 2) up on their common edge; refused
/// when two of them would come closer than 10 pixels. Clears the selection.
bool AlignSelection(network::NetRecord& net, AlignSide side);
/// Spaces the selected points (at least 3) evenly between the two extremes.
bool SpaceEqually(network::NetRecord& net, Axis axis);

struct Rectangle {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};
/// Places the selected points (at least 3) on the ellipse inscribed in
/// `band`, each on the nearest free slot, clearing their selection marks.
bool FillToEllipse(network::NetRecord& net, const Rectangle& band);

} // namespace tovo::editor
