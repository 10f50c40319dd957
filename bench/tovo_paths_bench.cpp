// tovo's path and flow procedures side by side with LEMON on the same
// fixed-seed networks of 255 points, and the salesman search's speed.
//
// Each "tovo/..." benchmark starts from the NetRecord, as the procedures do;
// each "lemon/..." one runs on a graph built beforehand. After the runs a
// table gives tovo's time divided by LEMON's.
//
// LEMON 1.3 uses allocator members that C++20 removed, so the build compiles
// this file twice: once as C++17 with TOVO_BENCH_LEMON_PEER defined, which
// gives the peer's half below, and once as C++20 for tovo's half and main.

#include <memory>
#include <vector>

namespace peer {

// One undirected edge between points numbered from 1. Its weight serves as length, capacity and
// cost.
struct PeerEdge {
    int a;
    int b;
    double weight;
};

/// LEMON's graphs of one network: a digraph with both arcs of every edge and
/// an undirected graph for the spanning tree. Points are numbered 1..points.
struct PeerNetwork;
using PeerNetworkPtr = std::shared_ptr<PeerNetwork>;

PeerNetworkPtr MakePeerNetwork(int points, const std::vector<PeerEdge>& edges);
double PeerSpanningTreeWeight(PeerNetwork& network);
double PeerShortestPath(PeerNetwork& network, int source, int sink);
double PeerAllShortestPaths(PeerNetwork& network, int source, int sink);
double PeerMaxCapacity(PeerNetwork& network, int source, int sink);
double PeerMaxFlow(PeerNetwork& network, int source, int sink);

} // namespace peer

#ifdef TOVO_BENCH_LEMON_PEER

#include <lemon/bin_heap.h>
#include <lemon/dijkstra.h>
#include <lemon/kruskal.h>
#include <lemon/list_graph.h>
#include <lemon/preflow.h>

#include <algorithm>
#include <functional>
#include <limits>

namespace peer {

// LEMON maps bind to their graph when constructed, so each graph must be declared before the maps
// that name it.
struct PeerNetwork {
    lemon::ListDigraph digraph;
    lemon::ListDigraph::ArcMap<double> length{digraph};
    // Indexed by point number; entry 0 is a placeholder.
    std::vector<lemon::ListDigraph::Node> nodes;
    lemon::ListGraph graph;
    lemon::ListGraph::EdgeMap<double> cost{graph};
    // kruskal rewrites this map on every call.
    lemon::ListGraph::EdgeMap<bool> tree{graph};
};

PeerNetworkPtr MakePeerNetwork(int points, const std::vector<PeerEdge>& edges) {
    auto network = std::make_shared<PeerNetwork>();
    // The INVALID first entries make index p the node of point p in both vectors.
    std::vector<lemon::ListGraph::Node> graphNodes{lemon::INVALID};
    network->nodes.push_back(lemon::INVALID);
    for (int p = 1; p <= points; ++p) {
        network->nodes.push_back(network->digraph.addNode());
        graphNodes.push_back(network->graph.addNode());
    }
    // Each edge becomes two opposite arcs of equal weight, so the directed procedures treat it as
    // undirected. The undirected graph gets a single edge for the spanning tree.
    for (const auto& e : edges) {
        network->length[network->digraph.addArc(network->nodes[e.a], network->nodes[e.b])] =
            e.weight;
        network->length[network->digraph.addArc(network->nodes[e.b], network->nodes[e.a])] =
            e.weight;
        network->cost[network->graph.addEdge(graphNodes[e.a], graphNodes[e.b])] = e.weight;
    }
    return network;
}

double PeerSpanningTreeWeight(PeerNetwork& network) {
    // kruskal returns the total cost of the edges it marks true in tree.
    return lemon::kruskal(network.graph, network.cost, network.tree);
}

using PlainDijkstra = lemon::Dijkstra<lemon::ListDigraph, lemon::ListDigraph::ArcMap<double>>;

double PeerShortestPath(PeerNetwork& network, int source, int sink) {
    PlainDijkstra dijkstra(network.digraph, network.length);
    // run(source, sink) stops once the sink is settled, so this times a single-pair search.
    dijkstra.run(network.nodes[source], network.nodes[sink]);
    return dijkstra.dist(network.nodes[sink]);
}

double PeerAllShortestPaths(PeerNetwork& network, int source, int sink) {
    PlainDijkstra dijkstra(network.digraph, network.length);
    // run(source) settles every reachable node, the whole shortest-path tree, though only the
    // sink's distance is returned.
    dijkstra.run(network.nodes[source]);
    return dijkstra.dist(network.nodes[sink]);
}

/// Dijkstra's scheme with min for sums and "wider is better": widest paths.
struct WidestOperations {
    using Value = double;
    // Zero is +∞, so the source starts unlimited and the first edge sets the width.
    static Value zero() { return std::numeric_limits<double>::infinity(); }
    // "Sum" is min: widths 40 then 70 give a path of width 40.
    static Value plus(const Value& left, const Value& right) { return std::min(left, right); }
    // less is reversed, so 55 beats 40 and wider paths are preferred.
    static bool less(const Value& left, const Value& right) { return left > right; }
};
using WidestDijkstra = PlainDijkstra::SetOperationTraits<WidestOperations>::Create::SetStandardHeap<
    lemon::BinHeap<double, lemon::ListDigraph::NodeMap<int>, std::greater<double>>>::Create;

double PeerMaxCapacity(PeerNetwork& network, int source, int sink) {
    // The heap's std::greater makes the widest tentative node pop first, matching the reversed
    // less.
    WidestDijkstra widest(network.digraph, network.length);
    widest.run(network.nodes[source], network.nodes[sink]);
    return widest.dist(network.nodes[sink]);
}

double PeerMaxFlow(PeerNetwork& network, int source, int sink) {
    // The edge lengths serve as capacities, and each edge has an arc each way, so flow can cross
    // an edge in either direction.
    lemon::Preflow<lemon::ListDigraph, lemon::ListDigraph::ArcMap<double>> preflow(
        network.digraph, network.length, network.nodes[source], network.nodes[sink]);
    // runMinCut runs only the first preflow phase, which already fixes the flow value and the
    // minimum cut.
    preflow.runMinCut();
    return preflow.flowValue();
}

} // namespace peer

