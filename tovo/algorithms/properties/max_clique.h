#pragma once

// Greatest clique of a symmetric adjacency by branch and bound, with a
// greedy colouring of the candidates as the bound.

#include "tovo/algorithms/properties/point_set.h"
#include "tovo/algorithms/properties/step_counter.h"

#include <vector>

namespace tovo::algorithms::properties {

/// Grows `best` when a larger clique among `candidates` exists. Stops early
/// when the counter says so; `best` then holds the largest clique found.
void GrowGreatestClique(const std::vector<PointSet>& adjacency, const PointSet& candidates,
                        PointSet& best, StepCounter& steps);

/// A greatest clique of the graph, searched block by block (a clique of two
/// or more points lies inside one block). Empty only for a graph without points.
[[nodiscard]] PointSet GreatestClique(const std::vector<PointSet>& adjacency, int n,
                                      StepCounter& steps);

} // namespace tovo::algorithms::properties
