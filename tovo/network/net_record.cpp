/*
 * Holds a network as points numbered from 1, each with a list of outgoing arcs kept at the same
 * index. An undirected network stores each edge as two arcs, one in each end's list, and edge
 * edits apply to both halves. Arcs may share a sub-network whose parent_ must be the record
 * holding them, so copying deep-copies sub-networks and moving re-points them. Deleting a point
 * moves the last point into its slot, so point numbers change.
 */
#include "tovo/network/net_record.h"

#include "tovo/network/net_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>

namespace tovo::network {

NetRecord::NetRecord() = default;

// parent_ is copied as it is, and DeepCopySubNets then replaces each shared sub-network with a
// copy parented to this record.
NetRecord::NetRecord(const NetRecord& other)
    : name(other.name), modified(other.modified), defaultOptions(other.defaultOptions),
      viewFlags(other.viewFlags), source(other.source), sink(other.sink),
      typeName_(other.typeName_), typeIndex_(other.typeIndex_), points_(other.points_),
      lists_(other.lists_), parent_(other.parent_) {
    DeepCopySubNets();
}

NetRecord& NetRecord::operator=(const NetRecord& other) {
    if (this != &other) {
        // Copies first and then moves, so a copy that throws leaves *this unchanged.
        NetRecord copy(other);
        *this = std::move(copy);
    }
    return *this;
}

NetRecord::NetRecord(NetRecord&& other) noexcept
    : name(std::move(other.name)), modified(other.modified), defaultOptions(other.defaultOptions),
      viewFlags(other.viewFlags), source(other.source), sink(other.sink),
      typeName_(std::move(other.typeName_)), typeIndex_(other.typeIndex_),
      points_(std::move(other.points_)), lists_(std::move(other.lists_)), parent_(other.parent_) {
    // The sub-networks in the moved lists still name other as their parent until they are
    // re-pointed here. other is then reset to an empty undirected network.
    AdoptSubNets();
    other.InitNet();
}

NetRecord& NetRecord::operator=(NetRecord&& other) noexcept {
    if (this != &other) {
        name = std::move(other.name);
        modified = other.modified;
        defaultOptions = other.defaultOptions;
        viewFlags = other.viewFlags;
        source = other.source;
        sink = other.sink;
        typeName_ = std::move(other.typeName_);
        typeIndex_ = other.typeIndex_;
        points_ = std::move(other.points_);
        lists_ = std::move(other.lists_);
        parent_ = other.parent_;
        AdoptSubNets();
        other.InitNet();
    }
    return *this;
}

void NetRecord::DeepCopySubNets() {
    // Twin halves share one sub-network; the copy must share its copy too.
    std::unordered_map<const NetRecord*, std::shared_ptr<NetRecord>> copies;
    for (auto& list : lists_) {
        for (auto& arc : list) {
            if (!arc.subNet) continue;
            // Keyed by the original's address, so the second half of an undirected edge finds the
            // copy made for the first half.
            auto& copy = copies[arc.subNet.get()];
            if (!copy) {
                // This copy constructor recurses into nested sub-networks.
                copy = std::make_shared<NetRecord>(*arc.subNet);
                copy->parent_ = this;
            }
            arc.subNet = copy;
        }
    }
}

void NetRecord::AdoptSubNets() {
    for (auto& list : lists_)
        for (auto& arc : list)
            if (arc.subNet) arc.subNet->parent_ = this;
}

void NetRecord::InitNet() {
    name.clear();
    modified = false;
    defaultOptions = kDefaultPointOptions;
    viewFlags = {};
    source = 0;
    sink = 0;
    typeName_ = kUndirNetName;
    typeIndex_ = static_cast<std::uint16_t>(NetType::UndirNet);
    points_.clear();
    lists_.clear();
    parent_ = nullptr;
}

void CopyNet(const NetRecord& from, NetRecord& to) {
    to = from;
}

// --- type ----------------------------------------------------------------

void NetRecord::SetType(NetType type) {
    typeIndex_ = static_cast<std::uint16_t>(type);
    // at() throws when the index has no name.
    typeName_ = kNetTypeNames.at(typeIndex_);
}

// Toggles only between undirected and directed, leaving the arc lists as they are. Any other type
// is left alone and not marked modified.
void NetRecord::RetypeNet() {
    if (IsUndirNet()) {
        SetType(NetType::DirNet);
    } else if (IsDirNet()) {
        SetType(NetType::UndirNet);
    } else {
        return;
    }
    modified = true;
}

// --- points ----------------------------------------------------------------

const PointOptions& NetRecord::OptionsOf(int k) const {
    const auto& p = Point(k);
    return p.hasCustomOptions ? p.customOptions : defaultOptions;
}

int NetRecord::AddPointAt(std::int32_t x, std::int32_t y, const Palette& palette) {
    PointRecord p;
    p.colour = palette.colour;
    p.shape = palette.pointShape < kShapeCount ? palette.pointShape : 0;
    p.name = palette.pointName.substr(0, kMaxElementNameLength);
    p.x = x;
    p.y = y;
    return AppendPoint(std::move(p));
}

int NetRecord::AppendPoint(PointRecord point) {
    // Returns 0 when the network is full, otherwise the new point's number. Each point gets an
    // empty list, so points_ and lists_ stay the same length.
    if (PointCount() >= kMaxPoints) return 0;
    points_.push_back(std::move(point));
    lists_.emplace_back();
    modified = true;
    return PointCount();
}

bool NetRecord::AppendCopyOf(const NetRecord& other, std::int32_t dx, std::int32_t dy) {
    // Capacity is checked first, so nothing is appended on failure.
    if (PointCount() + other.PointCount() > kMaxPoints) return false;
    NetRecord copy(other); // deep, so sub-networks are not shared with `other`
    const int offset = PointCount();
    const auto shifted = [](std::int32_t value, std::int32_t by) {
        return static_cast<std::int32_t>(
            std::clamp<std::int64_t>(std::int64_t{value} + by, INT32_MIN, INT32_MAX));
    };
    for (auto& p : copy.points_) {
        p.x = shifted(p.x, dx);
        p.y = shifted(p.y, dy);
        points_.push_back(std::move(p));
    }
    for (auto& list : copy.lists_) {
        for (auto& arc : list) {
            // Targets shift by the old count; for example, with 5 points present, the other
            // network's arc 1->2 becomes 6->7.
            arc.target += offset;
            arc.labelX = shifted(arc.labelX, dx);
            arc.labelY = shifted(arc.labelY, dy);
            // The deep copy's sub-networks still name the temporary copy as parent, so they are
            // re-pointed here.
            if (arc.subNet) arc.subNet->parent_ = this;
        }
        lists_.push_back(std::move(list));
    }
    modified = true;
    return true;
}

// from must be a valid point number, since Index is used unchecked.
void NetRecord::RemoveArcsTo(int from, int target) {
    std::erase_if(lists_[Index(from)],
                  [target](const EdgeRecord& arc) { return arc.target == target; });
}

// For example, deleting point 2 of 4 removes all arcs to 2, moves point 4 and its list into slot
// 2, retargets arcs aimed at 4 to 2, and pops the last slot.
bool NetRecord::DeletePointNumber(int k) {
    if (!IsPointNumber(k)) return false;
    const int last = PointCount();
    lists_[Index(k)].clear();
    for (int i = 1; i <= last; ++i) RemoveArcsTo(i, k);
    if (k != last) {
        points_[Index(k)] = std::move(points_[Index(last)]);
        lists_[Index(k)] = std::move(lists_[Index(last)]);
        for (auto& list : lists_)
            for (auto& arc : list)
                if (arc.target == last) arc.target = k;
    }
    points_.pop_back();
    lists_.pop_back();
    modified = true;
    return true;
}

bool NetRecord::SwapPoints(int a, int b) {
    // Requires IsArcPair(a, b). Points, lists and every arc target are exchanged, so the edges
    // stay attached to the same points under their new numbers.
    if (!IsArcPair(a, b)) return false;
    std::swap(points_[Index(a)], points_[Index(b)]);
    std::swap(lists_[Index(a)], lists_[Index(b)]);
    for (auto& list : lists_) {
        for (auto& arc : list) {
            if (arc.target == a) {
                arc.target = b;
            } else if (arc.target == b) {
                arc.target = a;
            }
        }
    }
    modified = true;
    return true;
}

void NetRecord::ClearSelection() {
    for (auto& p : points_) p.selected = false;
}

// --- arcs ------------------------------------------------------------------

std::span<const EdgeRecord> NetRecord::Edges(int k) const {
    if (!IsPointNumber(k)) return {};
    return lists_[Index(k)];
}

std::span<EdgeRecord> NetRecord::EdgesForUpdate(int k) {
    if (!IsPointNumber(k)) return {};
    return lists_[Index(k)];
}

// Looks only in a's list, so it finds the arc in one direction.
EdgeRecord* NetRecord::FindArc(int a, int b) {
    if (!IsArcPair(a, b)) return nullptr;
    auto& list = lists_[Index(a)];
    const auto found = std::find_if(list.begin(), list.end(),
                                    [b](const EdgeRecord& arc) { return arc.target == b; });
    return found == list.end() ? nullptr : &*found;
}

bool NetRecord::EdgeExists(int a, int b) const {
    return const_cast<NetRecord*>(this)->FindArc(a, b) != nullptr;
}

EdgeRecord* NetRecord::FindEdge(int a, int b) {
    // An undirected edge is always looked up from its lower end, so both argument orders find the
    // same half.
    if (IsUndirNet() && a > b) std::swap(a, b);
    return FindArc(a, b);
}

const EdgeRecord* NetRecord::FindEdge(int a, int b) const {
    return const_cast<NetRecord*>(this)->FindEdge(a, b);
}

std::pair<EdgeRecord*, EdgeRecord*> NetRecord::Halves(int a, int b) {
    EdgeRecord* first = FindEdge(a, b);
    EdgeRecord* twin = nullptr;
    // The twin is searched in the opposite direction, from the higher number to the lower.
    if (first && IsUndirNet()) twin = FindArc(std::max(a, b), std::min(a, b));
    return {first, twin};
}

std::optional<double> NetRecord::EdgeValue(EdgeValueKind which, int a, int b) const {
    const EdgeRecord* arc = FindEdge(a, b);
    if (!arc) return std::nullopt;
    return which == EdgeValueKind::Weight ? arc->weight : arc->flow;
}

bool NetRecord::SetEdgeValue(EdgeValueKind which, int a, int b, double value) {
    // A NaN value is refused. Weights are clamped to 0..kMaxWeight, while flows are stored as
    // given.
    if (std::isnan(value)) return false;
    if (which == EdgeValueKind::Weight) value = std::clamp(value, 0.0, kMaxWeight);
    const auto [first, twin] = Halves(a, b);
    if (!first) return false;
    for (EdgeRecord* arc : {first, twin}) {
        if (!arc) continue;
        (which == EdgeValueKind::Weight ? arc->weight : arc->flow) = value;
    }
    modified = true;
    return true;
}

bool NetRecord::SetEdgeAttribute(EdgeAttribute which, int a, int b, std::int64_t value) {
    const auto [first, twin] = Halves(a, b);
    if (!first) return false;
    for (EdgeRecord* arc : {first, twin}) {
        if (!arc) continue;
        switch (which) {
        case EdgeAttribute::Colour:
            arc->colour = static_cast<Colour>(value);
            break;
        case EdgeAttribute::LabelX:
            arc->labelX = static_cast<std::int32_t>(value);
            break;
        case EdgeAttribute::LabelY:
            arc->labelY = static_cast<std::int32_t>(value);
            break;
        case EdgeAttribute::Reserved:
            arc->reserved = static_cast<std::uint32_t>(value);
            break;
        case EdgeAttribute::EdgeType:
            arc->edgeType = static_cast<std::uint32_t>(value);
            break;
        case EdgeAttribute::LineStyle:
            arc->lineStyle = static_cast<std::uint32_t>(value);
            break;
        }
    }
    modified = true;
    return true;
}

bool NetRecord::SetEdgeName(int a, int b, std::string_view edgeName) {
    const auto [first, twin] = Halves(a, b);
    if (!first) return false;
    const std::string clipped(edgeName.substr(0, kMaxElementNameLength));
    first->name = clipped;
    if (twin) twin->name = clipped;
    modified = true;
    return true;
}

bool NetRecord::AddEdgeBetween(int a, int b, const Palette& palette) {
    if (!IsArcPair(a, b)) return false;
    EdgeRecord arc;
    arc.target = b;
    arc.colour = palette.colour;
    arc.name = palette.edgeName.substr(0, kMaxElementNameLength);
    arc.edgeType = palette.edgeType < kEdgeTypeCount ? palette.edgeType : 0;
    // Width is clamped to 1..4, and a line style is kept only on width-1 edges, matching the rules
    // the reader applies.
    arc.width = std::clamp<std::uint8_t>(palette.edgeWidth, 1, 4);
    arc.lineStyle = arc.width == 1 && palette.lineStyle < kLineStyleCount ? palette.lineStyle : 0;
    const PixelPoint label = VisibleSegmentMiddle(*this, a, b);
    arc.labelX = label.x;
    arc.labelY = label.y;
    return AddArc(a, std::move(arc));
}

bool NetRecord::AddArc(int from, EdgeRecord arc, ArcPosition position) {
    const int to = arc.target;
    // Refuses invalid pairs and arcs that already exist, so adding twice has no effect.
    if (!IsArcPair(from, to) || EdgeExists(from, to)) return false;
    const auto insert = [position](std::vector<EdgeRecord>& list, EdgeRecord&& record) {
        list.insert(position == ArcPosition::Head ? list.begin() : list.end(), std::move(record));
    };
    // In an undirected network, the twin half goes into the other end's list unless it is already
    // there.
    if (IsUndirNet() && !EdgeExists(to, from)) {
        EdgeRecord twin = arc;
        twin.target = from;
        insert(lists_[Index(to)], std::move(twin));
    }
    insert(lists_[Index(from)], std::move(arc));
    modified = true;
    return true;
}

bool NetRecord::DeleteEdgeBetween(int a, int b) {
    if (!IsArcPair(a, b)) return false;
    bool removed = false;
    if (IsDirNet()) {
        removed = EdgeExists(a, b);
        RemoveArcsTo(a, b);
    } else if (IsUndirNet()) {
        // Reports removal if either half existed; both directions are then cleared.
        removed = EdgeExists(a, b) || EdgeExists(b, a);
        RemoveArcsTo(a, b);
        RemoveArcsTo(b, a);
    }
    if (removed) modified = true;
    return removed;
}

int NetRecord::EdgeCount() const {
    std::size_t arcs = 0;
    for (const auto& list : lists_) arcs += list.size();
    // An undirected network stores each edge twice, so 6 stored arcs count as 3 edges.
    return static_cast<int>(IsUndirNet() ? arcs / 2 : arcs);
}

std::vector<Degree> NetRecord::DegreeTable() const {
    std::vector<Degree> degrees(points_.size());
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        for (const auto& arc : lists_[i]) {
            // In an undirected network, each arc adds only to its own point's two counts, because
            // the twin in the other list counts the other end.
            if (IsUndirNet()) {
                ++degrees[i].first;
                ++degrees[i].second;
            } else {
                ++degrees[i].first;
                ++degrees[Index(arc.target)].second;
            }
        }
    }
    return degrees;
}

bool NetRecord::IsPetriNet() const {
    // A Petri net must be directed and must have at least one transition-shaped point and one
    // other point.
    if (!IsDirNet()) return false;
    // Shapes 6 and 7 may sit on either side; 0, 1, 4, 5 are places.
    const auto isPlace = [](std::uint16_t shape) {
        return shape == 0 || shape == 1 || shape == 4 || shape == 5;
    };
    const bool hasTransition = std::any_of(
        points_.begin(), points_.end(), [](const auto& p) { return IsTransitionShape(p.shape); });
    const bool hasOther = std::any_of(points_.begin(), points_.end(),
                                      [](const auto& p) { return !IsTransitionShape(p.shape); });
    if (!hasTransition || !hasOther) return false;
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        const auto fromShape = points_[i].shape;
        for (const auto& arc : lists_[i]) {
            const auto toShape = points_[Index(arc.target)].shape;
            // Any arc between two transitions or between two places fails the test.
            if (IsTransitionShape(fromShape) && IsTransitionShape(toShape)) return false;
            if (isPlace(fromShape) && isPlace(toShape)) return false;
        }
    }
    return true;
}

} // namespace tovo::network