#else // tovo's half

#include "bench/ratio_table.h"
#include "tovo/algorithms/arc_table.h"
#include "tovo/algorithms/dijkstra.h"
#include "tovo/algorithms/max_capacity_path.h"
#include "tovo/algorithms/max_flow.h"
#include "tovo/algorithms/salesman.h"
#include "tovo/algorithms/shortest_paths.h"
#include "tovo/algorithms/spanning_tree.h"
#include "tovo/network/net_record.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

using tovo::network::NetRecord;
using tovo::network::NetType;

constexpr int kPoints = 255;
constexpr int kSource = 1;
// The flow and path procedures run from the first point to the last, 255.
constexpr int kSink = kPoints;

struct Edge {
    int a;
    int b;
    double weight;
};

struct Density {
    const char* name;
    double probability;
};
// An entry's index is the density argument passed to the benchmarks and to FixtureFor.
constexpr Density kDensities[] = {
    {"sparse", 0.02}, {"p0.1", 0.1}, {"p0.5", 0.5}, {"complete", 1.0}};

/// Undirected edges with integer weights 1..100; the sparse network also
/// gets a random spanning path so that every point is connected.
std::vector<Edge> RandomEdges(double probability, unsigned seed) {
    // A weight is drawn only when an edge is added, so the order of the add calls decides which
    // weight each edge gets.
    std::mt19937 random(seed);
    std::bernoulli_distribution present(probability);
    std::uniform_int_distribution<int> weight(1, 100);
    // taken is 256 × 256 with row and column 0 unused. add marks both orders, so a repeated pair
    // or a self-pair is skipped.
    std::vector<std::vector<bool>> taken(kPoints + 1, std::vector<bool>(kPoints + 1, false));
    std::vector<Edge> edges;
    const auto add = [&](int a, int b) {
        if (a == b || taken[a][b]) return;
        taken[a][b] = taken[b][a] = true;
        edges.push_back({a, b, static_cast<double>(weight(random))});
    };
    // Only the 0.02 density lies below 0.05. Its network first gets a shuffled path of 254 edges
    // through all 255 points; random pairs that repeat a path edge are then skipped by taken.
    if (probability < 0.05) {
        std::vector<int> order(kPoints);
        std::iota(order.begin(), order.end(), 1);
        std::shuffle(order.begin(), order.end(), random);
        for (int i = 1; i < kPoints; ++i) add(order[i - 1], order[i]);
    }
    // Each of the 255·254/2 = 32,385 pairs is tried once. The complete density adds all of them;
    // 0.1 adds about 3,239.
    for (int a = 1; a <= kPoints; ++a)
        for (int b = a + 1; b <= kPoints; ++b)
            if (present(random)) add(a, b);
    return edges;
}

NetRecord MakeNetRecord(const std::vector<Edge>& edges) {
    NetRecord net;
    net.SetType(NetType::UndirNet);
    const tovo::network::Palette palette;
    // Each edge is added once, as an arc from a to b, on an UndirNet record.
    for (int p = 1; p <= kPoints; ++p) net.AddPointAt(p * 4, p * 3, palette);
    for (const auto& e : edges) {
        tovo::network::EdgeRecord arc;
        arc.target = e.b;
        arc.weight = e.weight;
        net.AddArc(e.a, arc);
    }
    return net;
}

