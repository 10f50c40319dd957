/*
 * Draws the default document state into a RecordingCanvas and checks the recorded calls:
 * rectangles for the page and drawing area, lines, arrow polylines and text for axes and
 * graduations, and pixels, discs or lines for each grid style. The fixture sets the target and
 * zoom, reruns PrepareFrame and installs a fresh recorder at the target's font resolution, so
 * every test calls Target or Prepare before drawing. Cases cover the screen, printer and picture
 * targets, logarithmic and trigonometric axes, axes outside the area, extreme origins and drawing
 * with no canvas or grid.
 */
#include "plotane/frame/frame_drawing.h"

#include "platform/canvas/recording_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

namespace plotane::frame {
namespace {

using platform::CallKind;
using platform::RecordingCanvas;

// The default frame drawn on the fallback page into a recorder.
class FrameDrawing : public ::testing::Test {
protected:
    // The zoom goes into the frame, so PrepareFrame builds the font table for it.
    void Target(CibleDessin cible, int zoom = 100) {
        state_.context.Cible = cible;
        state_.repere.Zoom = zoom;
        Prepare();
    }

    void Prepare() {
        // A fixed 96 dpi screen keeps pixel expectations the same on every machine.
        state_.context.DpiEcranX = 96;
        state_.context.DpiEcranY = 96;
        PrepareFrame(state_);
        // Assigning a new recorder discards earlier calls; its resolution is 96 on screen and the
        // fallback page's 360 otherwise.
        canvas_ = RecordingCanvas(FontDpi(state_.context));
        // This restores the pointer, which a test may have cleared.
        state_.context.CanvasCourant = &canvas_;
    }

    std::set<std::string> TextSet() const {
        const auto texts = canvas_.Texts();
        return {texts.begin(), texts.end()};
    }

    // Graduation labels (not the axis names) of one axis, as written.
    std::multiset<std::string> Labels(Axe axe) const {
        const auto map = state_.Mapping();
        const int xLabelTop = map.WorldToPixelY(state_.repere.OrigineAxeY) + map.MmToPixelsY(1);
        std::multiset<std::string> labels;
        for (const auto& call : canvas_.CallsOf(CallKind::TextOut)) {
            if (call.font.bold) continue;
            // A label whose top sits exactly 1 mm under the x axis belongs to x; any other
            // non-bold text counts for y.
            if ((call.points[0].y == xLabelTop) == (axe == Axe::X)) labels.insert(call.text);
        }
        return labels;
    }

    std::vector<platform::RecordedCall> LinesOfColour(platform::Colour colour) const {
        auto lines = canvas_.CallsOf(CallKind::Line);
        // Grid lines are drawn in purple, so filtering on the pen colour separates them from the
        // axes.
        std::erase_if(lines, [&](const auto& call) { return call.pen.colour != colour; });
        return lines;
    }

