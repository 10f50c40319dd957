#pragma once

// One network of `tovo`: points numbered 1..N without gaps (N <= 255) and,
// for each point, the list of arcs leaving it. An "undirNet" stores every edge
// as two arcs, one in each end point's list; every other type stores one.
//
// Lists keep their order: new arcs go to the head, and the network file and
// several algorithms depend on that order. Operations take point numbers 1..N
// and do nothing (or answer "none") for 0, numbers above N and equal end points.
//
// Copying a NetRecord copies it deeply, sub-networks included (the two halves
// of an undirected edge keep sharing one sub-network in the copy).

#include "tovo/network/network_types.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tovo::network {

/// Message for a copy that ran out of memory (std::bad_alloc while copying).
inline constexpr std::string_view kOutOfMemoryMessage = "Out of Memory!";
/// Message for a point that would exceed the 255-point limit.
inline constexpr std::string_view kTooManyPointsMessage =
    "A network holds at most 255 points: no point was added.";

/// Where a new arc goes in its list.
enum class ArcPosition { Head, Tail };
enum class EdgeValueKind { Weight = 0, Flow = 1 };
enum class EdgeAttribute { Colour, LabelX, LabelY, Reserved, EdgeType, LineStyle };

/// Degrees of one point: for an "undirNet" the degree twice, otherwise
/// out-degree and in-degree.
struct Degree {
    int first = 0;
    int second = 0;
    friend bool operator==(const Degree&, const Degree&) = default;
};

class NetRecord {
public:
    /// An empty "undirNet" without parent (the state `InitNet` sets).
    NetRecord();
    NetRecord(const NetRecord& other);
    NetRecord& operator=(const NetRecord& other);
    NetRecord(NetRecord&& other) noexcept;
    NetRecord& operator=(NetRecord&& other) noexcept;
    ~NetRecord() = default;

    /// Network name: the file's base name; empty for a sub-network.
    std::string name;
    /// Set by every change of points or edges; cleared after saving and loading.
    bool modified = false;
    PointOptions defaultOptions;
    ViewFlags viewFlags;
    /// Terminal points remembered by the algorithms.
    std::uint16_t source = 0;
    std::uint16_t sink = 0;

    /// Back to no points, no edges, type "undirNet", no parent.
    void InitNet();

    // --- type -------------------------------------------------------------
    [[nodiscard]] std::string_view TypeName() const { return typeName_; }
    [[nodiscard]] std::uint16_t TypeIndex() const { return typeIndex_; }
    [[nodiscard]] bool IsUndirNet() const { return typeName_ == kUndirNetName; }
    [[nodiscard]] bool IsDirNet() const { return typeName_ == kDirNetName; }
    /// Sets name and index together from the type table.
    void SetType(NetType type);
    /// Switches between "undirNet" and "dirNet"; other types stay. Offered by
    /// the editor only for networks without edges, as arcs are not converted.
    void RetypeNet();

    // --- hierarchy ----------------------------------------------------------
    /// The network whose edge owns this one; null at top level. Not owning.
    [[nodiscard]] NetRecord* Parent() const { return parent_; }
    void SetParent(NetRecord* parent) { parent_ = parent; }

    // --- points -------------------------------------------------------------
    [[nodiscard]] int PointCount() const { return static_cast<int>(points_.size()); }
    [[nodiscard]] bool IsPointNumber(int k) const { return k >= 1 && k <= PointCount(); }
    /// Point k, 1..N (throws std::out_of_range otherwise).
    [[nodiscard]] const PointRecord& Point(int k) const { return points_.at(Index(k)); }
    [[nodiscard]] PointRecord& Point(int k) { return points_.at(Index(k)); }
    [[nodiscard]] std::span<const PointRecord> Points() const { return points_; }
    /// The options point k is drawn with: its own or the network's defaults.
    [[nodiscard]] const PointOptions& OptionsOf(int k) const;

