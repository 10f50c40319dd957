/*
 * Turns a colouring (one colour number per point, slot 0 unused) into report rows and point
 * highlights. ColourCount gives the highest colour number, which DrawColouring checks against the
 * fifteen table colours before it draws anything.
 */
#include "tovo/algorithms/properties/colour_table.h"

#include <algorithm>

namespace tovo::algorithms::properties {

namespace {
constexpr int kPointsPerBlock = 10;
}

int ColourCount(const Colouring& colours) {
    // An empty colouring gives 0. Otherwise the result is the highest value in the vector, slot 0
    // included.
    return colours.empty() ? 0 : *std::max_element(colours.begin(), colours.end());
}

void WriteColouringTable(ReportWriter& report, const Colouring& colours) {
    // Slot 0 is unused, so a vector of size 24 gives n = 23. Its blocks then start at points 1, 11
    // and 21, and the last block holds three points.
    const int n = static_cast<int>(colours.size()) - 1;
    for (int first = 1; first <= n; first += kPointsPerBlock) {
        std::string points = "      Point  ";
        std::string colourRow = "      Color  ";
        for (int p = first; p <= n && p < first + kPointsPerBlock; ++p) {
            points += PadLeft(std::to_string(p), 5);
            colourRow += PadLeft(std::to_string(colours[p]), 5);
        }
        report.Line(std::move(points));
        report.Line(std::move(colourRow));
    }
}

void DrawColouring(ProcedureResult& result, const Colouring& colours, std::string_view what) {
    // Above 15 colours no point is highlighted, since colour c is drawn with kColourTable[c - 1]
    // and the table holds only fifteen.
    if (ColourCount(colours) > static_cast<int>(kColourTable.size())) {
        result.notice =
            "Too mach colors (" + std::string(what) + ">15)!\r\nCannot show colorations!";
        return;
    }
    // Points with colour 0 get no highlight.
    for (std::size_t p = 1; p < colours.size(); ++p)
        if (colours[p] >= 1)
            result.highlights.push_back(
                PointHighlight(static_cast<int>(p), kColourTable[colours[p] - 1]));
}

} // namespace tovo::algorithms::properties
