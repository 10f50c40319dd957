// Compares shortest path lengths, maximal flow values and spanning tree
// weights with answers computed independently by networkx.

#include "tovo/algorithms/dijkstra.h"
#include "tovo/algorithms/max_flow.h"
#include "tovo/algorithms/spanning_tree.h"
#include "tovo/testing/networks.h"
#include "tovo/testing/report_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <unistd.h>

namespace tovo::algorithms {
namespace {

using network::NetType;
using namespace tovo::test_support;
namespace fs = std::filesystem;

// One comparison to make against networkx. The field net indexes the vector from RandomNetworks,
// and Tree questions leave source and sink at 0.
struct Question {
    enum class Kind { Shortest, Flow, Tree } kind;
    int net;
    int source;
    int sink;
};

bool NetworkxAvailable() {
    // Runs python3 through the shell with its output discarded. Only an exit status of 0, meaning
    // the import succeeded, counts as available.
    return std::system("python3 -c 'import networkx' >/dev/null 2>&1") == 0;
}

std::vector<network::NetRecord> RandomNetworks() {
    // The fixed seed yields the same 36 networks on every run, so a disagreement can be
    // reproduced.
    std::mt19937 random(2024);
    std::vector<network::NetRecord> nets;
    for (int i = 0; i < 36; ++i) {
        // Every third network (i = 2, 5, 8, ...) is directed and the rest undirected.
        const bool directed = i % 3 == 2;
        // Sizes range from 5 to 40 points. For example i = 5 gives 5 + 35 = 40 and i = 6 gives 5 +
        // 42 % 36 = 11.
        const int n = 5 + (i * 7) % 36;
        // Arc density cycles through 0.08, 0.18, 0.28, 0.38 and 0.48.
        const double density = 0.08 + 0.1 * (i % 5);
        std::bernoulli_distribution present(density);
        std::uniform_int_distribution<int> whole(1, 100);
        std::vector<EdgeSpec> edges;
        for (int a = 1; a <= n; ++a)
            for (int b = 1; b <= n; ++b)
                if (a != b && (directed || a < b) && present(random)) {
                    // Every fourth network has quarter weights, to exercise real sums.
                    const double w = i % 4 == 1 ? whole(random) / 4.0 : whole(random);
                    // Quarter weights such as 37 / 4 = 9.25 are exact in binary, so sums of them
                    // stay exact.
                    edges.push_back({a, b, w});
                }
        nets.push_back(MakeNet(directed ? NetType::DirNet : NetType::UndirNet, n, edges));
    }
    return nets;
}

// Writes each network as a line "net directed|undirected N", then one "arc a b w" line per edge,
// then that network's "ask" lines in the order they appear in the vector. The answers read back
// must come in this order.
std::string DescribeForOracle(const std::vector<network::NetRecord>& nets,
                              const std::vector<Question>& questions) {
    std::ostringstream text;
    // Seventeen significant digits let every double weight be read back by the script as the same
    // value.
    text.precision(17);
    for (std::size_t i = 0; i < nets.size(); ++i) {
        const auto& net = nets[i];
        text << "net " << (net.IsDirNet() ? "directed" : "undirected") << ' ' << net.PointCount()
             << '\n';
        for (int p = 1; p <= net.PointCount(); ++p)
            for (const auto& arc : net.Edges(p))
                if (net.IsDirNet() || p < arc.target)
                    text << "arc " << p << ' ' << arc.target << ' ' << arc.weight << '\n';
        for (const auto& q : questions) {
            // Questions are scanned per network; the sort in the test has already grouped them by
            // network index.
            if (q.net != static_cast<int>(i)) continue;
            switch (q.kind) {
            case Question::Kind::Shortest:
                text << "ask shortest " << q.source << ' ' << q.sink << '\n';
                break;
            case Question::Kind::Flow:
                text << "ask flow " << q.source << ' ' << q.sink << '\n';
                break;
            case Question::Kind::Tree:
                text << "ask tree\n";
                break;
            }
        }
    }
    return text.str();
}

/// Our answer, or a negative value where there is none.
double OurAnswer(const network::NetRecord& net, const Question& q) {
    // Each answer uses the same -1 convention as an oracle reply of "none".
    switch (q.kind) {
    case Question::Kind::Shortest: {
        const double d = Dijkstra(ArcTable(net), q.source).distance[q.sink];
        // Distances at or above kUnreached mean the sink was never reached.
        return d >= kUnreached ? -1 : d;
    }
    case Question::Kind::Flow:
        return ComputeMaxFlow(net, q.source, q.sink).value;
    case Question::Kind::Tree: {
        const auto tree = PrimTree(net);
        // A forest that misses some point has no spanning-tree weight to compare.
        return tree.spansAll ? tree.weight : -1;
    }
    }
    // Reached only for a kind value outside the three listed cases.
    return -1;
}

TEST(NetworkxOracle, AgreesOnPathsFlowsAndTrees) {
    // Without networkx there is nothing to compare against, so the test is skipped rather than
    // failed.
    if (!NetworkxAvailable()) GTEST_SKIP() << "python3 with networkx is not installed";
    const auto nets = RandomNetworks();
    std::vector<Question> questions;
    for (int i = 0; i < static_cast<int>(nets.size()); ++i) {
        const int n = nets[i].PointCount();
        // Three sinks per network: point 2, a middle point and the last one. For n = 40 these are
        // 2, 21 and 40.
        for (const int sink : {2, n / 2 + 1, n}) {
            questions.push_back({Question::Kind::Shortest, i, 1, sink});
            questions.push_back({Question::Kind::Flow, i, 1, sink});
        }
        // Tree questions are asked for undirected networks only.
        if (!nets[i].IsDirNet()) questions.push_back({Question::Kind::Tree, i, 0, 0});
    }
    // Questions go to the oracle in the order they are asked per network.
    std::stable_sort(questions.begin(), questions.end(),
                     [](const Question& a, const Question& b) { return a.net < b.net; });

    // Named after the process: several test runs may share the machine.
    const fs::path input =
        fs::temp_directory_path() / ("tovo_oracle_input_" + std::to_string(::getpid()) + ".txt");
    const fs::path output =
        fs::temp_directory_path() / ("tovo_oracle_output_" + std::to_string(::getpid()) + ".txt");
    std::ofstream(input) << DescribeForOracle(nets, questions);
    // TOVO_ORACLE_SCRIPT is a macro holding the script path. Paths are single-quoted for the
    // shell, and the script's standard output becomes the answer file.
    const std::string command = "python3 '" + std::string(TOVO_ORACLE_SCRIPT) + "' '" +
                                input.string() + "' > '" + output.string() + "'";
    // A nonzero status from the shell or the script ends the test before any answer is read.
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream answers(output);
    int compared = 0;
    for (const auto& q : questions) {
        std::string word;
        ASSERT_TRUE(answers >> word) << "the oracle gave too few answers";
        // Each answer is one whitespace-separated word: "none" or a number.
        const double expected = word == "none" ? -1 : std::stod(word);
        const double ours = OurAnswer(nets[q.net], q);
        // The tolerance is relative for large values and absolute below 1. An expected 250 allows
        // 2.5e-7, and an expected 0.5 allows 1e-9.
        EXPECT_NEAR(ours, expected, 1e-9 * std::max(1.0, std::abs(expected)))
            << "network " << q.net << " question " << static_cast<int>(q.kind) << " from "
            << q.source << " to " << q.sink;
        ++compared;
    }
    // There are 36 × 6 path and flow questions plus one tree question for each of the 24
    // undirected networks, 240 in all. Fewer than 200 comparisons would mean the loop stopped
    // early.
    EXPECT_GT(compared, 200);
    fs::remove(input);
    fs::remove(output);
}

} // namespace
} // namespace tovo::algorithms
