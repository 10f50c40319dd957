/*
 * Tests QtCanvas by drawing into small images through ImageCanvas, finishing them and reading the
 * pixels back as Colour values. The fixture starts one QGuiApplication for the whole suite.
 * Because antialiased strokes on images seldom land exactly on the ink colour, helpers either
 * count blended pixels or ask whether a pixel is nearer the ink than the background. Other tests
 * record into a QPicture or a PDF printer to show that shapes stay aliased there. The rest pin
 * down rectangle extents, arc direction, hatch spacing, exclusive-or modes, text placement and
 * font scaling.
 */
#include "platform/canvas/qt_canvas.h"

#include <QGuiApplication>
#include <QPicture>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

namespace platform {
namespace {

class QtCanvasTest : public ::testing::Test {
protected:
    // Painting on images and rendering text need a GUI application object. One is created only
    // when none exists, so the suite also runs beside suites that made their own. QGuiApplication
    // keeps a reference to argc and uses argv, so both are static and outlive it.
    static void SetUpTestSuite() {
        if (QGuiApplication::instance() == nullptr) {
            static int argc = 1;
            static char name[] = "platform_canvas_qt_test";
            static char* argv[] = {name, nullptr};
            static QGuiApplication app(argc, argv);
        }
    }

    // Converts through FromQColor so that comparisons use the same Colour values the canvas was
    // given.
    static Colour At(const QImage& image, int x, int y) {
        return FromQColor(image.pixelColor(x, y));
    }

    // Closer to the ink than to the background: where a blended stroke passes.
    static bool Inked(const QImage& image, int x, int y, Colour ink, Colour background) {
        // Sum of the absolute channel differences; alpha is ignored.
        const auto distance = [](Colour a, Colour b) {
            return std::abs(RedOf(a) - RedOf(b)) + std::abs(GreenOf(a) - GreenOf(b)) +
                   std::abs(BlueOf(a) - BlueOf(b));
        };
        const Colour pixel = At(image, x, y);
        // A pixel exactly halfway between the two colours counts as not inked.
        return distance(pixel, ink) < distance(pixel, background);
    }

    // Pixels that are neither the background nor the ink: blended edges.
    static int Blended(const QImage& image, Colour background, Colour ink) {
        // On aliased output every pixel is either background or ink, so this count is zero; any
        // antialiased edge raises it.
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (At(image, x, y) != background && At(image, x, y) != ink) ++count;
        return count;
    }

    // A slanted line and a filled disc both have edges that antialiasing must blend, which makes
    // them a good probe for either mode.
    static void DrawDiagonalAndDisc(Canvas& canvas) {
        canvas.SetPen({.colour = colours::Black});
        canvas.SetBrush({.colour = colours::Black});
        canvas.Line({2, 3}, {37, 21});
        canvas.Ellipse({10, 24, 30, 38});
    }
};

TEST_F(QtCanvasTest, ShapesAreSmoothOnImagesAndKeepTheirSharpEdges) {
    ImageCanvas image(40, 40, 96, colours::White);
    auto& canvas = image.Surface();
    // The reference form of dynamic_cast throws std::bad_cast if the surface is not a QtCanvas.
    ASSERT_TRUE(dynamic_cast<QtCanvas&>(canvas).Smooth());
    DrawDiagonalAndDisc(canvas);
    // A one-pixel horizontal and vertical line still fill whole pixels.
    canvas.Line({1, 39}, {39, 39});
    canvas.Line({39, 1}, {39, 39});
    const QImage picture = image.Finish();
    // More than 20 blended pixels shows that the diagonal and the disc were antialiased.
    EXPECT_GT(Blended(picture, colours::White, colours::Black), 20);
    EXPECT_EQ(At(picture, 20, 31), colours::Black); // inside the disc
    // For i from 2 to 37, row 39 must be fully black and row 38 fully white. So the horizontal
    // line covers exactly one pixel row instead of smearing over two; column 39 checks the
    // vertical line the same way.
    for (int i = 2; i < 38; ++i) {
        EXPECT_EQ(At(picture, i, 39), colours::Black) << i;
        EXPECT_EQ(At(picture, i, 38), colours::White) << i;
        EXPECT_EQ(At(picture, 39, i), colours::Black) << i;
    }
}

// A QPicture is not a pixel device. Replaying the recording onto a plain image must therefore give
// zero blended pixels.
TEST_F(QtCanvasTest, RecordedPicturesAndPrintersKeepAliasedShapes) {
    QPicture recorded;
    {
        QPainter painter(&recorded);
        QtCanvas canvas(painter, 96);
        EXPECT_FALSE(canvas.Smooth());
        DrawDiagonalAndDisc(canvas);
    }
    QImage replayed(40, 40, QImage::Format_RGB32);
    replayed.fill(Qt::white);
    {
        QPainter painter(&replayed);
        painter.drawPicture(0, 0, recorded);
    }
    EXPECT_EQ(Blended(replayed, colours::White, colours::Black), 0);

    // Declaration order matters here: the painter is destroyed first and ends the PDF, then the
    // printer, and the temporary folder and its file are removed last.
    QTemporaryDir folder;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("page.pdf")));
    QPainter painter(&printer);
    QtCanvas canvas(painter, printer.resolution());
    DrawDiagonalAndDisc(canvas);
    EXPECT_FALSE(canvas.Smooth());
    EXPECT_FALSE(painter.testRenderHint(QPainter::Antialiasing));
}

