/*
 * Tests reading and writing the KrackPlot text format. The format holds a point count, then one
 * line per point with coordinates and a label (or one marker line in their place), then a matrix
 * of single characters, then an optional arrows line. Read wraps the parser with a fixed file name
 * and default settings; the file name's stem becomes the network name. Written output is checked
 * byte for byte and also fed back through Read, so the reader and the writer are tested as a pair.
 */
#include "tovo/network/file_messages.h"
#include "tovo/network/krackplot.h"

#include <gtest/gtest.h>

namespace tovo::network {
namespace {

constexpr std::string_view kFileName = "c:/nets/club.kp";

LoadResult Read(std::string_view text) {
    return ReadKrackPlot(text, kFileName, LoadSettings{});
}

// With both markers on one line, that line stands in for all the point lines. The expected
// coordinates place the points evenly on a circle centred at (170, 170) with radius 150. The
// circle starts at the right and goes up the screen first, so point 2 lands at y = 20. The lone 1
// in row 1, column 2 gives the only edge, and without an arrows line the network stays undirected.
TEST(KrackPlot, WithoutCoordinatesOrLabelsPointsGoOnACircle) {
    const auto result = Read("4\r\n!nc !nl\r\n0100\r\n0000\r\n0000\r\n0000\r\n");
    ASSERT_TRUE(result.ok()) << result.message;
    const NetRecord& net = *result.network;
    ASSERT_EQ(net.PointCount(), 4);
    const std::pair<int, int> expected[] = {{320, 170}, {170, 20}, {20, 170}, {170, 320}};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(net.Point(k).x, expected[k - 1].first) << k;
        EXPECT_EQ(net.Point(k).y, expected[k - 1].second) << k;
        EXPECT_EQ(net.Point(k).name, "No Name");
        EXPECT_EQ(net.Point(k).mark, 0.0);
    }
    EXPECT_EQ(net.TypeName(), "undirNet");
    EXPECT_EQ(net.EdgeCount(), 1);
    EXPECT_EQ(net.name, "club");
}

TEST(KrackPlot, MatrixCharactersGiveWeightsAndTokens) {
    const auto result = Read("3\n"
                             "  10  20  Ann  Lee\n"
                             "  30  40  Bob\n"
                             "  50  60  Cy\n"
                             "370\n"
                             "00x\n"
                             "000\n"
                             "arrows=y\n");
    ASSERT_TRUE(result.ok()) << result.message;
    const NetRecord& net = *result.network;
    EXPECT_EQ(net.TypeName(), "dirNet");
    // A diagonal digit becomes that point's tokens (the 3 in row 1), and an off-diagonal digit
    // becomes a weight. A letter such as the x in row 2 counts as weight 1. A run of spaces inside
    // a label collapses to a single space.
    EXPECT_EQ(net.Point(1).tokens, 3);
    EXPECT_EQ(*net.EdgeValue(EdgeValueKind::Weight, 1, 2), 7.0);
    EXPECT_EQ(*net.EdgeValue(EdgeValueKind::Weight, 2, 3), 1.0) << "a letter";
    EXPECT_FALSE(net.EdgeExists(2, 1));
    EXPECT_EQ(net.Point(1).name, "Ann Lee");
    EXPECT_EQ(net.Point(1).y, 60) << "mirrored: 20 + 60 - 20";
    EXPECT_EQ(net.Point(3).y, 20);
}

// Faults in the layout (a bad count, the wrong number of lines, an arrows line standing where a
// matrix row belongs) give the invalid-header message. A bad field inside a line of the right
// shape gives the cannot-load message. The counts 0, 256 and -3 are all refused.
TEST(KrackPlot, BadFilesGiveTheWarning) {
    const std::string header = InvalidHeaderMessage(kFileName);
    const std::string load = CannotLoadMessage(kFileName);
    const std::pair<std::string_view, std::string> cases[] = {
        {"", header},
        {"\r\n  \r\n", header},
        {"two\n", header},
        {"0\n", header},
        {"256\n", header},
        {"-3\n", header},
        {"2\n1 1 a\n2 2 b\n00\n", header},               // too few lines
        {"2\n!nc !nl\n00\n", header},                    // one matrix line missing
        {"3\n!nc !nl\n011\n101\narrows=n\n", header},    // the arrows line is no row
        {"2\n1 1 a\n2 2 b\n01\narrows=y\n10\n", header}, // nor is it before the last
        {"2\n1 1 a\n2 2 b\n00\n0\n", load},              // short matrix line
        {"2\n1 one a\n2 2 b\n00\n00\n", load},           // coordinate not a number
        {"2\n1 1e300 a\n2 2 b\n00\n00\n", load},         // coordinate out of range
        {"2\n1\n2 2 b\n00\n00\n", load},                 // coordinate missing
    };
    for (const auto& [text, message] : cases) {
        const auto result = Read(text);
        EXPECT_FALSE(result.ok()) << text;
        EXPECT_EQ(result.message, message) << text;
    }
}

// The word inside a point label is not read as an arrows line; only a line after the matrix sets
// the direction.
TEST(KrackPlot, OnlyLinesAfterTheMatrixMakeItDirected) {
    const auto named = Read("2\n0 0 Harrows Bay\n5 5 B\n01\n10\n");
    ASSERT_TRUE(named.ok()) << named.message;
    EXPECT_EQ(named.network->TypeName(), "undirNet");
    EXPECT_EQ(named.network->Point(1).name, "Harrows Bay");
}

// With just one marker, one line per point is still read. The no-coordinates marker keeps the
// labels, and the no-labels marker keeps the coordinates while naming every point "No Name".
TEST(KrackPlot, OneMarkerKeepsThePointLines) {
    const auto noCoordinates = Read("2\n!nc Ann\nBob\n01\n10\n");
    ASSERT_TRUE(noCoordinates.ok()) << noCoordinates.message;
    EXPECT_EQ(noCoordinates.network->Point(1).name, "Ann");
    EXPECT_EQ(noCoordinates.network->Point(2).name, "Bob");

    const auto noLabels = Read("2\n5 6 !nl\n7 8 Bob\n01\n10\n");
    ASSERT_TRUE(noLabels.ok()) << noLabels.message;
    EXPECT_EQ(noLabels.network->Point(2).name, "No Name");
    EXPECT_EQ(noLabels.network->Point(2).x, 7);
}

// The values are chosen to exercise the writer's limits. The weight 12 and point 2's 12 tokens
// both cap at 9, since each matrix cell is one digit. The weight 0.2 is still written as 1.
NetRecord Sample() {
    NetRecord net;
    net.SetType(NetType::DirNet);
    for (const auto& [x, y, name] :
         {std::tuple{10, 20, "Ann"}, {300, 40, "B\xE9"}, {-5, 400, ""}}) {
        const int k = net.AddPointAt(x, y, {});
        net.Point(k).name = name;
    }
    net.Point(2).tokens = 12;
    net.AddEdgeBetween(1, 2, {});
    net.SetEdgeValue(EdgeValueKind::Weight, 1, 2, 2.5); // halves to even: 2
    net.AddEdgeBetween(2, 3, {});
    net.SetEdgeValue(EdgeValueKind::Weight, 2, 3, 12);
    net.AddEdgeBetween(3, 1, {});
    net.SetEdgeValue(EdgeValueKind::Weight, 3, 1, 0.2);
    return net;
}

// x is padded to six columns and y to seven, followed by two spaces and the label, with CRLF line
// ends. The y values are mirrored over the range 20..400, so 20 becomes 400 and 400 becomes 20.
// The diagonal holds each point's tokens: 1, 9 (capped from 12) and 1.
TEST(KrackPlot, WritesTheExpectedText) {
    const auto written = WriteKrackPlot(Sample());
    ASSERT_TRUE(written.ok());
    EXPECT_EQ(written.bytes, "3\r\n"
                             "    10    400  Ann\r\n"
                             "   300    380  B\xE9\r\n"
                             "    -5     20  \r\n"
                             "120\r\n"
                             "099\r\n"
                             "101\r\n"
                             "arrows=y\r\n");
}

// Coordinates and names survive because mirroring twice restores y. Tokens and weights come back
// in their capped single-digit form. Because a second write matches the first, one trip through
// the format reaches a stable result.
TEST(KrackPlot, RoundTripKeepsWhatTheFormatHolds) {
    const NetRecord original = Sample();
    const auto back = Read(WriteKrackPlot(original).bytes);
    ASSERT_TRUE(back.ok()) << back.message;
    const NetRecord& net = *back.network;
    ASSERT_EQ(net.PointCount(), 3);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(net.Point(k).x, original.Point(k).x);
        EXPECT_EQ(net.Point(k).y, original.Point(k).y);
        EXPECT_EQ(net.Point(k).name, original.Point(k).name);
    }
    EXPECT_EQ(net.Point(2).tokens, 9);
    EXPECT_EQ(*net.EdgeValue(EdgeValueKind::Weight, 1, 2), 2.0);
    EXPECT_EQ(*net.EdgeValue(EdgeValueKind::Weight, 2, 3), 9.0);
    EXPECT_EQ(*net.EdgeValue(EdgeValueKind::Weight, 3, 1), 1.0) << "a light arc is not lost";
    EXPECT_EQ(net.EdgeCount(), 3);
    EXPECT_EQ(WriteKrackPlot(net).bytes, WriteKrackPlot(original).bytes);
}

// Each CR and each LF in a name becomes a space, so the two-byte break yields two spaces. The lone
// matrix cell holds the point's token count, and an undirected network ends with arrows=n. A
// network with no points is refused with a message instead of bytes.
TEST(KrackPlot, UndirectedNamesWithLineBreaksAndEmptyNetworks) {
    NetRecord net;
    net.AddPointAt(0, 0, {});
    net.Point(1).name = "a\r\nb";
    const auto written = WriteKrackPlot(net);
    EXPECT_EQ(written.bytes, "1\r\n     0      0  a  b\r\n1\r\narrows=n\r\n");

    const auto empty = WriteKrackPlot(NetRecord{});
    EXPECT_FALSE(empty.ok());
    EXPECT_EQ(empty.message, "Trivial NetWork.");
}

} // namespace
} // namespace tovo::network
