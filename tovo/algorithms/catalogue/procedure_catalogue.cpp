/*
 * Builds the fixed table of every procedure the program offers, with its menu place, command name,
 * terminals, options, start refusal and run function, and answers lookups over it. Each entry is
 * composed by chaining small builders such as Path, Property, WithSource, Stoppable, Refusing and
 * Running, each setting a few fields on a copy and handing it on. The run functions adapt a
 * ProcedureRequest to the matching algorithm, and the refusal functions check the network before
 * anything is asked. The option table is indexed by OptionId, which a static_assert keeps true,
 * and RunReportingFailure turns an exception into a refusal.
 */
#include "tovo/algorithms/catalogue/procedure_catalogue.h"

#include "tovo/algorithms/critical_path.h"
#include "tovo/algorithms/k_shortest_paths.h"
#include "tovo/algorithms/max_capacity_path.h"
#include "tovo/algorithms/max_flow.h"
#include "tovo/algorithms/properties/automorphisms.h"
#include "tovo/algorithms/properties/cut_points.h"
#include "tovo/algorithms/properties/euler.h"
#include "tovo/algorithms/properties/exact_search.h"
#include "tovo/algorithms/properties/get_info.h"
#include "tovo/algorithms/properties/hamilton.h"
#include "tovo/algorithms/properties/metrics.h"
#include "tovo/algorithms/properties/quick_colouring.h"
#include "tovo/algorithms/properties/structure.h"
#include "tovo/algorithms/salesman.h"
#include "tovo/algorithms/shortest_paths.h"
#include "tovo/algorithms/spanning_tree.h"
#include "tovo/simulation/freeman_report.h"

#include <algorithm>
#include <array>
#include <new>
#include <stdexcept>