// The box {2, 3, 10, 12} outlines columns 2 to 9 and rows 3 to 11. Column 10 and row 12 stay
// white, and the inside takes the brush.
TEST_F(QtCanvasTest, RectangleLeavesOutTheRightColumnAndBottomRow) {
    ImageCanvas image(20, 20, 96, colours::White);
    auto& canvas = image.Surface();
    canvas.SetPen({.colour = colours::Black});
    canvas.SetBrush({.colour = colours::Red});
    canvas.Rectangle({2, 3, 10, 12});
    const QImage picture = image.Finish();
    // Corners are blended where the two sides meet.
    EXPECT_TRUE(Inked(picture, 2, 3, colours::Black, colours::White));
    EXPECT_TRUE(Inked(picture, 9, 11, colours::Black, colours::White));
    EXPECT_EQ(At(picture, 5, 3), colours::Black);
    EXPECT_EQ(At(picture, 9, 7), colours::Black);
    EXPECT_EQ(At(picture, 10, 11), colours::White);
    EXPECT_EQ(At(picture, 9, 12), colours::White);
    EXPECT_EQ(At(picture, 5, 6), colours::Red);
}

// Text and pixel calls sit between two settings of the same pen and brush. The second setting must
// still be the one that draws, even though it equals what is already current.
TEST_F(QtCanvasTest, ThePenAndBrushInForceSurviveTextAndPixels) {
    ImageCanvas image(60, 40, 96, colours::White);
    auto& canvas = image.Surface();
    canvas.SetPen({.colour = colours::Red, .width = 1});
    canvas.SetBrush({.colour = colours::Lime});
    canvas.SetFont({.face = "DejaVu Sans", .size = 8, .colour = colours::Blue});
    canvas.TextOut({0, 0}, "x");
    canvas.SetPixel({59, 39}, colours::Black);
    // The same pen and brush again: still the ones that draw.
    canvas.SetPen({.colour = colours::Red, .width = 1});
    canvas.SetBrush({.colour = colours::Lime});
    canvas.Rectangle({20, 20, 40, 35});
    const QImage picture = image.Finish();
    // (20, 25) lies on the left edge, so it takes the pen; (30, 27) lies inside, so it takes the
    // brush.
    EXPECT_EQ(At(picture, 20, 25), colours::Red);
    EXPECT_EQ(At(picture, 30, 27), colours::Lime);
}

