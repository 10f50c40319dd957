/*
 * Builds a NetRecord from a network file's bytes. One parser walks the 64-byte records in order:
 * the header, then exactly as many point records as the header counts, then arc records up to the
 * end. A begin record right after an arc makes Parse recurse from the same position for that arc's
 * sub-network, and the recursion returns at the matching end record. The first fault stops
 * everything and becomes one warning message. Fields out of range in an otherwise acceptable
 * record fall back to defaults instead of failing the file.
 */
#include "tovo/network/file_messages.h"
#include "tovo/network/net_file.h"
#include "tovo/network/net_file_record.h"
#include "tovo/network/net_geometry.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace tovo::network {
namespace {

using namespace net_file;

// File covers a missing or partial record, bad nesting and a stray end record. The other values
// name the record kind whose checks failed.
enum class Fault { File, Header, PointRecord, EdgeRecord };

/// Reads records in order; nested sub-networks read on from the same place.
class NetFileParser {
public:
    // Holds only a view of the bytes and a reference to the settings, so both must outlive the
    // parser.
    NetFileParser(std::string_view bytes, const LoadSettings& settings)
        : bytes_(bytes), settings_(settings) {}

    /// Fills `net` (already initialised) from the current position.
    std::optional<Fault> Parse(NetRecord& net, int depth) {
        const auto headerRecord = Next();
        if (!headerRecord) return Fault::File;
        int pointCount = 0;
        // ReadHeader supplies the point count, and all points are read before any arc, because
        // DecodeArc checks each arc's endpoints against the points already present.
        if (auto fault = ReadHeader(*headerRecord, net, pointCount)) return fault;
        if (auto fault = ReadPoints(net, pointCount)) return fault;
        return ReadArcs(net, depth);
    }

private:
    /// The next whole record, or nothing at the end (a partial record counts
    /// as the end and marks the file truncated).
    std::optional<RecordView> Next() {
        // position_ only ever advances by a whole record after this check, so it never passes the
        // end and the subtraction cannot wrap.
        const std::size_t remaining = bytes_.size() - position_;
        if (remaining < kRecordSize) {
            // The flag is sticky, and at the end of ReadArcs it turns an otherwise clean end into
            // a File fault.
            truncated_ = truncated_ || remaining != 0;
            return std::nullopt;
        }
        RecordView record(bytes_.substr(position_, kRecordSize));
        position_ += kRecordSize;
        return record;
    }

    // Reads the header's own default options. They are used only in LoadMode::Own.
    PointOptions FileDefaultOptions(const RecordView& record) const {
        PointOptions options;
        options.radius = record.U16(header::kRadius);
        options.numberSize = record.U16(header::kNumberSize);
        options.showBorder = record.Flag(header::kShowBorder);
        options.showNumber = record.Flag(header::kShowNumber);
        options.fillPoint = record.Flag(header::kFillPoint);
        options.doubleBorder = record.Flag(header::kDoubleBorder);
        options.borderByColour = record.Flag(header::kBorderByColour);
        options.borderColour = record.U32(header::kBorderColour);
        return options;
    }

    /// Options from a file: out of range falls back, the rest made consistent.
    static PointOptions Sanitised(const PointOptions& options, const PointOptions& fallback) {
        // A radius above 20 or a number size above 15 discards the whole block; for example,
        // radius 25 returns the fallback. Any other block passes through Consistent.
        if (options.radius > 20 || options.numberSize > 15) return fallback;
        return Consistent(options);
    }

    std::optional<Fault> ReadHeader(const RecordView& record, NetRecord& net,
                                    int& pointCount) const {
        const auto type = record.U8(header::kType);
        const auto count = record.U16(header::kPointCount);
        // The type index is checked before SetType, whose at() lookup would otherwise throw on an
        // unnamed type.
        if (record.U8(0) != kHeader || type >= kNetTypeNames.size() || count > kMaxPoints)
            return Fault::Header;
        net.SetType(static_cast<NetType>(type));
        pointCount = count;
        // The mode chooses where the network's default options come from: built-in values, the
        // caller's current options, or the file's header, sanitised.
        switch (settings_.mode) {
        case LoadMode::BuiltInDefaults:
            net.defaultOptions = kDefaultPointOptions;
            break;
        case LoadMode::Current:
            net.defaultOptions = settings_.currentOptions;
            break;
        case LoadMode::Own:
            net.defaultOptions = Sanitised(FileDefaultOptions(record), kDefaultPointOptions);
            break;
        }
        // View flags given in the settings override the flags stored in the file.
        if (settings_.viewFlags) {
            net.viewFlags = *settings_.viewFlags;
        } else {
            net.viewFlags = {record.Flag(header::kEdgeLabels), record.Flag(header::kEdgeWeight),
                             record.Flag(header::kEdgeFlow),   record.Flag(header::kPointNames),
                             record.Flag(header::kEdgeNames),  record.Flag(header::kTokens)};
        }
        return std::nullopt;
    }

