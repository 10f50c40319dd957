/*
 * Tests dominance scaling on small networks with known behaviour: an oscillating pair, a complete
 * triangle with a closed form, a drifting network checked against a linear solve, and isolated
 * points. Further tests cover the precision levels, the sorted report body, RunFreeman's marks,
 * warnings and refusals, and ParseMarkText. Solve builds the expected scores for the drifting
 * network.
 */
#include "tovo/simulation/freeman_marks.h"
#include "tovo/simulation/freeman_report.h"

#include "tovo/testing/petri_nets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace tovo::simulation {
namespace {

using test_support::DirNet;
using test_support::Place;

// Two points, one arc 1 -> 2 of weight 3: a bipartite network whose scores
// flip between two states for ever.
network::NetRecord SingleArc() {
    // Arcs are {from, to, weight}, with points numbered from 1.
    return DirNet({Place(0), Place(0)}, {{1, 2, 3}});
}

TEST(FreemanScaling, BipartitePairOscillatesUntilTheLimit) {
    const auto net = SingleArc();
    // 10 and 500 give an odd iteration count and 11 an even one, so both end states are reached.
    for (const int limit : {10, 11, 500}) {
        SCOPED_TRACE(limit);
        const auto scaling = ScaleByDominance(net, {limit, 5});
        // The two start scores are equal and opposite, as are the final ones.
        EXPECT_NEAR(scaling.startScores[0], 1.253315, 1e-9);
        EXPECT_NEAR(scaling.startScores[1], -1.253315, 1e-9);
        EXPECT_FALSE(scaling.converged);
        EXPECT_EQ(scaling.iterations, limit + 1);
        // Odd counts end on the lower state, even counts on the start state.
        const double expected = scaling.iterations % 2 == 1 ? 0.746685 : 1.253315;
        EXPECT_NEAR(scaling.finalScores[0], expected, 1e-9);
        EXPECT_NEAR(scaling.finalScores[1], -expected, 1e-9);
    }
}

TEST(FreemanScaling, CompleteTriangleSettlesOnItsClosedForm) {
    // In a complete triangle s(i) = b(i) + (S - s(i)) / 2 with b(i) the net
    // win rate 2 (out - in) / total and S the sum of scores, which the
    // iteration keeps at its start value 0 here: s(i) = 2 b(i) / 3.
    const auto net = DirNet({Place(0), Place(0), Place(0)},
                            {{1, 2, 3}, {2, 1, 1}, {2, 3, 3}, {3, 2, 1}, {1, 3, 2}, {3, 1, 2}});
    const auto scaling = ScaleByDominance(net, {500, 5});
    EXPECT_TRUE(scaling.converged);
    // At precision level 5 this network settles in fewer than 40 steps.
    EXPECT_LT(scaling.iterations, 40);
    const std::vector<double> expected{1.0 / 3.0, 0.0, -1.0 / 3.0};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(scaling.finalScores[i], expected[i], 1e-4) << "point " << i + 1;
}

/// Solves A x = y by Gaussian elimination with partial pivoting.
std::vector<double> Solve(std::vector<std::vector<double>> a, std::vector<double> y) {
    const std::size_t n = y.size();
    for (std::size_t col = 0; col < n; ++col) {
        std::size_t pivot = col;
        for (std::size_t row = col + 1; row < n; ++row)
            if (std::abs(a[row][col]) > std::abs(a[pivot][col])) pivot = row;
        std::swap(a[col], a[pivot]);
        std::swap(y[col], y[pivot]);
        // Eliminates the column from the rows above the pivot as well as below it, so a ends
        // diagonal and the last loop only divides.
        for (std::size_t row = 0; row < n; ++row) {
            if (row == col) continue;
            const double factor = a[row][col] / a[col][col];
            // Columns before col are already zero in the pivot row, so k starts at col.
            for (std::size_t k = col; k < n; ++k) a[row][k] -= factor * a[col][k];
            y[row] -= factor * y[col];
        }
    }
    for (std::size_t i = 0; i < n; ++i) y[i] /= a[i][i];
    return y;
}

TEST(FreemanScaling, DriftingScoresEndCentredOnTheLinearSolution) {
    // A connected, non-bipartite network whose win rates do not balance: the
    // iteration s' = b + M s (M the neighbour mean) drifts by
    // c = sum d(i) b(i) / sum d(i) per step around a solution of
    // (I - M) s = b - c. Centred, the scores after many steps equal that
    // solution centred the same way.
    const std::vector<std::tuple<int, int, double>> arcs{
        {1, 2, 2}, {2, 3, 1}, {3, 1, 4}, {3, 4, 2.5}, {4, 5, 1}, {5, 3, 3}, {2, 5, 4}};
    auto net = DirNet({Place(0), Place(0), Place(0), Place(0), Place(0)}, {});
    for (const auto& [from, to, weight] : arcs) {
        // Each arc is added first and its weight set afterwards.
        net.AddEdgeBetween(from, to, network::Palette{});
        net.SetEdgeValue(network::EdgeValueKind::Weight, from, to, weight);
    }
    const std::size_t n = 5;
    std::vector<double> out(n), in(n);
    // Neighbours are undirected and kept in sets, so a point's degree is its count of distinct
    // neighbours.
    std::vector<std::set<std::size_t>> neighbours(n);
    for (const auto& [from, to, weight] : arcs) {
        const auto i = static_cast<std::size_t>(from - 1);
        const auto j = static_cast<std::size_t>(to - 1);
        out[i] += weight;
        in[j] += weight;
        neighbours[i].insert(j);
        neighbours[j].insert(i);
    }
    std::vector<double> b(n);
    double weighted = 0.0;
    double degrees = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        // Example: point 1 has out 2 and in 4 (arc 3 to 1), so b = 2·(2 - 4)/6 = -2/3.
        b[i] = 2.0 * (out[i] - in[i]) / (out[i] + in[i]);
        weighted += static_cast<double>(neighbours[i].size()) * b[i];
        degrees += static_cast<double>(neighbours[i].size());
    }
    // c is the degree-weighted mean of b.
    const double drift = weighted / degrees;
    ASSERT_GT(std::abs(drift), 1e-3) << "must stay above the precision";

