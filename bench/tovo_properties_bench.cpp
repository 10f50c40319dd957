// tovo's graph-property procedures side by side with peers on the same
// fixed-seed networks of 255 points: the automorphism search against
// dreadnaut (run as a subprocess on the same graph), components with
// radius and diameter, cut points and bridges against LEMON. Also the
// Hamiltonian path listing that appends thousands of paths to a report.
//
// Each "tovo/..." benchmark starts from the NetRecord, as the procedures do;
// each peer runs on a graph built beforehand. dreadnaut's times include
// starting the process; "dreadnaut/start" times a one-point graph so that
// the table can also show dreadnaut's time without it. After the runs a
// table gives tovo's time divided by the peer's.
//
// LEMON 1.3 uses allocator members that C++20 removed, so the build compiles
// this file twice: once as C++17 with TOVO_BENCH_LEMON_PEER defined, which
// gives the peer's half below, and once as C++20 for tovo's half and main.

#include <memory>
#include <utility>
#include <vector>

namespace peer {

struct PeerGraph;
using PeerGraphPtr = std::shared_ptr<PeerGraph>;

PeerGraphPtr MakePeerGraph(int points, const std::vector<std::pair<int, int>>& edges);
/// Components, then radius and diameter by breadth-first search from every point.
int PeerMetrics(PeerGraph& graph);
int PeerCutPoints(PeerGraph& graph);
int PeerBridges(PeerGraph& graph);

} // namespace peer

#ifdef TOVO_BENCH_LEMON_PEER

#include <lemon/bfs.h>
#include <lemon/connectivity.h>
#include <lemon/list_graph.h>

#include <algorithm>

namespace peer {

// A wrapper so the C++20 half needs only the forward declaration.
struct PeerGraph {
    lemon::ListGraph graph;
};

PeerGraphPtr MakePeerGraph(int points, const std::vector<std::pair<int, int>>& edges) {
    auto peer = std::make_shared<PeerGraph>();
    std::vector<lemon::ListGraph::Node> nodes;
    // Nodes 0 to points are created, so point numbers index nodes directly. Node 0 gets no edges,
    // and PeerMetrics relies on it having id 0.
    for (int p = 0; p <= points; ++p) nodes.push_back(peer->graph.addNode());
    for (const auto& [a, b] : edges) peer->graph.addEdge(nodes[a], nodes[b]);
    return peer;
}

int PeerMetrics(PeerGraph& peer) {
    // Node 0 is unused by the networks: leave it out of the count.
    const int components = lemon::countConnectedComponents(peer.graph) - 1;
    // 1 << 30 is a starting radius larger than any breadth-first distance here.
    int radius = 1 << 30;
    int diameter = 0;
    lemon::Bfs<lemon::ListGraph> bfs(peer.graph);
    // One breadth-first search from each of the 255 points.
    for (lemon::ListGraph::NodeIt start(peer.graph); start != lemon::INVALID; ++start) {
        if (peer.graph.id(start) == 0) continue;
        bfs.run(start);
        int eccentricity = 0;
        // Only reached nodes count, so on a disconnected graph the eccentricity stays within the
        // start's component.
        for (lemon::ListGraph::NodeIt p(peer.graph); p != lemon::INVALID; ++p)
            if (bfs.reached(p)) eccentricity = std::max(eccentricity, bfs.dist(p));
        radius = std::min(radius, eccentricity);
        diameter = std::max(diameter, eccentricity);
    }
    // Returns one check number, the same sum TovoMetrics forms. The 255-point cycle gives 1 + 127
    // + 127 = 255.
    return components + radius + diameter;
}

int PeerCutPoints(PeerGraph& peer) {
    lemon::ListGraph::NodeMap<bool> cut(peer.graph, false);
    // Returns the number of cut nodes; the map it marks is discarded.
    return lemon::biNodeConnectedCutNodes(peer.graph, cut);
}

int PeerBridges(PeerGraph& peer) {
    lemon::ListGraph::EdgeMap<bool> cut(peer.graph, false);
    return lemon::biEdgeConnectedCutEdges(peer.graph, cut);
}

} // namespace peer

#else // tovo's half

#include "bench/ratio_table.h"
#include "tovo/algorithms/properties/automorphisms.h"
#include "tovo/algorithms/properties/hamilton.h"
#include "tovo/algorithms/properties/low_link.h"
#include "tovo/algorithms/properties/metrics.h"
#include "tovo/algorithms/properties/structure.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace {

using tovo::network::NetRecord;
using tovo::network::NetType;
namespace properties = tovo::algorithms::properties;
namespace fs = std::filesystem;

constexpr int kPoints = 255;

