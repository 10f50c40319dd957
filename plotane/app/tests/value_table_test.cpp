/*
 * Tests the value-table command and the table builder beneath it. Each parameterised case gives a
 * formula, a start, an end and a step, and expects the exact exit code, standard output and French
 * error text. Two more tests call the builder directly at its size limits.
 */
#include "plotane/app/table_command.h"
#include "plotane/app/value_table.h"

#include <gtest/gtest.h>

#include <sstream>

namespace plotane::app {
namespace {

// One case: the request, then the expected status and the full expected output and error texts.
struct TableCase {
    TableRequest request;
    int exitCode;
    const char* out;
    const char* err;
};

class TableCommandTable : public ::testing::TestWithParam<TableCase> {};

TEST_P(TableCommandTable, PrintsTableOrMessage) {
    const TableCase& c = GetParam();
    std::ostringstream out, err;
    EXPECT_EQ(RunTableCommand(c.request, out, err), c.exitCode);
    EXPECT_EQ(out.str(), c.out);
    EXPECT_EQ(err.str(), c.err);
}

// The cases cover a decimal comma in the step, undefined values printed as "-", constant
// expressions as bounds, syntax and bound errors, and the line limit. A step of 0.0000001 from 0
// to 1 would need 10 000 001 lines.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableCommandTable,
    ::testing::Values(
        TableCase{{"x^2-1", "0", "1", "0,5"}, 0, "0\t-1\n0.5\t-0.75\n1\t0\n", ""},
        TableCase{{"ln(x)", "-1", "1", "1"}, 0, "-1\t-\n0\t-\n1\t0\n", ""},
        TableCase{{"2x", "0", "pi/2", "pi/4"},
                  0,
                  "0\t0\n0.785398163397448\t1.5707963267949\n1.5707963267949\t3.14159265358979\n",
                  ""},
        // The last x is reached although 0.3 / 0.1 rounds below 3.
        TableCase{{"x", "0", "0.3", "0.1"}, 0, "0\t0\n0.1\t0.1\n0.2\t0.2\n0.3\t0.3\n", ""},
        TableCase{{"é^x", "0", "0", "1"}, 0, "0\t1\n", ""},
        TableCase{{"(x+1", "0", "1", "1"},
                  2,
                  "",
                  "Erreur de syntaxe dans la fonction f(x) = (x+1 : problème de parenthèses.\n"},
        TableCase{{"√x", "0", "1", "1"},
                  2,
                  "",
                  "Erreur de syntaxe dans la fonction f(x) = √x : fonction ou symbole non "
                  "reconnu.\n"},
        TableCase{{"x+€", "0", "1", "1"},
                  2,
                  "",
                  "Erreur de syntaxe dans la fonction f(x) = x+€ : fonction ou symbole non "
                  "reconnu.\n"},
        TableCase{{"", "0", "1", "1"}, 2, "", "La fonction f(x) est vide : donnez une formule.\n"},
        TableCase{{"x", "2x", "1", "1"}, 2, "", "La constante 2x n'est pas correcte.\n"},
        TableCase{{"x", "0", "ln(0)", "1"}, 2, "", "La constante ln(0) n'est pas correcte.\n"},
        TableCase{{"x", "0", "1", "0"}, 2, "", "Le pas doit être strictement positif.\n"},
        TableCase{{"x", "0", "1", "-1"}, 2, "", "Le pas doit être strictement positif.\n"},
        TableCase{{"x", "1", "0", "1"},
                  2,
                  "",
                  "La fin du tableau doit être supérieure ou égale à son début.\n"},
        TableCase{{"x", "0", "1", "0.0000001"},
                  2,
                  "",
                  "Le tableau aurait plus de 1 000 000 lignes : choisissez un pas plus grand.\n"}));

TEST(ValueTable, ComputesEachAbscissaFromTheStart) {
    // From 0 to 99999 by 0.1 gives floor(999990 + tolerance) + 1 = 999 991 rows.
    const auto table = BuildValueTable({"x", "0", "99999", "0.1"});
    ASSERT_TRUE(std::holds_alternative<std::vector<TableRow>>(table));
    const auto& rows = std::get<std::vector<TableRow>>(table);
    ASSERT_EQ(rows.size(), 999'991u);
    // The builder computes the last x as from + k·step, the same product the test compares against
    // exactly.
    EXPECT_EQ(rows.back().x, 999'990 * 0.1);
    // %.15g prints that product, and x itself, as 99999.
    EXPECT_EQ(FormatTableRow(rows.back()), "99999\t99999");
}

TEST(ValueTable, AcceptsExactlyTheLargestTable) {
    // 1 to 1000000 by 1 gives exactly MaxTableLines rows, which the limit still accepts because it
    // refuses only larger counts.
    const auto table = BuildValueTable({"1", "1", "1000000", "1"});
    ASSERT_TRUE(std::holds_alternative<std::vector<TableRow>>(table));
    EXPECT_EQ(std::get<std::vector<TableRow>>(table).size(), 1'000'000u);
}

} // namespace
} // namespace plotane::app