    DocumentState state_;
    RecordingCanvas canvas_;
};

TEST_F(FrameDrawing, PageAndAreaOnScreen) {
    Target(CibleDessin::Ecran);
    DrawPageAndFrame(state_);
    const auto rectangles = canvas_.CallsOf(CallKind::Rectangle);
    // On screen there are three rectangles: the gray background, the 0xEEEEEE page and the white
    // drawing area.
    ASSERT_EQ(rectangles.size(), 3u);
    EXPECT_EQ(rectangles[0].brush.colour, platform::colours::Gray);
    // 32.7 / 2.54 * 96 is 1235.9, so the gray rectangle ends at pixel 1236.
    EXPECT_EQ(rectangles[0].rect.right, std::lround(32.7 / 2.54 * 96));
    EXPECT_EQ(rectangles[1].brush.colour, 0xEEEEEEu);
    const auto map = state_.Mapping();
    const auto& area = rectangles[2];
    // The default area spans world x -9..9 and y -6.5..6.5; its top uses 6.5 because pixel y grows
    // downward.
    EXPECT_EQ(area.rect, (platform::Rect{map.WorldToPixelX(-9), map.WorldToPixelY(6.5),
                                         map.WorldToPixelX(9), map.WorldToPixelY(-6.5)}));
    EXPECT_EQ(area.brush.colour, platform::colours::White);
    EXPECT_EQ(area.pen.colour, platform::colours::Silver);
    EXPECT_EQ(area.pen.style, platform::PenStyle::Solid);
}

TEST_F(FrameDrawing, PrinterGetsOnlyTheAreaAndNoOutlineWithoutCadre) {
    state_.repere.Cadre = false;
    Target(CibleDessin::Imprimante);
    DrawPageAndFrame(state_);
    const auto rectangles = canvas_.CallsOf(CallKind::Rectangle);
    // Without Cadre the printer gets only the area, with a clear pen.
    ASSERT_EQ(rectangles.size(), 1u);
    EXPECT_EQ(rectangles[0].pen.style, platform::PenStyle::Clear);
}

TEST_F(FrameDrawing, DefaultAxesTicksAndLabels) {
    Target(CibleDessin::Ecran);
    DrawFullGraduations(state_);
    DrawAxes(state_);
    // Two axes, 16 ticks on x (-8..8 but 0), 12 on y (-6..6 but 0).
    EXPECT_EQ(canvas_.Count(CallKind::Line), 2u + 16u + 12u);
    EXPECT_EQ(canvas_.Count(CallKind::Polyline), 2u); // arrow heads
    // The common origin is written once, by the x axis; nothing on the window's
    // edges; the y label 6 would touch the name "y".
    EXPECT_EQ(Labels(Axe::X),
              (std::multiset<std::string>{"-8", "-7", "-6", "-5", "-4", "-3", "-2", "-1", "0", "1",
                                          "2", "3", "4", "5", "6", "7", "8"}));
    // The y axis leaves out 0, which the x axis writes, and 6, which would touch the name.
    EXPECT_EQ(Labels(Axe::Y), (std::multiset<std::string>{"-6", "-5", "-4", "-3", "-2", "-1", "1",
                                                          "2", "3", "4", "5"}));
    const auto set = TextSet();
    EXPECT_TRUE(set.count("x") && set.count("y"));
    // Labels sit 1 mm under the x axis, names in bold italic Times.
    const auto map = state_.Mapping();
    const auto textCalls = canvas_.CallsOf(CallKind::TextOut);
    const auto name = std::find_if(textCalls.begin(), textCalls.end(),
                                   [](const auto& c) { return c.text == "x"; });
    ASSERT_NE(name, textCalls.end());
    EXPECT_TRUE(name->font.bold && name->font.italic);
    EXPECT_EQ(name->font.face, "Times New Roman");
    // The name "x" is right-aligned on the area's right edge at world x = 9.
    EXPECT_EQ(name->points[0].x + canvas_.TextWidth("x"), map.WorldToPixelX(9));
    const auto two = std::find_if(textCalls.begin(), textCalls.end(),
                                  [](const auto& c) { return c.text == "2"; });
    // Graduation labels use Courier New and sit 1 mm under the axis.
    EXPECT_EQ(two->points[0].y, map.WorldToPixelY(0) + map.MmToPixelsY(1));
    EXPECT_EQ(two->font.face, "Courier New");
}

TEST_F(FrameDrawing, AxisPenFollowsTheAxesWidthOption) {
    state_.optionsTrace.EpaisseurAxes = 3;
    Target(CibleDessin::Imprimante);
    DrawAxes(state_);
    const auto lines = canvas_.CallsOf(CallKind::Line);
    ASSERT_FALSE(lines.empty());
    // Width 3 gives a 0.75 mm pen; 0.75 * 360 / 25.4 is 10.63, which rounds to 11 pixels.
    EXPECT_EQ(lines.front().pen.width, std::lround(0.75 * 360 / 25.4));
}

TEST_F(FrameDrawing, AucuneGraduationAndHiddenAxes) {
    state_.repere.AucuneGraduation = true;
    state_.repere.GraduationsCompletes = false;
    Target(CibleDessin::Ecran);
    DrawFullGraduations(state_);
    DrawAxes(state_);
    // With AucuneGraduation only the two axis names are written.
    EXPECT_EQ(canvas_.Texts(), (std::vector<std::string>{"x", "y"}));

    state_.repere.AucuneGraduation = false;
    state_.repere.AxesVisibles = false;
    state_.repere.AxeOyVisible = true;
    // Prepare keeps the screen target but installs a new, empty recorder.
    Prepare();
    DrawAxes(state_);
    // Only the y axis: its line, 12 ticks and the origin tick; its origin label too.
    EXPECT_EQ(canvas_.Count(CallKind::Line), 1u + 12u + 1u);
    // The texts are the origin 0, the unit 1 and the axis name.
    EXPECT_EQ(canvas_.Texts(), (std::vector<std::string>{"0", "1", "y"}));
}

TEST_F(FrameDrawing, LabelThatWouldTouchTheAxisNameIsLeftOut) {
    state_.repere.NomAxeOx = "abscisses";
    Target(CibleDessin::Ecran);
    DrawFullGraduations(state_);
    const auto set = TextSet();
    // The longer name "abscisses" covers the right end of the axis: 5 stays and 8 is dropped.
    EXPECT_TRUE(set.count("5"));
    EXPECT_FALSE(set.count("8"));
}

TEST_F(FrameDrawing, StatisticsClassGraphHidesTheYLabels) {
    Target(CibleDessin::Ecran);
    DrawFullGraduations(state_, {.masquerGraduationsY = true});
    DrawAxes(state_, {.masquerGraduationsY = true});
    EXPECT_TRUE(Labels(Axe::Y).empty());
    // Hiding the y labels leaves all 17 x labels.
    EXPECT_EQ(Labels(Axe::X).size(), 17u);
}

TEST_F(FrameDrawing, TrigonometricLabelsWritePiWithItsOwnFont) {
    // A unit of pi/2 in trigonometric format, drawn at zoom 200.
    state_.repere.UniteX = std::numbers::pi / 2;
    state_.repere.FormatUnitesX = FormatTrigonometrique;
    Target(CibleDessin::Ecran, 200);
    DrawFullGraduations(state_);
    DrawAxes(state_);
    const auto calls = canvas_.CallsOf(CallKind::TextOut);
    std::vector<std::string> texts;
    for (const auto& c : calls) texts.push_back(c.text);
    // 3p/2 is written as "3", "π", "/2", each part after the previous one.
    const std::vector<std::string> threeHalves{"3", "\u03C0", "/2"};
    const auto three =
        std::search(texts.begin(), texts.end(), threeHalves.begin(), threeHalves.end());
    ASSERT_NE(three, texts.end());
    const auto at = static_cast<std::size_t>(three - texts.begin());
    RecordingCanvas measure(96);
    measure.SetFont(calls[at].font);
    // Each part is measured with its own font, so the next part starts exactly at its right edge.
    EXPECT_EQ(calls[at + 1].points[0].x, calls[at].points[0].x + measure.TextWidth("3"));
    measure.SetFont(calls[at + 1].font);
    EXPECT_EQ(calls[at + 2].points[0].x, calls[at + 1].points[0].x + measure.TextWidth("\u03C0"));
    EXPECT_EQ(calls[at + 1].font.size, 18); // pi font 9 at zoom 200
    // 20 is nominal 10 doubled at zoom 200.
    EXPECT_EQ(calls[at].font.size, 20);
    for (const char* label : {"2", "-2", "-3"}) {
        EXPECT_TRUE(std::find(texts.begin(), texts.end(), label) != texts.end()) << label;
    }
    // ±p/2 ... ±4p: eight on each side of the origin.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "\u03C0"), 16);
}

TEST_F(FrameDrawing, DefaultFineDotGridOnScreenIsOnePixelPerMillimetre) {
    Target(CibleDessin::Ecran);
    DrawGrid(state_);
    // 35 columns (5..175 mm) with 129 dots, 25 rows (5..125 mm) with 179 dots.
    EXPECT_EQ(canvas_.Count(CallKind::SetPixel), 35u * 129u + 25u * 179u);
    const auto pixels = canvas_.CallsOf(CallKind::SetPixel);
    EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(),
                            [](const auto& c) { return c.colour == platform::colours::Purple; }));
    const auto map = state_.Mapping();
    const platform::Point origin{map.WorldToPixelX(0), map.WorldToPixelY(0)};
    // One dot falls on the origin pixel, so the dot lattice is aligned with the axes.
    EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(),
                            [&](const auto& c) { return c.points[0] == origin; }));
}

