/*
 * Tests how free texts are drawn on a recording canvas. Names such as "A1" and "Cg" are split into
 * a letter and an index, while other texts are drawn whole and converted to UTF-8. Texts outside
 * the window are skipped, and the font size and background follow the target and zoom. The
 * fixture's Preparer sets the target and zoom, prepares the frame, and installs a fresh
 * RecordingCanvas at the context's font DPI. It must run before anchors are mapped or anything is
 * drawn, and again whenever the target or zoom changes.
 */
#include "plotane/document/texts/free_text_drawing.h"

#include "platform/canvas/recording_canvas.h"
#include "plotane/document/texts/text_hit_test.h"

#include <gtest/gtest.h>

namespace plotane::document {
namespace {

using platform::CallKind;
using platform::RecordingCanvas;

class FreeTextDrawing : public ::testing::Test {
protected:
    // The canvas is rebuilt after PrepareFrame with the DPI of the new target, which also drops
    // the calls of any earlier pass.
    void Preparer(frame::CibleDessin cible = frame::CibleDessin::Ecran, int zoom = 100) {
        etat_.context.Cible = cible;
        etat_.repere.Zoom = zoom;
        frame::PrepareFrame(etat_);
        canvas_ = RecordingCanvas(frame::FontDpi(etat_.context));
        etat_.context.CanvasCourant = &canvas_;
    }

    // Fills one slot with italic Arial 12 at (1, 2) by default. It returns the text so a test can
    // change one field, such as Police.italic or CouleurFond.
    TexteLibre& Texte(int slot, std::string texte, double x = 1, double y = 2) {
        TexteLibre& t = textes_[static_cast<std::size_t>(slot)];
        t.Texte = std::move(texte);
        t.X = x;
        t.Y = y;
        t.Police = {.face = "Arial", .size = 12, .italic = true};
        return t;
    }

    // Gives the pixel where a text anchored at (x, y) lands under the current mapping. It is valid
    // only after Preparer.
    platform::Point Ancre(double x, double y) const {
        const auto map = etat_.Mapping();
        return {map.WorldToPixelX(x), map.WorldToPixelY(y)};
    }

