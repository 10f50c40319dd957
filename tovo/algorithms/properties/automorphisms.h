#pragma once

// "Sort Automorphism" and "Unsort Automorphism": every permutation of the
// points that maps each arc to an arc and each missing arc to a missing arc.
//
// Points are first split into classes by eccentricity and in- and
// out-degree, refined by the classes of their neighbours until stable (an
// automorphism keeps every class). The search then fixes the image of one
// point at a time and refines again, so that branches which cannot be an
// automorphism end early.
//
// Listing order: an automorphism permutes each class; the per-class
// permutations count like the digits of a counter, the class of the lowest
// point being the fastest digit. In the sorted listing each digit runs
// through its class's permutations in lexicographic order, in the unsorted
// one by adjacent transpositions (Johnson-Trotter). The identity comes first.
//
// The search fixes the classes from the slowest digit to the fastest, so the
// automorphisms come out in listing order as they are found, and nothing is
// kept: a network with 255! of them is listed in the memory of one branch.

#include "tovo/algorithms/properties/step_counter.h"
#include "tovo/algorithms/report_writer.h"
#include "tovo/network/net_record.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace tovo::algorithms::properties {

enum class AutomorphismOrder { Sorted, Unsorted };

/// image[k] for k = 1..N (index 0 unused).
using PointMapping = std::vector<std::uint8_t>;

/// Called for each automorphism as it is found, in listing order, with the
/// classes its row is grouped by.
using AutomorphismFound =
    std::function<void(const PointMapping& image, const std::vector<std::vector<int>>& classes)>;

struct AutomorphismCount {
    /// The stable classes, each in ascending order, ordered by lowest point.
    std::vector<std::vector<int>> classes;
    long long found = 0;
    bool stopped = false;
};

/// Hands every automorphism to `onFound` in listing order without keeping
/// any; keepGoing is called at least every 100 search steps.
[[nodiscard]] AutomorphismCount EnumerateAutomorphisms(const network::NetRecord& net,
                                                       AutomorphismOrder order,
                                                       const AutomorphismFound& onFound,
                                                       const KeepGoing& keepGoing = {});

struct AutomorphismSearch {
    /// The stable classes, each in ascending order, ordered by lowest point.
    std::vector<std::vector<int>> classes;
    /// Every automorphism found, in listing order.
    std::vector<PointMapping> automorphisms;
    bool stopped = false;
};

/// The same, every automorphism kept (for small groups).
[[nodiscard]] AutomorphismSearch FindAutomorphisms(const network::NetRecord& net,
                                                   AutomorphismOrder order,
                                                   const KeepGoing& keepGoing = {});

/// Rank digits of a permutation of 0..m-1 (given as the sequence of images)
/// in the adjacent-transposition order: comparing the digit vectors
/// lexicographically compares the ranks.
[[nodiscard]] std::vector<int> TranspositionOrderDigits(const std::vector<int>& sequence);

[[nodiscard]] ProcedureResult RunAutomorphisms(const network::NetRecord& net,
                                               AutomorphismOrder order, const ReportClock& clock,
                                               const KeepGoing& keepGoing = {},
                                               const LineSink& sink = {});

} // namespace tovo::algorithms::properties