    static PointOptions BlockOptions(const RecordView& record) {
        const std::size_t base = point::kOptions;
        PointOptions options;
        options.radius = record.U16(base + options::kRadius);
        options.numberSize = record.U16(base + options::kNumberSize);
        options.showBorder = record.Flag(base + options::kShowBorder);
        options.doubleBorder = record.Flag(base + options::kDoubleBorder);
        options.borderByColour = record.Flag(base + options::kBorderByColour);
        options.showNumber = record.Flag(base + options::kShowNumber);
        options.fillPoint = record.Flag(base + options::kFillPoint);
        options.borderColour = record.U32(base + options::kBorderColour);
        return options;
    }

    // Fields out of range fall back: an unknown shape to 0, a mark larger than kMaxWeight in
    // magnitude to 1, tokens above 60000 to 1, and a label position of 8 or more to 0. Points
    // without custom options carry a copy of the network defaults that ReadHeader set.
    PointRecord DecodePoint(const RecordView& record, const NetRecord& net) const {
        PointRecord p;
        const auto shape = record.U8(point::kShape);
        p.shape = shape < kShapeCount ? shape : 0;
        const double mark = record.Real(point::kMark);
        p.mark = std::fabs(mark) > kMaxWeight ? 1.0 : mark;
        p.colour = record.U32(point::kColour);
        p.reserved = record.U8(point::kReserved);
        p.name = record.Name(point::kName);
        p.x = record.I16(point::kX);
        p.y = record.I16(point::kY);
        const auto tokens = record.U16(point::kTokens);
        p.tokens = tokens > 60000 ? 1 : tokens;
        const auto label = record.U8(point::kLabelPosition);
        p.labelPosition = label < 8 ? label : 0;
        p.hasCustomOptions = record.Flag(point::kHasCustomOptions);
        p.customOptions = p.hasCustomOptions ? Sanitised(BlockOptions(record), net.defaultOptions)
                                             : net.defaultOptions;
        // Selection is never read from the file; every loaded point starts unselected.
        p.selected = false;
        return p;
    }

    std::optional<Fault> ReadPoints(NetRecord& net, int pointCount) {
        // Filled by number, not by record order; every number exactly once.
        std::vector<std::optional<PointRecord>> byNumber(static_cast<std::size_t>(pointCount));
        for (int i = 0; i < pointCount; ++i) {
            const auto record = Next();
            if (!record) return Fault::File;
            const int number = record->U16(point::kNumber);
            // Since exactly pointCount records are accepted and no number repeats, every slot is
            // filled when the loop ends, which the dereference below relies on. For example,
            // numbers 2, 3, 1 give points in the order 1, 2, 3.
            if (record->U8(0) != kPoint || number < 1 || number > pointCount ||
                byNumber[static_cast<std::size_t>(number - 1)])
                return Fault::PointRecord;
            byNumber[static_cast<std::size_t>(number - 1)] = DecodePoint(*record, net);
        }
        // AppendPoint cannot refuse any of these, because the count was already checked against
        // kMaxPoints and the network starts empty.
        for (auto& p : byNumber) net.AppendPoint(std::move(*p));
        return std::nullopt;
    }

    // An arc must join two distinct existing points, with a weight in 0..kMaxWeight; the negated
    // comparison also rejects NaN. The label position is not read from the file but recomputed
    // from the endpoints' positions and radii.
    static std::optional<EdgeRecord> DecodeArc(const RecordView& record, const NetRecord& net) {
        const int from = record.U16(arc::kFrom);
        const int to = record.U16(arc::kTo);
        const double weight = record.Real(arc::kWeight);
        if (record.U8(0) != kArc || !net.IsPointNumber(from) || !net.IsPointNumber(to) ||
            from == to || !(weight >= 0.0 && weight <= kMaxWeight))
            return std::nullopt;
        EdgeRecord e;
        e.target = to;
        e.weight = weight;
        e.flow = record.Real(arc::kFlow);
        e.colour = record.U32(arc::kColour);
        e.reserved = record.U8(arc::kReserved);
        e.name = record.Name(arc::kName);
        const auto type = record.U8(arc::kEdgeType);
        e.edgeType = type < kEdgeTypeCount ? type : 0;
        const auto width = record.U8(arc::kWidth);
        // A width outside 1..4 becomes 1, and a line style is kept only on width-1 arcs.
        e.width = width >= 1 && width <= 4 ? width : 1;
        const auto style = record.U8(arc::kLineStyle);
        e.lineStyle = e.width == 1 && style < kLineStyleCount ? style : 0;
        const auto anchor = record.U8(arc::kAnchor);
        e.anchor = anchor <= kDefaultAnchor ? anchor : 0;
        const PixelPoint label = VisibleSegmentMiddle(net, from, to);
        e.labelX = label.x;
        e.labelY = label.y;
        return e;
    }