TEST_F(FrameDrawing, FineDotsAreSmallDiscsOnPaper) {
    Target(CibleDessin::Imprimante);
    DrawGrid(state_);
    // Paper gets discs instead of single pixels.
    EXPECT_EQ(canvas_.Count(CallKind::SetPixel), 0u);
    const auto discs = canvas_.CallsOf(CallKind::Ellipse);
    ASSERT_EQ(discs.size(), 35u * 129u + 25u * 179u);
    // 0.125 mm at 360 dpi is 1.77, rounded to a radius of 2 pixels on each side of the centre.
    EXPECT_EQ(discs[0].rect.right - discs[0].rect.left, 2 * 2 + 1); // radius 0.125 mm
    EXPECT_EQ(discs[0].brush.colour, platform::colours::Purple);
}

TEST_F(FrameDrawing, SmallSquaresAreFullLinesEveryFiveMillimetres) {
    state_.repere.StyleGrille = GrillePetitsCarreaux;
    // With 10 mm squares, lines sit at multiples of 10 mm from the axes, which lie 90 mm from the
    // left and 65 mm from the top; that gives columns at 10..170 mm and rows at 5..125 mm.
    state_.repere.TaillePetitsCarreaux = 10;
    Target(CibleDessin::Imprimante);
    DrawGrid(state_);
    const auto lines = LinesOfColour(platform::colours::Purple);
    EXPECT_EQ(lines.size(), 17u + 13u); // 10..170 mm across, 5..125 mm down
    // 0.2 mm at 360 dpi is 2.83, rounded to 3 pixels.
    EXPECT_EQ(lines.front().pen.width, std::lround(0.2 * 360 / 25.4));
    const auto map = state_.Mapping();
    // Each vertical line spans the full area height, from y = 6.5 to y = -6.5.
    EXPECT_EQ(lines.front().points[0].y, map.WorldToPixelY(6.5));
    EXPECT_EQ(lines.front().points[1].y, map.WorldToPixelY(-6.5));
}

