/*
 * Tests the travelling-salesman search and its report on complete directed networks built from a
 * seeded generator. BruteForceTour tries every ordering of points 2 to n to get the true optimum
 * for comparison. Other tests check the report's numbered improving cycles, the stop callback,
 * which is called every 100 search nodes and ends the search when it returns false, and the
 * warnings for one-point, Hamiltonian-free and cycle-free networks.
 */
#include "tovo/algorithms/salesman.h"

#include "tovo/network/text_format.h"
#include "tovo/testing/networks.h"
#include "tovo/testing/report_lines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace tovo::algorithms {
namespace {

using network::NetType;
using ::testing::ElementsAre;
using namespace tovo::test_support;

// Builds an arc for every ordered pair. Arcs leaving point 1 draw weights from [sourceWeightLow,
// sourceWeightLow + 20], all others from [1, 20]. The generator is taken by reference, so
// successive calls give different networks.
network::NetRecord CompleteDirNet(int n, std::mt19937& random, int sourceWeightLow = 1) {
    std::uniform_int_distribution<int> weight(1, 20);
    std::uniform_int_distribution<int> sourceWeight(sourceWeightLow, sourceWeightLow + 20);
    std::vector<EdgeSpec> edges;
    for (int a = 1; a <= n; ++a)
        for (int b = 1; b <= n; ++b)
            if (a != b)
                edges.push_back(
                    {a, b, static_cast<double>(a == 1 ? sourceWeight(random) : weight(random))});
    // Shuffling varies the order in which arcs are added, so the search cannot depend on a fixed
    // insertion order.
    std::shuffle(edges.begin(), edges.end(), random);
    return MakeNet(NetType::DirNet, n, edges);
}

double BruteForceTour(const network::NetRecord& net) {
    // Holds points 2 to n; point 1 is fixed as the start, so n - 1 points are permuted.
    std::vector<int> order(static_cast<std::size_t>(net.PointCount()) - 1);
    std::iota(order.begin(), order.end(), 2);
    double best = network::kMaxWeight;
    // iota leaves the order sorted ascending, so next_permutation walks all (n - 1)! orders before
    // returning false. That is 720 tours for n = 7.
    do {
        double total = 0;
        int at = 1;
        for (const int next : order) {
            // Dereferencing assumes every arc exists, which holds only for complete networks such
            // as those from CompleteDirNet.
            total += net.FindEdge(at, next)->weight;
            at = next;
        }
        // Each tour is closed by the arc from the last point back to point 1.
        best = std::min(best, total + net.FindEdge(at, 1)->weight);
    } while (std::next_permutation(order.begin(), order.end()));
    return best;
}

TEST(Salesman, CompleteSearchFindsTheOptimalTour) {
    // A source whose arcs are all expensive is where an estimate that counts
    // the source's cheapest arc again would cut the optimal branch.
    std::mt19937 random(11);
    for (int round = 0; round < 30; ++round) {
        const int n = 5 + round % 3;
        // Odd rounds make every arc out of the source cost 40 to 60, far above the others.
        const auto net = CompleteDirNet(n, random, round % 2 ? 40 : 1);
        const SalesmanSearch search = SolveSalesman(net, 1);
        SCOPED_TRACE(round);
        EXPECT_FALSE(search.stopped);
        EXPECT_EQ(search.bestWeight, BruteForceTour(net));
        // A closed tour lists the source at both ends, so it has n + 1 entries.
        ASSERT_EQ(search.bestCycle.size(), static_cast<std::size_t>(n) + 1);
        EXPECT_EQ(search.bestCycle.front(), 1);
        EXPECT_EQ(search.bestCycle.back(), 1);
    }
}

TEST(Salesman, ReportPrintsEachBetterCycleOnceEndingWithTheBest) {
    // A 4-cycle of unit edges plus a chord 1-3 of weight 5. The optimal tour 1, 4, 3, 2, 1 has
    // weight 4, and it is the first and only cycle printed.
    auto net =
        MakeNet(NetType::UndirNet, 4, {{1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {4, 1, 1}, {1, 3, 5}});
    const ProcedureResult result = RunSalesman(net, 1, kFixedClock);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.lines.at(1), "            Salesman problem");
    const auto body = Body(result.lines);
    EXPECT_THAT(body, ElementsAre("", "    Source = 1", "    Counter = 1",
                                  "     Cycle :", "     1, 4, 3, 2, 1.",
                                  "    Weight of the Cycle =  4", "    Procedure complete. "));
    EXPECT_EQ(result.highlights.size(), 4u);
}

TEST(Salesman, SeveralImprovingCyclesAreEachListedOnceInOrder) {
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        auto net = CompleteDirNet(7, random);
        const ProcedureResult result = RunSalesman(net, 1, kFixedClock);
        const auto body = Body(result.lines);
        std::vector<std::string> counters;
        std::vector<std::string> weights;
        for (const auto& line : body) {
            if (line.starts_with("    Counter = ")) counters.push_back(line);
            if (line.starts_with("    Weight of the Cycle =  ")) weights.push_back(line);
        }
        // Rounds whose search printed fewer than two cycles prove nothing about ordering and are
        // skipped.
        if (counters.size() < 2) continue;
        SCOPED_TRACE(round);
        // Improving cycles are numbered 1, 2, 3, ... in the order they were printed.
        for (std::size_t k = 0; k < counters.size(); ++k)
            EXPECT_EQ(counters[k], "    Counter = " + std::to_string(k + 1));
        ASSERT_EQ(weights.size(), counters.size());
        // The last weight printed must be the optimum, formatted the same way the report formats
        // numbers.
        EXPECT_EQ(weights.back(), "    Weight of the Cycle =  " +
                                      network::FormatReal(SolveSalesman(net, 1).bestWeight));
        EXPECT_EQ(body.back(), "    Procedure complete. ");
        // One qualifying round is enough; the FAIL below is reached only if none of the 20 rounds
        // qualified.
        return;
    }
    FAIL() << "no network needed more than one cycle";
}

