#pragma once

// The "Graph" procedures and "Get Info" as a document window runs them: the
// refusals, the source point of the Hamiltonian searches, the run (the long
// searches hold the window so that "Stop" ends them), the Result Window and
// the drawing of the answer.

#include "tovo/editor/network_procedures.h"

#include <span>
#include <string_view>

namespace tovo::editor {

enum class GraphProcedure {
    Metrics,
    Density,
    Undensity,
    PointCover,
    Coloration,
    QuickColor1,
    QuickColor2,
    EulerianPath,
    EulerianCycle,
    HamiltonianPath,
    HamiltonianCycle,
    CutPoints,
    Bridges,
    SortAutomorphism,
    UnsortAutomorphism,
    GetInfo
};

struct GraphMenuItem {
    std::string_view text;
    std::string_view hint; ///< empty: the text itself
    GraphProcedure procedure;
    /// Offered only for networks that are not a "dirNet".
    bool undirectedOnly;
};

/// The "Graph" submenu in menu order ("Get Info" is not part of it).
[[nodiscard]] std::span<const GraphMenuItem> GraphMenuItems();

/// Runs the procedure at once, or, for the Hamiltonian searches, lets the
/// user click the source first.
void StartGraphProcedure(GraphProcedure procedure, const ProcedureContext& context);

} // namespace tovo::editor