    // (I - M) is singular along the constants: pin s(5) = 0 instead of its row.
    std::vector<std::vector<double>> a(n, std::vector<double>(n, 0.0));
    std::vector<double> y(n);
    // Rows 1 to 4 are (I - M) s = b - c; the fifth row becomes the pin.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        a[i][i] = 1.0;
        for (const auto j : neighbours[i])
            a[i][j] -= 1.0 / static_cast<double>(neighbours[i].size());
        y[i] = b[i] - drift;
    }
    a[n - 1][n - 1] = 1.0;
    std::vector<double> expected = Solve(a, y);
    const auto [low, high] = std::minmax_element(expected.begin(), expected.end());
    // The solution is fixed only up to a constant. Subtracting the midpoint of its range removes
    // the pin, so it compares with the scaling's scores centred the same way.
    const double midpoint = (*low + *high) / 2.0;
    for (double& s : expected) s -= midpoint;

    // 1000 steps let the start transient die out below the 1e-9 tolerance.
    const auto scaling = ScaleByDominance(net, {1000, 5});
    EXPECT_FALSE(scaling.converged);
    for (std::size_t i = 0; i < n; ++i)
        EXPECT_NEAR(scaling.finalScores[i], expected[i], 1e-9) << "point " << i + 1;
}

TEST(FreemanScaling, IsolatedAndWeightlessPointsScoreZero) {
    // Point 3 has no arc; point 4's only arc weighs nothing.
    const auto net = DirNet({Place(0), Place(0), Place(0), Place(0), Place(0)},
                            {{1, 2, 1}, {2, 1, 1}, {4, 5, 0}});
    const auto scaling = ScaleByDominance(net, {500, 2});
    EXPECT_TRUE(scaling.converged);
    // Indices 2 and 3 are points 3 and 4.
    for (const std::size_t i : {2u, 3u}) {
        EXPECT_EQ(scaling.startScores[i], 0.0);
        EXPECT_EQ(scaling.finalScores[i], 0.0);
    }
}

TEST(FreemanScaling, PrecisionLevels) {
    struct Case {
        int level;
        double value;
        std::string_view text;
    };
    // Levels 1 to 5 give 10 to the minus level; 0, 6 and -3 fall back to level 2.
    for (const auto& c : std::vector<Case>{{1, 0.1, "0.1"},
                                           {2, 0.01, "0.01"},
                                           {3, 0.001, "0.001"},
                                           {4, 0.0001, "0.0001"},
                                           {5, 0.00001, "0.00001"},
                                           {0, 0.01, "0.01"},
                                           {6, 0.01, "0.01"},
                                           {-3, 0.01, "0.01"}}) {
        EXPECT_EQ(PrecisionOf(c.level), c.value) << c.level;
        EXPECT_EQ(PrecisionText(c.level), c.text) << c.level;
    }
}

