/*
 * Tests DrawLatexExpressions and CacheLatex with a fake renderer whose picture grows with the
 * magnification, so the requested magnification and the drawn size can both be checked. It covers
 * which rows are drawn and where, and how paper and zoom choose the magnification. It also covers
 * how the cache keeps final results, asks again after passing failures, and stays within its
 * bound.
 */
#include "plotane/document/texts/latex_drawing.h"

#include "platform/canvas/recording_canvas.h"
#include "plotane/document/texts/latex_cache.h"

#include <gtest/gtest.h>

#include <vector>

namespace plotane::document {
namespace {

using platform::CallKind;

// A renderer whose picture is 10 x 4 pixels per unit of magnification and
// whose colour tells the expression apart.
class RenduFactice final : public SourceLatex {
public:
    // Records every call. "refus" fails with definitif left at its default, true, so the failure
    // is final.
    ResultatLatex Rendre(std::string_view expression, int grossissement) override {
        appels.emplace_back(expression, grossissement);
        if (expression == "refus") return {.image = nullptr, .message = "non"};
        // For example, magnification 7 gives a 70 × 28 picture.
        const int w = 10 * grossissement, h = 4 * grossissement;
        auto image = std::make_shared<platform::Picture>(
            platform::Picture{w, h,
                              std::vector<std::uint32_t>(static_cast<std::size_t>(w * h),
                                                         0xFF000000U + expression.size())});
        // When passager is set, even a success is marked not final, so the cache must ask again.
        return {.image = image, .message = {}, .definitif = !passager};
    }
    std::vector<std::pair<std::string, int>> appels;
    bool passager = false;
};

class LatexDrawing : public ::testing::Test {
protected:
    void Preparer(frame::CibleDessin cible, int zoom = 100) {
        etat_.context.Cible = cible;
        // A 96 DPI screen matches kDpiRenduLatex, so at 100 % zoom one picture pixel is one screen
        // pixel.
        etat_.context.DpiEcranX = etat_.context.DpiEcranY = 96;
        etat_.repere.Zoom = zoom;
        frame::PrepareFrame(etat_);
        // The same canvas is reused, so Clear drops the calls of any earlier pass.
        canvas_.Clear();
        etat_.context.CanvasCourant = &canvas_;
    }

    frame::DocumentState etat_;
    platform::RecordingCanvas canvas_;
    RenduFactice rendu_;
};

TEST_F(LatexDrawing, EachRowWithANumericPositionIsDrawnAtItsTopLeftCorner) {
    Preparer(frame::CibleDessin::Ecran);
    // Only the first and last rows have an expression, numeric x and y, and a picture. The last
    // row also shows that a decimal comma is read as a number.
    const ExpressionsLatex lignes{{"\\frac{1}{2}", "1", "2"},
                                  {"x^2", "", "1"},    // no x: not drawn
                                  {"y", "a", "1"},     // not a number
                                  {"refus", "0", "0"}, // the renderer fails: skipped
                                  {"", "3", "3"},
                                  {"\\sqrt{2}", "-2,5", "0.5"}};
    DrawLatexExpressions(etat_, lignes, rendu_);
    const auto calls = canvas_.CallsOf(CallKind::DrawPicture);
    ASSERT_EQ(calls.size(), 2U);
    const auto map = etat_.Mapping();
    const int x1 = map.WorldToPixelX(1), y1 = map.WorldToPixelY(2);
    // At a scale of 1, the rectangle is the 10 × 4 picture placed with its top-left corner at the
    // anchor. The two expressions differ in length, so their colours and pictures differ too.
    EXPECT_EQ(calls[0].rect, (platform::Rect{x1, y1, x1 + 10, y1 + 4}));
    const int x2 = map.WorldToPixelX(-2.5), y2 = map.WorldToPixelY(0.5);
    EXPECT_EQ(calls[1].rect, (platform::Rect{x2, y2, x2 + 10, y2 + 4}));
    // Each row has its own picture.
    EXPECT_NE(calls[0].picture, calls[1].picture);
}

TEST_F(LatexDrawing, PaperGetsAMagnifiedPictureAtTheSameSizeOnThePage) {
    Preparer(frame::CibleDessin::Imprimante);
    etat_.context.DpiPageX = etat_.context.DpiPageY = 600;
    DrawLatexExpressions(etat_, {{"x", "0", "0"}}, rendu_);
    // 600 / 96 = 6.25 printer pixels per screen pixel: rendered 7 times larger,
    // drawn 62.5 x 25 pixels, i.e. as large on the page as on a 100 % screen.
    ASSERT_EQ(rendu_.appels.size(), 1U);
    EXPECT_EQ(rendu_.appels[0].second, 7);
    const auto call = canvas_.CallsOf(CallKind::DrawPicture).at(0);
    // The drawn width is 10 × 6.25 = 62.5, rounded to 63, and the height is 4 × 6.25 = 25. The
    // picture itself is 10 × 7 = 70 wide.
    EXPECT_EQ(call.rect.right - call.rect.left, 63);
    EXPECT_EQ(call.rect.bottom - call.rect.top, 25);
    EXPECT_EQ(call.picture.width, 70);
}

TEST_F(LatexDrawing, AZoomedScreenMagnifiesInsteadOfStretching) {
    Preparer(frame::CibleDessin::Ecran, 150);
    DrawLatexExpressions(etat_, {{"x", "0", "0"}}, rendu_);
    // A zoom of 150 gives 1.5 device pixels per renderer pixel, which rounds up to magnification
    // 2. The drawn width is 10 × 1.5 = 15.
    EXPECT_EQ(rendu_.appels.at(0).second, 2);
    const auto call = canvas_.CallsOf(CallKind::DrawPicture).at(0);
    EXPECT_EQ(call.rect.right - call.rect.left, 15);
    // Scales above the maximum are clamped to 10, and scales below 1 still give 1.
    EXPECT_EQ(GrossissementPour(40.0), kGrossissementMax);
    EXPECT_EQ(GrossissementPour(0.25), 1);
}

TEST(LatexCache, RemembersPicturesByExpressionAndMagnification) {
    RenduFactice rendu;
    CacheLatex cache(rendu);
    const auto premier = cache.Rendre("x", 1);
    const auto encore = cache.Rendre("x", 1);
    cache.Rendre("x", 2);
    cache.Rendre("refus", 1);
    cache.Rendre("refus", 1);
    EXPECT_EQ(premier.image, encore.image);
    EXPECT_EQ(rendu.appels.size(), 3U); // "x" twice (two sizes), "refus" once

    rendu.passager = true; // failures that may pass are asked again
    // Both calls for "y" reach the renderer, taking the count from 3 to 5.
    cache.Rendre("y", 1);
    cache.Rendre("y", 1);
    EXPECT_EQ(rendu.appels.size(), 5U);
}

TEST(LatexCache, StaysBounded) {
    RenduFactice rendu;
    CacheLatex cache(rendu, 3);
    for (const char* e : {"a", "b", "c", "d", "e"}) cache.Rendre(e, 1);
    // Five different expressions go into a cache bounded at 3.
    EXPECT_LE(cache.Taille(), 3U);
}

} // namespace
} // namespace plotane::document