// Going counter-clockwise from the right end (39, 20) to the left end (0, 20) passes over the top.
// So (20, 0) is inked, while (20, 10) stays white despite the red brush.
TEST_F(QtCanvasTest, AnArcIsNotFilledWhateverTheBrush) {
    ImageCanvas image(40, 40, 96, colours::White);
    auto& canvas = image.Surface();
    canvas.SetPen({.colour = colours::Black});
    canvas.SetBrush({.colour = colours::Red});
    // The upper half of a circle, from its right end to its left end.
    canvas.Arc({0, 0, 40, 40}, {39, 20}, {0, 20});
    const QImage picture = image.Finish();
    EXPECT_TRUE(Inked(picture, 20, 0, colours::Black, colours::White));
    EXPECT_EQ(At(picture, 20, 10), colours::White);
}

// The 2 by 1 picture is drawn into 20 by 10, so each source pixel covers ten columns. x = 2 falls
// in the red one, and x = 17 falls in the transparent one, which shows the yellow fill beneath.
TEST_F(QtCanvasTest, APictureIsStretchedAndItsTransparentPixelsLeaveTheDrawing) {
    ImageCanvas image(20, 10, 96, colours::White);
    image.Surface().SetBrush({.colour = colours::Yellow});
    image.Surface().FillRect({0, 0, 20, 10});
    // Opaque red on the left, transparent on the right, stretched ten times.
    const Picture picture{2, 1, {0xFFFF0000U, 0x00000000U}};
    image.Surface().DrawPicture({0, 0, 20, 10}, picture);
    const QImage result = image.Finish();
    EXPECT_EQ(At(result, 2, 5), colours::Red);
    EXPECT_EQ(At(result, 17, 5), colours::Yellow);
}

// The box {1, 1, 4, 4} fills columns and rows 1 to 3 only; column 4 stays white.
TEST_F(QtCanvasTest, FillRectCoversExactlyTheRectangle) {
    ImageCanvas image(10, 10, 96, colours::White);
    image.Surface().SetBrush({.colour = colours::Blue});
    image.Surface().FillRect({1, 1, 4, 4});
    const QImage picture = image.Finish();
    EXPECT_EQ(At(picture, 1, 1), colours::Blue);
    EXPECT_EQ(At(picture, 3, 3), colours::Blue);
    EXPECT_EQ(At(picture, 4, 3), colours::White);
}

TEST_F(QtCanvasTest, HatchedBrushesPaintTheirLinesAndLeaveTheBackground) {
    // Fills the whole 64 by 64 image with a hatched red brush and no outline, at the given
    // resolution.
    const auto hatched = [](BrushStyle style, int dpi) {
        ImageCanvas image(64, 64, dpi, colours::White);
        auto& canvas = image.Surface();
        canvas.SetPen({.style = PenStyle::Clear});
        canvas.SetBrush({.colour = colours::Red, .style = style});
        const std::array<Point, 4> square{{{0, 0}, {64, 0}, {64, 64}, {0, 64}}};
        canvas.Polygon(square);
        return image.Finish();
    };
    // Counts exactly red pixels in the inner 48 by 48 window, from 8 to 55. The borders are
    // skipped so that edge effects cannot count; inRow(x, y) narrows the count further.
    const auto reds = [](const QImage& picture, auto inRow) {
        int count = 0;
        for (int y = 8; y < 56; ++y)
            for (int x = 8; x < 56; ++x)
                if (inRow(x, y) && FromQColor(picture.pixelColor(x, y)) == colours::Red) ++count;
        return count;
    };
    const auto all = [](int, int) { return true; };
    const QImage horizontal = hatched(BrushStyle::Horizontal, 96);
    // Whole rows are red, the others white: nothing in between.
    int redRows = 0;
    for (int y = 8; y < 56; ++y) {
        const int inRow = reds(horizontal, [y](int, int row) { return row == y; });
        // Each row holds either 48 red pixels or none, so hatch lines are whole, unblended pixel
        // rows.
        EXPECT_TRUE(inRow == 0 || inRow == 48) << y;
        if (inRow == 48) ++redRows;
    }
    EXPECT_EQ(redRows, 6);
    const QImage vertical = hatched(BrushStyle::Vertical, 96);
    EXPECT_EQ(reds(vertical, all), 6 * 48);
    // The pattern keeps its spacing on paper at a printer's resolution.
    const QImage printed = hatched(BrushStyle::Horizontal, 384);
    // At 384 dpi, four times 96, the same window must hold as many red pixels as at 96 dpi.
    EXPECT_EQ(reds(printed, all), reds(horizontal, all));
    for (const BrushStyle style : {BrushStyle::ForwardDiagonal, BrushStyle::BackwardDiagonal,
                                   BrushStyle::Cross, BrushStyle::DiagonalCross}) {
        const int count = reds(hatched(style, 96), all);
        EXPECT_GT(count, 0);
        // The diagonal and cross styles must paint something but stay below half the window, 1152
        // pixels.
        EXPECT_LT(count, 48 * 48 / 2);
    }
}