struct Fixture {
    NetRecord net;
    peer::PeerNetworkPtr lemon;
};

// Cached by density index. The first call builds both representations from the same edges, with
// seed 1000 + density, so the building stays outside the timed loops. References into the std::map
// stay valid when later entries are inserted.
const Fixture& FixtureFor(int density) {
    static std::map<int, Fixture> fixtures;
    auto found = fixtures.find(density);
    if (found == fixtures.end()) {
        const auto edges = RandomEdges(kDensities[density].probability, 1000u + density);
        std::vector<peer::PeerEdge> peerEdges;
        for (const auto& e : edges) peerEdges.push_back({e.a, e.b, e.weight});
        found = fixtures
                    .emplace(density, Fixture{MakeNetRecord(edges),
                                              peer::MakePeerNetwork(kPoints, peerEdges)})
                    .first;
    }
    return found->second;
}

// --- tovo ---------------------------------------------------------------------

void TovoSpanningTree(benchmark::State& state, int density) {
    const auto& net = FixtureFor(density).net;
    for (auto _ : state) benchmark::DoNotOptimize(tovo::algorithms::PrimTree(net).weight);
}

void TovoShortestPath(benchmark::State& state, int density) {
    // Unlike the other tovo benchmarks, this one copies the cached record, so the call below gets
    // a record of its own.
    auto net = FixtureFor(density).net;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            tovo::algorithms::ShortestPathThroughSubNets(net, kSource, kSink).length);
}

void TovoAllShortestPaths(benchmark::State& state, int density) {
    const auto& net = FixtureFor(density).net;
    for (auto _ : state) {
        // The ArcTable is built from the record inside the loop, so this conversion is timed as
        // part of the procedure.
        const auto tree = tovo::algorithms::Dijkstra(tovo::algorithms::ArcTable(net), kSource);
        // Passing the distance table's data counts the whole table as used.
        benchmark::DoNotOptimize(tree.distance.data());
    }
}

void TovoMaxCapacity(benchmark::State& state, int density) {
    const auto& net = FixtureFor(density).net;
    for (auto _ : state)
        benchmark::DoNotOptimize(tovo::algorithms::MaxCapacityPath(net, kSource, kSink).capacity);
}

void TovoMaxFlow(benchmark::State& state, int density) {
    const auto& net = FixtureFor(density).net;
    for (auto _ : state)
        benchmark::DoNotOptimize(tovo::algorithms::ComputeMaxFlow(net, kSource, kSink).value);
}

// --- LEMON --------------------------------------------------------------------

void LemonSpanningTree(benchmark::State& state, int density) {
    // Taken by non-const reference because the peer functions take PeerNetwork& and kruskal writes
    // the tree map.
    auto& network = *FixtureFor(density).lemon;
    for (auto _ : state) benchmark::DoNotOptimize(peer::PeerSpanningTreeWeight(network));
}

void LemonShortestPath(benchmark::State& state, int density) {
    auto& network = *FixtureFor(density).lemon;
    for (auto _ : state) benchmark::DoNotOptimize(peer::PeerShortestPath(network, kSource, kSink));
}

void LemonAllShortestPaths(benchmark::State& state, int density) {
    auto& network = *FixtureFor(density).lemon;
    for (auto _ : state)
        benchmark::DoNotOptimize(peer::PeerAllShortestPaths(network, kSource, kSink));
}

void LemonMaxCapacity(benchmark::State& state, int density) {
    auto& network = *FixtureFor(density).lemon;
    for (auto _ : state) benchmark::DoNotOptimize(peer::PeerMaxCapacity(network, kSource, kSink));
}

void LemonMaxFlow(benchmark::State& state, int density) {
    auto& network = *FixtureFor(density).lemon;
    for (auto _ : state) benchmark::DoNotOptimize(peer::PeerMaxFlow(network, kSource, kSink));
}

// --- salesman -----------------------------------------------------------------

NetRecord CompleteDirNet(int n, unsigned seed) {
    // The weights for a→b and b→a are drawn separately, so the costs are asymmetric. n = 12 gives
    // 12·11 = 132 arcs.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> weight(1, 100);
    NetRecord net;
    net.SetType(NetType::DirNet);
    const tovo::network::Palette palette;
    for (int p = 1; p <= n; ++p) net.AddPointAt(p * 10, p * 10, palette);
    for (int a = 1; a <= n; ++a)
        for (int b = 1; b <= n; ++b) {
            if (a == b) continue;
            tovo::network::EdgeRecord arc;
            arc.target = b;
            arc.weight = weight(random);
            net.AddArc(a, arc);
        }
    return net;
}

