/*
 * Renders a formula through the real Qt canvas into a square 96-dpi screen image holding the page
 * and the default frame, then checks the pixels where the curve should and should not pass. Render
 * sets the screen dpi, prepares the frame, sizes the image from the frame and its zoom, and points
 * the context's current canvas at that image only while the page and the function are drawn.
 * InkNear maps a world point to a pixel through the same state's mapping and looks for dark, grey
 * ink in a small square around it.
 */
#include "platform/canvas/qt_canvas.h"
#include "plotane/curves/function_plot.h"
#include "plotane/frame/frame_drawing.h"

#include <QDir>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>

namespace plotane::curves {
namespace {

using platform::colours::Black;
using platform::colours::White;

// Functions drawn over the default frame into a 96-dpi screen image.
class CurveRender : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Qt needs one QGuiApplication before images and fonts are used. argc and argv are static
        // because Qt keeps referring to them for as long as the application object lives.
        if (QGuiApplication::instance() == nullptr) {
            static int argc = 1;
            static char name[] = "plotane_curves_render_test";
            static char* argv[] = {name, nullptr};
            static QGuiApplication app(argc, argv);
        }
    }

    QImage Render(const char* expression) {
        state.context.DpiEcranX = 96;
        state.context.DpiEcranY = 96;
        frame::PrepareFrame(state);
        // The image side depends on the screen dpi set just above and on the zoom, so a test that
        // changes state.repere.Zoom before calling Render gets a larger image.
        const int side = frame::ScreenImageSidePx(state.context, state.repere.Zoom);
        platform::ImageCanvas image(side, side, frame::FontDpi(state.context), White);
        state.context.CanvasCourant = &image.Surface();
        frame::DrawPageAndFrame(state);
        TCourbes f;
        f.Expression = expression;
        f.Dessinee = true;
        DrawFunction(CurvePainter(state), f);
        // The canvas pointer is cleared before the local image goes out of scope, so the state
        // never keeps a pointer to a surface that no longer exists.
        state.context.CanvasCourant = nullptr;
        return image.Finish();
    }

    // Black ink, or black blended into the white paper at a smoothed edge.
    static bool Inked(const QColor& c) {
        const int darkest = std::min({c.red(), c.green(), c.blue()});
        const int lightest = std::max({c.red(), c.green(), c.blue()});
        // Grey (100,100,100) counts: lightest 100 < 128 and spread 0. Pure red (255,0,0) fails on
        // lightest, and dark blue (0,0,120) fails on spread 120, so grid or axis colours are not
        // mistaken for the curve.
        return lightest < 128 && lightest - darkest < 16;
    }

    // radius 1 scans the 3×3 block around the pixel; radius 0 checks only the pixel itself.
    bool InkNear(const QImage& image, double x, double y, int radius = 1) const {
        const auto map = state.Mapping();
        const int px = map.WorldToPixelX(x);
        const int py = map.WorldToPixelY(y);
        for (int dy = -radius; dy <= radius; ++dy) {
            for (int dx = -radius; dx <= radius; ++dx) {
                if (Inked(image.pixelColor(px + dx, py + dy))) return true;
            }
        }
        return false;
    }

    frame::DocumentState state;
};

TEST_F(CurveRender, ParabolaPassesThroughItsPixels) {
    const QImage image = Render("x^2-1");
    image.save(QDir::temp().filePath("plotane_parabola.png"));
    for (const double x : {-2.5, -1.0, -0.3, 0.0, 0.7, 1.5, 2.0, 2.6}) {
        EXPECT_TRUE(InkNear(image, x, x * x - 1)) << x;
    }
    // At x = 1.5 the parabola is at 1.25, so (1.5, 3.0) must hold no ink even in a 5×5 block.
    EXPECT_FALSE(InkNear(image, 1.5, 3.0, 2));
}

TEST_F(CurveRender, TangentLeavesAGapAtItsPole) {
    const QImage image = Render("tan(x)");
    const double pole = std::numbers::pi / 2;
    EXPECT_TRUE(InkNear(image, 1.0, std::tan(1.0)));
    EXPECT_TRUE(InkNear(image, 2.0, std::tan(2.0)));
    // No vertical stroke joins the branches at the pole (away from the x axis).
    for (const double y : {-5.0, -3.0, -1.5, 1.5, 3.0, 5.0})
        EXPECT_FALSE(InkNear(image, pole, y, 0)) << y;
}

TEST_F(CurveRender, ClosedEndIsADiscBeyondTheCurve) {
    // Zoom 200 enlarges the image, so the disc spans several pixels.
    state.repere.Zoom = 200;
    const QImage image = Render("x^2*(x<=2)");
    const auto map = state.Mapping();
    const int px = map.WorldToPixelX(2);
    const int py = map.WorldToPixelY(4);
    // Two pixels to the right of the end point (2, 4) the curve has already stopped, so ink there
    // can only come from the disc drawn around the end.
    EXPECT_TRUE(Inked(image.pixelColor(px + 2, py)));
    EXPECT_TRUE(Inked(image.pixelColor(px + 2, py + 1)));
    // At x = 2.3 the formula gives 0, so no curve pixel may be inked at 2.3² = 5.29.
    EXPECT_FALSE(InkNear(image, 2.3, 2.3 * 2.3, 1));
}

} // namespace
} // namespace plotane::curves
