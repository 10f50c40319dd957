/*
 * Renders the default frame through the same drawing calls as a redraw and checks the result.
 * Screen tests paint into a square image and sample pixels at positions from the frame's
 * world-to-pixel mapping. The printer test paints into an A4 PDF page instead. In every render,
 * PrepareFrame runs first, then the current canvas is set, then page, grid, graduations and axes
 * are drawn in that order, and the canvas pointer is cleared at the end.
 */
#include "plotane/frame/frame_drawing.h"

#include "platform/canvas/qt_canvas.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace plotane::frame {
namespace {

using platform::colours::Black;
using platform::colours::Gray;
using platform::colours::Purple;
using platform::colours::White;

class FrameRender : public ::testing::Test {
protected:
    // Only one QGuiApplication may exist, so one is built only when none is running. Its argc and
    // argv are static because Qt needs them to stay valid for the application's whole life.
    static void SetUpTestSuite() {
        if (QGuiApplication::instance() == nullptr) {
            static int argc = 1;
            static char name[] = "plotane_frame_render_test";
            static char* argv[] = {name, nullptr};
            static QGuiApplication app(argc, argv);
        }
    }

    // The default frame painted on a 96-dpi screen image, as a redraw does it.
    static QImage RenderDefaultFrame(DocumentState& state) {
        // The target and the 96 dpi are set before PrepareFrame so the preparation runs with them.
        state.context.Cible = CibleDessin::Ecran;
        state.context.DpiEcranX = 96;
        state.context.DpiEcranY = 96;
        PrepareFrame(state);
        const int side = ScreenImageSidePx(state.context, state.repere.Zoom);
        platform::ImageCanvas image(side, side, FontDpi(state.context), White);
        // The drawing routines read the canvas from the context; DrawGrid, for one, draws nothing
        // while it is null.
        state.context.CanvasCourant = &image.Surface();
        DrawPageAndFrame(state);
        DrawGrid(state);
        DrawFullGraduations(state);
        DrawAxes(state);
        // Cleared because the image canvas is destroyed on return, which would leave the context
        // pointing at it.
        state.context.CanvasCourant = nullptr;
        return image.Finish();
    }

    // Returns the platform colour type so samples compare directly with the platform colour
    // constants and hex values.
    static platform::Colour At(const QImage& image, int x, int y) {
        return platform::FromQColor(image.pixelColor(x, y));
    }
};

TEST_F(FrameRender, DefaultFrameOnScreen) {
    DocumentState state;
    const QImage image = RenderDefaultFrame(state);
    // Written to the temp folder only for a person to look at; nothing checks the saved file.
    image.save(QDir::temp().filePath("plotane_default_frame.png"));
    const FrameMapping map = state.Mapping();
    // Matching the side computed at zoom 100 shows that a fresh state renders at zoom 100.
    ASSERT_EQ(image.width(), ScreenImageSidePx(state.context, 100));

    // Axes in the frame colour, through the origin.
    EXPECT_EQ(At(image, map.WorldToPixelX(2.5), map.WorldToPixelY(0)), Black);
    // A point on the vertical axis, x = 0, well below the origin.
    EXPECT_EQ(At(image, map.WorldToPixelX(0), map.WorldToPixelY(-3.3)), Black);
    // A grid dot 3 mm above the axis on the 5 mm column, none between columns.
    EXPECT_EQ(At(image, map.WorldToPixelX(0.5), map.WorldToPixelY(0.3)), Purple);
    // Dots appear on both sides of the origin, here at negative x and y.
    EXPECT_EQ(At(image, map.WorldToPixelX(-3.5), map.WorldToPixelY(-2.1)), Purple);
    // A point between grid columns and off the dot rows stays the white background.
    EXPECT_EQ(At(image, map.WorldToPixelX(0.25), map.WorldToPixelY(0.25)), White);
    // The page around the area and the grey surround beyond the page.
    EXPECT_EQ(At(image, map.WorldToPixelX(-9) - 10, map.WorldToPixelY(0)), 0xEEEEEEu);
    // Five pixels in from the image's right edge and ten down from its top is beyond the page.
    EXPECT_EQ(At(image, image.width() - 5, 10), Gray);
    // The area's outline.
    EXPECT_EQ(At(image, map.WorldToPixelX(-9), map.WorldToPixelY(0) + 7),
              platform::colours::Silver);

    // The label "2" is written under the axis around its tick.
    int ink = 0;
    const int x2 = map.WorldToPixelX(2);
    const int top = map.WorldToPixelY(0) + map.MmToPixelsY(1);
    // Scans a box 13 pixels wide and 14 tall, starting 1 mm under the axis, centred on the tick at
    // x = 2. Any pixel that is neither background nor grid colour counts as label ink.
    for (int y = top; y < top + 14; ++y) {
        for (int x = x2 - 6; x <= x2 + 6; ++x) {
            if (At(image, x, y) != White && At(image, x, y) != Purple) ++ink;
        }
    }
    EXPECT_GT(ink, 8);
}

// At zoom 200 the side is 29.7 cm doubled plus 0.4 cm, taken at 96 pixels per inch: 59.8 / 2.54 ×
// 96 gives 2260 pixels, and a 10-point font becomes 20.
TEST_F(FrameRender, ZoomDoublesTheImageAndTheFonts) {
    DocumentState state;
    state.repere.Zoom = 200;
    const QImage image = RenderDefaultFrame(state);
    EXPECT_EQ(image.width(), std::lround((29.7 * 2 + 0.4) / 2.54 * 96));
    EXPECT_EQ(state.context.TaillesPolices.Taille(10), 20);
    const FrameMapping map = state.Mapping();
    EXPECT_EQ(At(image, map.WorldToPixelX(2.5), map.WorldToPixelY(0)), Black);
}

// The PDF writer's resolution is set to the page dpi that PrepareFrame left in the context, so the
// frame's pixel units match the writer's.
TEST_F(FrameRender, PrinterTargetDrawsIntoAPdfPage) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("cadre.pdf");
    DocumentState state;
    state.context.Cible = CibleDessin::Imprimante;
    PrepareFrame(state);
    {
        QPdfWriter pdf(path);
        pdf.setResolution(state.context.DpiPageX);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter(&pdf);
        platform::QtCanvas canvas(painter, FontDpi(state.context));
        state.context.CanvasCourant = &canvas;
        DrawPageAndFrame(state);
        DrawGrid(state);
        DrawFullGraduations(state);
        DrawAxes(state);
        state.context.CanvasCourant = nullptr;
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The byte count only shows that a lot was drawn. The trailing comment ties it to the many
    // grid discs.
    EXPECT_GT(bytes.size(), 10000); // thousands of grid discs
}

} // namespace
} // namespace plotane::frame