/// One complete search: proves the optimum on a complete network of N points.
void Salesman(benchmark::State& state) {
    // N comes from Arg: 12, 16 or 20. The fixed seed 77 gives each N the same network on every
    // run.
    const auto net = CompleteDirNet(static_cast<int>(state.range(0)), 77);
    long long nodes = 0;
    double best = 0;
    for (auto _ : state) {
        const auto search = tovo::algorithms::SolveSalesman(net, 1);
        // Keeps the last iteration's figures; with Iterations(1) that is the only search.
        nodes = search.nodes;
        best = search.bestWeight;
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["tour"] = best;
    // nodes times iterations, reported with kIsRate, gives search nodes per second.
    state.counters["nodes_per_s"] =
        benchmark::Counter(static_cast<double>(nodes) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}

void PrintRatios(const bench::Seconds& seconds) {
    std::printf("\n%-34s %12s %12s %8s\n", "procedure/network", "tovo (us)", "LEMON (us)", "ratio");
    // Each tovo name is paired with the same name under "lemon/". Seconds are scaled by 1e6 to
    // microseconds. A ratio above 1 means tovo is slower.
    bench::ForEachPeerPair(
        seconds, [](const std::string& name) { return "lemon/" + name; },
        [](const std::string& name, double tovoTime, double peerTime) {
            std::printf("%-34s %12.1f %12.1f %8.2f\n", name.c_str(), tovoTime * 1e6, peerTime * 1e6,
                        tovoTime / peerTime);
        });
}

} // namespace

/// Both sides must give the same answers, or the timings compare nothing.
bool AnswersAgree() {
    // Calling FixtureFor for every density here builds and caches all four networks before any
    // benchmark runs.
    bool agree = true;
    for (int d = 0; d < static_cast<int>(std::size(kDensities)); ++d) {
        const auto& fixture = FixtureFor(d);
        // Copied as in TovoShortestPath.
        auto net = fixture.net;
        auto& lemon = *fixture.lemon;
        const double answers[][2] = {
            {tovo::algorithms::PrimTree(net).weight, peer::PeerSpanningTreeWeight(lemon)},
            {tovo::algorithms::ShortestPathThroughSubNets(net, kSource, kSink).length,
             peer::PeerShortestPath(lemon, kSource, kSink)},
            {tovo::algorithms::MaxCapacityPath(net, kSource, kSink).capacity,
             peer::PeerMaxCapacity(lemon, kSource, kSink)},
            {tovo::algorithms::ComputeMaxFlow(net, kSource, kSink).value,
             peer::PeerMaxFlow(lemon, kSource, kSink)},
        };
        // The tolerance is relative for answers above 1 in magnitude and absolute (1e-9) below
        // that. A LEMON answer of 5,000 allows a gap of 5e-6. The loop checks all four answers so
        // that every mismatch is printed.
        for (const auto& [ours, theirs] : answers)
            if (std::abs(ours - theirs) > 1e-9 * std::max(1.0, std::abs(theirs))) {
                std::printf("%s: tovo %.17g, LEMON %.17g\n", kDensities[d].name, ours, theirs);
                agree = false;
            }
    }
    return agree;
}

int main(int argc, char** argv) {
    // Returns before registering anything, so a mismatch produces no timings.
    if (!AnswersAgree()) {
        std::printf("tovo and LEMON disagree: no timings.\n");
        return 1;
    }
    using Bench = void (*)(benchmark::State&, int);
    const std::pair<const char*, std::pair<Bench, Bench>> procedures[] = {
        {"spanning-tree", {TovoSpanningTree, LemonSpanningTree}},
        {"shortest-path", {TovoShortestPath, LemonShortestPath}},
        {"all-shortest-paths", {TovoAllShortestPaths, LemonAllShortestPaths}},
        {"max-capacity", {TovoMaxCapacity, LemonMaxCapacity}},
        {"max-flow", {TovoMaxFlow, LemonMaxFlow}},
    };
    // 5 procedures × 4 densities × 2 sides = 40 benchmarks, named like tovo/max-flow/p0.5 and
    // lemon/max-flow/p0.5.
    for (const auto& [name, pair] : procedures)
        for (int d = 0; d < static_cast<int>(std::size(kDensities)); ++d) {
            const std::string suffix = std::string(name) + "/" + kDensities[d].name;
            benchmark::RegisterBenchmark(("tovo/" + suffix).c_str(), pair.first, d)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("lemon/" + suffix).c_str(), pair.second, d)
                ->Unit(benchmark::kMicrosecond);
        }
    // One search each at 12, 16 and 20 points.
    benchmark::RegisterBenchmark("salesman/complete", Salesman)
        ->Arg(12)
        ->Arg(16)
        ->Arg(20)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);

    // The ratio table is printed after all the runs.
    return bench::RunAndTabulate(argc, argv, PrintRatios);
}

#endif // TOVO_BENCH_LEMON_PEER