struct Graph {
    const char* name;
    std::vector<std::pair<int, int>> edges;
};

/// Fixed-seed networks of 255 points: sparse and denser random ones (with
/// no symmetry in practice), a cycle (510 automorphisms), a tree-like one
/// with many cut points and bridges.
std::vector<Graph> MakeGraphs() {
    // One engine, seeded 255, serves all the graphs in turn, so reordering or inserting a graph
    // changes every graph after it.
    std::mt19937 random(255);
    std::vector<Graph> graphs;
    // Each pair a < b is tried once per density: 32,385 trials each.
    for (const auto& [name, density] : {std::pair{"random-2pc", 0.02}, {"random-10pc", 0.10}}) {
        std::bernoulli_distribution present(density);
        Graph graph{name, {}};
        for (int a = 1; a <= kPoints; ++a)
            for (int b = a + 1; b <= kPoints; ++b)
                if (present(random)) graph.edges.emplace_back(a, b);
        graphs.push_back(std::move(graph));
    }
    Graph cycle{"cycle", {}};
    // p % kPoints + 1 closes the cycle, with 255 joined back to 1. Every point has degree 2,
    // giving the 2·255 = 510 automorphisms.
    for (int p = 1; p <= kPoints; ++p) cycle.edges.emplace_back(p, p % kPoints + 1);
    graphs.push_back(std::move(cycle));
    Graph tree{"tree-plus", {}};
    // Each new point joins an earlier point chosen at random, giving a connected tree of 254
    // edges.
    for (int p = 2; p <= kPoints; ++p) {
        std::uniform_int_distribution<int> parent(1, p - 1);
        tree.edges.emplace_back(parent(random), p);
    }
    // Makes 40 tries at an extra edge. Equal draws are skipped, and the ends are stored smaller
    // first.
    for (int k = 0; k < 40; ++k) {
        std::uniform_int_distribution<int> point(1, kPoints);
        const int a = point(random);
        const int b = point(random);
        if (a != b) tree.edges.emplace_back(std::min(a, b), std::max(a, b));
    }
    graphs.push_back(std::move(tree));
    return graphs;
}

NetRecord MakeNet(const Graph& graph) {
    NetRecord net;
    net.SetType(NetType::UndirNet);
    net.name = graph.name;
    const tovo::network::Palette palette;
    for (int p = 1; p <= kPoints; ++p) net.AddPointAt(10 * p, 10 * (p % 7), palette);
    for (const auto& [a, b] : graph.edges) net.AddEdgeBetween(a, b, palette);
    return net;
}

struct Fixture {
    // This member initializer runs before the constructor body, and graphs is declared first, so
    // the loop sees it filled.
    std::vector<Graph> graphs = MakeGraphs();
    std::vector<NetRecord> nets;
    std::vector<peer::PeerGraphPtr> peers;
    std::vector<std::string> dreadnautInputs;
    std::string dreadnautStart;

    Fixture() {
        const fs::path directory = fs::temp_directory_path();
        // nets, peers and dreadnautInputs are parallel vectors indexed by graph number g.
        for (const auto& graph : graphs) {
            nets.push_back(MakeNet(graph));
            peers.push_back(peer::MakePeerGraph(kPoints, graph.edges));
            dreadnautInputs.push_back(WriteDreadnautInput(
                directory / (std::string("tovo_bench_") + graph.name + ".dre"), graph));
        }
        // A one-point graph with no edges, so its run measures mostly process start-up.
        dreadnautStart =
            WriteDreadnautInput(directory / "tovo_bench_start.dre", Graph{"start", {}}, 1);
    }

    /// dreadnaut's graph format: the neighbours of each point from 0, ";" between points.
    static std::string WriteDreadnautInput(const fs::path& path, const Graph& graph,
                                           int points = kPoints) {
        // Points are numbered from 0 in the file. Each edge is listed once, under its first point;
        // dreadnaut's undirected input adds the reverse.
        std::vector<std::vector<int>> higher(static_cast<std::size_t>(points));
        for (const auto& [a, b] : graph.edges) higher[a - 1].push_back(b - 1);
        std::ofstream file(path);
        file << "-a -m\nn=" << points << " g\n";
        for (int p = 0; p < points; ++p) {
            for (const int q : higher[p]) file << q << ' ';
            // A ";" ends every point but the last, which gets "."; a one-point graph writes only
            // ".".
            file << (p + 1 < points ? ";\n" : ".\n");
        }
        // x runs the search and q quits.
        file << "x q\n";
        // Returns a shell command, not the file: dreadnaut reads the file as input and all output
        // is discarded. The path is single-quoted.
        return "dreadnaut < '" + path.string() + "' > /dev/null 2>&1";
    }
};

