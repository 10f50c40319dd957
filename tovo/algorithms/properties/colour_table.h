#pragma once

// The fifteen colours a colouring is drawn with, and the report table of a
// colouring.

#include "tovo/algorithms/properties/step_counter.h"
#include "tovo/algorithms/report_writer.h"

#include <array>
#include <string_view>
#include <vector>

namespace tovo::algorithms::properties {

/// Colour number c (1..15) is drawn with kColourTable[c - 1].
inline constexpr std::array<network::Colour, 15> kColourTable = {
    0x0000FF, 0xFF0000, 0xC0C0C0, 0x00FF00, 0x808080, 0xFFFF00, 0x800000, 0x008080,
    0x008000, 0x00FFFF, 0x800080, 0x000080, 0xFF00FF, 0x808000, 0x000000};

/// colours[k] is the colour number of point k (index 0 unused).
using Colouring = std::vector<int>;

[[nodiscard]] int ColourCount(const Colouring& colours);

/// "      Point  " / "      Color  " rows, ten points a block.
void WriteColouringTable(ReportWriter& report, const Colouring& colours);

/// Point highlights in the table's colours, or the warning (which names
/// `what`, e.g. "Chromatic Number") when more than 15 colours are used.
void DrawColouring(ProcedureResult& result, const Colouring& colours, std::string_view what);

} // namespace tovo::algorithms::properties
