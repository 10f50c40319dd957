#pragma once

// Byte layout of the network file: a sequence of 64-byte little-endian records.

#include <cstddef>
#include <cstdint>

namespace tovo::network::net_file {

inline constexpr std::size_t kRecordSize = 64;
/// Sub-networks nested deeper than this make a file invalid.
inline constexpr int kMaxNesting = 32;

enum Kind : std::uint8_t {
    kHeader = 0,
    kArc = 1,
    kPoint = 2,
    kBeginSubNet = 3,
    kEndSubNet = 4,
};

// Name fields: a length byte and 20 characters.
inline constexpr std::size_t kNameFieldSize = 21;

namespace header {
inline constexpr std::size_t kType = 1, kPointCount = 2, kRadius = 4, kNumberSize = 6,
                             kShowBorder = 8, kShowNumber = 9, kFillPoint = 10, kDoubleBorder = 11,
                             kBorderByColour = 12, kBorderColour = 13, kEdgeLabels = 17,
                             kEdgeWeight = 18, kEdgeFlow = 19, kPointNames = 20, kEdgeNames = 21,
                             kTokens = 22;
}

namespace point {
inline constexpr std::size_t kShape = 1, kNumber = 2, kMark = 4, kColour = 10, kReserved = 14,
                             kName = 15, kX = 36, kY = 38, kTokens = 40, kLabelPosition = 42,
                             kHasCustomOptions = 43, kOptions = 44;
}

// The 16-byte PointOptions block inside a point record.
namespace options {
inline constexpr std::size_t kRadius = 0, kNumberSize = 2, kShowBorder = 4, kDoubleBorder = 5,
                             kBorderByColour = 6, kShowNumber = 7, kFillPoint = 8,
                             kBorderColour = 12;
}

namespace arc {
inline constexpr std::size_t kEdgeType = 1, kFrom = 2, kTo = 4, kWeight = 6, kFlow = 12,
                             kColour = 18, kReserved = 22, kName = 23, kWidth = 44, kLineStyle = 45,
                             kAnchor = 46;
}

} // namespace tovo::network::net_file
