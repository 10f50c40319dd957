// Compares cut points, bridges, Euler conditions, clique and independence
// numbers, automorphism counts and the first quick colouring with answers
// computed independently by networkx on fixed-seed random networks.

#include "tovo/algorithms/properties/automorphisms.h"
#include "tovo/algorithms/properties/euler.h"
#include "tovo/algorithms/properties/exact_search.h"
#include "tovo/algorithms/properties/low_link.h"
#include "tovo/algorithms/properties/quick_colouring.h"
#include "tovo/algorithms/properties/structure.h"
#include "tovo/testing/networks.h"
#include "tovo/testing/report_lines.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <unistd.h>

namespace tovo::algorithms::properties {
namespace {

using network::NetType;
using namespace tovo::test_support;
namespace fs = std::filesystem;

// Runs python3 through the shell and discards its output; the exit status is 0 only when networkx
// can be imported.
bool NetworkxAvailable() {
    return std::system("python3 -c 'import networkx' >/dev/null 2>&1") == 0;
}

/// Random networks, plus closed walks (Eulerian) and closed walks less one edge.
std::vector<network::NetRecord> RandomNetworks() {
    // A fixed seed builds the same 48 networks on every run, so a failure reported by network
    // index can be reproduced.
    std::mt19937 random(7319);
    std::vector<network::NetRecord> nets;
    for (int i = 0; i < 48; ++i) {
        // Every fourth network (i = 3, 7, 11, ...) is directed.
        const bool directed = i % 4 == 3;
        // Sizes run from 3 to 12 points; for example, i = 3 gives 3 + 15 % 10 = 8.
        const int n = 3 + (i * 5) % 10;
        std::vector<EdgeSpec> edges;
        // For every third network (i % 3 == 2), the walk visits 1..n in order, then n random
        // points, then returns to 1. The walk is therefore connected and closed.
        if (i % 3 == 2) {
            // A walk through every point and back: its arcs form an Eulerian network.
            std::uniform_int_distribution<int> point(1, n);
            std::vector<int> walk;
            for (int p = 1; p <= n; ++p) walk.push_back(p);
            for (int extra = 0; extra < n; ++extra) walk.push_back(point(random));
            walk.push_back(1);
            // Steps that repeat the same point are skipped, so no self-loop is added and the walk
            // stays closed.
            for (std::size_t k = 1; k < walk.size(); ++k)
                if (walk[k - 1] != walk[k]) edges.push_back({walk[k - 1], walk[k], 1});
        } else {
            // The arc probability rises with i % 5, from 0.15 up to 0.55.
            std::bernoulli_distribution present(0.15 + 0.1 * (i % 5));
            // Undirected nets only try pairs with a < b, so each unordered pair is drawn once.
            for (int a = 1; a <= n; ++a)
                for (int b = 1; b <= n; ++b)
                    if (a != b && (directed || a < b) && present(random))
                        edges.push_back({a, b, 1});
        }
        nets.push_back(MakeNet(directed ? NetType::DirNet : NetType::UndirNet, n, edges));
    }
    return nets;
}

// Every network is asked about Euler trails and automorphisms; undirected ones are also asked the
// five other questions. Writing and reading both use this function, so the answer lines match the
// questions in the same order.
std::vector<std::string> Questions(const network::NetRecord& net) {
    std::vector<std::string> questions{"euler", "automorphisms"};
    if (!net.IsDirNet())
        for (const char* q : {"cutpoints", "bridges", "clique", "independence", "greedy"})
            questions.emplace_back(q);
    return questions;
}

// Gives our answer as one line that is compared literally with the oracle's line: a number, or
// numbers joined by single spaces.
std::string OurAnswer(const network::NetRecord& net, const std::string& question) {
    std::ostringstream text;
    const auto join = [&](const std::vector<int>& values) {
        for (std::size_t i = 0; i < values.size(); ++i) text << (i ? " " : "") << values[i];
    };
    if (question == "cutpoints") {
        // Cut points appear in the order FindBlocks returns them; since the lines are compared as
        // text, that order must match the oracle's.
        join(FindBlocks(UndirectedNeighbours(net)).cutPoints);
    } else if (question == "bridges") {
        std::vector<int> ends;
        // Each bridge is written as its two end points, and the pairs are flattened into one list.
        for (const auto& [a, b] : FindBlocks(UndirectedNeighbours(net)).bridges) {
            ends.push_back(a);
            ends.push_back(b);
        }
        join(ends);
    } else if (question == "euler") {
        // The answer is 0 when there is no Euler trail, 1 for an open path and 2 for a cycle. A
        // net that is unconnected or has no edges answers 0 without calling CheckEuler. The cycle
        // is checked first, so a net with an Euler cycle answers 2.
        int kind = 0;
        if (IsConnected(net) && net.EdgeCount() > 0) {
            if (CheckEuler(net, EulerKind::Cycle).start)
                kind = 2;
            else if (CheckEuler(net, EulerKind::Path).start)
                kind = 1;
        }
        text << kind;
    } else if (question == "clique") {
        text << SolveExact(net, ExactMode::Clique).value;
    } else if (question == "independence") {
        text << SolveExact(net, ExactMode::IndependentSet).value;
    } else if (question == "automorphisms") {
        text << FindAutomorphisms(net, AutomorphismOrder::Sorted).automorphisms.size();
    } else if (question == "greedy") {
        const auto colours = QuickColouringOne(net);
        // The first entry is dropped, so the line holds the colours from entry 1 onward, one per
        // point.
        join(std::vector<int>(colours.begin() + 1, colours.end()));
    }
    return text.str();
}

TEST(PropertiesNetworkxOracle, AgreesOnStructureColouringAndSymmetry) {
    if (!NetworkxAvailable()) GTEST_SKIP() << "python3 with networkx is not installed";
    const auto nets = RandomNetworks();
    std::ostringstream input;
    for (const auto& net : nets) {
        // Input format: "net KIND N", then one "arc a b" line per arc, then one "ask" line per
        // question.
        input << "net " << (net.IsDirNet() ? "directed" : "undirected") << ' ' << net.PointCount()
              << '\n';
        for (int p = 1; p <= net.PointCount(); ++p)
            for (const auto& arc : net.Edges(p))
                if (net.IsDirNet() || p < arc.target)
                    input << "arc " << p << ' ' << arc.target << '\n';
        for (const auto& q : Questions(net)) input << "ask " << q << '\n';
    }
    // Named after the process: several test runs may share the machine.
    const fs::path inputFile = fs::temp_directory_path() / ("tovo_properties_oracle_input_" +
                                                            std::to_string(::getpid()) + ".txt");
    const fs::path outputFile = fs::temp_directory_path() / ("tovo_properties_oracle_output_" +
                                                             std::to_string(::getpid()) + ".txt");
    // The temporary stream is flushed and closed at the end of this statement, before the script
    // reads the file.
    std::ofstream(inputFile) << input.str();
    const std::string command = "python3 '" + std::string(TOVO_PROPERTIES_ORACLE_SCRIPT) + "' '" +
                                inputFile.string() + "' > '" + outputFile.string() + "'";
    // The script gets the input path and writes one answer per line to the output file; any
    // nonzero status stops the test here.
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream answers(outputFile);
    int compared = 0;
    // Answers are read in the same network and question order in which the questions were written.
    for (std::size_t i = 0; i < nets.size(); ++i)
        for (const auto& q : Questions(nets[i])) {
            std::string expected;
            ASSERT_TRUE(std::getline(answers, expected)) << "the oracle gave too few answers";
            EXPECT_EQ(OurAnswer(nets[i], q), expected) << "network " << i << ", question " << q;
            ++compared;
        }
    // 12 directed networks ask 2 questions each and 36 undirected ones ask 7, giving 276
    // comparisons in all. The check catches a run that compared far fewer than that.
    EXPECT_GT(compared, 150);
    fs::remove(inputFile);
    fs::remove(outputFile);
}

} // namespace
} // namespace tovo::algorithms::properties
