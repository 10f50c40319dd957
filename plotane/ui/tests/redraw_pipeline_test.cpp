/*
 * Tests of the redraw pipeline that paint a `Dessin` onto a recording canvas and check which calls
 * were recorded and in what order. The fixture sets 96 dpi and points the drawing context at the
 * recording canvas. `Run` wraps the drawing and a `DrawingMessages` collector in a `RedrawContext`
 * with no pause callback, then calls `Redessiner`. Most tests find the index of the first recorded
 * call with a given kind and pen or brush colour, and compare those indices to prove one layer is
 * painted before another. Sentences raised while painting are read back with `Take`.
 */
#include "plotane/ui/redraw_pipeline.h"

#include "platform/canvas/recording_canvas.h"

#include <gtest/gtest.h>

namespace plotane::ui {
namespace {

using platform::CallKind;

class RedrawPipelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both screen resolutions are set to the same 96 the recording canvas is built with.
        dessin.etat.context.DpiEcranX = 96;
        dessin.etat.context.DpiEcranY = 96;
        dessin.etat.context.CanvasCourant = &canvas;
    }
    void Run(const RedrawPipeline& pipeline) {
        // The third member is left empty, so no pause callback is given; the tests at the end of
        // the file pass one to count waits.
        RedrawContext context{dessin, messages, {}};
        pipeline.Redessiner(context);
    }

    Dessin dessin;
    DrawingMessages messages;
    platform::RecordingCanvas canvas{96};
};

TEST_F(RedrawPipelineTest, StepsRunInTheirFixedOrder) {
    RedrawPipeline pipeline;
    std::vector<int> order;
    // Steps are registered from last to first, so an order of 1, 2, … up to `kNombreEtapes` can
    // only come from `Redessiner` itself and not from the order of `SetEtape` calls.
    for (int step = kNombreEtapes; step >= 1; --step) {
        pipeline.SetEtape(static_cast<EtapeDessin>(step),
                          [&order, step](RedrawContext&) { order.push_back(step); });
    }
    Run(pipeline);
    ASSERT_EQ(order.size(), static_cast<std::size_t>(kNombreEtapes));
    for (int i = 0; i < kNombreEtapes; ++i) EXPECT_EQ(order[static_cast<std::size_t>(i)], i + 1);
}

TEST_F(RedrawPipelineTest, FrameComesFirstAndCurvesAfterTheAxes) {
    // Function slot 0 is given an expression, marked as drawn and coloured red, so the curve can
    // be told apart from the black axes.
    dessin.courbes.Fonctions[0].Expression = std::string("x^2-1");
    dessin.courbes.Fonctions[0].Dessinee = true;
    dessin.courbes.Fonctions[0].Format.Couleur = platform::colours::Red;
    Run(RedrawPipeline());
    const auto& calls = canvas.Calls();
    ASSERT_FALSE(calls.empty());
    // The page's grey surround is the first shape, the red curve comes after every black axis
    // stroke.
    const auto firstShape = std::find_if(
        calls.begin(), calls.end(), [](const auto& c) { return c.kind == CallKind::Rectangle; });
    ASSERT_NE(firstShape, calls.end());
    EXPECT_EQ(firstShape->brush.colour, platform::colours::Gray);
    // Both indices start at -1 and stay there when no call matches, so the check on `lastAxis`
    // also proves that an axis stroke was recorded.
    std::ptrdiff_t lastAxis = -1;
    std::ptrdiff_t firstCurve = -1;
    for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(calls.size()); ++i) {
        const auto& c = calls[static_cast<std::size_t>(i)];
        if (c.kind == CallKind::Line && c.pen.colour == platform::colours::Black) lastAxis = i;
        if (c.kind == CallKind::Polyline && c.pen.colour == platform::colours::Red &&
            firstCurve < 0)
            firstCurve = i;
    }
    EXPECT_GE(lastAxis, 0);
    // The first red polyline must come after the last black line, so every axis stroke precedes
    // the curve.
    EXPECT_GT(firstCurve, lastAxis);
}

// With no grid style and hidden axes, the run must record no dots, no lines and no text output.
TEST_F(RedrawPipelineTest, NoGridStyleAndHiddenAxesDrawNeither) {
    dessin.etat.repere.StyleGrille = frame::GrilleAucune;
    dessin.etat.repere.AxesVisibles = false;
    Run(RedrawPipeline());
    EXPECT_EQ(canvas.Count(CallKind::SetPixel), 0u);
    EXPECT_EQ(canvas.Count(CallKind::Line), 0u);
    EXPECT_EQ(canvas.Count(CallKind::TextOut), 0u);
}