Fixture& Shared() {
    // A function-local static, built on the first call, so the graphs, records and files are made
    // once, before AnswersAgree.
    static Fixture fixture;
    return fixture;
}

void TovoAutomorphisms(benchmark::State& state, int g) {
    const NetRecord& net = Shared().nets[g];
    std::size_t found = 0;
    for (auto _ : state) {
        // Only the search itself is timed, because these benchmarks are registered with
        // UseManualTime.
        const auto start = std::chrono::steady_clock::now();
        const auto search =
            properties::FindAutomorphisms(net, properties::AutomorphismOrder::Sorted);
        found = search.automorphisms.size();
        benchmark::DoNotOptimize(found);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    // The count from the last iteration; for the cycle it should be 510.
    state.counters["automorphisms"] = static_cast<double>(found);
}

void RunDreadnaut(benchmark::State& state, const std::string& command) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // A nonzero exit status marks the run as failed. The measured time includes starting the
        // shell and dreadnaut.
        if (std::system(command.c_str()) != 0) state.SkipWithError("dreadnaut failed");
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

void DreadnautAutomorphisms(benchmark::State& state, int g) {
    RunDreadnaut(state, Shared().dreadnautInputs[g]);
}

void DreadnautStart(benchmark::State& state) {
    RunDreadnaut(state, Shared().dreadnautStart);
}

void TovoMetrics(benchmark::State& state, int g) {
    const NetRecord& net = Shared().nets[g];
    for (auto _ : state) {
        const int components = properties::ComponentCount(net);
        const auto metrics = properties::ComputeRadiusDiameter(net);
        // The same sum PeerMetrics returns.
        benchmark::DoNotOptimize(components + metrics.radius + metrics.diameter);
    }
}

void LemonMetrics(benchmark::State& state, int g) {
    for (auto _ : state) benchmark::DoNotOptimize(peer::PeerMetrics(*Shared().peers[g]));
}

void TovoCutPoints(benchmark::State& state, int g) {
    const NetRecord& net = Shared().nets[g];
    for (auto _ : state)
        benchmark::DoNotOptimize(
            properties::FindCutPointsAndBridges(properties::UndirectedNeighbours(net))
                .cutPoints.size());
}

void LemonCutPoints(benchmark::State& state, int g) {
    for (auto _ : state) benchmark::DoNotOptimize(peer::PeerCutPoints(*Shared().peers[g]));
}

void TovoBridges(benchmark::State& state, int g) {
    const NetRecord& net = Shared().nets[g];
    for (auto _ : state)
        benchmark::DoNotOptimize(
            properties::FindCutPointsAndBridges(properties::UndirectedNeighbours(net))
                .bridges.size());
}

void LemonBridges(benchmark::State& state, int g) {
    for (auto _ : state) benchmark::DoNotOptimize(peer::PeerBridges(*Shared().peers[g]));
}

/// Every Hamiltonian path of a complete network from point 1, written into
/// the report: (n-1)! paths.
void HamiltonReport(benchmark::State& state) {
    // n comes from Arg, 8 or 9: 7! = 5,040 and 8! = 40,320 paths.
    const int n = static_cast<int>(state.range(0));
    NetRecord net;
    const tovo::network::Palette palette;
    for (int p = 1; p <= n; ++p) net.AddPointAt(10 * p, 0, palette);
    // Each pair is joined once: 28 edges for n = 8.
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b) net.AddEdgeBetween(a, b, palette);
    // A fixed clock keeps the report text identical in every iteration.
    const tovo::algorithms::ReportClock clock{"12:00:00", "01/01/2001"};
    std::size_t lines = 0;
    for (auto _ : state) {
        const auto result =
            properties::RunHamiltonian(net, 1, properties::HamiltonKind::Path, clock);
        lines = result.lines.size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = static_cast<double>(lines);
}

/// tovo and LEMON must agree before their times mean anything.
bool AnswersAgree() {
    auto& fixture = Shared();
    for (std::size_t g = 0; g < fixture.graphs.size(); ++g) {
        // The cut points and bridges are compared on every graph; the metrics sum only when tovo
        // reports the graph connected. The first mismatch ends the check.
        const auto found =
            properties::FindCutPointsAndBridges(properties::UndirectedNeighbours(fixture.nets[g]));
        const auto metrics = properties::ComputeRadiusDiameter(fixture.nets[g]);
        const int ours =
            properties::ComponentCount(fixture.nets[g]) + metrics.radius + metrics.diameter;
        const bool connected = properties::IsConnected(fixture.nets[g]);
        if (static_cast<int>(found.cutPoints.size()) != peer::PeerCutPoints(*fixture.peers[g]) ||
            static_cast<int>(found.bridges.size()) != peer::PeerBridges(*fixture.peers[g]) ||
            (connected && ours != peer::PeerMetrics(*fixture.peers[g]))) {
            std::printf("disagreement on %s\n", fixture.graphs[g].name);
            return false;
        }
    }
    return true;
}

/// Subprocess and manual timings are wall time.
bool TimedByWallClock(const std::string& name) {
    // Matches tovo/automorphisms/..., dreadnaut/automorphisms/... and dreadnaut/start, the
    // benchmarks registered with UseManualTime.
    return name.find("automorphisms") != std::string::npos || name.starts_with("dreadnaut/");
}

void PrintRatios(const bench::Seconds& seconds) {
    // Missing when dreadnaut is not installed; the last column is then left empty.
    const auto start = seconds.find("dreadnaut/start");
    std::printf("\n%-30s %12s %12s %8s %18s\n", "procedure/network", "tovo (us)", "peer (us)",
                "ratio", "ratio w/o start");
    const auto peerOf = [](const std::string& name) {
        // Automorphism rows pair with dreadnaut, all other rows with LEMON.
        return (name.starts_with("automorphisms/") ? "dreadnaut/" : "lemon/") + name;
    };
    const auto row = [&](const std::string& name, double tovoTime, double peerTime) {
        std::printf("%-30s %12.1f %12.1f %8.2f", name.c_str(), tovoTime * 1e6, peerTime * 1e6,
                    tovoTime / peerTime);
        // Subtracts the start-up time only when it exists and is smaller than the peer's time.
        // Example: tovo 2 ms, dreadnaut 5 ms, start 4 ms gives 0.40 and 2.00.
        if (name.starts_with("automorphisms/") && start != seconds.end() &&
            peerTime > start->second)
            std::printf(" %18.2f", tovoTime / (peerTime - start->second));
        std::printf("\n");
    };
    bench::ForEachPeerPair(seconds, peerOf, row);
}

} // namespace

