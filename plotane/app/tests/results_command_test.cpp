/*
 * Tests the command that prints the results a drawing file holds. Each test edits a reset drawing
 * held by the fixture. Run saves it with the file writer into a per-test temporary directory, runs
 * RunResultsCommand on it, and hands back both output streams along with the status. The checks
 * cover the text of each kind of block and the analysis tools' blocks. They also check that an
 * empty drawing prints nothing, and that an unreadable or missing file gives ExitBadInput with a
 * message.
 */
#include "plotane/app/exit_codes.h"
#include "plotane/app/results_command.h"
#include "plotane/document/drawing_file.h"
#include "plotane/document/nouveau_dessin.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace plotane::app {
namespace {

class ResultsCommand : public ::testing::Test {
protected:
    void SetUp() override {
        directory = std::filesystem::temp_directory_path() /
                    ("plotane_results_" +
                     std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(directory);
        // Each test starts from the reset drawing, for which the command prints nothing.
        document::ReinitialiserDessin(dessin);
    }
    void TearDown() override { std::filesystem::remove_all(directory); }

    // Saves the drawing through the file writer, so the command reads what a user would have saved.
    int Run(std::string& out, std::string& err) {
        const auto path = directory / "dessin.pln";
        // The file is rewritten on every call, so changes to dessin made after an earlier Run are
        // seen.
        std::ofstream(path, std::ios::binary) << document::EcrireDessin(dessin);
        std::ostringstream o, e;
        const int status = RunResultsCommand({path.string()}, o, e);
        out = o.str();
        err = e.str();
        return status;
    }

    std::filesystem::path directory;
    document::Dessin dessin;
};

TEST_F(ResultsCommand, EveryComputedKindGivesItsBlock) {
    dessin.statistiques1Var.Titre =
        "Notes\x1B[2J"; // an escape sequence from the file stays harmless
    dessin.statistiques1Var.ValeursIsolees.Lignes = {
        {"1", "1"}, {"2", "1"}, {"3", "1"}, {"4", "1"}};
    dessin.statistiques2Var.Lignes = {{"1", "2", "1"}, {"2", "4", "1"}, {"3", "6", "1"}};
    dessin.lois.Binomiale.Definie = true;
    dessin.lois.Binomiale.P = "0,5";
    dessin.lois.Binomiale.K = 5;
    dessin.lois.Normale.Dessiner = true;
    dessin.lois.Normale.A = "1,96";
    dessin.simulations.TailleEchantillons = 2;
    dessin.simulations.NombreEchantillons = 2;
    dessin.simulations.Tirages = {1, 3, 5, 7};
    std::string out, err;
    ASSERT_EQ(Run(out, err), ExitSuccess) << err;
    EXPECT_EQ(err, "");
    // The escape character comes out as the four characters \x1B. The mean of 1, 2, 3 and 4, each
    // with weight 1, is 10 / 4 = 2,5, written with a decimal comma.
    EXPECT_NE(
        out.find("# Statistiques à une variable (valeurs isolées)\nNotes\\x1B[2J\nMoyenne        "
                 "    :\t2,5\n"),
        std::string::npos)
        << out;
    EXPECT_NE(out.find("Médiane            :\t2,5"), std::string::npos);
    EXPECT_NE(out.find("# Statistiques à 2 variables\n"), std::string::npos);
    // The pairs (1,2), (2,4) and (3,6) lie on y = 2x, giving slope 2 and intercept 0.
    EXPECT_NE(out.find("Équation de la courbe de régression :\ty = 2 x + 0"), std::string::npos);
    // The first term 0,0009765625 is 0,5 to the tenth power. The later 0,24609375 is 252 / 1024,
    // the chance of exactly 5 among 10.
    EXPECT_NE(out.find("# Loi binômiale\nk\tp(X = k)\n0\t0,0009765625\n"), std::string::npos);
    EXPECT_NE(out.find("P=\t0,24609375\n"), std::string::npos);
    EXPECT_NE(
        out.find("# Loi normale\nLoi normale de moyenne 0 et d'écart type 1\np(X<1,96)=0,975001\n"),
        std::string::npos);
    // The draws 1, 3, 5, 7 in samples of 2 give the samples {1, 3} and {5, 7}, whose means are 2
    // and 6.
    EXPECT_NE(out.find("# Simulations statistiques\n\t1\t2\nMoyenne\t2\t6\n"), std::string::npos);
    EXPECT_EQ(out.find("# Loi de Poisson"), std::string::npos); // not part of the drawing
    // Only isolated values were filled, so no block about classes may appear.
    EXPECT_EQ(out.find("classes"), std::string::npos);
}

TEST_F(ResultsCommand, TheAnalysisToolsOfTheFileGiveTheirResults) {
    // The integral's f1(x) and the table's f1 column both use this first function, x^2.
    dessin.courbes.Fonctions[0].Expression = "x^2";
    dessin.suite.Fonction = "racine(2x+3)";
    dessin.suite.Recurrente = true;
    dessin.suite.PremierTerme = "-1";
    dessin.integrale.Type = document::IntegraleSousCourbe;
    dessin.integrale.BorneA = "0";
    dessin.integrale.BorneB = "1";
    dessin.integrale.F = "f1(x)"; // refers to the drawing's own function
    dessin.tables.Fonctions.Depart = "0";
    dessin.tables.Fonctions.Pas = "0,5";
    dessin.tables.Fonctions.Cellules[0][0] = "0";
    std::string out, err;
    ASSERT_EQ(Run(out, err), ExitSuccess) << err;
    // u(0) = -1, u(1) = √(2·(-1)+3) = 1, and u(2) = √5 ≈ 2,23607.
    EXPECT_NE(out.find("# Suite numérique\nn\tu(n)\n0\t-1\n1\t1\n2\t2,23607\n"), std::string::npos)
        << out;
    // The integral of x^2 from 0 to 1 is 1/3, printed as 0,333333.
    EXPECT_NE(out.find("# Intégrale\nIntégrale = 0,333333\n"), std::string::npos) << out;
    // Rows from 0 by steps of 0,5 give x^2 values of 0, 0,25 and 1, with two decimals.
    EXPECT_NE(out.find("# Table de valeurs\nx\tf1\n0,00\t0,00\n0,50\t0,25\n1,00\t1,00\n"),
              std::string::npos)
        << out;
}

TEST_F(ResultsCommand, AnEmptyDrawingPrintsNothing) {
    std::string out, err;
    EXPECT_EQ(Run(out, err), ExitSuccess);
    EXPECT_EQ(out, "");
}

TEST_F(ResultsCommand, ABadFileIsAFrenchMessageAndStatusTwo) {
    const auto path = directory / "faux.pln";
    std::ofstream(path, std::ios::binary) << "ceci n'est pas un dessin\r\n";
    std::ostringstream out, err;
    // An input that is not a drawing writes nothing on standard output and something on the error
    // stream.
    EXPECT_EQ(RunResultsCommand({path.string()}, out, err), ExitBadInput);
    EXPECT_EQ(out.str(), "");
    EXPECT_FALSE(err.str().empty());
    std::ostringstream out2, err2;
    EXPECT_EQ(RunResultsCommand({(directory / "absent.pln").string()}, out2, err2), ExitBadInput);
    EXPECT_FALSE(err2.str().empty());
}

} // namespace
} // namespace plotane::app
