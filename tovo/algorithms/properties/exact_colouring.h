#pragma once

// Minimum colouring: every block coloured exactly, the block colourings
// joined at their cut points by renaming colours.

#include "tovo/algorithms/properties/colour_table.h"
#include "tovo/algorithms/properties/point_set.h"
#include "tovo/algorithms/properties/step_counter.h"

#include <vector>

namespace tovo::algorithms::properties {

/// min(round((3 + sqrt(8(E - N) + 9)) / 2), largest degree + 1) for one
/// connected block of `points` points and `edges` edges; the argument of the
/// square root is taken as at least zero.
[[nodiscard]] int BlockColourBound(int points, int edges, int largestDegree);

/// ceil(N^2 / (N^2 - 2E)): no colouring of the block can use fewer colours.
[[nodiscard]] int BlockColourLowerBound(int points, int edges);

struct ColouringSearch {
    Colouring colours; ///< colours[k] for k = 1..N
    bool stopped = false;
};

/// A colouring with the fewest colours of a symmetric adjacency on points
/// 1..n. When stopped, `colours` is a valid colouring but maybe not a minimum one.
[[nodiscard]] ColouringSearch MinimumColouring(const std::vector<PointSet>& adjacency, int n,
                                               StepCounter& steps);

} // namespace tovo::algorithms::properties
