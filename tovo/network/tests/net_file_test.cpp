/*
 * Tests the binary network file, a run of 64-byte records built with the fixture's RecordWriter: a
 * header, points, arcs, and begin/end markers that nest a sub-network under the arc just read.
 * Read parses bytes under a fixed file name with the given load settings. Successful loads are
 * inspected through NetRecord, and WriteNetFile output is either read back or compared byte for
 * byte. Each malformed file must yield exactly its expected warning and no network. Fields that
 * are merely out of range are mended rather than failing the load.
 */
#include "platform/files/read_file.h"
#include "tovo/network/file_messages.h"
#include "tovo/network/net_file.h"
#include "tovo/network/tests/net_file_fixture.h"

#include <cmath>
#include <gtest/gtest.h>

namespace tovo::network {
namespace {

using namespace testing;

constexpr std::string_view kFileName = "/data/sample.net";

// Default settings load the file's own point options, which the load-mode test below relies on.
LoadResult Read(const std::string& bytes, LoadSettings settings = {}) {
    return ReadNetFile(bytes, kFileName, settings);
}

// The network name is the file name's stem without its extension, and a fresh load is not marked
// modified. In the undirected network an edge can be found from either end, so the 1-2 weight of
// 2.5 reads back through (2, 1). The 2-3 weight is compared with a tolerance because the six-byte
// real holds 0.1 only approximately.
TEST(NetFile, SampleReadsIntoTheModel) {
    const auto result = Read(SampleFile());
    ASSERT_TRUE(result.ok()) << result.message;
    const NetRecord& net = *result.network;

    EXPECT_EQ(net.name, "sample");
    EXPECT_EQ(net.TypeName(), "undirNet");
    EXPECT_FALSE(net.modified);
    EXPECT_TRUE(net.viewFlags.edgeWeight);
    ASSERT_EQ(net.PointCount(), 3);
    EXPECT_EQ(net.Point(2).name, "B\xE9");
    EXPECT_EQ(net.Point(2).shape, 4);
    EXPECT_EQ(net.Point(2).tokens, 3);
    EXPECT_EQ(net.Point(2).labelPosition, 6u);
    EXPECT_EQ(net.Point(2).reserved, 0x5A);
    EXPECT_EQ(net.Point(3).mark, 2.5);
    EXPECT_TRUE(net.Point(3).hasCustomOptions);
    EXPECT_EQ(net.OptionsOf(3).radius, 15);
    EXPECT_TRUE(net.OptionsOf(3).fillPoint);
    // Point 1 has no options of its own, yet its stored option bytes are the fixture's copy of the
    // header defaults, so they load equal to defaultOptions.
    EXPECT_EQ(net.Point(1).customOptions, net.defaultOptions) << "defaults copied in";

    EXPECT_EQ(net.EdgeCount(), 3);
    EXPECT_EQ(*net.EdgeValue(EdgeValueKind::Weight, 2, 1), 2.5);
    EXPECT_EQ(net.FindEdge(1, 2)->width, 2);
    EXPECT_EQ(net.FindEdge(2, 1)->name, "a");
    EXPECT_EQ(net.FindEdge(1, 3)->lineStyle, 2u);
    EXPECT_NEAR(*net.EdgeValue(EdgeValueKind::Weight, 2, 3), 0.1, 1e-12);
    EXPECT_EQ(net.FindEdge(2, 3)->edgeType, 3u);

    // Both halves share the sub-network, which knows its parent.
    const auto& owner = *net.FindEdge(1, 3);
    // The begin record after arc 1-3 hangs the sub-network on that arc. The halves filed under
    // points 1 and 3 hold the same shared pointer, whose parent is the outer network. Sub-networks
    // take no name from the file.
    ASSERT_TRUE(owner.subNet);
    EXPECT_EQ(net.Edges(3).front().subNet, owner.subNet);
    EXPECT_EQ(owner.subNet->Parent(), &net);
    EXPECT_EQ(owner.subNet->TypeName(), "dirNet");
    EXPECT_EQ(owner.subNet->name, "");
    EXPECT_EQ(*owner.subNet->EdgeValue(EdgeValueKind::Weight, 1, 2), 7.0);
}

// Every byte must survive the round trip, including reserved fields the model does not interpret
// (0x5A on point 2, 0x11 on arc 1-3). The writer therefore has to reproduce record order, option
// copies and sub-network nesting exactly.
TEST(NetFile, RoundTripIsByteIdentical) {
    const std::string file = SampleFile();
    const auto result = Read(file);
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_EQ(WriteNetFile(*result.network), file);
}

// The committed data file must equal SampleFile byte for byte, so any change to the fixture means
// writing that file again. The sample is 13 records, 832 bytes, well under the read cap of 4096.
TEST(NetFile, CommittedSampleIsTheHandMadeOne) {
    // tests/data/sample.net seeds the fuzzer and the command-line test.
    const auto committed = platform::ReadWholeFile("tests/data/sample.net", 4096);
    ASSERT_TRUE(committed.bytes.has_value()) << committed.detail;
    EXPECT_EQ(*committed.bytes, SampleFile());
}

// Because arcs are added at the head of a list, point 1's list reads 4, 3, 2; the file keeps that
// order per point and the reader rebuilds it. In a directed network 1->2 and 2->1 are separate
// arcs, which makes four.
TEST(NetFile, RoundTripKeepsMemoryListsOfADirectedNetwork) {
    NetRecord net;
    net.SetType(NetType::DirNet);
    const Palette palette;
    for (int k = 0; k < 4; ++k) net.AddPointAt(10 * k, 5, palette);
    net.AddEdgeBetween(1, 2, palette);
    net.AddEdgeBetween(1, 3, palette);
    net.AddEdgeBetween(2, 1, palette);
    net.AddEdgeBetween(1, 4, palette);

    const auto back = Read(WriteNetFile(net));
    ASSERT_TRUE(back.ok());
    ASSERT_EQ(back.network->Edges(1).size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(back.network->Edges(1)[i].target, net.Edges(1)[i].target);
    EXPECT_EQ(back.network->EdgeCount(), 4) << "i to j and j to i are two arcs";
}

// Both arc records join points 1 and 2. In an undirected network the second is a duplicate and is
// skipped, so weight 7 from the first stays. Writing emits each undirected edge once: 4 records of
// 64 bytes make 256 bytes.
TEST(NetFile, UndirectedEdgeIsWrittenOnceAndDuplicatesAreSkipped) {
    std::string file = Header(2, 2).Bytes() + Point(1, "A", 0, 0).Bytes() +
                       Point(2, "B", 9, 9).Bytes() + Arc(2, 1, kReal7).Bytes() +
                       Arc(1, 2, kReal1).Bytes();
    const auto result = Read(file);
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_EQ(result.network->EdgeCount(), 1);
    EXPECT_EQ(result.network->Edges(1).size(), 1u);
    EXPECT_EQ(*result.network->EdgeValue(EdgeValueKind::Weight, 1, 2), 7.0) << "first one wins";
    EXPECT_EQ(WriteNetFile(*result.network).size(), 4 * 64u) << "header, two points, one arc";
}

// The record's number field decides where a point goes, not its position; here point 2's record
// comes first.
TEST(NetFile, PointsAreFiledByNumberNotByRecordOrder) {
    const std::string file =
        Header(3, 2).Bytes() + Point(2, "second", 0, 0).Bytes() + Point(1, "first", 0, 0).Bytes();
    const auto result = Read(file);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.network->Point(1).name, "first");
    EXPECT_EQ(result.network->Point(2).name, "second");
}

// One malformed input: a label for failure output, the bytes, and the exact warning it must
// produce.
struct HostileFile {
    const char* what;
    std::string bytes;
    std::string message;
};

// A header plus points 1 and 2; type 3 gives a directed network, as the sample's sub-network
// shows.
std::string TwoPoints(std::uint8_t type = 3) {
    return Header(type, 2).Bytes() + Point(1, "A", 0, 0).Bytes() + Point(2, "B", 9, 9).Bytes();
}

// Each level adds an arc 1-2 followed by a begin record, so the next level becomes that arc's
// sub-network. The given number of levels are opened and none is closed.
std::string Nested(int depth) {
    std::string file = TwoPoints() + Arc(1, 2).Bytes();
    for (int level = 0; level < depth; ++level)
        file += BeginSubNet() + TwoPoints() + Arc(1, 2).Bytes();
    return file;
}

/// Nested(depth) with every sub-network closed.
std::string NestedAndClosed(int depth) {
    std::string file = Nested(depth);
    for (int level = 0; level < depth; ++level) file += EndSubNet();
    return file;
}

std::vector<HostileFile> HostileFiles() {
    const std::string name(kFileName);
    const std::string header = InvalidHeaderMessage(name);
    const std::string point = InvalidPointRecordMessage(name);
    const std::string edge = InvalidEdgeRecordMessage(name);
    const std::string file = InvalidFileMessage(name);
    const std::string pointsOnly = TwoPoints();
    return {
        {"empty file", "", file},
        {"partial header", Header(3, 0).Bytes().substr(0, 30), file},
        {"header kind", RecordWriter(1).Bytes(), header},
        {"type index 6", Header(6, 0).Bytes(), header},
        {"256 points", Header(3, 256).Bytes(), header},
        {"point number N+1", Header(3, 1).Bytes() + Point(2, "A", 0, 0).Bytes(), point},
        {"point number 0", Header(3, 1).Bytes() + Point(0, "A", 0, 0).Bytes(), point},
        {"duplicate point",
         Header(3, 2).Bytes() + Point(1, "A", 0, 0).Bytes() + Point(1, "B", 0, 0).Bytes(), point},
        {"arc where a point belongs",
         Header(3, 2).Bytes() + Point(1, "A", 0, 0).Bytes() + Arc(1, 2).Bytes(), point},
        {"missing points", Header(3, 2).Bytes() + Point(1, "A", 0, 0).Bytes(), file},
        {"partial last record", pointsOnly + Arc(1, 2).Bytes().substr(0, 10), file},
        {"weight -1", pointsOnly + Arc(1, 2, kRealMinus1).Bytes(), edge},
        {"weight above 1e38", pointsOnly + Arc(1, 2, kReal1_28e38).Bytes(), edge},
        {"loop arc", pointsOnly + Arc(2, 2).Bytes(), edge},
        {"arc to N+1", pointsOnly + Arc(1, 3).Bytes(), edge},
        {"arc from 0", pointsOnly + Arc(0, 1).Bytes(), edge},
        {"unknown kind", pointsOnly + RecordWriter(9).Bytes(), edge},
        {"sub-network after no arc", pointsOnly + BeginSubNet() + TwoPoints(), file},
        {"repeated sub-network",
         pointsOnly + Arc(1, 2).Bytes() + BeginSubNet() + TwoPoints() + EndSubNet() +
             BeginSubNet() + TwoPoints() + EndSubNet(),
         file},
        {"sub-network on a skipped duplicate that owns one",
         pointsOnly + Arc(1, 2).Bytes() + BeginSubNet() + TwoPoints() + EndSubNet() +
             Arc(1, 2).Bytes() + BeginSubNet() + TwoPoints() + EndSubNet(),
         file},
        {"begin record at the end", pointsOnly + Arc(1, 2).Bytes() + BeginSubNet(), file},
        {"nesting too deep", NestedAndClosed(33), file},
        {"close record at the top level hiding garbage",
         pointsOnly + Arc(1, 2).Bytes() + EndSubNet() + RecordWriter(9).Bytes(), file},
        {"close record at the top level", pointsOnly + EndSubNet(), file},
        {"one close record too many", NestedAndClosed(2) + EndSubNet(), file},
        {"sub-network still open at the end", Nested(1), file},
        {"inner sub-network closed, outer still open", Nested(2) + EndSubNet(), file},
        {"bad header inside a sub-network",
         pointsOnly + Arc(1, 2).Bytes() + BeginSubNet() + Header(7, 0).Bytes(), header},
        {"bad arc two levels down",
         Nested(2) + Arc(1, 2, kRealMinus1).Bytes() + EndSubNet() + EndSubNet(), edge},
    };
}

// Each case is reported by its label so a failing entry can be found.
TEST(NetFile, HostileFilesGiveOneWarningAndNoNetwork) {
    for (const auto& hostile : HostileFiles()) {
        const auto result = Read(hostile.bytes);
        EXPECT_FALSE(result.ok()) << hostile.what;
        EXPECT_EQ(result.message, hostile.message) << hostile.what;
    }
}

// Walks down the chain of 1-2 arcs and checks at every level that the sub-network's parent is the
// network holding that arc. 32 levels are read, while 33 fail in the malformed list.
TEST(NetFile, NestingUpToTheLimitIsRead) {
    const auto result = Read(NestedAndClosed(32));
    ASSERT_TRUE(result.ok()) << result.message;
    const NetRecord* level = &*result.network;
    int depth = 0;
    while (const auto& sub = level->FindEdge(1, 2)->subNet) {
        EXPECT_EQ(sub->Parent(), level);
        level = sub.get();
        ++depth;
    }
    EXPECT_EQ(depth, 32);
}

// The end record returns reading to the top level, so the following 2-1 arc is added there as a
// separate directed arc and not inside the sub-network.
TEST(NetFile, ArcsAfterAClosedSubNetworkBelongToItsParent) {
    const auto result = Read(TwoPoints() + Arc(1, 2).Bytes() + BeginSubNet() + TwoPoints() +
                             EndSubNet() + Arc(2, 1).Bytes());
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_NE(result.network->FindEdge(1, 2)->subNet, nullptr);
    EXPECT_NE(result.network->FindEdge(2, 1), nullptr);
}

// A name length beyond the field is cut to 20 characters. Shape 9, label position 8, 60001 tokens
// and a mark above 1e38 fall back to 0, 0, 1 and 1.0. Point 2's own radius of 25 is out of range,
// so its options come back equal to the defaults. On the arc, type 7 and anchor 9 become 0, and
// width 5 becomes 1; style 3 survives only because of that mended width. The 2-1 arc has width 2,
// so its style is reset to 0.
TEST(NetFile, OutOfRangeFieldsAreMended) {
    std::string file = Header(3, 2).Bytes();
    file += Point(1, std::string(40, 'n'), 0, 0)
                .Name(15, std::string(40, 'n'), 200) // length beyond the field
                .Byte(1, 9)                          // shape
                .Byte(42, 8)                         // label position
                .Word(40, 60001)                     // tokens
                .Real(4, kReal1_28e38)               // mark
                .Bytes();
    file += Point(2, "B", 9, 9)
                .Byte(43, 1)
                .Word(44, 25) // own radius out of range
                .Bytes();
    file += Arc(1, 2)
                .Byte(1, 7)  // edge type
                .Byte(44, 5) // width
                .Byte(45, 3) // style, kept as the mended width is 1
                .Byte(46, 9) // anchor
                .Name(23, "e", 99)
                .Bytes();
    file += Arc(2, 1).Byte(44, 2).Byte(45, 3).Bytes();

    const auto result = Read(file);
    ASSERT_TRUE(result.ok()) << result.message;
    const NetRecord& net = *result.network;
    const PointRecord& first = net.Point(1);
    EXPECT_EQ(first.name, std::string(20, 'n'));
    EXPECT_EQ(first.shape, 0);
    EXPECT_EQ(first.labelPosition, 0u);
    EXPECT_EQ(first.tokens, 1);
    EXPECT_EQ(first.mark, 1.0);
    EXPECT_EQ(net.OptionsOf(2), net.defaultOptions);
    const EdgeRecord& arc = *net.FindEdge(1, 2);
    EXPECT_EQ(arc.edgeType, 0u);
    EXPECT_EQ(arc.width, 1);
    EXPECT_EQ(arc.lineStyle, 3u);
    EXPECT_EQ(arc.anchor, 0);
    EXPECT_EQ(arc.name.size(), 20u);
    EXPECT_EQ(net.FindEdge(2, 1)->lineStyle, 0u) << "styles only for width 1";
}

// In the file's own mode the header options are used but checked together. Fill stays off because
// the border is off, and the double border also needs a border. BuiltInDefaults ignores the file,
// and Current takes the options passed in. A header radius of 25 is out of range, so the whole
// default set falls back to the built-in one.
TEST(NetFile, LoadModeChoosesTheDefaultOptions) {
    // File options: radius 12, size 9, no border but double border and fill.
    const std::string file =
        Header(3, 0).Word(4, 12).Word(6, 9).Byte(8, 0).Byte(9, 0).Byte(10, 1).Byte(11, 1).Bytes();
    PointOptions current;
    current.radius = 4;

    LoadSettings own;
    auto options = Read(file, own).network->defaultOptions;
    EXPECT_EQ(options.radius, 12);
    EXPECT_FALSE(options.fillPoint) << "filled only with a border and without number";
    EXPECT_FALSE(options.doubleBorder) << "border details need a border";

    LoadSettings builtIn{LoadMode::BuiltInDefaults, current, {}, kBlack};
    EXPECT_EQ(Read(file, builtIn).network->defaultOptions, kDefaultPointOptions);
    LoadSettings useCurrent{LoadMode::Current, current, {}, kBlack};
    EXPECT_EQ(Read(file, useCurrent).network->defaultOptions, current);

    const std::string tooLarge = Header(3, 0).Word(4, 25).Bytes();
    EXPECT_EQ(Read(tooLarge, own).network->defaultOptions, kDefaultPointOptions);
}

// Header bytes 17 and 22 set the edge-label and tokens flags. When the settings carry view flags,
// those replace the file's flags as a whole, so tokens turns off and edgeName comes on.
TEST(NetFile, RunTimeViewFlagsReplaceTheFileFlags) {
    const std::string file = Header(3, 0).Byte(17, 1).Byte(22, 1).Bytes();
    EXPECT_TRUE(Read(file).network->viewFlags.tokens) << "kept without run-time flags";
    LoadSettings settings;
    settings.viewFlags = ViewFlags{};
    settings.viewFlags->edgeName = true;
    const auto flags = Read(file, settings).network->viewFlags;
    EXPECT_FALSE(flags.tokens);
    EXPECT_TRUE(flags.edgeName);
}

// The writer clamps what the file cannot hold. Coordinates come back as 16-bit values, so 40000
// and -40000 become 32767 and -32768. The weight 5e38 comes back near the 1e38 cap, and NaN is
// written as 0.
TEST(NetFile, WritingClampsWhatTheFileCannotHold) {
    NetRecord net;
    net.SetType(NetType::DirNet);
    const Palette palette;
    net.AddPointAt(40000, -40000, palette);
    net.AddPointAt(1, 2, palette);
    net.AddEdgeBetween(1, 2, palette);
    net.EdgesForUpdate(1)[0].weight = 5e38;
    net.AddEdgeBetween(2, 1, palette);
    net.EdgesForUpdate(2)[0].weight = std::nan("");

    const auto back = Read(WriteNetFile(net));
    ASSERT_TRUE(back.ok()) << back.message;
    EXPECT_EQ(back.network->Point(1).x, 32767);
    EXPECT_EQ(back.network->Point(1).y, -32768);
    EXPECT_NEAR(*back.network->EdgeValue(EdgeValueKind::Weight, 1, 2), 1e38, 1e27);
    EXPECT_EQ(*back.network->EdgeValue(EdgeValueKind::Weight, 2, 1), 0.0);
}

} // namespace
} // namespace tovo::network