TEST_F(QtCanvasTest, LinesFromFarAwayPointsStillCrossTheImage) {
    ImageCanvas image(10, 10, 96, colours::White);
    auto& canvas = image.Surface();
    canvas.SetPen({.colour = colours::Black, .width = 2});
    // 2 to the power 24; the ends lie far outside the 10 by 10 image, yet both lines must still
    // show where they cross it.
    const int far = 1 << 24;
    canvas.Line({-far, 5}, {far, 5});
    canvas.Line({3, -far}, {3, far});
    const QImage picture = image.Finish();
    EXPECT_EQ(At(picture, 7, 5), colours::Black);
    EXPECT_EQ(At(picture, 3, 8), colours::Black);
}

TEST_F(QtCanvasTest, TinyEllipsesStillMarkTheirPixel) {
    ImageCanvas image(10, 10, 96, colours::White);
    auto& canvas = image.Surface();
    canvas.SetPen({.colour = colours::Purple});
    canvas.SetBrush({.colour = colours::Purple});
    // A box one pixel wide and high must still paint pixel (4, 4) and nothing to its right; a box
    // of zero size paints nothing.
    canvas.Ellipse({4, 4, 5, 5});
    canvas.Ellipse({7, 7, 7, 7}); // empty: nothing
    const QImage picture = image.Finish();
    EXPECT_EQ(At(picture, 4, 4), colours::Purple);
    EXPECT_EQ(At(picture, 5, 4), colours::White);
    EXPECT_EQ(At(picture, 7, 7), colours::White);
}

// The box is 41 by 41, so its centre is (20, 20). The rays to (40, 20) and (20, 0) point right and
// up. Only the upper-right sample (27, 13) is red; one sample in each of the other three quarters
// stays white.
TEST_F(QtCanvasTest, ArcsAndPiesRunCounterClockwise) {
    // From the ray to the right to the ray upwards: the upper-right quarter only.
    ImageCanvas image(41, 41, 96, colours::White);
    auto& canvas = image.Surface();
    canvas.SetPen({.colour = colours::Black});
    canvas.SetBrush({.colour = colours::Red});
    canvas.Pie({0, 0, 41, 41}, {40, 20}, {20, 0});
    const QImage picture = image.Finish();
    EXPECT_EQ(At(picture, 27, 13), colours::Red);
    EXPECT_EQ(At(picture, 13, 27), colours::White);
    EXPECT_EQ(At(picture, 13, 13), colours::White);
    EXPECT_EQ(At(picture, 27, 27), colours::White);
}

// Two NotXor passes of one stroke must give back the yellow background, including every pixel of
// the slanted stroke in rows 6 to 9. A NotCopy black pen draws the inverse of black, which is
// white.
TEST_F(QtCanvasTest, NotXorDrawnTwiceRestoresThePicture) {
    ImageCanvas image(10, 10, 96, colours::Yellow);
    auto& canvas = image.Surface();
    canvas.SetPen({.colour = colours::Black, .mode = PenMode::NotXor});
    canvas.Line({0, 5}, {9, 5});
    canvas.Line({0, 5}, {9, 5});
    // A slanted stroke is not blended, or its edges would stay behind.
    canvas.Line({0, 9}, {9, 6});
    canvas.Line({0, 9}, {9, 6});
    canvas.SetPen({.colour = colours::Black, .mode = PenMode::NotCopy});
    canvas.Line({0, 2}, {9, 2});
    const QImage picture = image.Finish();
    EXPECT_EQ(At(picture, 4, 5), colours::Yellow);
    EXPECT_EQ(At(picture, 4, 2), colours::White);
    for (int x = 0; x < 10; ++x)
        for (int y = 6; y < 10; ++y) EXPECT_EQ(At(picture, x, y), colours::Yellow) << x << "," << y;
}