// Without a canvas, `Redessiner` must not even call a step installed with `SetEtape`.
TEST_F(RedrawPipelineTest, NothingWithoutACanvas) {
    dessin.etat.context.CanvasCourant = nullptr;
    bool ran = false;
    RedrawPipeline pipeline;
    pipeline.SetEtape(EtapeDessin::Courbes, [&](RedrawContext&) { ran = true; });
    Run(pipeline);
    EXPECT_FALSE(ran);
}

// `Add` keeps a repeated sentence only once: three adds with one duplicate leave two sentences,
// and `Take` empties the collector.
TEST(DrawingMessagesTest, EachSentenceIsKeptOnceUntilTaken) {
    DrawingMessages messages;
    messages.Add("Erreur de syntaxe dans la fonction f1(x) = x+ .");
    messages.Add("Erreur de syntaxe dans la fonction f1(x) = x+ .");
    messages.Add("Autre.");
    EXPECT_EQ(messages.Take().size(), 2u);
    EXPECT_TRUE(messages.Empty());
    EXPECT_TRUE(messages.Take().empty());
}

TEST_F(RedrawPipelineTest, AnalysisToolsArePaintedInTheirSteps) {
    // The integral's region under the grid and the axes, the sequence after the
    // axes, the inequalities after the curves.
    analysis::OutilsAnalyse& outils = dessin.analyse;
    outils.integrale.definition = {
        .type = analysis::TypeIntegrale::CourbeEtAxe, .a = "0", .b = "1", .f = "x", .g = ""};
    outils.integrale.couleur = platform::colours::Lime;
    outils.suite.definition.expression = "x/2";
    outils.suite.aspect.dessinerCourbe = false;
    outils.suite.aspect.couleurSuite = platform::colours::Fuchsia;
    // The sequence terms are computed ahead of time from the definition and stored, since the
    // drawing paints the stored `termes`.
    outils.suite.termes = *analysis::ComputeSequenceTerms(outils.suite.definition);
    outils.inequations.cellules.SetCell(0, 0, "1");
    outils.inequations.couleurs[0][0] = platform::colours::Teal;
    dessin.courbes.Fonctions[0].Expression = std::string("x");
    dessin.courbes.Fonctions[0].Dessinee = true;
    dessin.courbes.Fonctions[0].Format.Couleur = platform::colours::Red;
    Run(RedrawPipeline());
    const auto& calls = canvas.Calls();
    // Returns the index of the first matching call, or `calls.size()` when none matches, which the
    // `ASSERT_LT` checks against `end` below rely on.
    const auto first = [&calls](auto test) {
        return std::find_if(calls.begin(), calls.end(), test) - calls.begin();
    };
    const auto region = first([](const auto& c) {
        return c.kind == CallKind::Polygon && c.brush.colour == platform::colours::Lime;
    });
    const auto axis = first([](const auto& c) {
        return c.kind == CallKind::Line && c.pen.colour == platform::colours::Black;
    });
    const auto sequence =
        first([](const auto& c) { return c.pen.colour == platform::colours::Fuchsia; });
    const auto curve = first([](const auto& c) {
        return c.kind == CallKind::Polyline && c.pen.colour == platform::colours::Red;
    });
    const auto hatching = first([](const auto& c) {
        return c.kind == CallKind::Line && c.pen.colour == platform::colours::Teal;
    });
    const auto end = static_cast<std::ptrdiff_t>(calls.size());
    ASSERT_LT(region, end);
    ASSERT_LT(sequence, end);
    ASSERT_LT(hatching, end);
    EXPECT_LT(region, axis);
    EXPECT_LT(axis, sequence);
    EXPECT_LT(sequence, curve);
    EXPECT_LT(curve, hatching);
}