TEST(FreemanReport, ListsStartAndFinalScoresSorted) {
    // Limit 10 runs 11 steps, an odd count, so the final scores are the lower state, printed to
    // four decimals.
    const auto scaling = ScaleByDominance(SingleArc(), {10, 2});
    const std::vector<std::string> expected{
        "    Number of Iterations = 11",
        "    Precision = 0.01",
        "    Start sorted scores of the Points:",
        "          1.2533 (1) ",
        "         -1.2533 (2) ",
        "    Final sorted scores of the Points:",
        "          0.7467 (1) ",
        "         -0.7467 (2) ",
        "    Procedure complete. ",
    };
    // Scores are listed highest first, each followed by its point number in parentheses.
    EXPECT_EQ(FreemanReportBody(scaling, {10, 2}), expected);
}

TEST(FreemanReport, EqualScoresKeepPointOrder) {
    const std::vector<double> scores{0.5, 2.0, 0.5, -1.0, 2.0};
    std::vector<int> order;
    for (const auto& ranked : RankByScore(scores)) order.push_back(ranked.point);
    // The two 2.0 scores rank first, points 2 and then 5. The 0.5 scores follow as points 1 and 3,
    // and -1.0 at point 4 comes last.
    EXPECT_EQ(order, (std::vector<int>{2, 5, 1, 3, 4}));
}

TEST(FreemanRunTest, StoresCentredScoresAsMarksAndWarns) {
    auto net = SingleArc();
    // ok() holds even with an iteration warning; refusal is reported separately.
    const auto run = RunFreeman(net, {10, 2});
    ASSERT_TRUE(run.ok());
    EXPECT_EQ(run.iterationWarning,
              "Number of iterations is greater then 10\r\nProcedure terminated");
    // The marks take the final scores exactly.
    EXPECT_DOUBLE_EQ(net.Point(1).mark, run.scaling.finalScores[0]);
    EXPECT_DOUBLE_EQ(net.Point(2).mark, run.scaling.finalScores[1]);
    EXPECT_LT(net.Point(2).mark, 0.0);
    EXPECT_TRUE(net.modified);
    EXPECT_EQ(run.body, FreemanReportBody(run.scaling, {10, 2}));
}

TEST(FreemanRunTest, ConvergedRunHasNoWarning) {
    auto net = DirNet({Place(0), Place(0), Place(0)},
                      {{1, 2, 3}, {2, 1, 1}, {2, 3, 3}, {3, 2, 1}, {1, 3, 2}, {3, 1, 2}});
    const auto run = RunFreeman(net, {500, 3});
    ASSERT_TRUE(run.ok());
    EXPECT_TRUE(run.iterationWarning.empty());
}

TEST(FreemanRunTest, RefusesTrivialNetworksWithoutTouchingThem) {
    auto onePoint = DirNet({Place(0)}, {});
    auto noEdges = DirNet({Place(0), Place(0), Place(0)}, {});
    for (auto* net : {&onePoint, &noEdges}) {
        // Default options are used, and the refusal comes before any scaling, so the marks keep
        // their value of 1.0 and modified stays false.
        const auto run = RunFreeman(*net, {});
        EXPECT_EQ(run.refusal, kTrivialNetwork);
        EXPECT_TRUE(run.body.empty());
        EXPECT_EQ(net->Point(1).mark, 1.0);
        EXPECT_FALSE(net->modified);
    }
}

TEST(FreemanMarks, ParseAcceptsWhatScalingStores) {
    struct Case {
        std::string_view text;
        std::optional<double> value;
    };
    // Both '.' and ',' are accepted as the decimal mark, as are surrounding blanks. -1e38 parses
    // while 1e39 does not. nan, inf, a lone sign, blank text and trailing characters are rejected.
    for (const auto& c : std::vector<Case>{{"1.5", 1.5},
                                           {" -0,7467 ", -0.7467},
                                           {"-1e38", -1e38},
                                           {"0", 0.0},
                                           {"1e39", std::nullopt},
                                           {"-", std::nullopt},
                                           {"", std::nullopt},
                                           {"   ", std::nullopt},
                                           {"1.2.3", std::nullopt},
                                           {"nan", std::nullopt},
                                           {"inf", std::nullopt},
                                           {"2x", std::nullopt}})
        EXPECT_EQ(ParseMarkText(c.text), c.value) << c.text;
}

} // namespace
} // namespace tovo::simulation
