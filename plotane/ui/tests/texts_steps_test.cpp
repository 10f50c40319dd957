/*
 * Tests of the text and formula steps of the redraw pipeline and of the analysis result texts
 * written into the drawing. `RenduFixe` stands in for the formula renderer with a fixed-size
 * picture. `Run` clears the canvas before each redraw, so the recorded calls always belong to the
 * last run only. `Textes` lists the texts of the slots in use, which shows whether result texts
 * are added, replaced or removed.
 */
#include "plotane/ui/analysis_results.h"
#include "plotane/ui/redraw_pipeline.h"

#include "platform/canvas/recording_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace plotane::ui {
namespace {

using platform::CallKind;

// Any expression gives a 4 x 2 picture.
class RenduFixe final : public document::SourceLatex {
public:
    // The picture's size scales with the magnification: a magnification of 3 gives 12 by 6, that
    // is 72 pixels, all filled with one fixed value.
    document::ResultatLatex Rendre(std::string_view, int grossissement) override {
        const int w = 4 * grossissement, h = 2 * grossissement;
        return {
            .image = std::make_shared<platform::Picture>(platform::Picture{
                w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w * h), 0xFF000000U)}),
            .message = {}};
    }
};

class TextsSteps : public ::testing::Test {
protected:
    void SetUp() override {
        dessin.etat.context.DpiEcranX = 96;
        dessin.etat.context.DpiEcranY = 96;
        dessin.etat.context.CanvasCourant = &canvas;
    }
    void Run() {
        canvas.Clear();
        // The fourth member hands the pipeline this renderer for the drawing's formulas.
        RedrawContext context{dessin, messages, {}, &latex};
        RedrawPipeline().Redessiner(context);
    }
    // Slots for which `Libre` is true are skipped, so only texts actually in use are listed, in
    // slot order.
    std::vector<std::string> Textes() const {
        std::vector<std::string> textes;
        for (const auto& t : dessin.textes)
            if (!t.Libre()) textes.push_back(t.Texte);
        return textes;
    }

    Dessin dessin;
    DrawingMessages messages;
    RenduFixe latex;
    platform::RecordingCanvas canvas{96};
};

TEST_F(TextsSteps, FormulasUnderTheGridAndTextsBetweenTheGridAndTheAxes) {
    dessin.etat.repere.CouleurGrille = platform::colours::Purple;
    dessin.latex = {{"x^2", "1", "1"}};
    dessin.textes[0].Texte.assign("Cf");
    dessin.textes[0].X = 2;
    dessin.textes[0].Y = 3;
    Run();
    const auto& calls = canvas.Calls();
    const auto first = [&calls](auto test) {
        return std::find_if(calls.begin(), calls.end(), test) - calls.begin();
    };
    const auto formula = first([](const auto& c) { return c.kind == CallKind::DrawPicture; });
    const auto grid = first([](const auto& c) {
        return c.kind == CallKind::SetPixel && c.colour == platform::colours::Purple;
    });
    const auto text =
        first([](const auto& c) { return c.kind == CallKind::TextOut && c.text == "C"; });
    const auto axis = first([](const auto& c) {
        return c.kind == CallKind::Line && c.pen.colour == platform::colours::Black;
    });
    ASSERT_LT(formula, static_cast<std::ptrdiff_t>(calls.size()));
    ASSERT_LT(text, static_cast<std::ptrdiff_t>(calls.size()));
    // The order checked is formula picture, then grid dots, then the text, then the black axes.
    EXPECT_LT(formula, grid);
    EXPECT_LT(grid, text);
    EXPECT_LT(text, axis);
}

TEST_F(TextsSteps, TheRectangleResultIsRebuiltOnEveryRedrawAndNeverDoubled) {
    dessin.textes[0].Texte.assign("titre");
    dessin.textes[0].X = 0;
    analysis::DefinitionRectangles& r = dessin.analyse.rectangles;
    r = {.f = "x", .a = "0", .b = "1"};
    Run();
    Run();
    // Two runs leave a single result text next to the user's own text in slot 0.
    EXPECT_EQ(Textes(), (std::vector<std::string>{"titre", "Encadrement obtenu : [0,45 ; 0,55]"}));
    // Placed one unit right of and below the origin, then left where it is.
    EXPECT_DOUBLE_EQ(dessin.textes[1].X, 1);
    EXPECT_DOUBLE_EQ(dessin.textes[1].Y, -1);

    r = {.f = "x^2", .a = "0", .b = "1", .methode = analysis::MethodeTrapezes};
    Run();
    // Changing the method replaces the earlier result in place instead of adding a second one.
    EXPECT_EQ(Textes(),
              (std::vector<std::string>{"titre", "Approximation de l'int\xE9grale : 0,335"}));

    r = {.f = "racine(x-5)", .a = "0", .b = "1"}; // undefined on the interval: the old result goes
    Run();
    EXPECT_EQ(Textes(), std::vector<std::string>{"titre"});
}

TEST_F(TextsSteps, TheIntegralValueIsWrittenOnceAndLeavesWithTheIntegral) {
    analysis::ReglagesIntegrale& integrale = dessin.analyse.integrale;
    integrale.definition = {
        .type = analysis::TypeIntegrale::CourbeEtAxe, .a = "0", .b = "1", .f = "x^2", .g = ""};
    // Writing twice leaves one value: ∫₀¹ x² dx = 1/3, shown to six decimals with a comma.
    EcrireResultatIntegrale(dessin);
    EcrireResultatIntegrale(dessin);
    EXPECT_EQ(Textes(), std::vector<std::string>{"Int\xE9grale = 0,333333"});

    // Turning the value display off removes the text that was written.
    integrale.afficherValeur = false;
    EcrireResultatIntegrale(dessin);
    EXPECT_TRUE(Textes().empty());

    integrale.afficherValeur = true;
    EcrireResultatIntegrale(dessin);
    // Setting the type to `Aucune` also removes the value, even while the display is on.
    integrale.definition.type = analysis::TypeIntegrale::Aucune;
    EcrireResultatIntegrale(dessin);
    EXPECT_TRUE(Textes().empty());
}

} // namespace
} // namespace plotane::ui
