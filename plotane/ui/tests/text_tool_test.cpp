/*
 * Interactive tests of the text tool on a real main window. `QuietDialogs` replaces the user
 * dialogs and answers every question without blocking. Mouse and key events are sent to the page
 * image and to the edit boxes. `DeviceOf` turns world coordinates into image pixels. `InkIn`
 * counts non-background pixels of the rendered page to show where a text was actually drawn.
 */
#include "plotane/ui/main_window.h"

#include "platform/canvas/qt_canvas.h"
#include "platform/testing/test_application.h"
#include "plotane/engine/engine_state.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace plotane::ui {
namespace {

// Answers every question with no, and keeps each information text in `messages` instead of showing
// it.
class QuietDialogs final : public UserDialogs {
public:
    void Informer(const QString& text) override { messages << text; }
    Reponse DemanderEnregistrement() override { return Reponse::Non; }
    bool DemanderOuiNon(const QString&) override { return false; }
    QStringList messages;
};

void Send(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    // The event's own button is always the left one. `buttons` gives the state held during the
    // event, so a release passes `Qt::NoButton`.
    QMouseEvent event(type, QPointF(at), QPointF(widget.mapToGlobal(at)), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

void Click(QWidget& widget, QPoint at) {
    Send(widget, QEvent::MouseButtonPress, at, Qt::LeftButton);
    Send(widget, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

void Key(QWidget& widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&widget, &event);
}

class TextTool : public ::testing::Test {
protected:
    static void SetUpTestSuite() { platform::testing::EnsureTestApplication(); }
    void SetUp() override {
        auto quiet = std::make_unique<QuietDialogs>();
        dialogs = quiet.get();
        // The window takes ownership of the dialogs; the raw pointer is kept only to read them.
        window = std::make_unique<TfmDessin>(std::move(quiet));
        window->PremiereActivation();
    }
    void TearDown() override {
        window->Document().Modifie = false;
        window.reset();
        // The engine's function slots are reset so that one test's state cannot reach the next.
        engine::Engine().FunctionSlots = {};
    }

    [[nodiscard]] frame::FrameMapping Map() const { return window->Document().etat.Mapping(); }
    [[nodiscard]] QPoint DeviceOf(double x, double y) const {
        return {Map().WorldToPixelX(x), Map().WorldToPixelY(y)};
    }
    [[nodiscard]] document::TexteLibre& Texte(int slot) const {
        return window->Document().textes[static_cast<std::size_t>(slot)];
    }
    // Pixels of the page image inside a rectangle that are not the background.
    [[nodiscard]] int InkIn(QRect area, QColor background = Qt::white) const {
        int ink = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (window->Image().pixelColor(x, y) != background) ++ink;
        return ink;
    }
    void PlaceText(int slot, const std::string& texte, double x, double y) {
        Texte(slot).Texte = texte;
        Texte(slot).X = x;
        Texte(slot).Y = y;
        Texte(slot).Police = window->Document().etat.PoliceTextes;
        window->Document().etat.repere.StyleGrille = frame::GrilleAucune; // only the text inks
        window->Redessiner();
    }

    QuietDialogs* dialogs = nullptr;
    std::unique_ptr<TfmDessin> window;
};

TEST_F(TextTool, ATextTypedWhereTheUserClickedIsKeptAndDrawn) {
    const BoutonsTexte& b = window->BoutonsDuTexte();
    EXPECT_FALSE(b.sbGras->isEnabled());
    window->mnAjouteruntexteClick();
    EXPECT_TRUE(b.sbTexte->isChecked());
    EXPECT_TRUE(b.sbGras->isEnabled());
    EXPECT_TRUE(window->Textes().ModeAjout());

    // An empty stretch of the page, away from the axes.
    const QPoint click = DeviceOf(-5, 4);
    Click(window->ImageWidget(), click);
    QLineEdit& box = window->Textes().Boite(0);
    ASSERT_FALSE(box.isHidden());
    EXPECT_EQ(box.x(), click.x());
    // The box is centred vertically on the click: its top is half a font height above it.
    EXPECT_EQ(box.y(), click.y() - QFontMetrics(box.font()).height() / 2);
    const int before = box.width();
    box.setText(QStringLiteral("Aire"));
    EXPECT_GT(box.width(), before);           // the box grows with its text
    Key(box, Qt::Key_Right, Qt::AltModifier); // one pixel to the right
    const QPoint corner = box.pos();
    // Alt with the right arrow moves the box by exactly one pixel.
    EXPECT_EQ(corner.x(), click.x() + 1);
    Key(box, Qt::Key_Return);

    EXPECT_TRUE(box.isHidden());
    EXPECT_FALSE(b.sbTexte->isChecked());
    EXPECT_FALSE(b.sbGras->isEnabled());
    EXPECT_FALSE(window->Textes().ModeAjout());
    EXPECT_EQ(Texte(0).Texte, "Aire");
    // After Return, the stored world position maps back to the box's moved corner rather than to
    // the original click.
    EXPECT_EQ(DeviceOf(Texte(0).X, Texte(0).Y), corner);
    EXPECT_TRUE(window->Document().Modifie);
    EXPECT_GT(InkIn(QRect(corner, QSize(box.width(), box.height()))), 20);
}

TEST_F(TextTool, AClickOnATextOpensItsBoxAndDraggingTheBoxMovesTheText) {
    PlaceText(0, "A1", -6, 5);
    const QPoint anchor = DeviceOf(-6, 5);
    // A click 4 pixels inside the text's corner lands in its hit area and opens its box.
    Click(window->ImageWidget(), anchor + QPoint(4, 4));
    QLineEdit& box = window->Textes().Boite(0);
    ASSERT_FALSE(box.isHidden());
    EXPECT_EQ(box.pos(), anchor);
    EXPECT_EQ(box.text(), QStringLiteral("A1"));
    EXPECT_TRUE(window->BoutonsDuTexte().sbGras->isEnabled());

    // The drag of 60 by 45 pixels is far beyond the start-drag distance, so it counts as a move
    // rather than a click.
    const QPoint grip(5, 5);
    Send(box, QEvent::MouseButtonPress, grip, Qt::LeftButton);
    Send(box, QEvent::MouseMove, grip + QPoint(60, 45), Qt::LeftButton);
    Send(box, QEvent::MouseButtonRelease, grip + QPoint(60, 45), Qt::NoButton);
    EXPECT_EQ(DeviceOf(Texte(0).X, Texte(0).Y), anchor + QPoint(60, 45));
    EXPECT_TRUE(window->Document().Modifie);
    EXPECT_EQ(Texte(0).Texte, "A1");

    // A click elsewhere closes the box; the text is drawn at its new place only.
    Click(window->ImageWidget(), DeviceOf(6, -5));
    EXPECT_TRUE(box.isHidden());
    EXPECT_FALSE(window->BoutonsDuTexte().sbGras->isEnabled());
    EXPECT_GT(InkIn(QRect(anchor + QPoint(60, 45), QSize(20, 20))), 10);
    // Nothing is left at the old place once the text has moved.
    EXPECT_EQ(InkIn(QRect(anchor, QSize(20, 20))), 0);
}

TEST_F(TextTool, StylingAppliesToTheOpenTextAndBecomesTheDefaultFont) {
    PlaceText(0, "Aire", -6, 5);
    Click(window->ImageWidget(), DeviceOf(-6, 5) + QPoint(4, 4));
    const BoutonsTexte& b = window->BoutonsDuTexte();
    b.sbGras->trigger();
    b.sbSouligne->trigger();
    EXPECT_TRUE(Texte(0).Police.bold);
    EXPECT_TRUE(Texte(0).Police.underline);
    // A style change also becomes the default font for texts added later.
    EXPECT_TRUE(window->Document().etat.PoliceTextes.bold);
    EXPECT_TRUE(window->Textes().Boite(0).font().bold());

    // The font dialog is replaced by a function that returns Arial 20 in red, starting from the
    // font it is given.
    window->Textes().SetChoixPolice([](const platform::Font& initiale) {
        platform::Font police = initiale;
        police.face = "Arial";
        police.size = 20;
        police.colour = platform::colours::Red;
        return std::optional(police);
    });
    b.sbPolice->trigger();
    EXPECT_EQ(Texte(0).Police.face, "Arial");
    EXPECT_EQ(Texte(0).Police.size, 20);
    EXPECT_EQ(b.sbPolice->text(), QStringLiteral("Arial-20"));
    // Bold stays checked because the chosen font was built from the current, bold one.
    EXPECT_TRUE(b.sbGras->isChecked());

    QString title;
    window->Textes().SetChoixCouleur([&title](platform::Colour, const QString& titre) {
        title = titre;
        return std::optional(platform::colours::Yellow);
    });
    b.sbCouleurFondTexte->trigger();
    EXPECT_EQ(title, QStringLiteral("Sélection d'une couleur pour l'arrière-plan du texte"));
    EXPECT_EQ(Texte(0).CouleurFond, platform::colours::Yellow);

    Click(window->ImageWidget(), DeviceOf(6, -5));
    const QPoint anchor = DeviceOf(-6, 5);
    const QColor background = window->Image().pixelColor(anchor + QPoint(2, 2));
    EXPECT_EQ(platform::FromQColor(background), platform::colours::Yellow);
    int red = 0;
    // The loops count strongly red pixels in an 80 by 40 area at the anchor, which shows the red
    // glyphs were painted.
    for (int y = anchor.y(); y < anchor.y() + 40; ++y)
        for (int x = anchor.x(); x < anchor.x() + 80; ++x) {
            const QColor c = window->Image().pixelColor(x, y);
            if (c.red() > 200 && c.green() < 80) ++red;
        }
    EXPECT_GT(red, 20);
}

// With every one of the `kNombreTextes` slots filled, the add command finds no free slot and
// leaves the tool inactive.
TEST_F(TextTool, WithAll61TextsInUseTheTextCommandAddsNothing) {
    for (int slot = 0; slot < document::kNombreTextes; ++slot) Texte(slot).Texte = "t";
    window->mnAjouteruntexteClick();
    EXPECT_FALSE(window->Textes().ModeAjout());
    EXPECT_FALSE(window->BoutonsDuTexte().sbTexte->isChecked());
    EXPECT_FALSE(window->BoutonsDuTexte().sbGras->isEnabled());
}

} // namespace
} // namespace plotane::ui