    frame::DocumentState etat_;
    TextesLibres textes_;
    RecordingCanvas canvas_;
};

TEST_F(FreeTextDrawing, IndexedNamesAreDrawnInTwoPieces) {
    Preparer();
    Texte(0, "A1");
    DrawFreeTexts(etat_, textes_);
    const auto calls = canvas_.CallsOf(CallKind::TextOut);
    ASSERT_EQ(calls.size(), 2U);
    const platform::Point a = Ancre(1, 2);
    // A second canvas at the same DPI measures with the first piece's font, so the expected
    // offsets use the same metrics as the drawing.
    RecordingCanvas mesure(frame::FontDpi(etat_.context));
    mesure.SetFont(calls[0].font);
    EXPECT_EQ(calls[0].text, "A");
    EXPECT_EQ(calls[0].points[0], a);
    EXPECT_TRUE(calls[0].font.italic);
    EXPECT_EQ(calls[1].text, "1");
    EXPECT_FALSE(calls[1].font.italic); // the digit is upright
    // The digit starts right after "A" and half the height of "A1" lower. If "A" were 8 pixels
    // wide and "A1" 14 high, the digit would sit at (a.x + 8, a.y + 7).
    EXPECT_EQ(calls[1].points[0],
              (platform::Point{a.x + mesure.TextWidth("A"), a.y + mesure.TextHeight("A1") / 2}));
}

TEST_F(FreeTextDrawing, CurveNamesTakeAnItalicTimesIndexAThirdLower) {
    Preparer();
    Texte(0, "Cg").Police.italic = false;
    DrawFreeTexts(etat_, textes_);
    const auto calls = canvas_.CallsOf(CallKind::TextOut);
    ASSERT_EQ(calls.size(), 2U);
    RecordingCanvas mesure(frame::FontDpi(etat_.context));
    mesure.SetFont(calls[0].font);
    const platform::Point a = Ancre(1, 2);
    EXPECT_EQ(calls[0].text, "C");
    EXPECT_EQ(calls[1].text, "g");
    EXPECT_EQ(calls[1].font.face, "Times New Roman");
    EXPECT_TRUE(calls[1].font.italic);
    // The Times index drops by a third of the name's height, using integer division: a height of
    // 15 puts it at a.y + 5.
    EXPECT_EQ(calls[1].points[0],
              (platform::Point{a.x + mesure.TextWidth("C"), a.y + mesure.TextHeight("Cg") / 3}));
}

TEST_F(FreeTextDrawing, OtherTextsAreWrittenWhole) {
    Preparer();
    Texte(0, "A12");
    Texte(1, "Cx");
    // Each accented letter is one Windows-1252 byte in the document. The expected drawn text below
    // holds the matching two-byte UTF-8 sequences.
    Texte(2, "Aire \xE9gale \xE0 2"); // Windows-1252 in the document
    DrawFreeTexts(etat_, textes_);
    EXPECT_EQ(canvas_.Texts(),
              (std::vector<std::string>{"A12", "Cx", "Aire \xC3\xA9gale \xC3\xA0 2"}));
}

TEST_F(FreeTextDrawing, TextsOutsideTheWindowStayInTheDocumentButAreNotDrawn) {
    Preparer();
    Texte(0, "dehors", 9, 0); // on the edge: not strictly inside
    Texte(1, "loin", 100, 0);
    // kAbscisseNonPlacee marks a text that was never placed, so it is skipped whatever its y.
    Texte(2, "jamais", kAbscisseNonPlacee, 0);
    DrawFreeTexts(etat_, textes_);
    EXPECT_EQ(canvas_.Count(CallKind::TextOut), 0U);
}

TEST_F(FreeTextDrawing, FontSizeFollowsTheTargetAndBackgroundItsColour) {
    Preparer(frame::CibleDessin::Ecran, 200);
    Texte(0, "fond").CouleurFond = platform::colours::Yellow;
    Texte(1, "transparent");
    DrawFreeTexts(etat_, textes_);
    auto calls = canvas_.CallsOf(CallKind::TextOut);
    ASSERT_EQ(calls.size(), 2U);
    // On screen at 200 % zoom, the 12-point font is drawn at 24. Below, the printer target keeps
    // 12 at the same zoom.
    EXPECT_EQ(calls[0].font.size, 24);
    EXPECT_EQ(calls[0].brush, (platform::Brush{.colour = platform::colours::Yellow}));
    // A text without CouleurFond gets a clear brush, so whatever is beneath shows through.
    EXPECT_EQ(calls[1].brush.style, platform::BrushStyle::Clear);

    // Preparing again replaces the canvas, so index 0 below is the printer pass's first text.
    Preparer(frame::CibleDessin::Imprimante, 200);
    DrawFreeTexts(etat_, textes_);
    EXPECT_EQ(canvas_.CallsOf(CallKind::TextOut)[0].font.size, 12);
}

TEST_F(FreeTextDrawing, HitTestFindsTheHighestTextWhoseBoxHoldsThePoint) {
    Preparer();
    Texte(3, "dessous", 1, 2);
    Texte(5, "dessus", 1, 2);
    Texte(7, "ailleurs", -5, -3);
    // Every box is 40 × 20, so only the anchor positions decide the hits.
    const auto boite = [](const TexteLibre&) { return platform::TextSize{40, 20}; };
    const auto map = etat_.Mapping();
    const platform::Point a = Ancre(1, 2);
    // Slots 3 and 5 share the anchor. The later slot is returned because the scan keeps the last
    // box that holds the point.
    EXPECT_EQ(HitTestText(textes_, map, {a.x + 1, a.y + 1}, boite), 5);
    EXPECT_EQ(HitTestText(textes_, map, {a.x + 39, a.y + 19}, boite), 5);
    // Edges are outside: strictly between the anchor and the box's far side.
    EXPECT_EQ(HitTestText(textes_, map, a, boite), std::nullopt);
    EXPECT_EQ(HitTestText(textes_, map, {a.x + 40, a.y + 5}, boite), std::nullopt);
    const platform::Point b = Ancre(-5, -3);
    // A box elsewhere is found on its own, as long as no later slot covers the point.
    EXPECT_EQ(HitTestText(textes_, map, {b.x + 2, b.y + 2}, boite), 7);
}

} // namespace
} // namespace plotane::document
