/*
 * Checks that charts built straight from saved records read their rows as the dialogs do, that law
 * tables are recomputed from the typed parameter texts, that simulation results are cached until
 * the draws change, and that the frame is adjusted to what a one-variable record shows. Records
 * are filled in by hand and passed to ChartOf, SimulationResults::Of or ApplyOneVariableFrame.
 */
#include "plotane/statistics/document/record_charts.h"

#include <gtest/gtest.h>

namespace plotane::statistics {
namespace {

TEST(RecordCharts, RowsAreReadAsTheDialogsReadThem) {
    document::Statistiques1Var r;
    r.Titre = "S\xE9rie"; // Windows-1252
    r.ValeursIsolees.Lignes = {{"1,5", "2"}, {"", "3"}, {"x", "1"}, {"4", "1"}};
    r.Classes.Lignes = {{"0", "10", "5"}, {"10", "20", "3"}, {"20", "", "1"}, {"30", "40", "2"}};
    r.NonNumerique.Lignes = {{"Oui", "3", platform::colours::Red},
                             {"", "", platform::colours::White},
                             {"Non", "1", platform::colours::Blue}};
    const OneVariableChart chart = ChartOf(r);
    EXPECT_EQ(chart.title, "Série");
    // Rows with an empty or non-numeric value are skipped, leaving 1,5 and 4.
    ASSERT_EQ(chart.values.size(), 2u);
    EXPECT_EQ(chart.values[0].value, 1.5);
    ASSERT_EQ(chart.classes.size(), 2u); // up to the first incomplete row
    // The bound texts are the lower bound of each kept class and the upper bound of the last one.
    EXPECT_EQ(chart.boundTexts, (std::vector<std::string>{"0", "10", "20"}));
    ASSERT_EQ(chart.modalities.size(), 2u);
    EXPECT_EQ(chart.modalities[1].row, 3); // a modality keeps its grid row
    EXPECT_TRUE(ChartOf(r, {.draw = false}).values.empty());
}

TEST(RecordCharts, LawTablesAreRecomputedFromTheTypedParameters) {
    document::LoiBinomiale binomiale;
    binomiale.P = "0,5";
    // 0,5 is a valid probability and yields a table of 11 probabilities; 1,5 is out of range and
    // yields no table.
    EXPECT_EQ(ChartOf(binomiale).table->probabilities.size(), 11u);
    binomiale.P = "1,5";
    EXPECT_FALSE(ChartOf(binomiale).table);
    document::LoiNormale normale;
    normale.A = "1,96";
    // The result at 1,96 is printed to six decimals with a decimal comma.
    EXPECT_EQ(ChartOf(normale).results.resultat, "0,975001");
}

TEST(SimulationResults, RecomputedOnlyWhenTheDrawsChange) {
    document::Simulations r;
    r.TailleEchantillons = 2;
    r.NombreEchantillons = 2;
    r.Tirages = {1, 3, 5, 7};
    SimulationResults cache;
    const SimulationResult* first = cache.Of(r);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->samples[1].mean, 6);
    // Samples of 2 from 1, 3, 5, 7: the second sample, 5 and 7, has mean 6, and asking again with
    // unchanged draws returns the same stored result.
    EXPECT_EQ(cache.Of(r), first);
    r.Tirages[0] = 9;
    const SimulationResult* second = cache.Of(r);
    ASSERT_NE(second, nullptr);
    // Changing a draw forces a new result: the first sample becomes 9 and 3, mean 6.
    EXPECT_EQ(second->samples[0].mean, 6);
    r.Tirages.push_back(1); // sizes no longer match
    EXPECT_EQ(cache.Of(r), nullptr);
}

TEST(ApplyOneVariableFrame, ModalitiesAndCumulativePercentages) {
    document::Statistiques1Var r;
    frame::Repere repere;
    ApplyOneVariableFrame(repere, r);
    EXPECT_EQ(repere.DistanceAxeOxMm,
              frame::Repere{}.DistanceAxeOxMm); // nothing to show: unchanged
    r.NonNumerique.Lignes = {{"A", "2", platform::colours::Red}};
    ApplyOneVariableFrame(repere, r);
    EXPECT_FALSE(repere.AxesVisibles); // a pie
    EXPECT_EQ(repere.DistanceAxeOyMm, 90);
    r.NonNumerique.StyleGraphique = HistogrammeModalites;
    ApplyOneVariableFrame(repere, r);
    EXPECT_TRUE(repere.AxesVisibles);
    // A modality histogram switches the axes back on, with 5 units on y and a fine dotted grid.
    EXPECT_EQ(repere.UniteY, 5);
    EXPECT_EQ(repere.StyleGrille, frame::GrillePointillesFins);
    r.Classes.Lignes = {{"0", "10", "4"}};
    r.Classes.StyleGraphique = FrequencesCumulees;
    ApplyOneVariableFrame(repere, r);
    // With cumulative frequencies for the classes, the y unit becomes 10.
    EXPECT_EQ(repere.UniteY, 10);
}

} // namespace
} // namespace plotane::statistics