namespace tovo::algorithms {
namespace {

namespace props = properties;
using network::NetRecord;
using O = OptionId;

// --- refusals before anything is asked ---------------------------------------

std::optional<StartRefusal> Trivial(const NetRecord& net, std::string_view warning,
                                    bool information = false) {
    // An empty or one-point network is refused with the given warning; two points or more pass.
    // `information` is copied into the refusal unchanged.
    if (net.PointCount() >= 2) return std::nullopt;
    return StartRefusal{std::string(warning), information};
}

std::optional<StartRefusal> RefuseShortestPath(const NetRecord& net) {
    return Trivial(net, kTrivialShortestPathWarning);
}
std::optional<StartRefusal> RefuseTrivial(const NetRecord& net) {
    return Trivial(net, kTrivialNetworkWarning);
}
std::optional<StartRefusal> RefuseMaxCapacityPath(const NetRecord& net) {
    return Trivial(net, kNoCapacityPathWarning);
}
std::optional<StartRefusal> RefuseMaxFlow(const NetRecord& net) {
    // Maximal flow is the only procedure here whose trivial refusal passes information as true.
    return Trivial(net, kTrivialNetworkWarning, true);
}
std::optional<StartRefusal> RefuseSalesman(const NetRecord& net) {
    // The point count is checked first, so a one-point network gets the salesman's trivial warning
    // rather than the Hamiltonian-cycle one.
    if (auto trivial = Trivial(net, kTrivialSalesmanWarning)) return trivial;
    if (!StronglyConnected(net)) return StartRefusal{std::string(kNoHamiltonianCycleWarning)};
    return std::nullopt;
}
std::optional<StartRefusal> RefuseCriticalPath(const NetRecord& net) {
    // The terminal search returns its own warning text; an empty text lets the run start.
    std::string warning = FindCriticalTerminals(net).warning;
    if (warning.empty()) return std::nullopt;
    return StartRefusal{std::move(warning)};
}
std::optional<StartRefusal> RefuseExactSearch(const NetRecord& net) {
    return Trivial(net, props::kTrivialGraphWarning);
}
std::optional<StartRefusal> RefuseHamiltonian(const NetRecord& net) {
    // An empty network is refused with the same not-connected warning, and IsConnected is not
    // called on it.
    if (net.PointCount() > 0 && props::IsConnected(net)) return std::nullopt;
    return StartRefusal{std::string(props::kHamiltonNotConnectedWarning)};
}
std::optional<StartRefusal> RefuseScaling(const NetRecord& net) {
    // The freeman simulation decides what is trivial for it and supplies the refusal text.
    if (!simulation::IsTrivialForScaling(net)) return std::nullopt;
    return StartRefusal{std::string(simulation::kTrivialNetwork)};
}

// --- runs ----------------------------------------------------------------------

using Request = ProcedureRequest;

ProcedureResult SpanningTree(NetRecord& net, const Request& r) {
    return RunSpanningTree(net, r.clock);
}
ProcedureResult ShortestPath(NetRecord& net, const Request& r) {
    return RunShortestPath(net, r.source, r.sink, r.clock);
}
ProcedureResult AllShortestPaths(NetRecord& net, const Request& r) {
    return RunAllShortestPaths(net, r.source, r.clock);
}
ProcedureResult KShortestPaths(NetRecord& net, const Request& r) {
    // Starts from the request's k-shortest settings, then overwrites their source and sink with
    // the request's terminals, so the terminals picked for the run always win.
    KShortestRequest k = r.kShortest;
    k.source = r.source;
    k.sink = r.sink;
    return RunKShortestPaths(net, k, r.clock, r.keepGoing);
}
ProcedureResult MaxCapacityPath(NetRecord& net, const Request& r) {
    return RunMaxCapacityPath(net, r.source, r.sink, r.clock);
}
ProcedureResult MaxFlow(NetRecord& net, const Request& r) {
    return RunMaxFlow(net, r.source, r.sink, r.clock);
}
ProcedureResult Salesman(NetRecord& net, const Request& r) {
    return RunSalesman(net, r.source, r.clock, r.keepGoing, r.lineSink);
}
ProcedureResult CriticalPath(NetRecord& net, const Request& r) {
    CriticalPathResult outcome = RunCriticalPath(net, r.clock);
    // The Gantt data is moved into the report only when the report is ok; a failed report goes out
    // without it.
    if (outcome.report.ok()) outcome.report.gantt = std::move(outcome.gantt);
    return std::move(outcome.report);
}
ProcedureResult Metrics(NetRecord& net, const Request& r) {
    return props::RunMetrics(net, r.clock);
}
// Each template fixes one mode, variant or kind at compile time, so a table entry can hold a plain
// function with the RunProcedure signature.
template <props::ExactMode mode> ProcedureResult Exact(NetRecord& net, const Request& r) {
    return props::RunExact(net, mode, r.clock, r.keepGoing);
}
template <int variant> ProcedureResult QuickColour(NetRecord& net, const Request& r) {
    return props::RunQuickColouring(net, variant, r.clock);
}
template <props::EulerKind kind> ProcedureResult Euler(NetRecord& net, const Request& r) {
    return props::RunEuler(net, kind, r.clock);
}
template <props::HamiltonKind kind> ProcedureResult Hamiltonian(NetRecord& net, const Request& r) {
    return props::RunHamiltonian(net, r.source, kind, r.clock, r.keepGoing, r.lineSink);
}
ProcedureResult CutPoints(NetRecord& net, const Request& r) {
    return props::RunCutPoints(net, r.clock);
}
ProcedureResult Bridges(NetRecord& net, const Request& r) {
    return props::RunBridges(net, r.clock);
}
template <props::AutomorphismOrder order>
ProcedureResult Automorphisms(NetRecord& net, const Request& r) {
    return props::RunAutomorphisms(net, order, r.clock, r.keepGoing, r.lineSink);
}
ProcedureResult GetInfo(NetRecord& net, const Request& r) {
    return props::RunGetInfo(net, r.clock);
}
ProcedureResult PetriNet(NetRecord& net, const Request& r) {
    simulation::PetriScriptRun run = simulation::RunPetriScript(net, r.petri);
    ProcedureResult result;
    result.lines = std::move(run.lines);
    // The script's failure text becomes the warning, and the lines produced before it are kept
    // either way.
    result.warning = std::move(run.failure);
    return result;
}
ProcedureResult Scaling(NetRecord& net, const Request& r) {
    const simulation::FreemanRun run = simulation::RunFreeman(net, r.scaling);
    // A refused scaling returns only the refusal, with no report lines.
    if (!run.ok()) return Refusal(run.refusal);
    ReportWriter report(simulation::kFreemanTitle, net, r.clock);
    // The report writer adds the title and uses the request's clock, and each body line of the run
    // is added in order.
    for (const auto& line : run.body) report.Line(line);
    ProcedureResult result;
    result.lines = report.Take();
    // The limit is announced before the report it ended.
    result.notice = run.iterationWarning;
    result.noticeFirst = true;
    return result;
}

// --- the tables ------------------------------------------------------------------

constexpr std::array<OptionSpec, 10> kOptions{{
    {.id = O::From,
     .name = "--from",
     .value = "N",
     .help = "the source point",
     .low = 1,
     .high = network::kMaxPoints},
    {.id = O::To,
     .name = "--to",
     .value = "N",
     .help = "the sink point",
     .low = 1,
     .high = network::kMaxPoints},
    {.id = O::K, .name = "--k", .value = "N", .help = "how many paths", .low = 1, .high = kMaxK},
    {.id = O::KIterations,
     .name = "--iterations",
     .value = "N",
     .help = "the most iterations of the search",
     .low = kMinIterations,
     .high = kMaxIterations},
    {.id = O::ShowPath,
     .name = "--show",
     .value = "N",
     .help = "the path whose points are printed, at most --k",
     .low = 1,
     .high = kMaxK,
     .notAbove = O::K},
    {.id = O::MaxNodes,
     .name = "--max-nodes",
     .value = "N",
     .help = "stops a long search after this many steps, with exit status 3",
     .low = 1,
     .high = 1'000'000'000'000LL},
    {.id = O::Steps,
     .name = "--steps",
     .value = "N",
     .help = "how many transitions to fire; by default one per --fire item, or 1",
     .low = 0,
     .high = simulation::kMaxPetriSteps,
     .expected = "a whole number from 0 to 1000000 is expected"},
    {.id = O::Fire,
     .name = "--fire",
     .value = "T1,T2,...",
     .help = "the transitions fired first, in order; then the lowest enabled one",
     .low = 1,
     .high = network::kMaxPoints,
     .expected = "point numbers 1 to 255 separated by commas are expected",
     .list = true,
     .listLength = simulation::kMaxPetriSteps},
    {.id = O::ScalingIterations,
     .name = "--iterations",
     .value = "N",
     .help = "the most iterations of the scaling",
     .low = simulation::kMinFreemanIterations,
     .high = simulation::kMaxFreemanIterations,
     .step = simulation::kFreemanIterationStep,
     .expected = "a multiple of 10 from 10 to 1000 is expected"},
    {.id = O::Precision,
     .name = "--precision",
     .value = "LEVEL",
     .help = "the precision, level 1 being 0.1 and each next level a tenth of it",
     .low = simulation::kMinPrecisionLevel,
     .high = simulation::kMaxPrecisionLevel,
     .expected = "a level from 1 (0.1) to 5 (0.00001) is expected"},
}};

// Checks at compile time that each option sits at the index equal to its id, which OptionOf relies
// on when it indexes kOptions directly; an option added out of place fails the build.
constexpr bool InIdOrder(const std::array<OptionSpec, 10>& options) {
    for (std::size_t i = 0; i < options.size(); ++i)
        if (static_cast<std::size_t>(options[i].id) != i) return false;
    return true;
}
static_assert(InIdOrder(kOptions), "OptionOf finds an option at the place of its id");

// The second prompt of the procedures that take only a source point.
constexpr std::string_view kSourceOnly = "Select Source Point ";
constexpr std::string_view kForUndirectedColoring =
    "Search Point's Coloration and Hrom. Number (for undirected only)";

// A path entry goes under the NetWork menu in the Paths family; its other fields keep their
// defaults until later builders change them.
constexpr ProcedureInfo Path(ProcedureId id, std::string_view command, std::string_view text) {
    return {.id = id,
            .commandName = command,
            .menuText = text,
            .menu = MenuPlace::NetWork,
            .family = Family::Paths};
}

// A property entry goes under the Graph menu in the Properties family, with an optional hint text.
constexpr ProcedureInfo Property(ProcedureId id, std::string_view command, std::string_view text,
                                 std::string_view hint = {}) {
    return {.id = id,
            .commandName = command,
            .menuText = text,
            .hint = hint,
            .menu = MenuPlace::Graph,
            .family = Family::Properties};
}

/// The menu's "(for undirected only)" items: offered for every type but "dirNet".
constexpr ProcedureInfo ForUndirected(ProcedureInfo info) {
    info.offeredFor = NetTypes::NotDirNet;
    return info;
}

constexpr ProcedureInfo WithSource(ProcedureInfo info, TerminalPrompts prompts) {
    // The entry takes a source point with the given prompts, and --from is added to its options.
    info.terminals = Terminals::Source;
    info.prompts = prompts;
    info.options.Add({O::From});
    return info;
}

constexpr ProcedureInfo WithSourceAndSink(ProcedureInfo info, TerminalPrompts prompts) {
    // As WithSource, with a sink as well, so both --from and --to are added.
    info.terminals = Terminals::SourceAndSink;
    info.prompts = prompts;
    info.options.Add({O::From, O::To});
    return info;
}

/// A long search the user can stop, and the command line bounds by --max-nodes.
constexpr ProcedureInfo Stoppable(ProcedureInfo info, Execution execution = Execution::Held) {
    // Execution::Held by default; the exact searches pass HeldWithProgress.
    info.execution = execution;
    info.options.Add({O::MaxNodes});
    return info;
}

constexpr ProcedureInfo Refusing(ProcedureInfo info, RefuseAtStart refuse) {
    info.refuseAtStart = refuse;
    return info;
}

constexpr ProcedureInfo Running(ProcedureInfo info, RunProcedure run) {
    info.run = run;
    return info;
}

ProcedureInfo SpanningTreeItem() {
    ProcedureInfo info = Running(
        Path(ProcedureId::SpanningTree, "spanning-tree", "Min. Spanning Tree "), SpanningTree);
    // Both runsOn and offeredFor exclude dirNet, so the spanning tree is neither offered for a
    // dirNet network nor run on one.
    info.runsOn = info.offeredFor = NetTypes::NotDirNet;
    return info;
}

ProcedureInfo KShortestItem() {
    ProcedureInfo info = WithSourceAndSink(
        Path(ProcedureId::KShortestPaths, "k-shortest-paths", "k Shortest Paths"),
        {"k Shortest Paths: Select Source Point ",
         "Select Two Points to Obtain k Shortest Paths\r\nfrom the Source to the Sink.",
         "k Shortest Paths: Source = "});
    // These follow --from and --to; --show is bounded by --k through its notAbove field in
    // kOptions.
    info.options.Add({O::K, O::KIterations, O::ShowPath});
    info.setup = Setup::KShortestDialog;
    info.execution = Execution::Held;
    return Running(Refusing(info, RefuseTrivial), KShortestPaths);
}

ProcedureInfo CriticalPathItem() {
    ProcedureInfo info =
        Running(Refusing(Path(ProcedureId::CriticalPath, "critical-path", "Critical Path"),
                         RefuseCriticalPath),
                CriticalPath);
    // The critical path is offered for and runs on dirNet networks only, and its terminals are
    // confirmed before the run.
    info.runsOn = info.offeredFor = NetTypes::DirNetOnly;
    info.setup = Setup::ConfirmCriticalTerminals;
    return info;
}

ProcedureInfo HamiltonianItem(ProcedureId id, std::string_view command, std::string_view text,
                              std::string_view prompt, RunProcedure run) {
    // The builders apply from the inside out: a Graph entry, then a source prompt, then held
    // stopping with --max-nodes, then the connectedness refusal, then the run.
    return Running(Refusing(Stoppable(WithSource(Property(id, command, text),
                                                 {prompt, kSourceOnly, {}, false})),
                            RefuseHamiltonian),
                   run);
}

ProcedureInfo ExactItem(ProcedureId id, std::string_view command, std::string_view text,
                        std::string_view hint, RunProcedure run) {
    // Exact searches are offered for non-dirNet networks, report progress while held, accept
    // --max-nodes and refuse graphs with fewer than two points.
    return Running(Refusing(Stoppable(ForUndirected(Property(id, command, text, hint)),
                                      Execution::HeldWithProgress),
                            RefuseExactSearch),
                   run);
}

ProcedureInfo SimulationItem(ProcedureId id, std::string_view text) {
    // Sets no command name and no run; PetriItem adds both, while the other two simulation entries
    // get neither here.
    return {.id = id,
            .menuText = text,
            .menu = MenuPlace::Simulation,
            .family = Family::Simulation,
            .offeredFor = NetTypes::DirNetOnly};
}

ProcedureInfo PetriItem() {
    ProcedureInfo info =
        Running(SimulationItem(ProcedureId::OrdinaryPetriNet, "Ordinary Petri Net"), PetriNet);
    info.commandName = "petri";
    // Assigns the options, so the Petri entry has only --steps and --fire.
    info.options = {O::Steps, O::Fire};
    info.execution = Execution::Interactive;
    return info;
}

ProcedureInfo FreemanItem() {
    // Freeman sits in the Property menu in the Scaling family, is offered for dirNet only from two
    // points, and edits the network.
    ProcedureInfo info{.id = ProcedureId::Freeman,
                       .commandName = "freeman",
                       .menuText = "Freeman (BBS)",
                       .menu = MenuPlace::Property,
                       .family = Family::Scaling,
                       .runsOn = NetTypes::DirNetOnly,
                       .offeredFor = NetTypes::DirNetOnly,
                       .offeredFromPoints = 2,
                       .options = {O::ScalingIterations, O::Precision},
                       .setup = Setup::ScalingOptions,
                       .editsNetwork = true};
    return Running(Refusing(info, RefuseScaling), Scaling);
}

ProcedureInfo GetInfoItem() {
    ProcedureInfo info = Running(Property(ProcedureId::GetInfo, "info", "Get Info"), GetInfo);
    // Moves Get Info from the Graph menu that Property set to the Property menu, with its own
    // shortcut.
    info.menu = MenuPlace::Property;
    info.shortcut = "Ctrl+G";
    return info;
}

const std::array<ProcedureInfo, 28>& Table() {
    // Built once, on the first call, and kept for the program's life; ProcedureOf and
    // FindProcedure return the first match in this order.
    static const std::array<ProcedureInfo, 28> table{{
        SpanningTreeItem(),
        Running(Refusing(WithSourceAndSink(
                             Path(ProcedureId::ShortestPath, "shortest-path", "Shortest Path"),
                             {"Shortest Path : Select Source Point ",
                              " Select Two Points to find Shortest Path \r\nfrom the Source to "
                              "the Sink.",
                              "Shortest Path : Source = "}),
                         RefuseShortestPath),
                ShortestPath),
        Running(Refusing(WithSource(Path(ProcedureId::AllShortestPaths, "all-shortest-paths",
                                         "All Shortest Path"),
                                    {"All Shortest Path : Select Source Point ", kSourceOnly}),
                         RefuseTrivial),
                AllShortestPaths),
        KShortestItem(),
        Running(Refusing(WithSourceAndSink(Path(ProcedureId::MaxCapacityPath, "max-capacity-path",
                                                "Max Capacity Path"),
                                           {"Max. Capacity Path  : Select Source Point ",
                                            " Select Two Points to find Max. Capacity Path "
                                            "\r\nfrom the Source to the Sink.",
                                            "Max. Capacity Path : Source = "}),
                         RefuseMaxCapacityPath),
                MaxCapacityPath),
        Running(Refusing(WithSourceAndSink(
                             Path(ProcedureId::MaxFlow, "max-flow", "Maximal Flow"),
                             {"Maximal Flow: Select Source Point ",
                              " Select Two Points to find Maximal Flow\r\nfrom the Source to the "
                              "Sink.",
                              "Maximal Flow: Source = "}),
                         RefuseMaxFlow),
                MaxFlow),
        Running(Refusing(Stoppable(
                             WithSource(Path(ProcedureId::Salesman, "salesman", "Salesman Problem"),
                                        {"Salesman problem: Select Source Point ", kSourceOnly})),
                         RefuseSalesman),
                Salesman),
        CriticalPathItem(),

        Running(Property(ProcedureId::Metrics, "metrics", "Quick Metrics",
                         "Show Quick Properties of the Graph"),
                Metrics),
        ExactItem(ProcedureId::Density, "density", "Density", "Density (for undirected only)",
                  Exact<props::ExactMode::Clique>),
        ExactItem(ProcedureId::Undensity, "undensity", "Undensity",
                  "Undensity (for undirected only)", Exact<props::ExactMode::IndependentSet>),
        ExactItem(ProcedureId::PointCover, "point-cover", "Point Cover",
                  "Point Cover (for undirected only)", Exact<props::ExactMode::PointCover>),
        ExactItem(ProcedureId::Coloration, "coloration", "Point Coloration (Min)",
                  kForUndirectedColoring, Exact<props::ExactMode::Colouring>),
        Running(ForUndirected(Property(ProcedureId::QuickColor1, "quick-color-1", "Quick Color 1",
                                       "Quick Color 1 (for undirected only)")),
                QuickColour<1>),
        Running(ForUndirected(Property(ProcedureId::QuickColor2, "quick-color-2", "Quick Color 2",
                                       "Quick Color 2 (for undirected only)")),
                QuickColour<2>),
        Running(Property(ProcedureId::EulerianPath, "euler-path", "Eulerian Path"),
                Euler<props::EulerKind::Path>),
        Running(Property(ProcedureId::EulerianCycle, "euler-cycle", "Eulerian Cycle"),
                Euler<props::EulerKind::Cycle>),
        HamiltonianItem(ProcedureId::HamiltonianPath, "hamilton-path", "Hamiltonian Path",
                        "Hamiltonian Path : Select Source Point ",
                        Hamiltonian<props::HamiltonKind::Path>),
        HamiltonianItem(ProcedureId::HamiltonianCycle, "hamilton-cycle", "Hamiltonian Cycle",
                        "Hamiltonian Cycle : Select Source Point ",
                        Hamiltonian<props::HamiltonKind::Cycle>),
        Running(ForUndirected(Property(ProcedureId::CutPoints, "cut-points", "Cut Points",
                                       "Cut Points (for undirected only)")),
                CutPoints),
        Running(ForUndirected(Property(ProcedureId::Bridges, "bridges", "Bridges",
                                       "Bridges (for undirected only)")),
                Bridges),
        Running(Stoppable(
                    Property(ProcedureId::SortAutomorphism, "automorphisms", "Sort Automorphism")),
                Automorphisms<props::AutomorphismOrder::Sorted>),
        Running(Stoppable(Property(ProcedureId::UnsortAutomorphism, "automorphisms-unsorted",
                                   "Unsort Automorphism")),
                Automorphisms<props::AutomorphismOrder::Unsorted>),

        PetriItem(),
        SimulationItem(ProcedureId::AutoOrdinaryPetriNet, "Auto Ordinary Petri Net"),
        [] {
            ProcedureInfo info =
                SimulationItem(ProcedureId::ColouredPetriNet, "Coloured Petri Net");
            // The coloured Petri net entry is kept in the table but marked hidden.
            info.hidden = true;
            return info;
        }(),

        FreemanItem(),
        GetInfoItem(),
    }};
    return table;
}

bool IsOfTypes(const NetRecord& net, NetTypes types) {
    switch (types) {
    case NetTypes::Any:
        return true;
    case NetTypes::DirNetOnly:
        return net.IsDirNet();
    case NetTypes::NotDirNet:
        return !net.IsDirNet();
    }
    // Reached only for a NetTypes value outside the three cases.
    return false;
}

} // namespace

std::span<const ProcedureInfo> Procedures() {
    // The span views the static table, so it stays valid for the whole run.
    return Table();
}

const ProcedureInfo& ProcedureOf(ProcedureId id) {
    for (const ProcedureInfo& info : Table())
        if (info.id == id) return info;
    // An id with no entry is a programming error, so it throws rather than returning a refusal.
    throw std::logic_error("a procedure is missing from the catalogue");
}

const ProcedureInfo* FindProcedure(std::string_view commandName) {
    // An empty name never matches, so entries that set no command name cannot be found with an
    // empty query.
    if (commandName.empty()) return nullptr;
    for (const ProcedureInfo& info : Table())
        if (info.commandName == commandName) return &info;
    return nullptr;
}

std::span<const OptionSpec> OptionSpecs() {
    return kOptions;
}

const OptionSpec& OptionOf(OptionId id) {
    // No range check here; the static_assert on kOptions guarantees that each id's index holds its
    // option.
    return kOptions[static_cast<std::size_t>(id)];
}

bool Offered(const ProcedureInfo& procedure, const NetRecord& net) {
    // All three must hold: a run function, a type in offeredFor and enough points. Freeman on a
    // one-point dirNet network is not offered, since its offeredFromPoints is 2.
    return procedure.run != nullptr && IsOfTypes(net, procedure.offeredFor) &&
           net.PointCount() >= procedure.offeredFromPoints;
}

std::optional<std::string> WrongNetType(const ProcedureInfo& procedure, const NetRecord& net) {
    // Checks runsOn, not offeredFor; for the critical path on an undirected network this gives
    // "Critical Path is available only for a dirNet network."
    if (IsOfTypes(net, procedure.runsOn)) return std::nullopt;
    const std::string name(DisplayName(procedure));
    if (procedure.runsOn == NetTypes::DirNetOnly)
        return name + " is available only for a dirNet network.";
    return name + " is not available for a dirNet network.";
}

std::string_view DisplayName(const ProcedureInfo& procedure) {
    // Trims trailing spaces only: "Min. Spanning Tree " becomes "Min. Spanning Tree". The view
    // points into the table's text.
    std::string_view text = procedure.menuText;
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

std::string InternalFailureMessage(const std::exception& error) {
    // Out of memory gets the network's own message instead of the text from what().
    if (dynamic_cast<const std::bad_alloc*>(&error))
        return std::string(kInternalFailure) + std::string(network::kOutOfMemoryMessage);
    return std::string(kInternalFailure) + error.what();
}

ProcedureResult RunReportingFailure(const ProcedureInfo& procedure, NetRecord& net,
                                    const ProcedureRequest& request) {
    // Only exceptions derived from std::exception become a refusal; any other exception passes
    // through to the caller.
    try {
        return procedure.run(net, request);
    } catch (const std::exception& error) {
        return Refusal(InternalFailureMessage(error));
    }
}

} // namespace tovo::algorithms
