#pragma once

// Every procedure of the Property menu in one table: its command-line name,
// its menu item, the networks it takes, the points it asks for, its options
// and the function that runs it. The menus and their enabling rules, the
// document window's way of running a procedure, `tovo --run` and
// `tovo --help` all read this table: a new procedure is one more row.

#include "tovo/algorithms/catalogue/procedure_request.h"
#include "tovo/algorithms/procedure_result.h"
#include "tovo/network/net_record.h"

#include <cstdint>
#include <exception>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tovo::algorithms {

enum class ProcedureId {
    SpanningTree,
    ShortestPath,
    AllShortestPaths,
    KShortestPaths,
    MaxCapacityPath,
    MaxFlow,
    Salesman,
    CriticalPath,
    Metrics,
    Density,
    Undensity,
    PointCover,
    Coloration,
    QuickColor1,
    QuickColor2,
    EulerianPath,
    EulerianCycle,
    HamiltonianPath,
    HamiltonianCycle,
    CutPoints,
    Bridges,
    SortAutomorphism,
    UnsortAutomorphism,
    OrdinaryPetriNet,
    AutoOrdinaryPetriNet,
    ColouredPetriNet,
    Freeman,
    GetInfo,
};

/// Where the item sits: a submenu of "Property", or "Property" itself.
enum class MenuPlace { NetWork, Graph, Simulation, Property };

/// The kinds of procedure, which the command line's usage groups.
enum class Family { Paths, Properties, Simulation, Scaling };

enum class NetTypes { Any, DirNetOnly, NotDirNet };

/// The points the user picks on the network before the run.
enum class Terminals { None, Source, SourceAndSink };

/// How a document window runs the procedure.
enum class Execution {
    Quick,            ///< at once, inside the click that picks its last point
    Held,             ///< a long search: the window is held and "Stop" ends it
    HeldWithProgress, ///< the same, with the progress indicator
    Interactive,      ///< a simulation driven by clicks on the network
};

/// What a document window asks before the points.
enum class Setup { None, KShortestDialog, ScalingOptions, ConfirmCriticalTerminals };

/// The options of `tovo --run`, in the order the usage lists them.
enum class OptionId : std::uint8_t {
    From,
    To,
    K,
    KIterations,
    ShowPath,
    MaxNodes,
    Steps,
    Fire,
    ScalingIterations,
    Precision,
};

struct OptionSpec {
    OptionId id{};
    std::string_view name{};  ///< "--from"
    std::string_view value{}; ///< what the usage shows after the name
    /// What the value sets, for the help; the range is added from low and high.
    std::string_view help{};
    long long low = 0;
    long long high = 0;
    long long step = 1; ///< the value must be a multiple of it
    /// When set, every bad value is refused with "... : <expected> is expected."
    std::string_view expected{};
    /// A comma-separated list of point numbers from low to high, at most
    /// `listLength` of them.
    bool list = false;
    long long listLength = 0;
    /// The value may not exceed that option's value.
    std::optional<OptionId> notAbove{};
};

/// A set of options, kept in the usage order.
class OptionSet {
public:
    constexpr OptionSet() = default;
    constexpr OptionSet(std::initializer_list<OptionId> ids) {
        for (const OptionId id : ids) bits_ |= Bit(id);
    }
    [[nodiscard]] constexpr bool Has(OptionId id) const { return (bits_ & Bit(id)) != 0; }
    constexpr void Add(OptionSet other) { bits_ |= other.bits_; }
    [[nodiscard]] constexpr bool Empty() const { return bits_ == 0; }

private:
    static constexpr std::uint32_t Bit(OptionId id) {
        return std::uint32_t{1} << static_cast<unsigned>(id);
    }
    std::uint32_t bits_ = 0;
};

/// How a procedure asks for its terminal points on the status line.
struct TerminalPrompts {
    std::string_view source{};
    /// The explanation box shown first while "Select Confirmation" is on.
    std::string_view explanation{};
    /// The start of the prompt once the source is known (source and sink only).
    std::string_view sinkStart{};
    /// The source is refused when it reaches no point; what it reaches is
    /// drawn green.
    bool marksReachable = true;
};

/// A refusal before anything is asked; a warning unless `information`.
struct StartRefusal {
    std::string text{};
    bool information = false;
};

using RefuseAtStart = std::optional<StartRefusal> (*)(const network::NetRecord& net);
using RunProcedure = ProcedureResult (*)(network::NetRecord& net, const ProcedureRequest& request);

struct ProcedureInfo {
    ProcedureId id{};
    /// The name `tovo --run` takes; empty for an item the command line lacks.
    std::string_view commandName{};
    std::string_view menuText{};
    /// The status-line hint; the menu text when empty.
    std::string_view hint{};
    std::string_view shortcut{};
    MenuPlace menu{};
    Family family{};
    /// The types the procedure accepts; the command line refuses the others.
    NetTypes runsOn = NetTypes::Any;
    /// The types whose windows enable the menu item, and how many points they need.
    NetTypes offeredFor = NetTypes::Any;
    int offeredFromPoints = 0;
    bool hidden = false;
    Terminals terminals = Terminals::None;
    TerminalPrompts prompts{};
    OptionSet options{};
    Setup setup = Setup::None;
    Execution execution = Execution::Quick;
    /// The run stores its answer in the network as an edit that can be undone.
    bool editsNetwork = false;
    /// Checked when the item is chosen, before any point or dialog.
    RefuseAtStart refuseAtStart = nullptr;
    /// Null for an item that is shown but not available.
    RunProcedure run = nullptr;
};

/// Every procedure, in menu order within each menu place.
[[nodiscard]] std::span<const ProcedureInfo> Procedures();
[[nodiscard]] const ProcedureInfo& ProcedureOf(ProcedureId id);
/// The procedure `tovo --run` knows by this name, or null.
[[nodiscard]] const ProcedureInfo* FindProcedure(std::string_view commandName);

[[nodiscard]] std::span<const OptionSpec> OptionSpecs();
[[nodiscard]] const OptionSpec& OptionOf(OptionId id);

/// Whether a window showing `net` enables the item.
[[nodiscard]] bool Offered(const ProcedureInfo& procedure, const network::NetRecord& net);

/// The message refusing a network of a type the procedure does not accept.
[[nodiscard]] std::optional<std::string> WrongNetType(const ProcedureInfo& procedure,
                                                      const network::NetRecord& net);

/// The menu text without its trailing blanks, for sentences.
[[nodiscard]] std::string_view DisplayName(const ProcedureInfo& procedure);

/// The first words of every message about a failure inside tovo, in the
/// windows and on the command line alike.
inline constexpr std::string_view kInternalFailure = "Internal failure: ";

/// kInternalFailure followed by what went wrong.
[[nodiscard]] std::string InternalFailureMessage(const std::exception& error);

/// Runs the procedure; a failure inside it comes back as a refusal carrying
/// the internal-failure message, so that a window can say so and stay open.
[[nodiscard]] ProcedureResult RunReportingFailure(const ProcedureInfo& procedure,
                                                  network::NetRecord& net,
                                                  const ProcedureRequest& request);

} // namespace tovo::algorithms
