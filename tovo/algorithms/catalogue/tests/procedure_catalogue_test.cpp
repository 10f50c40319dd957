/*
 * Checks the procedure table from its public lookups: each ProcedureId has exactly one row, and
 * names and menu texts are unique. It also checks which windows enable each item and the messages
 * that refuse a network of the wrong type or too few points. The last tests run real rows: Freeman
 * scaling's report and early notice, RunReportingFailure turning exceptions into warnings, and
 * four listing searches streaming lines into a sink until keepGoing says stop. Fixtures such as
 * MakeNet, CompleteUndirected, LargeNet, HeaderLines and kFixedClock come from the test-support
 * headers.
 */
#include "tovo/algorithms/catalogue/procedure_catalogue.h"

#include "tovo/testing/networks.h"
#include "tovo/testing/report_lines.h"

#include <gtest/gtest.h>

#include <new>
#include <set>
#include <stdexcept>
#include <string>

namespace tovo::algorithms {
namespace {

using network::NetType;
using namespace tovo::test_support;

TEST(ProcedureCatalogue, EveryProcedureHasOneRowAndOneCommandName) {
    std::set<ProcedureId> ids;
    std::set<std::string_view> names;
    std::set<std::string_view> texts;
    for (const ProcedureInfo& procedure : Procedures()) {
        SCOPED_TRACE(procedure.menuText);
        // insert(...).second is false on a repeat, so a second row for an id or a menu text fails
        // here.
        EXPECT_TRUE(ids.insert(procedure.id).second);
        EXPECT_TRUE(texts.insert(procedure.menuText).second);
        // ProcedureOf must return the table's own row, not a copy, so the addresses are compared.
        EXPECT_EQ(&ProcedureOf(procedure.id), &procedure);
        if (procedure.commandName.empty()) {
            // A row without a command name must not be found by its menu text either.
            EXPECT_EQ(FindProcedure(procedure.menuText), nullptr);
            continue;
        }
        EXPECT_TRUE(names.insert(procedure.commandName).second);
        EXPECT_EQ(FindProcedure(procedure.commandName), &procedure);
        // What the command line offers, it can run, with the points it names.
        EXPECT_NE(procedure.run, nullptr);
        // The --from option goes with any terminal, and --to only with a sink as well.
        EXPECT_EQ(procedure.options.Has(OptionId::From), procedure.terminals != Terminals::None);
        EXPECT_EQ(procedure.options.Has(OptionId::To),
                  procedure.terminals == Terminals::SourceAndSink);
    }
    // GetInfo is the last enumerator, so 27 + 1 = 28 distinct ids means every enumerator has a
    // row, given no id repeats.
    EXPECT_EQ(ids.size(), static_cast<std::size_t>(ProcedureId::GetInfo) + 1);
    EXPECT_EQ(FindProcedure("colouring"), nullptr);
    EXPECT_EQ(FindProcedure(""), nullptr);
}

TEST(ProcedureCatalogue, MenuItemsAreOfferedForTheTypesTheyServe) {
    const network::NetRecord undirected = CompleteUndirected(3);
    const network::NetRecord directed = MakeNet(NetType::DirNet, 3, {{1, 2, 1}, {2, 3, 1}});
    const network::NetRecord onePoint = MakeNet(NetType::DirNet, 1, {});
    // Each flag is the expected Offered answer for one of the three networks above, in that order.
    struct Case {
        ProcedureId id;
        bool undirectedNet;
        bool directedNet;
        bool directedOnePoint;
    };
    // Freeman is enabled for the three-point directed network but not the one-point one, which
    // exercises offeredFromPoints; rows false in every column are enabled for none of these
    // networks.
    const Case cases[] = {
        {ProcedureId::SpanningTree, true, false, false},
        {ProcedureId::MaxFlow, true, true, true},
        {ProcedureId::CriticalPath, false, true, true},
        {ProcedureId::Density, true, false, false},
        {ProcedureId::Coloration, true, false, false},
        {ProcedureId::Bridges, true, false, false},
        {ProcedureId::EulerianPath, true, true, true},
        {ProcedureId::SortAutomorphism, true, true, true},
        {ProcedureId::OrdinaryPetriNet, false, true, true},
        {ProcedureId::AutoOrdinaryPetriNet, false, false, false},
        {ProcedureId::ColouredPetriNet, false, false, false},
        {ProcedureId::Freeman, false, true, false},
        {ProcedureId::GetInfo, true, true, true},
    };
    for (const Case& c : cases) {
        const ProcedureInfo& procedure = ProcedureOf(c.id);
        SCOPED_TRACE(procedure.menuText);
        EXPECT_EQ(Offered(procedure, undirected), c.undirectedNet);
        EXPECT_EQ(Offered(procedure, directed), c.directedNet);
        EXPECT_EQ(Offered(procedure, onePoint), c.directedOnePoint);
    }
}

TEST(ProcedureCatalogue, RefusesNetworksOfTypesAProcedureCannotRunOn) {
    const network::NetRecord undirected = CompleteUndirected(3);
    const network::NetRecord directed = MakeNet(NetType::DirNet, 2, {{1, 2, 1}});
    // The wording depends on the rule: "not available for" a type the row excludes, "available
    // only for" the one type it requires; the name comes from the menu text.
    EXPECT_EQ(WrongNetType(ProcedureOf(ProcedureId::SpanningTree), directed),
              "Min. Spanning Tree is not available for a dirNet network.");
    EXPECT_EQ(WrongNetType(ProcedureOf(ProcedureId::Freeman), undirected),
              "Freeman (BBS) is available only for a dirNet network.");
    EXPECT_EQ(WrongNetType(ProcedureOf(ProcedureId::CriticalPath), directed), std::nullopt);
    // The "(for undirected only)" items still run on any network.
    EXPECT_EQ(WrongNetType(ProcedureOf(ProcedureId::Density), directed), std::nullopt);
}

TEST(ProcedureCatalogue, RefusalsBeforeThePointsAreAsked) {
    const network::NetRecord onePoint = MakeNet(NetType::UndirNet, 1, {});
    const network::NetRecord apart = MakeNet(NetType::UndirNet, 3, {{1, 2, 1}});
    const auto refusal = [](ProcedureId id, const network::NetRecord& net) {
        return ProcedureOf(id).refuseAtStart(net);
    };
    // The arrow is applied directly, so this expects a refusal to exist.
    EXPECT_EQ(refusal(ProcedureId::ShortestPath, onePoint)->text,
              "There isnt Shortest Path ! Trivial NetWork.");
    const auto flow = refusal(ProcedureId::MaxFlow, onePoint);
    ASSERT_TRUE(flow);
    EXPECT_EQ(flow->text, "Trivial NetWork.");
    // information marks the refusal as a notice rather than a warning.
    EXPECT_TRUE(flow->information);
    // Maximal flow refuses only the one-point network; point 3 cut off from the edge 1–2 is
    // accepted, while Salesman and the Hamiltonian cycle refuse it.
    EXPECT_FALSE(refusal(ProcedureId::MaxFlow, apart));
    EXPECT_TRUE(refusal(ProcedureId::Salesman, apart));
    EXPECT_TRUE(refusal(ProcedureId::HamiltonianCycle, apart));
    EXPECT_FALSE(refusal(ProcedureId::HamiltonianCycle, CompleteUndirected(3)));
}

TEST(ProcedureCatalogue, ScalingReportsWithTheCommonHeaderAndWarnsFirstAtItsLimit) {
    network::NetRecord pair = MakeNet(NetType::DirNet, 2, {{1, 2, 3}}, "pair");
    ProcedureRequest request;
    request.clock = kFixedClock;
    request.scaling = {10, 2};
    // run is called straight from the row, without RunReportingFailure, so any exception would
    // fail the test.
    const ProcedureResult result = ProcedureOf(ProcedureId::Freeman).run(pair, request);
    ASSERT_TRUE(result.ok());
    const auto header =
        HeaderLines("            Batchelder-Bershad-Simpson (BBC) scaling method", pair);
    ASSERT_GT(result.lines.size(), header.size());
    // The report must open with the common header, which this expects to be eleven lines long.
    EXPECT_EQ(std::vector<std::string>(result.lines.begin(), result.lines.begin() + 11), header);
    // The notice quotes 10, matching the first value set in request.scaling.
    EXPECT_EQ(result.notice, "Number of iterations is greater then 10\r\nProcedure terminated");
    // noticeFirst asks the caller to show the notice before the report.
    EXPECT_TRUE(result.noticeFirst);
    EXPECT_NE(pair.Point(1).mark, 1.0); // the scores became the marks
}

TEST(ProcedureCatalogue, AFailureInsideAProcedureComesBackAsItsInternalFailureMessage) {
    auto net = MakeNet(NetType::DirNet, 2, {{1, 2, 1}});
    // A copy of the row, so replacing run leaves the table untouched.
    ProcedureInfo throwing = ProcedureOf(ProcedureId::Metrics);
    throwing.run = [](network::NetRecord&, const ProcedureRequest&) -> ProcedureResult {
        throw std::runtime_error("the arc table is inconsistent");
    };
    EXPECT_EQ(RunReportingFailure(throwing, net, {}).warning,
              "Internal failure: the arc table is inconsistent");
    throwing.run = [](network::NetRecord&, const ProcedureRequest&) -> ProcedureResult {
        throw std::bad_alloc();
    };
    // For bad_alloc the message is a fixed text, not what() of the exception.
    EXPECT_EQ(RunReportingFailure(throwing, net, {}).warning, "Internal failure: Out of Memory!");

    const ProcedureResult normal =
        RunReportingFailure(ProcedureOf(ProcedureId::Metrics), net, ProcedureRequest{});
    EXPECT_TRUE(normal.ok());
    EXPECT_FALSE(normal.lines.empty());
}

TEST(ProcedureCatalogue, ListingSearchesHandEachLineOverWhileTheySearch) {
    struct Case {
        std::string_view command;
        LargeShape shape;
    };
    const Case cases[] = {
        {"hamilton-path", LargeShape::Complete},
        {"hamilton-cycle", LargeShape::Complete},
        {"automorphisms", LargeShape::Empty},
        {"automorphisms-unsorted", LargeShape::Complete},
    };
    // Only the length of the common header is needed, so any title and a small network serve.
    const std::size_t headerLines = HeaderLines("title", LargeNet(LargeShape::Empty, 2)).size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        auto net = LargeNet(c.shape);
        std::vector<std::string> seen;
        std::vector<std::size_t> seenAtChecks;
        ProcedureRequest request;
        request.source = 1;
        request.clock = kFixedClock;
        request.lineSink = [&seen](std::string line) { seen.push_back(std::move(line)); };
        // Records how many lines the sink held at each check and says stop on the 20th call, when
        // the count reaches 20 and the comparison turns false.
        request.keepGoing = [&](long long) {
            seenAtChecks.push_back(seen.size());
            return seenAtChecks.size() < 20;
        };
        // FindProcedure is dereferenced directly, so each command name must exist in the table.
        const ProcedureResult result = FindProcedure(c.command)->run(net, request);
        ASSERT_TRUE(result.ok()) << result.warning;
        EXPECT_TRUE(result.stopped);
        EXPECT_TRUE(result.lines.empty()) << "every line went to the sink";
        // Answers reached the sink while the search was still asking to go on.
        ASSERT_FALSE(seenAtChecks.empty());
        // By the last check the sink already held more than the header and one line, so results
        // arrived during the search rather than only at its end.
        EXPECT_GT(seenAtChecks.back(), headerLines + 1);
        ASSERT_FALSE(seen.empty());
        // The termination line must be the last thing sent to the sink.
        EXPECT_EQ(seen.back().find("    Procedure terminated!"), 0u) << seen.back();
    }
}

} // namespace
} // namespace tovo::algorithms
