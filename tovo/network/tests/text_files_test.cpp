/*
 * Tests the text helpers and the edge-list writer: number formatting, blank normalising, and the
 * order and layout of an undirected network's edge list.
 */
#include "tovo/network/edge_list.h"
#include "tovo/network/text_format.h"

#include <gtest/gtest.h>

namespace tovo::network {
namespace {

TEST(FormatReal, FourDecimalsWithoutNeedlessZeros) {
    // -0.00001 prints as "-0.0000", is stripped to "-0" and is then written as "0".
    const std::pair<double, const char*> cases[] = {
        {2.5, "2.5"},        {3.0, "3"},       {0.0, "0"},     {-0.00001, "0"},
        {1.23456, "1.2346"}, {-7.25, "-7.25"}, {100.0, "100"}, {0.1, "0.1"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(FormatReal(value), text) << value;
}

TEST(NormaliseBlanks, TrimsAndReducesRuns) {
    EXPECT_EQ(NormaliseBlanks("  a   b \t c  "), "a b c");
    EXPECT_EQ(NormaliseBlanks("   "), "");
}

TEST(EdgeList, UndirectedEdgesAreListedFromBothEndsInOrder) {
    NetRecord net;
    for (int k = 0; k < 3; ++k) net.AddPointAt(0, 0, {});
    net.AddEdgeBetween(1, 3, {});
    net.AddEdgeBetween(1, 2, {});
    net.SetEdgeValue(EdgeValueKind::Weight, 1, 3, 2.5);
    // The point count comes first, then every edge from each end, sorted by source and then
    // target; the edge given no weight lists 1, and lines end with CRLF.
    EXPECT_EQ(WriteEdgeList(net), "3\r\n"
                                  "1,2,1\r\n"
                                  "1,3,2.5\r\n"
                                  "2,1,1\r\n"
                                  "3,1,2.5\r\n"
                                  "\"0\",\"0\",\"0\"\r\n");
}

} // namespace
} // namespace tovo::network
