/*
 * Writes a network as the records the reader expects: the header, one point record for each number
 * in order, then each arc, followed by its sub-network enclosed in begin and end records,
 * recursively. Coordinates and weights are clamped so that the reader's range checks accept them.
 */
#include "tovo/network/net_file.h"
#include "tovo/network/net_file_record.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tovo::network {
namespace {

using namespace net_file;

// For example, 40000 becomes 32767 and -40000 becomes -32768. The casts keep the two's-complement
// bits, which the reader's I16 turns back into the signed value.
std::uint16_t ClampToInt16(std::int32_t value) {
    constexpr std::int32_t low = std::numeric_limits<std::int16_t>::min();
    constexpr std::int32_t high = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::uint16_t>(static_cast<std::int16_t>(std::clamp(value, low, high)));
}

// NaN and negatives become 0, and anything above kMaxWeight becomes kMaxWeight; the reader would
// otherwise reject the whole arc.
double StorableWeight(double weight) {
    return std::isnan(weight) ? 0.0 : std::clamp(weight, 0.0, kMaxWeight);
}

void AppendHeader(const NetRecord& net, std::string& out) {
    RecordBuilder record(kHeader);
    const PointOptions& options = net.defaultOptions;
    record.U8(header::kType, static_cast<std::uint8_t>(net.TypeIndex()));
    record.U16(header::kPointCount, static_cast<std::uint16_t>(net.PointCount()));
    record.U16(header::kRadius, options.radius);
    record.U16(header::kNumberSize, options.numberSize);
    record.Flag(header::kShowBorder, options.showBorder);
    record.Flag(header::kShowNumber, options.showNumber);
    record.Flag(header::kFillPoint, options.fillPoint);
    record.Flag(header::kDoubleBorder, options.doubleBorder);
    record.Flag(header::kBorderByColour, options.borderByColour);
    record.U32(header::kBorderColour, options.borderColour);
    const ViewFlags& flags = net.viewFlags;
    record.Flag(header::kEdgeLabels, flags.edgeLabels);
    record.Flag(header::kEdgeWeight, flags.edgeWeight);
    record.Flag(header::kEdgeFlow, flags.edgeFlow);
    record.Flag(header::kPointNames, flags.pointName);
    record.Flag(header::kEdgeNames, flags.edgeName);
    record.Flag(header::kTokens, flags.tokens);
    record.AppendTo(out);
}

void AppendPoint(const NetRecord& net, int k, std::string& out) {
    const PointRecord& p = net.Point(k);
    RecordBuilder record(kPoint);
    record.U8(point::kShape, static_cast<std::uint8_t>(p.shape));
    // The reader places each point by this number, not by the record's position in the file.
    record.U16(point::kNumber, static_cast<std::uint16_t>(k));
    // Marks beyond 1e38 read back as 1.
    record.RealTowardZero(point::kMark, p.mark);
    record.U32(point::kColour, p.colour);
    record.U8(point::kReserved, static_cast<std::uint8_t>(p.reserved));
    record.Name(point::kName, p.name);
    record.U16(point::kX, ClampToInt16(p.x));
    record.U16(point::kY, ClampToInt16(p.y));
    record.U16(point::kTokens, p.tokens);
    record.U8(point::kLabelPosition, static_cast<std::uint8_t>(p.labelPosition));
    record.Flag(point::kHasCustomOptions, p.hasCustomOptions);
    // A point without custom options still gets a full block, filled from the network defaults;
    // the reader then ignores it because the flag is clear.
    const PointOptions& options = p.hasCustomOptions ? p.customOptions : net.defaultOptions;
    const std::size_t base = point::kOptions;
    record.U16(base + options::kRadius, options.radius);
    record.U16(base + options::kNumberSize, options.numberSize);
    record.Flag(base + options::kShowBorder, options.showBorder);
    record.Flag(base + options::kDoubleBorder, options.doubleBorder);
    record.Flag(base + options::kBorderByColour, options.borderByColour);
    record.Flag(base + options::kShowNumber, options.showNumber);
    record.Flag(base + options::kFillPoint, options.fillPoint);
    record.U32(base + options::kBorderColour, options.borderColour);
    record.AppendTo(out);
}

void AppendArc(int from, const EdgeRecord& e, std::string& out) {
    RecordBuilder record(kArc);
    record.U8(arc::kEdgeType, static_cast<std::uint8_t>(e.edgeType));
    // from is the list the arc sits in, since the arc itself stores only its target.
    record.U16(arc::kFrom, static_cast<std::uint16_t>(from));
    record.U16(arc::kTo, static_cast<std::uint16_t>(e.target));
    // Weights beyond 1e38 would make the file unreadable.
    record.RealTowardZero(arc::kWeight, StorableWeight(e.weight));
    record.Real(arc::kFlow, e.flow);
    record.U32(arc::kColour, e.colour);
    record.U8(arc::kReserved, static_cast<std::uint8_t>(e.reserved));
    record.Name(arc::kName, e.name);
    record.U8(arc::kWidth, e.width);
    record.U8(arc::kLineStyle, static_cast<std::uint8_t>(e.lineStyle));
    record.U8(arc::kAnchor, e.anchor);
    record.AppendTo(out);
}

void AppendNetwork(const NetRecord& net, std::string& out) {
    AppendHeader(net, out);
    // All points come before any arc, because the reader checks each arc's endpoints against the
    // points it has already read.
    for (int k = 1; k <= net.PointCount(); ++k) AppendPoint(net, k, out);
    for (int i = 1; i <= net.PointCount(); ++i) {
        for (const EdgeRecord& e : net.Edges(i)) {
            // An undirected edge is written once, from its lower end.
            if (net.IsUndirNet() && e.target < i) continue;
            AppendArc(i, e, out);
            // The begin record follows its arc directly, because the reader attaches a sub-network
            // to the arc just read.
            if (e.subNet) {
                RecordBuilder(kBeginSubNet).AppendTo(out);
                AppendNetwork(*e.subNet, out);
                RecordBuilder(kEndSubNet).AppendTo(out);
            }
        }
    }
}

} // namespace

std::string WriteNetFile(const NetRecord& net) {
    std::string out;
    AppendNetwork(net, out);
    return out;
}

} // namespace tovo::network
