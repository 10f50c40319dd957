/*
 * Checks the exact solver for clique, independent set, point cover and colouring, both through
 * SolveExact's values and colourings and through the reports RunExact builds. Random networks from
 * a seeded generator are compared with a backtracking brute-force chromatic number, and every
 * colouring is checked to be proper. Other tests cover edgeless and one-point nets, the
 * sixteen-colour drawing limit, stopping through a KeepGoing callback, and the block colour
 * bounds.
 */
#include "tovo/algorithms/properties/exact_search.h"

#include "tovo/algorithms/properties/exact_colouring.h"
#include "tovo/testing/networks.h"
#include "tovo/testing/report_lines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

namespace tovo::algorithms::properties {
namespace {

using network::NetType;
using ::testing::ElementsAre;
using namespace tovo::test_support;

// Builds an undirected net on n points, taking each pair a<b as an edge with probability density.
network::NetRecord Random(std::mt19937& random, int n, double density) {
    std::bernoulli_distribution present(density);
    std::vector<EdgeSpec> edges;
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b)
            if (present(random)) edges.push_back({a, b, 1});
    return MakeNet(NetType::UndirNet, n, edges);
}

/// Fewest colours by trying every assignment (small graphs only).
int BruteChromaticNumber(const network::NetRecord& net) {
    // Tries k = 1, 2, ... colours, placing points in number order and checking each one only
    // against earlier points; the first k that places all n points is the answer. Falling out of
    // the loop returns n, which happens only when n is 0, since k = n always succeeds.
    const int n = net.PointCount();
    for (int k = 1; k <= n; ++k) {
        std::vector<int> colour(static_cast<std::size_t>(n) + 1, 0);
        std::function<bool(int)> place = [&](int p) {
            if (p > n) return true;
            for (int c = 1; c <= k; ++c) {
                bool free = true;
                for (int q = 1; q < p && free; ++q)
                    free = !(colour[q] == c && net.EdgeExists(p, q));
                if (!free) continue;
                colour[p] = c;
                if (place(p + 1)) return true;
            }
            return false;
        };
        if (place(1)) return k;
    }
    return n;
}

// A colouring is proper when every point has a colour of at least 1 and no arc joins two points of
// equal colour.
bool IsProperColouring(const network::NetRecord& net, const Colouring& colours) {
    for (int p = 1; p <= net.PointCount(); ++p) {
        if (colours[p] < 1) return false;
        for (const auto& arc : net.Edges(p))
            if (colours[arc.target] == colours[p]) return false;
    }
    return true;
}

TEST(ExactSearch, TriangleReportsEveryMode) {
    const auto net = MakeNet(NetType::UndirNet, 3, {{1, 2, 1}, {2, 3, 1}, {3, 1, 1}});
    const auto clique = RunExact(net, ExactMode::Clique, kFixedClock);
    auto expected = HeaderLines("             Density ", net);
    for (const auto* line :
         {"    Density = 3", "    Greatest Clique is :", "    {1,2,3}", "    Procedure complete. "})
        expected.push_back(line);
    EXPECT_EQ(clique.lines, expected);
    // One highlight per member of the clique {1,2,3}.
    EXPECT_EQ(clique.highlights.size(), 3u);

    EXPECT_THAT(Body(RunExact(net, ExactMode::IndependentSet, kFixedClock).lines),
                ElementsAre("    Point-Independence Number = 1",
                            "    Greatest Independent Set is :", "    {1}",
                            "    Procedure complete. "));
    EXPECT_THAT(Body(RunExact(net, ExactMode::PointCover, kFixedClock).lines),
                ElementsAre("    Point-Covering Number = 2", "    Smallest Point`s cover is :",
                            "    {2,3}", "    Procedure complete. "));
    const auto colouring = RunExact(net, ExactMode::Colouring, kFixedClock);
    EXPECT_THAT(Body(colouring.lines),
                ElementsAre("    Chromatic Number = 3",
                            "    Minimal Point`s Coloration is :", "      Point      1    2    3",
                            "      Color      1    2    3", "    Procedure complete. "));
    // Each point is highlighted with the palette value of its colour number, 1, 2 and 3 in turn.
    EXPECT_THAT(colouring.highlights,
                ElementsAre(PointHighlight(1, 0x0000FF), PointHighlight(2, 0xFF0000),
                            PointHighlight(3, 0xC0C0C0)));
}

TEST(ExactSearch, NetworkWithoutEdgesAndTrivialNetwork) {
    const auto empty = MakeNet(NetType::UndirNet, 4, {});
    // With no edges, the largest clique is one point, all four points are independent, no point is
    // needed to cover edges, and one colour suffices.
    EXPECT_EQ(SolveExact(empty, ExactMode::Clique).value, 1);
    EXPECT_EQ(SolveExact(empty, ExactMode::IndependentSet).value, 4);
    EXPECT_EQ(SolveExact(empty, ExactMode::PointCover).value, 0);
    EXPECT_THAT(SolveExact(empty, ExactMode::Colouring).colours, ElementsAre(0, 1, 1, 1, 1));
    EXPECT_EQ(RunExact(MakeNet(NetType::UndirNet, 1, {}), ExactMode::Clique, kFixedClock).warning,
              "Trivial Graph. Procedure terminated!");
}

// The chromatic number is still printed as 16, but above 15 colours the colouring is not drawn.
TEST(ExactSearch, SixteenMutuallyJoinedPointsCannotBeDrawn) {
    const auto result = RunExact(CompleteUndirected(16), ExactMode::Colouring, kFixedClock);
    EXPECT_EQ(Body(result.lines).front(), "    Chromatic Number = 16");
    EXPECT_EQ(result.notice, "Too mach colors (Chromatic Number>15)!\r\nCannot show colorations!");
    EXPECT_TRUE(result.highlights.empty());
}

TEST(ExactSearch, ColouringsJoinBlocksAtTheirCutPoints) {
    // K4 on 1..4, a 5-cycle through 4, and a pendant edge: chromatic number 4.
    const auto net = MakeNet(NetType::UndirNet, 9,
                             {{1, 2, 1},
                              {1, 3, 1},
                              {1, 4, 1},
                              {2, 3, 1},
                              {2, 4, 1},
                              {3, 4, 1},
                              {4, 5, 1},
                              {5, 6, 1},
                              {6, 7, 1},
                              {7, 8, 1},
                              {8, 4, 1},
                              {8, 9, 1}});
    // The blocks are K4, the 5-cycle 4-5-6-7-8 and the edge 8-9. The colouring of the whole net
    // must stay proper across cut points 4 and 8, and the K4 sets the count at 4.
    const auto answer = SolveExact(net, ExactMode::Colouring);
    EXPECT_EQ(answer.value, 4);
    EXPECT_TRUE(IsProperColouring(net, answer.colours));
}

TEST(ExactSearch, RandomGraphsMatchABruteForceChromaticNumber) {
    std::mt19937 random(5);
    for (int round = 0; round < 30; ++round) {
        // Sizes cycle through 4 to 9 points and densities through 0.2 to 0.7.
        const auto net = Random(random, 4 + round % 6, 0.2 + 0.1 * (round % 6));
        const auto answer = SolveExact(net, ExactMode::Colouring);
        EXPECT_TRUE(IsProperColouring(net, answer.colours)) << "round " << round;
        EXPECT_EQ(answer.value, BruteChromaticNumber(net)) << "round " << round;
    }
}

TEST(ExactSearch, StopReportsWhatWasFound) {
    std::mt19937 random(9);
    // A dense 120-point net is still being searched when the callback first answers false.
    const auto net = Random(random, 120, 0.5);
    const KeepGoing stop = [](long long) { return false; };
    const auto clique = RunExact(net, ExactMode::Clique, kFixedClock, stop);
    ASSERT_TRUE(clique.stopped);
    const auto body = Body(clique.lines);
    // The clique report keeps the clique found so far: a heading, the set itself (not pinned
    // here), and the closing line.
    ASSERT_EQ(body.size(), 3u);
    EXPECT_EQ(body[0], "    Found Clique is :");
    EXPECT_EQ(body[2], "    Procedure terminated! ");
    // A cover or colouring cut short has nothing valid to show, so each says so, and the cover
    // draws nothing.
    const auto cover = RunExact(net, ExactMode::PointCover, kFixedClock, stop);
    EXPECT_THAT(Body(cover.lines),
                ElementsAre("    Cannot Show Point`s cover!", "    Procedure terminated! "));
    EXPECT_TRUE(cover.highlights.empty());
    const auto colouring = RunExact(net, ExactMode::Colouring, kFixedClock, stop);
    EXPECT_THAT(Body(colouring.lines),
                ElementsAre("    Cannot Show Point`s Coloration!", "    Procedure terminated! "));
}

TEST(ColourBounds, StayValidForSparseBlocksAndNeverUseANegativeRoot) {
    // The expected values meet at the complete graph on 6 points, where both bounds give 6; with
    // no edges the upper bound falls to 1.
    EXPECT_EQ(BlockColourBound(2, 1, 1), 2);    // one edge: sqrt(1)
    EXPECT_EQ(BlockColourBound(5, 5, 2), 3);    // odd cycle
    EXPECT_EQ(BlockColourBound(6, 15, 5), 6);   // complete graph
    EXPECT_EQ(BlockColourBound(5, 0, 0), 1);    // negative argument taken as zero
    EXPECT_EQ(BlockColourBound(40, 39, 39), 2); // a tree-like argument, below the degree bound
    EXPECT_EQ(BlockColourLowerBound(6, 15), 6);
    EXPECT_EQ(BlockColourLowerBound(5, 5), 2);
    EXPECT_EQ(BlockColourLowerBound(1, 0), 1);
}

} // namespace
} // namespace tovo::algorithms::properties
