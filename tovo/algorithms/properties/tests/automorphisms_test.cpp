#include "tovo/algorithms/properties/automorphisms.h"

#include "tovo/testing/networks.h"
#include "tovo/testing/report_lines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace tovo::algorithms::properties {
namespace {

using network::NetType;
using ::testing::ElementsAre;
using namespace tovo::test_support;

network::NetRecord Cycle(int n, NetType type = NetType::UndirNet) {
    std::vector<EdgeSpec> edges;
    for (int p = 1; p <= n; ++p) edges.push_back({p, p % n + 1, 1});
    return MakeNet(type, n, edges);
}

std::vector<std::vector<int>> Images(const AutomorphismSearch& search) {
    std::vector<std::vector<int>> images;
    for (const auto& image : search.automorphisms)
        images.emplace_back(image.begin() + 1, image.end());
    return images;
}

/// Permutations of 0..m-1 by adjacent transpositions, generated directly.
std::vector<std::vector<int>> JohnsonTrotter(int m) {
    std::vector<int> values(static_cast<std::size_t>(m));
    std::iota(values.begin(), values.end(), 0);
    std::vector<int> direction(static_cast<std::size_t>(m), -1);
    std::vector<std::vector<int>> all{values};
    while (true) {
        int mobile = -1;
        for (int i = 0; i < m; ++i) {
            const int j = i + direction[values[i]];
            if (j >= 0 && j < m && values[j] < values[i] &&
                (mobile < 0 || values[i] > values[mobile]))
                mobile = i;
        }
        if (mobile < 0) return all;
        const int value = values[mobile];
        std::swap(values[mobile], values[mobile + direction[value]]);
        for (int v = value + 1; v < m; ++v) direction[v] = -direction[v];
        all.push_back(values);
    }
}

TEST(Automorphisms, TriangleListsAllSixInBothOrders) {
    const auto net = MakeNet(NetType::UndirNet, 3, {{1, 2, 1}, {2, 3, 1}, {3, 1, 1}});
    const auto sorted = FindAutomorphisms(net, AutomorphismOrder::Sorted);
    EXPECT_THAT(Images(sorted),
                ElementsAre(ElementsAre(1, 2, 3), ElementsAre(1, 3, 2), ElementsAre(2, 1, 3),
                            ElementsAre(2, 3, 1), ElementsAre(3, 1, 2), ElementsAre(3, 2, 1)));
    const auto unsorted = FindAutomorphisms(net, AutomorphismOrder::Unsorted);
    EXPECT_THAT(Images(unsorted),
                ElementsAre(ElementsAre(1, 2, 3), ElementsAre(1, 3, 2), ElementsAre(3, 1, 2),
                            ElementsAre(3, 2, 1), ElementsAre(2, 3, 1), ElementsAre(2, 1, 3)));
    const auto report = RunAutomorphisms(net, AutomorphismOrder::Sorted, kFixedClock);
    auto expected = HeaderLines("            Automorphism Group", net);
    for (const auto* line :
         {"    (  1   2   3) ", "    (  1   3   2) ", "    (  2   1   3) ", "    (  2   3   1) ",
          "    (  3   1   2) ", "    (  3   2   1) ", "    Procedure complete. "})
        expected.push_back(line);
    EXPECT_EQ(report.lines, expected);
}

TEST(Automorphisms, TranspositionDigitsFollowTheGeneratedOrder) {
    for (const int m : {1, 2, 3, 4, 5}) {
        const auto order = JohnsonTrotter(m);
        for (std::size_t i = 1; i < order.size(); ++i)
            EXPECT_LT(TranspositionOrderDigits(order[i - 1]), TranspositionOrderDigits(order[i]))
                << "m = " << m << ", rank " << i;
    }
}

TEST(Automorphisms, GroupSizesOfKnownNetworks) {
    struct Case {
        const char* name;
        network::NetRecord net;
        std::size_t size;
    };
    const std::vector<Case> cases = {
        {"path of three", MakeNet(NetType::UndirNet, 3, {{1, 2, 1}, {2, 3, 1}}), 2},
        {"cycle of twelve", Cycle(12), 24},
        {"directed cycle of seven", Cycle(7, NetType::DirNet), 7},
        {"points without edges", MakeNet(NetType::UndirNet, 5, {}), 120},
        {"Petersen graph",
         MakeNet(NetType::UndirNet, 10,
                 {{1, 2, 1},
                  {2, 3, 1},
                  {3, 4, 1},
                  {4, 5, 1},
                  {5, 1, 1},
                  {1, 6, 1},
                  {2, 7, 1},
                  {3, 8, 1},
                  {4, 9, 1},
                  {5, 10, 1},
                  {6, 8, 1},
                  {8, 10, 1},
                  {10, 7, 1},
                  {7, 9, 1},
                  {9, 6, 1}}),
         120},
        {"two triangles",
         MakeNet(NetType::UndirNet, 6,
                 {{1, 2, 1}, {2, 3, 1}, {3, 1, 1}, {4, 5, 1}, {5, 6, 1}, {6, 4, 1}}),
         72},
    };
    for (const auto& c : cases) {
        const auto search = FindAutomorphisms(c.net, AutomorphismOrder::Sorted);
        EXPECT_EQ(search.automorphisms.size(), c.size) << c.name;
        EXPECT_EQ(FindAutomorphisms(c.net, AutomorphismOrder::Unsorted).automorphisms.size(),
                  c.size)
            << c.name;
    }
}

/// The listing key of an automorphism: the digits of each class, from the
/// last class (the slowest digit) to the first.
std::vector<int> CounterKey(const PointMapping& image, const std::vector<std::vector<int>>& classes,
                            AutomorphismOrder order) {
    std::vector<int> key;
    for (auto c = classes.rbegin(); c != classes.rend(); ++c) {
        std::vector<int> sequence;
        for (const int p : *c)
            sequence.push_back(
                static_cast<int>(std::find(c->begin(), c->end(), image[p]) - c->begin()));
        if (order == AutomorphismOrder::Unsorted) sequence = TranspositionOrderDigits(sequence);
        key.insert(key.end(), sequence.begin(), sequence.end());
    }
    return key;
}

TEST(Automorphisms, ListingFollowsTheCounterOfTheClassDigits) {
    std::vector<EdgeSpec> triangles;
    for (int t = 0; t < 4; ++t)
        for (const auto& [a, b] : {std::pair{1, 2}, {2, 3}, {3, 1}})
            triangles.push_back({3 * t + a, 3 * t + b, 1});
    struct Case {
        const char* name;
        network::NetRecord net;
        std::size_t size;
    };
    const std::vector<Case> cases = {
        {"cycle of six", Cycle(6), 12},
        {"star of four leaves and a tail",
         MakeNet(NetType::UndirNet, 7,
                 {{1, 2, 1}, {1, 3, 1}, {1, 4, 1}, {1, 5, 1}, {5, 6, 1}, {6, 7, 1}}),
         6},
        {"directed square with both diagonals one way",
         MakeNet(NetType::DirNet, 4, {{1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {4, 1, 1}, {1, 3, 1}}), 1},
        // One class of twelve points whose permutations are searched in
        // more passes than one batch holds.
        {"four triangles", MakeNet(NetType::UndirNet, 12, triangles), 31104},
        // Classes that the slower ones split into several cells before their turn.
        {"ring of 255 with chords", LargeNet(LargeShape::Sparse), 2},
    };
    for (const auto& c : cases) {
        for (const auto order : {AutomorphismOrder::Sorted, AutomorphismOrder::Unsorted}) {
            SCOPED_TRACE(std::string(c.name) +
                         (order == AutomorphismOrder::Sorted ? " sorted" : " unsorted"));
            const auto search = FindAutomorphisms(c.net, order);
            ASSERT_EQ(search.automorphisms.size(), c.size);
            EXPECT_FALSE(search.stopped);
            for (std::size_t i = 1; i < search.automorphisms.size(); ++i)
                ASSERT_LT(CounterKey(search.automorphisms[i - 1], search.classes, order),
                          CounterKey(search.automorphisms[i], search.classes, order))
                    << "at " << i;
        }
    }
}

TEST(Automorphisms, AsymmetricNetworkHasOnlyTheIdentity) {
    // Branches of lengths 1, 2 and 3 meet at point 3: no two points can swap.
    const auto net = MakeNet(NetType::UndirNet, 7,
                             {{1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {4, 5, 1}, {5, 6, 1}, {3, 7, 1}});
    const auto report = RunAutomorphisms(net, AutomorphismOrder::Sorted, kFixedClock);
    EXPECT_THAT(Body(report.lines), ElementsAre(::testing::_, "    Identity Automorphism Group!",
                                                "    Procedure complete. "));
}

TEST(Automorphisms, HighlySymmetricNetworksStayStoppable) {
    std::vector<EdgeSpec> edges;
    for (int a = 1; a <= 60; ++a)
        for (int b = a + 1; b <= 60; ++b) edges.push_back({a, b, 1});
    const auto complete = MakeNet(NetType::UndirNet, 60, edges);
    long long lastSteps = 0;
    const KeepGoing keepGoing = [&lastSteps](long long steps) {
        lastSteps = steps;
        return steps < 2000;
    };
    const auto report =
        RunAutomorphisms(complete, AutomorphismOrder::Unsorted, kFixedClock, keepGoing);
    EXPECT_TRUE(report.stopped);
    EXPECT_EQ(lastSteps, 2000);
    EXPECT_EQ(report.lines.back(), "    Procedure terminated! ");
    EXPECT_EQ(report.lines[11],
              "    (  1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16  17  18  19  "
              "20  21  22  23  24  25  26  27  28  29  30  31  32  33  34  35  36  37  38  39  40  "
              "41  42  43  44  45  46  47  48  49  50  51  52  53  54  55  56  57  58  59  60) ");
}

TEST(Automorphisms, FullSizeNetworksFinishOrStopWhenAsked) {
    std::mt19937 random(42);
    std::bernoulli_distribution present(0.1);
    std::vector<EdgeSpec> edges;
    for (int a = 1; a <= 255; ++a)
        for (int b = a + 1; b <= 255; ++b)
            if (present(random)) edges.push_back({a, b, 1});
    const auto search =
        FindAutomorphisms(MakeNet(NetType::UndirNet, 255, edges), AutomorphismOrder::Sorted);
    EXPECT_FALSE(search.stopped);
    ASSERT_FALSE(search.automorphisms.empty());
    for (int p = 1; p <= 255; ++p) EXPECT_EQ(search.automorphisms.front()[p], p);

    // 255! automorphisms: only the callback ends it.
    std::vector<long long> calls;
    const KeepGoing keepGoing = [&calls](long long steps) {
        calls.push_back(steps);
        return calls.size() < 5;
    };
    const auto empty = FindAutomorphisms(MakeNet(NetType::UndirNet, 255, {}),
                                         AutomorphismOrder::Sorted, keepGoing);
    EXPECT_TRUE(empty.stopped);
    EXPECT_THAT(calls, ElementsAre(100, 200, 300, 400, 500));
}

} // namespace
} // namespace tovo::algorithms::properties