TEST(Salesman, StopEndsWithTheTerminatedLines) {
    std::mt19937 random(3);
    auto net = CompleteDirNet(10, random);
    // The first progress call comes at 100 steps, so this callback returns false on that call and
    // stops the search. On a complete 10-point network a cycle has already been found by then.
    const auto stopAtFirstCheck = [](long long steps) { return steps < 100; };
    const auto stopped = RunSalesman(net, 1, kFixedClock, stopAtFirstCheck);
    EXPECT_EQ(stopped.lines.back(), "    Procedure terminated!  Cycle  Found. ");

    // A star is connected both ways but has no cycle through every point.
    auto star = MakeNet(NetType::UndirNet, 4, {{1, 2, 1}, {1, 3, 1}, {1, 4, 1}});
    EXPECT_EQ(RunSalesman(star, 1, kFixedClock).lines.back(), "    Salesman Cycle  Not Found. ");
}

TEST(Salesman, SearchReportsProgressEveryHundredNodes) {
    std::mt19937 random(5);
    const auto net = CompleteDirNet(9, random);
    std::vector<long long> calls;
    const auto search = SolveSalesman(net, 1, [&calls](long long steps) {
        calls.push_back(steps);
        return true;
    });
    ASSERT_FALSE(calls.empty());
    // One call per hundred nodes, using integer division: 1234 nodes would give 12 calls.
    EXPECT_EQ(static_cast<long long>(calls.size()), search.nodes / 100);
    EXPECT_EQ(calls.front(), 100);
}

TEST(Salesman, RefusesTrivialOrOneWayNetworks) {
    auto single = MakeNet(NetType::DirNet, 1, {});
    EXPECT_EQ(RunSalesman(single, 1, kFixedClock).warning, kTrivialSalesmanWarning);
    // Point 1 has no incoming arc, so no cycle through every point can exist.
    auto oneWay = MakeNet(NetType::DirNet, 3, {{1, 2, 1}, {2, 3, 1}, {3, 2, 1}});
    EXPECT_EQ(RunSalesman(oneWay, 1, kFixedClock).warning, kNoHamiltonianCycleWarning);
}

} // namespace
} // namespace tovo::algorithms
