/*
 * Tests of the statistics steps, run through the whole redraw pipeline onto a recording canvas.
 * The fixture is set up like the pipeline tests: 96 dpi, and the recording canvas as the current
 * canvas. `FirstFilledWith` locates a layer by the first rectangle or `FillRect` with a given
 * brush colour. The tests check drawing order, how automatic scaling rewrites the frame, error
 * sentences, animation pauses and `HidesYGraduations`.
 */
#include "plotane/ui/redraw_pipeline.h"
#include "plotane/ui/statistics_steps.h"

#include "platform/canvas/recording_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace plotane::ui {
namespace {

using platform::CallKind;

class StatisticsStepsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dessin.etat.context.DpiEcranX = 96;
        dessin.etat.context.DpiEcranY = 96;
        dessin.etat.context.CanvasCourant = &canvas;
    }
    void Run() {
        RedrawContext context{dessin, messages, {}};
        RedrawPipeline().Redessiner(context);
    }
    [[nodiscard]] std::ptrdiff_t FirstFilledWith(platform::Colour colour) const {
        const auto& calls = canvas.Calls();
        const auto it =
            std::find_if(calls.begin(), calls.end(), [&](const platform::RecordedCall& c) {
                return (c.kind == CallKind::Rectangle || c.kind == CallKind::FillRect) &&
                       c.brush.colour == colour;
            });
        // Returns -1 when no filled shape has the colour, which the `ASSERT_GE` checks use to
        // prove presence.
        return it == calls.end() ? -1 : it - calls.begin();
    }

    Dessin dessin;
    DrawingMessages messages;
    platform::RecordingCanvas canvas{96};
};

TEST_F(StatisticsStepsTest, LawsAreDrawnBeforeTheGridAndSimulationsLast) {
    dessin.lois.Binomiale.Definie = true;
    // The probability uses a decimal comma, as the drawing's text fields do.
    dessin.lois.Binomiale.P = "0,5";
    dessin.lois.Binomiale.CouleurHistogramme = platform::colours::Olive;
    dessin.simulations.TailleEchantillons = 2;
    dessin.simulations.NombreEchantillons = 2;
    dessin.simulations.Tirages = {1, 2, 3, 2};
    dessin.simulations.TypeGraphique = 3; // general histogram
    dessin.simulations.Couleur = platform::colours::Teal;
    Run();
    const std::ptrdiff_t law = FirstFilledWith(platform::colours::Olive);
    const std::ptrdiff_t simulation = FirstFilledWith(platform::colours::Teal);
    ASSERT_GE(law, 0);
    // Simulation bars may not start before the law's bars.
    ASSERT_GE(simulation, law);
    // The grid's dots come after the law's bars.
    const auto& calls = canvas.Calls();
    // The search starts at the law's first bar, so any grid dot or purple grid line found lies
    // after it.
    const auto grid =
        std::find_if(calls.begin() + law, calls.end(), [](const platform::RecordedCall& c) {
            return c.kind == CallKind::SetPixel ||
                   (c.kind == CallKind::Line && c.pen.colour == platform::colours::Purple);
        });
    EXPECT_NE(grid, calls.end());
    EXPECT_TRUE(messages.Empty());
}

// Automatic scaling writes the frame while the pipeline runs: an x unit of 10, the y-axis named
// "Effectifs", and `Xmin` at the x origin minus 20/30 of 10, about 6.667 to its left.
TEST_F(StatisticsStepsTest, AutomaticScaleRewritesTheFrameBeforeThePage) {
    dessin.simulations.Loi = 1; // continuous uniform
    dessin.simulations.TailleEchantillons = 4;
    dessin.simulations.NombreEchantillons = 1;
    dessin.simulations.Tirages = {12.5, 20, 33, 46.5};
    dessin.simulations.TypeGraphique = 3;
    dessin.simulations.EchelleAutomatique = true;
    Run();
    EXPECT_EQ(dessin.etat.repere.UniteX, 10);
    EXPECT_EQ(dessin.etat.repere.NomAxeOy, "Effectifs");
    EXPECT_NEAR(dessin.etat.fenetre.Xmin, dessin.etat.repere.OrigineAxeX - 20.0 / 30 * 10, 1e-9);
}

// Graph type 5 with a single sample must produce exactly one sentence, and that sentence must be
// this refusal.
TEST_F(StatisticsStepsTest, MeansOfASingleSampleAreReportedOnce) {
    dessin.simulations.TailleEchantillons = 3;
    dessin.simulations.NombreEchantillons = 1;
    dessin.simulations.Tirages = {1, 2, 3};
    dessin.simulations.TypeGraphique = 5;
    Run();
    const auto sentences = messages.Take();
    ASSERT_EQ(sentences.size(), 1u);
    EXPECT_EQ(sentences[0], "Ce type de graphique est impossible avec un seul échantillon.");
}

// Three samples of size 2: without `animateSamples` the pipeline never waits, and with it there is
// one wait per sample.
TEST_F(StatisticsStepsTest, SampleHistogramsAreAnimatedOnlyWhenAsked) {
    dessin.simulations.TailleEchantillons = 2;
    dessin.simulations.NombreEchantillons = 3;
    dessin.simulations.Tirages = {1, 2, 3, 2, 4, 4};
    dessin.simulations.TypeGraphique = 1;
    int shown = 0;
    const auto run = [&] {
        RedrawContext context{dessin, messages, [&shown](int) { ++shown; }};
        RedrawPipeline().Redessiner(context);
    };
    run();
    EXPECT_EQ(shown, 0);
    dessin.statistiques.animateSamples = true;
    run();
    EXPECT_EQ(shown, 3); // one pause per sample
}

// The y graduations are hidden only once class rows exist, and style 3 shows them again.
TEST_F(StatisticsStepsTest, AClassHistogramHidesTheYGraduations) {
    EXPECT_FALSE(HidesYGraduations(dessin));
    dessin.statistiques1Var.Classes.Lignes = {{"0", "10", "5"}, {"10", "20", "15"}};
    EXPECT_TRUE(HidesYGraduations(dessin));
    dessin.statistiques1Var.Classes.StyleGraphique = 3;
    EXPECT_FALSE(HidesYGraduations(dessin));
}

} // namespace
} // namespace plotane::ui
