/*
 * Numbers that go in the first 32-bit field of each record to identify its kind. The kinds ending
 * in 16 store each point as two 16-bit coordinates, and their plain counterparts use two 32-bit
 * ones.
 */
#pragma once

#include <cstdint>

namespace platform::emf_records {

// Record types of the enhanced metafile format.
enum : std::uint32_t {
    kHeader = 1,
    kPolyBezier = 2,
    kPolygon = 3,
    kPolyline = 4,
    kEof = 14,
    kSetPixelV = 15,
    kSetBkMode = 18,
    kSetRop2 = 20,
    kSetTextAlign = 22,
    kSetTextColor = 24,
    kSetBkColor = 25,
    kMoveToEx = 27,
    kSelectObject = 37,
    kCreatePen = 38,
    kCreateBrushIndirect = 39,
    kDeleteObject = 40,
    kEllipse = 42,
    kRectangle = 43,
    kArc = 45,
    kPie = 47,
    kLineTo = 54,
    kExtCreateFontIndirectW = 82,
    kStretchDiBits = 81,
    kExtTextOutW = 84,
    kPolyBezier16 = 85,
    kPolygon16 = 86,
    kPolyline16 = 87,
    kExtCreatePen = 95,
};

} // namespace platform::emf_records