int main(int argc, char** argv) {
    if (!AnswersAgree()) {
        std::printf("tovo and LEMON disagree: no timings.\n");
        return 1;
    }
    // command -v exits 0 only when dreadnaut is found on the PATH.
    const bool haveDreadnaut = std::system("command -v dreadnaut > /dev/null 2>&1") == 0;
    using Bench = void (*)(benchmark::State&, int);
    const std::pair<const char*, std::pair<Bench, Bench>> lemonPairs[] = {
        {"metrics", {TovoMetrics, LemonMetrics}},
        {"cut-points", {TovoCutPoints, LemonCutPoints}},
        {"bridges", {TovoBridges, LemonBridges}},
    };
    const auto& graphs = Shared().graphs;
    for (int g = 0; g < static_cast<int>(graphs.size()); ++g) {
        const std::string suffix = std::string("automorphisms/") + graphs[g].name;
        // The tree's leaves swap in pairs: millions of automorphisms to list.
        const bool listable = graphs[g].name != std::string_view("tree-plus");
        // tree-plus gets no automorphism benchmark on either side.
        if (listable)
            benchmark::RegisterBenchmark(("tovo/" + suffix).c_str(), TovoAutomorphisms, g)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        // Each dreadnaut benchmark runs exactly 20 times.
        if (listable && haveDreadnaut)
            benchmark::RegisterBenchmark(("dreadnaut/" + suffix).c_str(), DreadnautAutomorphisms, g)
                ->UseManualTime()
                ->Iterations(20)
                ->Unit(benchmark::kMillisecond);
        // Three pairs per graph, named like tovo/metrics/cycle and lemon/metrics/cycle.
        for (const auto& [name, pair] : lemonPairs) {
            const std::string lemonSuffix = std::string(name) + "/" + graphs[g].name;
            benchmark::RegisterBenchmark(("tovo/" + lemonSuffix).c_str(), pair.first, g)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("lemon/" + lemonSuffix).c_str(), pair.second, g)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    if (haveDreadnaut)
        benchmark::RegisterBenchmark("dreadnaut/start", DreadnautStart)
            ->UseManualTime()
            ->Iterations(20)
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("hamilton-report/complete", HamiltonReport)
        ->Arg(8)
        ->Arg(9)
        ->Unit(benchmark::kMillisecond);

    // The predicate tells RunAndTabulate which of the timings are wall time.
    return bench::RunAndTabulate(argc, argv, PrintRatios, TimedByWallClock);
}

#endif // TOVO_BENCH_LEMON_PEER
