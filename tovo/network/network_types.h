#pragma once

// Plain records that make up one network. Names are kept as Windows-1252
// bytes; converting them for display is the user interface's job.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace tovo::network {

class NetRecord;

/// Windows colour value, red in the low byte.
using Colour = std::uint32_t;
inline constexpr Colour kBlack = 0x000000;

/// Point numbers are held in one byte in files and edge records.
inline constexpr int kMaxPoints = 255;
inline constexpr std::size_t kMaxNetNameLength = 100;
inline constexpr std::size_t kMaxTypeNameLength = 11;
inline constexpr std::size_t kMaxElementNameLength = 20;

/// 1e38 marks a missing value; weights must lie in 0..kMaxWeight.
inline constexpr double kMaxWeight = 1e38;

/// Net types by index. Only kUndirNet is stored with two arcs per edge.
enum class NetType : std::uint16_t {
    UndirGraph = 0,
    DirGraph = 1,
    UndirNet = 2,
    DirNet = 3,
    Lattice = 4,
    Automata = 5,
};
inline constexpr std::array<std::string_view, 6> kNetTypeNames = {
    "undirGraph", "dirGraph", "undirNet", "dirNet", "Lattice", "Automata"};
inline constexpr std::string_view kUndirNetName = "undirNet";
inline constexpr std::string_view kDirNetName = "dirNet";

/// Point shapes 0..7; 2 and 3 are Petri-net transitions.
enum class PointShape : std::uint16_t {
    Circle = 0,
    Square = 1,
    TransitionVert = 2,
    TransitionHor = 3,
    Diamond = 4,
    RoundedSquare = 5,
    TriangleUp = 6,
    TriangleDown = 7,
};
inline constexpr std::uint16_t kShapeCount = 8;
inline constexpr bool IsTransitionShape(std::uint16_t shape) {
    return shape == 2 || shape == 3;
}

/// Display options of a point (16 bytes in the network file).
struct PointOptions {
    std::uint16_t radius = 10;
    std::uint16_t numberSize = 8;
    bool showBorder = true;
    bool doubleBorder = false;
    bool borderByColour = false;
    bool showNumber = true;
    bool fillPoint = false;
    Colour borderColour = kBlack;

    friend bool operator==(const PointOptions&, const PointOptions&) = default;
};

/// The built-in defaults ("Default (R=10, Size=8)").
inline constexpr PointOptions kDefaultPointOptions{};

/// Applies the consistency rule every editor and reader enforces: a point is
/// filled only with a border and without a number; border details need a border.
[[nodiscard]] constexpr PointOptions Consistent(PointOptions options) {
    if (!options.showBorder) {
        options.doubleBorder = false;
        options.borderByColour = false;
    }
    if (!options.showBorder || options.showNumber) options.fillPoint = false;
    return options;
}

/// Which labels are drawn.
struct ViewFlags {
    bool edgeLabels = false;
    bool edgeWeight = false;
    bool edgeFlow = false;
    bool pointName = false;
    bool edgeName = false;
    bool tokens = false;

    friend bool operator==(const ViewFlags&, const ViewFlags&) = default;
};

struct PointRecord {
    Colour colour = kBlack;
    /// Always 0; the low byte travels through the network file.
    std::uint16_t reserved = 0;
    std::uint16_t shape = 0; ///< PointShape value 0..7
    std::string name = "No Name";
    /// Tokens of a place, or level of a transition.
    std::uint16_t tokens = 1;
    double mark = 1.0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool selected = false;
    std::uint32_t labelPosition = 0; ///< 0 above, then counter-clockwise to 7 upper right
    bool hasCustomOptions = false;
    PointOptions customOptions;

    friend bool operator==(const PointRecord&, const PointRecord&) = default;
};

/// Edge types drawn by the editor; 1 and 2 come only from files and draw as lines.
inline constexpr std::uint32_t kEdgeTypeCount = 7;
inline constexpr std::uint32_t kLineStyleCount = 5;
inline constexpr std::uint8_t kDefaultAnchor = 8;

/// One arc in a point's list. An undirected edge of an "undirNet" is two arcs
/// with the same attributes, one in each end point's list.
struct EdgeRecord {
    int target = 0; ///< the other end point's number
    double weight = 1.0;
    double flow = 0.0; ///< flow or reserve, written by the algorithms
    std::int32_t labelX = 0;
    std::int32_t labelY = 0;
    Colour colour = kBlack;
    /// Always 0; the low byte travels through the network file.
    std::uint32_t reserved = 0;
    std::string name = "No Name";
    std::uint32_t edgeType = 0;
    std::uint32_t lineStyle = 0; ///< 0 Solid .. 4 Dash-Dot-Dot; Solid when width > 1
    std::uint8_t width = 1;      ///< 1..4
    std::uint8_t anchor = kDefaultAnchor;
    /// Sub-network owned by this edge, or null. Both halves of an undirected
    /// edge point to the same one; copying an EdgeRecord shares it, while
    /// copying a whole NetRecord copies it deeply.
    std::shared_ptr<NetRecord> subNet;
};

/// Attributes new points and edges take (the editor's new-element palette).
struct Palette {
    Colour colour = kBlack;
    std::uint16_t pointShape = 0;
    std::string pointName = "No Name";
    std::uint32_t edgeType = 0;
    std::uint32_t lineStyle = 0;
    std::uint8_t edgeWidth = 1;
    std::string edgeName = "No Name";
};

} // namespace tovo::network