TEST_F(FrameDrawing, SmallCrossesHaveTheSameSpacingInEveryQuarter) {
    state_.repere.StyleGrille = GrilleCroix;
    // 93 mm puts the y axis 3 mm off the 5 mm steps measured from the area's edge.
    state_.repere.DistanceAxeOyMm = 93; // origin off the 5 mm lattice of the area
    Target(CibleDessin::Imprimante);
    DrawGrid(state_);
    std::set<int> columns;
    for (const auto& line : LinesOfColour(platform::colours::Purple)) {
        if (line.points[0].x == line.points[1].x) columns.insert(line.points[0].x);
    }
    ASSERT_GT(columns.size(), 30u);
    EXPECT_TRUE(columns.count(state_.Mapping().WorldToPixelX(0)));
    for (auto it = std::next(columns.begin()); it != columns.end(); ++it) {
        const int gap = *it - *std::prev(it);
        // 5 mm at 360 dpi is 70.87 pixels, so the rounded gaps alternate between 70 and 71.
        EXPECT_TRUE(gap == 70 || gap == 71) << gap; // 5 mm at 360 dpi
    }
}

TEST_F(FrameDrawing, MillimetrePaperAlternatesThickAndThinLines) {
    state_.repere.StyleGrille = GrillePapierMillimetre;
    Target(CibleDessin::Imprimante);
    DrawGrid(state_);
    const auto map = state_.Mapping();
    std::map<int, int> widthAt;
    for (const auto& line : LinesOfColour(platform::colours::Purple)) {
        if (line.points[0].x == line.points[1].x) widthAt[line.points[0].x] = line.pen.width;
    }
    // The area is 180 mm wide, so lines fall at 1..179 mm.
    EXPECT_EQ(widthAt.size(), 179u); // every millimetre inside the area
    const int thick = map.MmToPixelsX(0.3), medium = map.MmToPixelsX(0.2),
              thin = map.MmToPixelsX(0.1);
    // By default the y axis lies 90 mm from the area's left edge.
    const auto widthAtMm = [&](int mm) { return widthAt.at(map.AreaMmToPixelX(90 + mm)); };
    // At the axis and every 10 mm from it the line is thick, at 5 mm it is medium, and elsewhere
    // it is thin.
    EXPECT_EQ(widthAtMm(0), thick);
    for (int mm : {1, 2, 3, 4, 6, 9, -1, -4}) EXPECT_EQ(widthAtMm(mm), thin) << mm;
    EXPECT_EQ(widthAtMm(5), medium);
    EXPECT_EQ(widthAtMm(-5), medium);
    EXPECT_EQ(widthAtMm(10), thick);
    EXPECT_EQ(widthAtMm(-10), thick);
}