    /// Appends point N+1 with the palette's colour, shape and name; returns its
    /// number, or 0 when the network already holds kMaxPoints points.
    int AddPointAt(std::int32_t x, std::int32_t y, const Palette& palette);
    /// Appends a prepared point record; returns its number or 0 when full.
    int AppendPoint(PointRecord point);
    /// Appends deep copies of another network's points and arcs after the
    /// last point, shifted by (dx, dy); false, changing nothing, when the
    /// result would exceed kMaxPoints.
    bool AppendCopyOf(const NetRecord& other, std::int32_t dx, std::int32_t dy);
    /// Removes point k and every arc at it; point N then takes number k.
    bool DeletePointNumber(int k);
    /// Exchanges two points (records and lists) and renames them in all arcs.
    bool SwapPoints(int a, int b);
    void ClearSelection();

    // --- arcs ---------------------------------------------------------------
    /// Arcs leaving point k in list order, head first (empty for a bad k).
    [[nodiscard]] std::span<const EdgeRecord> Edges(int k) const;
    /// The same arcs for changing their attributes (never their targets).
    [[nodiscard]] std::span<EdgeRecord> EdgesForUpdate(int k);

    [[nodiscard]] bool EdgeExists(int a, int b) const;
    /// The arc a to b; for an "undirNet" the half in the lower point's list.
    [[nodiscard]] const EdgeRecord* FindEdge(int a, int b) const;
    [[nodiscard]] EdgeRecord* FindEdge(int a, int b);

    [[nodiscard]] std::optional<double> EdgeValue(EdgeValueKind which, int a, int b) const;
    /// Writes both halves of an "undirNet" edge. Weights are kept in
    /// 0..kMaxWeight; NaN is refused.
    bool SetEdgeValue(EdgeValueKind which, int a, int b, double value);
    bool SetEdgeAttribute(EdgeAttribute which, int a, int b, std::int64_t value);
    bool SetEdgeName(int a, int b, std::string_view edgeName);

    /// Adds the arc a to b with the palette's attributes at the head of list
    /// a (and its twin at the head of list b for an "undirNet"), unless it
    /// exists. The label sits in the middle of the visible segment.
    bool AddEdgeBetween(int a, int b, const Palette& palette);
    /// Inserts a prepared arc from `from` to arc.target the same way (for an
    /// "undirNet" with a twin of the same values); false when it exists or
    /// is invalid.
    /// Readers append at the tail instead, so that a file's arc order survives.
    bool AddArc(int from, EdgeRecord arc, ArcPosition position = ArcPosition::Head);
    /// "dirNet": removes a to b; "undirNet": both halves; other types: nothing.
    bool DeleteEdgeBetween(int a, int b);

    /// Number of edges: arcs, halved for an "undirNet".
    [[nodiscard]] int EdgeCount() const;
    /// Degrees by point number (element k-1 for point k).
    [[nodiscard]] std::vector<Degree> DegreeTable() const;
    /// A "dirNet" with transitions and places only joined across.
    [[nodiscard]] bool IsPetriNet() const;

private:
    [[nodiscard]] static std::size_t Index(int k) { return static_cast<std::size_t>(k - 1); }
    [[nodiscard]] bool IsArcPair(int a, int b) const {
        return IsPointNumber(a) && IsPointNumber(b) && a != b;
    }
    EdgeRecord* FindArc(int a, int b);
    /// Both halves of the edge a-b (the second is null except for an "undirNet").
    std::pair<EdgeRecord*, EdgeRecord*> Halves(int a, int b);
    void RemoveArcsTo(int from, int target);
    void DeepCopySubNets();
    void AdoptSubNets();

    std::string typeName_{kUndirNetName};
    std::uint16_t typeIndex_ = static_cast<std::uint16_t>(NetType::UndirNet);
    std::vector<PointRecord> points_;
    std::vector<std::vector<EdgeRecord>> lists_;
    NetRecord* parent_ = nullptr;
};

/// Frees the target's arcs and makes it a deep copy of `from`.
void CopyNet(const NetRecord& from, NetRecord& to);

} // namespace tovo::network