TEST_F(QtCanvasTest, NotXorWithBlackInvertsOnce) {
    ImageCanvas image(10, 10, 96, colours::White);
    image.Surface().SetPen({.colour = colours::White, .mode = PenMode::NotXor});
    image.Surface().Line({0, 5}, {9, 5});
    // not (white xor white) is white; not (white xor black) black: white pen keeps the image.
    image.Surface().SetPen({.colour = colours::Black, .mode = PenMode::NotXor});
    image.Surface().Line({0, 7}, {9, 7});
    const QImage picture = image.Finish();
    EXPECT_EQ(At(picture, 4, 5), colours::White);
    EXPECT_EQ(At(picture, 4, 7), colours::Black);
}

// W plus π, which is two bytes in UTF-8. The clear brush paints no background box, so every
// non-white pixel must be glyph ink and must fall inside [10, 10 + width) by [10, 10 + height).
TEST_F(QtCanvasTest, TextSitsInsideItsMeasuredBoxFromTheTopLeftCorner) {
    ImageCanvas image(200, 60, 96, colours::White);
    auto& canvas = image.Surface();
    canvas.SetFont({.face = "Courier New", .size = 20, .colour = colours::Black});
    canvas.SetBrush({.style = BrushStyle::Clear});
    const TextSize size = canvas.MeasureText("W\u03C0");
    canvas.TextOut({10, 10}, "W\u03C0");
    const QImage picture = image.Finish();
    ASSERT_GT(size.width, 20);
    ASSERT_GT(size.height, 20);
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (At(picture, x, y) == colours::White) continue;
            const bool within = x >= 10 && x < 10 + size.width && y >= 10 && y < 10 + size.height;
            ++(within ? inside : outside);
        }
    }
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);
}

TEST_F(QtCanvasTest, FontSizeFollowsTheFontResolution) {
    ImageCanvas screen(10, 10, 96, colours::White);
    ImageCanvas printer(10, 10, 360, colours::White);
    screen.Surface().SetFont({.face = "Arial", .size = 10});
    printer.Surface().SetFont({.face = "Arial", .size = 10});
    // The expected ratio is 360 / 96 = 3.75, with 0.3 of slack for hinting and rounding.
    const double ratio = static_cast<double>(printer.Surface().TextWidth("Graduation")) /
                         screen.Surface().TextWidth("Graduation");
    EXPECT_NEAR(ratio, 360.0 / 96.0, 0.3);
}

TEST_F(QtCanvasTest, BezierPassesThroughItsEndsAndPixelsIgnoreThePenMode) {
    ImageCanvas image(30, 30, 96, colours::White);
    auto& canvas = image.Surface();
    // The second SetPen must fully replace the first, including its NotXor mode, before the curve
    // is drawn.
    canvas.SetPen({.colour = colours::Black, .mode = PenMode::NotXor});
    canvas.SetPen({.colour = colours::Black});
    // Four points make one cubic piece: it starts at (2, 25), ends at (25, 25) and is pulled
    // upwards by the two control points.
    const std::array<Point, 4> piece{{{2, 25}, {2, 2}, {25, 2}, {25, 25}}};
    canvas.PolyBezier(piece);
    canvas.SetPen({.colour = colours::Black, .mode = PenMode::NotXor});
    // A pixel is set to its colour exactly, even while the pen is in NotXor mode.
    canvas.SetPixel({15, 20}, colours::Red);
    const QImage picture = image.Finish();
    EXPECT_TRUE(Inked(picture, 2, 24, colours::Black, colours::White));
    EXPECT_EQ(At(picture, 15, 15), colours::White); // the curve bulges upwards, unfilled
    EXPECT_EQ(At(picture, 15, 20), colours::Red);
}

} // namespace
} // namespace platform