TEST_F(FrameDrawing, DashesStartAtTheAxisCrossing) {
    state_.repere.StyleGrille = GrilleTirets;
    // Dashes are 2 mm long and repeat every 4 mm.
    state_.repere.LongueurTirets = 20;
    Target(CibleDessin::Image);
    DrawGrid(state_);
    const auto map = state_.Mapping();
    const int column = map.WorldToPixelX(0);
    std::vector<std::pair<int, int>> dashes;
    for (const auto& line : LinesOfColour(platform::colours::Purple)) {
        if (line.points[0].x == column && line.points[1].x == column) {
            dashes.emplace_back(line.points[0].y, line.points[1].y);
        }
    }
    // The dash through the origin starts at the axis, 65 mm from the top, and ends at 67 mm.
    const std::pair<int, int> atOrigin{map.AreaMmToPixelY(65), map.AreaMmToPixelY(67)};
    EXPECT_TRUE(std::find(dashes.begin(), dashes.end(), atOrigin) != dashes.end());
    // Dash starts run 1 + 4k mm for k = 0..32, and 65 is k = 16.
    EXPECT_EQ(dashes.size(), 33u); // 1, 5, ... 129 mm; the last one cut by the bottom edge
}

TEST_F(FrameDrawing, LogarithmicAxisGridTicksAndLabels) {
    // A logarithmic x axis needs a positive origin; 1 puts the decade 1 at the y axis.
    state_.repere.EchelleLogX = true;
    state_.repere.OrigineAxeX = 1;
    state_.repere.StyleGrille = GrillePetitsCarreaux;
    Target(CibleDessin::Image);
    DrawGrid(state_);
    const auto map = state_.Mapping();
    std::set<int> columns;
    for (const auto& line : LinesOfColour(platform::colours::Purple)) {
        if (line.points[0].x == line.points[1].x) columns.insert(line.points[0].x);
    }
    // 0.02..0.09, 0.1..0.9, 1..9, 10..60 inside [10^-1.8, 10^1.8]
    EXPECT_EQ(columns.size(), 8u + 9u + 9u + 6u);
    for (double x : {0.02, 0.3, 1.0, 2.0, 7.0, 10.0, 60.0}) {
        EXPECT_TRUE(columns.count(map.WorldToPixelX(x))) << x;
    }
    // The grid calls are cleared so that only labels and axes are counted.
    canvas_.Clear();
    DrawFullGraduations(state_);
    DrawAxes(state_);
    // Decades only; 0,01 and 100 fall outside [10^-1.8, 10^1.8].
    EXPECT_EQ(Labels(Axe::X), (std::multiset<std::string>{"0,1", "1", "10"}));
}

TEST_F(FrameDrawing, HugeOriginWithTinyUnitEndsQuickly) {
    state_.repere.OrigineAxeX = 1e300;
    state_.repere.UniteX = 1e-300;
    state_.repere.OrigineAxeY = -1e15;
    state_.repere.UniteY = 1e-9;
    state_.repere.StyleGrille = GrillePetitsCarreaux;
    Target(CibleDessin::Ecran);
    DrawGrid(state_);
    DrawFullGraduations(state_);
    DrawAxes(state_);
    // The step limits keep the grid, graduations and axes together under 500 calls.
    EXPECT_LT(canvas_.Calls().size(), 500u);
}

TEST_F(FrameDrawing, AxisOutsideTheAreaDrawsNoGridOutsideIt) {
    // 300 mm lies well below the 130 mm tall area.
    state_.repere.DistanceAxeOxMm = 300; // x axis far below the area
    state_.repere.StyleGrille = GrillePetitsCarreaux;
    Target(CibleDessin::Image);
    DrawGrid(state_);
    const auto map = state_.Mapping();
    for (const auto& line : LinesOfColour(platform::colours::Purple)) {
        for (const auto& p : line.points) {
            EXPECT_GE(p.y, 0);
            // The area's bottom edge lies 130 mm from its top.
            EXPECT_LE(p.y, map.AreaMmToPixelY(130));
        }
    }
}