// The order found here is disc, then axes, then curve, then line by equation, then point. The
// third schema string is malformed and must yield exactly one error sentence.
TEST_F(RedrawPipelineTest, FiguresLieUnderAndOverTheCurvesAndLinesByEquationBetween) {
    // A filled circle under the axes and the curve, a line by equation after the
    // curve, the point on top of everything; a point that does not compile is
    // reported once.
    dessin.schema.Objets = {"Point O,0,1;1;2,1,0,0,9", "Cercle,0,O,2;0,0,4,11",
                            "Point Z,0,(1;0;1,1,0,0,0"};
    dessin.droites[0].Equation = "y=2";
    // The line is horizontal with `CoefA` 2, matching its equation text.
    dessin.droites[0].TypeDroite = document::DroiteHorizontale;
    dessin.droites[0].CoefA = 2;
    dessin.droites[0].Couleur = platform::colours::Teal;
    dessin.droites[0].Visible = true;
    dessin.courbes.Fonctions[0].Expression = std::string("x");
    dessin.courbes.Fonctions[0].Dessinee = true;
    dessin.courbes.Fonctions[0].Format.Couleur = platform::colours::Green;
    Run(RedrawPipeline());
    const auto& calls = canvas.Calls();
    const auto first = [&calls](auto test) {
        return std::find_if(calls.begin(), calls.end(), test) - calls.begin();
    };
    const auto disc = first([](const auto& c) {
        return c.kind == CallKind::Ellipse && c.brush.colour == platform::colours::Yellow;
    });
    const auto axis = first([](const auto& c) {
        return c.kind == CallKind::Line && c.pen.colour == platform::colours::Black;
    });
    const auto curve = first([](const auto& c) {
        return c.kind == CallKind::Polyline && c.pen.colour == platform::colours::Green;
    });
    const auto line = first([](const auto& c) {
        return c.kind == CallKind::Line && c.pen.colour == platform::colours::Teal;
    });
    const auto point = first([](const auto& c) {
        return c.kind == CallKind::Line && c.pen.colour == platform::colours::Red;
    });
    ASSERT_LT(point, static_cast<std::ptrdiff_t>(calls.size()));
    EXPECT_LT(disc, axis);
    EXPECT_LT(axis, curve);
    EXPECT_LT(curve, line);
    EXPECT_LT(line, point);
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"Erreur sur l'abscisse du point Z"});

    // With the figures turned off and the canvas cleared, no red stroke may remain, which shows
    // that the red lines found above belonged to the points.
    dessin.schema.Dessiner = false;
    canvas.Clear();
    Run(RedrawPipeline());
    EXPECT_EQ(std::count_if(canvas.Calls().begin(), canvas.Calls().end(),
                            [](const auto& c) { return c.pen.colour == platform::colours::Red; }),
              0);
}

TEST_F(RedrawPipelineTest, TheSequenceWaitsBetweenTermsOnlyWhenItsConstructionIsShown) {
    analysis::ReglagesSuite& suite = dessin.analyse.suite;
    suite.definition.expression = "x/2";
    suite.termes = *analysis::ComputeSequenceTerms(suite.definition);
    int pauses = 0;
    const auto redraw = [&] {
        // Each call to the pause callback adds one to `pauses`, so the count shows how many times
        // the pipeline waited.
        RedrawContext context{dessin, messages, [&pauses](int) { ++pauses; }};
        RedrawPipeline().Redessiner(context);
    };
    redraw();
    EXPECT_EQ(pauses, 0) << "an ordinary redraw does not wait";
    suite.montrerConstruction = true;
    redraw();
    EXPECT_EQ(pauses, 9) << "one pause per term inside the window";
}

// The family runs from p = 1 to p = 3, giving three blue member curves. Pauses happen only once
// `montrerProgressionFamille` is set.
TEST_F(RedrawPipelineTest, TheFamilyIsShownMemberByMemberOnlyAfterItsDialog) {
    dessin.famille.Expression = "p*x";
    dessin.famille.PMin = 1;
    dessin.famille.PMax = 3;
    dessin.famille.Couleur = platform::colours::Blue;
    std::vector<int> pauses;
    const auto redraw = [&] {
        RedrawContext context{dessin, messages, [&pauses](int ms) { pauses.push_back(ms); }};
        RedrawPipeline().Redessiner(context);
    };
    redraw();
    EXPECT_TRUE(pauses.empty()) << "an ordinary redraw does not wait";
    // Only the first redraw's polylines are counted here, because the canvas is not cleared before
    // the second redraw.
    const auto members = canvas.CallsOf(CallKind::Polyline);
    EXPECT_EQ(std::count_if(members.begin(), members.end(),
                            [](const auto& c) { return c.pen.colour == platform::colours::Blue; }),
              3);
    dessin.montrerProgressionFamille = true;
    redraw();
    // Each of the three members is followed by a wait of 350, the value handed to the callback.
    EXPECT_EQ(pauses, (std::vector<int>{350, 350, 350}));
}

TEST_F(RedrawPipelineTest, PointCurveErrorsAreCollectedForAfterThePainting) {
    // Two points with the same abscissa and different ordinates make an arc that cannot be drawn
    // between point 1 and point 2.
    document::CourbeAvecPentes& courbe = dessin.pointParPoint.AvecPentes[3];
    courbe.Points[0] = {"1", "1", "0"};
    courbe.Points[1] = {"1", "2", "0"};
    dessin.derivee.Expression = "x^2";
    dessin.primitive = {.Expression = "x", .X = "0", .Y = "0"};
    Run(RedrawPipeline());
    Run(RedrawPipeline()); // painted again, for a print or an export
    // The drawing was painted twice, yet the collector holds the error only once.
    EXPECT_EQ(messages.Take(), (std::vector<std::string>{
                                   "Erreur sur la courbe définie point par point : \n"
                                   "Impossible de dessiner l'arc entre le point 1 et le point 2"}));
}

} // namespace
} // namespace plotane::ui