    std::optional<Fault> ReadSubNet(NetRecord& net, int lastFrom, int lastTo, int depth) {
        // A sub-network belongs to the arc just read, once, and nests boundedly.
        EdgeRecord* owner = net.FindEdge(lastFrom, lastTo);
        // lastFrom is 0 until an arc has been read. FindEdge puts the ends of an undirected pair
        // in order, and an arc that already has a sub-network cannot take a second one.
        if (lastFrom == 0 || !owner || owner->subNet || depth >= kMaxNesting) return Fault::File;
        auto subNet = std::make_shared<NetRecord>();
        // Parent, source and sink are set before parsing, so the sub-network already has them
        // while it is read.
        subNet->SetParent(&net);
        subNet->source = net.source;
        subNet->sink = net.sink;
        if (auto fault = Parse(*subNet, depth + 1)) return fault;
        // Reset because appending points and arcs during the parse set it.
        subNet->modified = false;
        for (auto& arc : net.EdgesForUpdate(lastFrom))
            if (arc.target == lastTo) arc.subNet = subNet;
        // Both halves of an undirected edge get the same shared pointer, so they share one
        // sub-network.
        if (net.IsUndirNet()) {
            for (auto& arc : net.EdgesForUpdate(lastTo))
                if (arc.target == lastFrom) arc.subNet = subNet;
        }
        return std::nullopt;
    }

    std::optional<Fault> ReadArcs(NetRecord& net, int depth) {
        int lastFrom = 0, lastTo = 0;
        while (const auto record = Next()) {
            const auto kind = record->U8(0);
            // Only a sub-network ends with a close record; at the top level
            // one would hide whatever follows it.
            if (kind == kEndSubNet) return depth > 0 ? std::nullopt : std::optional(Fault::File);
            // A begin record attaches to whichever arc came just before it, so the writer must
            // emit it immediately after that arc.
            if (kind == kBeginSubNet) {
                if (auto fault = ReadSubNet(net, lastFrom, lastTo, depth)) return fault;
                continue;
            }
            auto arc = DecodeArc(*record, net);
            if (!arc) return Fault::EdgeRecord;
            // Taken from the record because the decoded arc keeps only its target.
            lastFrom = record->U16(arc::kFrom);
            lastTo = arc->target;
            // Appended, so that saving again writes the arcs in the same order;
            // an arc that exists already is kept as it is.
            net.AddArc(lastFrom, std::move(*arc), ArcPosition::Tail);
        }
        // A sub-network still open at the end of the file was cut short.
        return truncated_ || depth > 0 ? std::optional(Fault::File) : std::nullopt;
    }

    std::string_view bytes_;
    const LoadSettings& settings_;
    // Shared by the whole recursion, so a parent resumes right after its sub-network's end record.
    std::size_t position_ = 0;
    bool truncated_ = false;
};

// Every fault without a record-specific message, including File, gets the general invalid-file
// message.
std::string MessageFor(Fault fault, std::string_view fileName) {
    switch (fault) {
    case Fault::Header:
        return InvalidHeaderMessage(fileName);
    case Fault::PointRecord:
        return InvalidPointRecordMessage(fileName);
    case Fault::EdgeRecord:
        return InvalidEdgeRecordMessage(fileName);
    case Fault::File:
        break;
    }
    return InvalidFileMessage(fileName);
}

} // namespace

LoadResult ReadNetFile(std::string_view bytes, std::string_view fileName,
                       const LoadSettings& settings) {
    NetRecord net;
    NetFileParser parser(bytes, settings);
    // Parsing starts at depth 0, where an end record is a fault.
    if (const auto fault = parser.Parse(net, 0))
        return {std::nullopt, MessageFor(*fault, fileName)};
    // Named after the file's stem, cut to kMaxNetNameLength; for example, "maps/roads.net" becomes
    // "roads".
    net.name = std::filesystem::path(fileName).stem().string().substr(0, kMaxNetNameLength);
    // Reset because filling the network set it.
    net.modified = false;
    return {std::move(net), {}};
}

} // namespace tovo::network