// An axis whose line falls outside the area is left out with its ticks, labels
// and name; the other axis is drawn as usual; nothing lands outside the area.
TEST_F(FrameDrawing, AxisOutsideTheAreaIsNotDrawn) {
    struct Case {
        const char* where;
        int xAxisFromTopMm;
        int yAxisFromLeftMm;
        bool xAxisDrawn;
        bool yAxisDrawn;
        bool allInside = true; // an axis on the edge has ticks and arrow across it
    };
    // Distances are in millimetres from the top and left of the 180 x 130 mm area.
    const Case cases[] = {
        {"both inside", 65, 90, true, true},
        {"x axis above", -20, 90, false, true},
        {"x axis below", 150, 90, false, true},
        {"y axis left", 65, -20, true, false},
        {"y axis right", 65, 200, true, false},
        {"both outside", 300, -50, false, false},
        {"x axis on the top edge", 0, 90, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // Each case starts from a fresh state; Target then installs a new recorder.
        state_ = DocumentState{};
        state_.repere.DistanceAxeOxMm = c.xAxisFromTopMm;
        state_.repere.DistanceAxeOyMm = c.yAxisFromLeftMm;
        state_.repere.GraduationsCompletes = true;
        state_.repere.AxeOxVisible = true;
        state_.repere.AxeOyVisible = true;
        Target(CibleDessin::Image);
        DrawFullGraduations(state_);
        DrawAxes(state_);

        const auto set = TextSet();
        EXPECT_EQ(set.count("x") == 1, c.xAxisDrawn);
        EXPECT_EQ(set.count("y") == 1, c.yAxisDrawn);
        const auto lines = canvas_.CallsOf(CallKind::Line);
        // Only a straight line longer than 100 pixels counts, which separates the axis itself from
        // its ticks.
        const auto spans = [&](bool horizontal) {
            return std::any_of(lines.begin(), lines.end(), [&](const auto& line) {
                const platform::Point a = line.points[0];
                const platform::Point b = line.points[1];
                return horizontal ? a.y == b.y && std::abs(b.x - a.x) > 100
                                  : a.x == b.x && std::abs(b.y - a.y) > 100;
            });
        };
        EXPECT_EQ(spans(true), c.xAxisDrawn);
        EXPECT_EQ(spans(false), c.yAxisDrawn);

        if (!c.allInside) continue;
        const auto map = state_.Mapping();
        const platform::Rect area{
            map.WorldToPixelX(state_.fenetre.Xmin), map.WorldToPixelY(state_.fenetre.Ymax),
            map.WorldToPixelX(state_.fenetre.Xmax), map.WorldToPixelY(state_.fenetre.Ymin)};
        const auto inside = [&](platform::Point p) {
            return p.x >= area.left && p.x <= area.right && p.y >= area.top && p.y <= area.bottom;
        };
        const std::vector<platform::RecordedCall> calls = canvas_.Calls();
        for (const auto& call : calls) {
            std::vector<platform::Point> corners = call.points;
            if (call.kind == CallKind::TextOut) {
                // The recorder measures the text in the call's own font to find its bottom-right
                // corner.
                canvas_.SetFont(call.font);
                corners.push_back({call.points[0].x + canvas_.TextWidth(call.text),
                                   call.points[0].y + canvas_.TextHeight(call.text)});
            }
            for (const auto& p : corners)
                EXPECT_TRUE(inside(p)) << "'" << call.text << "' at " << p.x << ", " << p.y;
        }
    }
}

TEST_F(FrameDrawing, NothingWithoutACanvasOrWithoutAGrid) {
    Target(CibleDessin::Ecran);
    state_.repere.StyleGrille = GrilleAucune;
    DrawGrid(state_);
    // GrilleAucune draws nothing at all.
    EXPECT_TRUE(canvas_.Calls().empty());
    // With no canvas, none of the routines records anything.
    state_.context.CanvasCourant = nullptr;
    DrawPageAndFrame(state_);
    DrawAxes(state_);
    EXPECT_TRUE(canvas_.Calls().empty());
}

} // namespace
} // namespace plotane::frame
