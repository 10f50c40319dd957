/*
 * Drives the main window with synthetic mouse and wheel events sent straight to its drawing
 * widget, then checks the frame, the selection, the clipboard and picture saving that follow. The
 * fixture gives the window a scripted dialog object and keeps a raw pointer to it after handing
 * over ownership. It converts millimetre positions on the drawing area to widget pixels through a
 * screen frame mapping. Each test reads the document state, the rendered image or the dialog's
 * records.
 */
#include "plotane/ui/main_window.h"

#include "platform/testing/test_application.h"
#include "plotane/engine/engine_state.h"
#include "plotane/ui/drawing_view.h"
#include "plotane/ui/picture_formats.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMimeData>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <deque>

namespace plotane::ui {
namespace {

// Answers the picture dialog and the questions from a script.
class ScriptedPictureDialogs final : public UserDialogs {
public:
    void Informer(const QString& text) override { messages << text; }
    Reponse DemanderEnregistrement() override { return Reponse::Non; }
    // Records what the window offers. When hintFilter is set, it calls the window's callback with
    // it, as if the user had picked that filter while the dialog was open. An empty choice stands
    // for a cancelled dialog.
    std::optional<ChoixImage> FichierImage(const QString& propose, const QStringList& filtres,
                                           int filtre,
                                           const std::function<void(int)>& changer) override {
        proposed = propose;
        filters = filtres;
        firstFilter = filtre;
        if (hintFilter) changer(*hintFilter);
        if (!choice) return std::nullopt;
        return choice;
    }
    // Every question is recorded, and all of them get the same scripted answer.
    bool DemanderOuiNon(const QString& question) override {
        questions << question;
        return confirm;
    }

    QStringList messages;
    QStringList questions;
    QString proposed;
    QStringList filters;
    int firstFilter = -1;
    std::optional<int> hintFilter;
    std::optional<ChoixImage> choice;
    bool confirm = false;
};

class MainWindowMouse : public ::testing::Test {
protected:
    static void SetUpTestSuite() { platform::testing::EnsureTestApplication(); }
    // The window takes ownership of the dialogs, so the raw pointer is taken before the move. It
    // stays valid until the window is reset.
    void SetUp() override {
        auto scripted = std::make_unique<ScriptedPictureDialogs>();
        dialogs = scripted.get();
        window = std::make_unique<TfmDessin>(std::move(scripted));
        window->PremiereActivation();
        // Every helper sends its events to this widget, so the test stops if no child has that
        // object name.
        image = window->findChild<ImageDessin*>(QStringLiteral("Image"));
        ASSERT_NE(image, nullptr);
    }
    // The engine state outlives the window, so its function slots are emptied for the next test.
    void TearDown() override {
        window->Document().Modifie = false;
        window.reset();
        engine::Engine().FunctionSlots = {};
    }

    // Prepares the frame on a copy of the document state with the screen as target. The mapping
    // then matches the displayed image and the document is left untouched.
    [[nodiscard]] frame::FrameMapping Ecran() const {
        frame::DocumentState etat = window->Document().etat;
        etat.context.Cible = frame::CibleDessin::Ecran;
        frame::PrepareFrame(etat);
        return etat.Mapping();
    }
    // The image pixel of a point in millimetres from the drawing area's corner.
    [[nodiscard]] QPoint AuMm(double x, double y) const {
        const frame::FrameMapping map = Ecran();
        return {map.AreaMmToPixelX(x), map.AreaMmToPixelY(y)};
    }
    // sendEvent delivers the event synchronously, so the window has handled it by the time this
    // returns.
    void Souris(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(at), image->mapToGlobal(QPointF(at)), button, buttons,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(image, &event);
    }
    // The midpoint uses integer division, so a drag from (10, 10) to (15, 15) passes through (12,
    // 12).
    void Glisser(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) {
        Souris(QEvent::MouseButtonPress, from, button, button);
        Souris(QEvent::MouseMove, QPoint((from.x() + to.x()) / 2, (from.y() + to.y()) / 2),
               Qt::NoButton, button);
        Souris(QEvent::MouseMove, to, Qt::NoButton, button);
        Souris(QEvent::MouseButtonRelease, to, button, Qt::NoButton);
    }
    // The wheel turns at 40 mm by 40 mm in the drawing area. In Qt an angle of 120 is one notch,
    // and a positive angle turns away from the user.
    void Molette(int angle, Qt::KeyboardModifiers modifiers) {
        const QPointF at(AuMm(40, 40));
        QWheelEvent event(at, image->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(image, &event);
    }
    QAction* Action(const char* name) const {
        return window->findChild<QAction*>(QString::fromLatin1(name));
    }

    ScriptedPictureDialogs* dialogs = nullptr;
    std::unique_ptr<TfmDessin> window;
    ImageDessin* image = nullptr;
};

TEST_F(MainWindowMouse, DraggingTheYAxisMovesTheOriginByTheMillimetresOfTheDrag) {
    const frame::Repere& r = window->Document().etat.repere;
    ASSERT_EQ(r.DistanceAxeOyMm, 90);
    // The press lands 90 mm across, on the y axis. The release point becomes the new axis
    // distances: 110 mm for the y axis and 40 mm for the x axis.
    Glisser(AuMm(90, 65), AuMm(110, 40));
    EXPECT_EQ(r.DistanceAxeOyMm, 110);
    EXPECT_EQ(r.DistanceAxeOxMm, 40);
    EXPECT_TRUE(window->Document().Modifie);
    // The redraw put the axes there.
    const QPoint axe = AuMm(110, 100);
    EXPECT_EQ(window->Image().pixelColor(axe), QColor(Qt::black));
}

TEST_F(MainWindowMouse, TheDragFeedbackIsDrawnOverTheImageNotInIt) {
    const QImage avant = window->Image();
    const QPoint depart = AuMm(180, 30); // the right edge
    const QPoint vers = AuMm(150, 30);
    Souris(QEvent::MouseButtonPress, depart, Qt::LeftButton, Qt::LeftButton);
    Souris(QEvent::MouseMove, vers, Qt::NoButton, Qt::LeftButton);
    // A press at 180 mm, the right edge of the area, turns the drag into a move of that edge.
    ASSERT_EQ(image->Mode(), frame::ModeSouris::BordDroit);
    // The document image is unchanged during the drag. Only the grabbed widget shows the feedback:
    // a column in (0, 0, 160) at the mouse's x, counted from 5 mm to 125 mm down.
    EXPECT_EQ(window->Image(), avant);
    const QImage vue = image->grab().toImage();
    int encre = 0;
    for (int y = AuMm(0, 5).y(); y < AuMm(0, 125).y(); ++y)
        encre += vue.pixelColor(vers.x(), y) == QColor(0, 0, 160) ? 1 : 0;
    EXPECT_GT(encre, 50); // a dashed line across the drawing area
    Souris(QEvent::MouseButtonRelease, vers, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(window->Document().etat.repere.LargeurMm, 150);
}

TEST_F(MainWindowMouse, TheWheelStepsTheZoomWithCtrlAndTheUnitsWithout) {
    // Each Ctrl notch moves the zoom by 25 percent: 100 goes up to 125, then two notches down give
    // 75. The zoom box follows the value.
    Molette(120, Qt::ControlModifier);
    EXPECT_EQ(window->Document().etat.repere.Zoom, 125);
    EXPECT_EQ(window->findChild<QComboBox*>(QStringLiteral("cbZoom"))->currentText(),
              QStringLiteral("125 %"));
    Molette(-120, Qt::ControlModifier);
    Molette(-120, Qt::ControlModifier);
    EXPECT_EQ(window->Document().etat.repere.Zoom, 75);
    // With no modifier, a notch lengthens the x unit from 10 mm to 15 mm. A notch down with Shift
    // brings it back to 10 mm.
    Molette(120, Qt::NoModifier);
    EXPECT_EQ(window->Document().etat.repere.LongueurUniteXMm, 15);
    Molette(-120, Qt::ShiftModifier);
    EXPECT_EQ(window->Document().etat.repere.LongueurUniteXMm, 10);
}

TEST_F(MainWindowMouse, ASelectionZoomAndItsUndoRestoreTheFrame) {
    const frame::Repere avant = window->Document().etat.repere;
    const frame::FrameMapping map = Ecran();
    // The selection spans -3 to 3 in x and -2.6 to 2.6 in y. Zooming on it sets the x unit to 30
    // mm and drops the selection.
    Glisser({map.WorldToPixelX(-3), map.WorldToPixelY(2.6)},
            {map.WorldToPixelX(3), map.WorldToPixelY(-2.6)});
    ASSERT_TRUE(image->Selection());
    Action("mnZoomerSelection")->trigger();
    EXPECT_EQ(window->Document().etat.repere.LongueurUniteXMm, 30);
    EXPECT_FALSE(image->Selection());
    // Triggered a second time, the same action restores the whole frame, as Repere's equality
    // checks.
    Action("mnZoomerSelection")->trigger();
    EXPECT_EQ(window->Document().etat.repere, avant);
}

TEST_F(MainWindowMouse, AClickWithoutMovingMakesNoSelection) {
    // Half a millimetre is taken as no move. A 20 by 10 mm drag selects, and a drag that ends
    // where it began clears the selection again.
    Glisser(AuMm(40, 40), AuMm(40.5, 40.5));
    EXPECT_FALSE(image->Selection());
    Glisser(AuMm(40, 40), AuMm(60, 50));
    EXPECT_TRUE(image->Selection());
    Glisser(AuMm(40, 40), AuMm(40, 40));
    EXPECT_FALSE(image->Selection());
}

TEST_F(MainWindowMouse, CopyAllDropsTheSelectionAndOffersThreePictures) {
    Glisser(AuMm(40, 40), AuMm(60, 50));
    ASSERT_TRUE(image->Selection());
    Action("mnCopierTout")->trigger();
    EXPECT_FALSE(image->Selection());
    const QMimeData* copie = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copie, nullptr);
    // EMF data begins with a header record of type 1, stored as a little-endian 32-bit integer.
    EXPECT_TRUE(copie->data(QStringLiteral("image/x-emf")).startsWith(QByteArray("\x01\0\0\0", 4)));
    EXPECT_TRUE(copie->data(QStringLiteral("image/svg+xml")).contains("<svg"));
    const QImage png = QImage::fromData(copie->data(QStringLiteral("image/png")), "PNG");
    const frame::FrameMapping map = Ecran();
    EXPECT_NEAR(png.width(), map.MmToPixelsX(180), 3); // the whole drawing area
}

TEST_F(MainWindowMouse, TheScreenAndTheCopiesCarryTheLatexLabels) {
    // The labels are rendered by the mimetex program, so the test is skipped without it.
    if (QStandardPaths::findExecutable(QStringLiteral("mimetex")).isEmpty())
        GTEST_SKIP() << "mimetex is not installed";
    window->Document().latex.push_back({"2$x^2+1", "-7", "5"});
    window->Redessiner();
    const frame::FrameMapping map = Ecran();
    // The label's corner is at world (-7, 5). More than 20 pixels darker than grey 90 in the 15 by
    // 8 mm box below and right of it show the label was drawn.
    const QPoint coin(map.WorldToPixelX(-7), map.WorldToPixelY(5));
    int encre = 0;
    for (int y = coin.y(); y < coin.y() + map.MmToPixelsY(8); ++y)
        for (int x = coin.x(); x < coin.x() + map.MmToPixelsX(15); ++x)
            if (qGray(window->Image().pixel(x, y)) < 90) ++encre;
    EXPECT_GT(encre, 20);
    Action("mnCopierTout")->trigger();
    const QMimeData* copie = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copie, nullptr);
    // The label is the only picture of the drawing.
    EXPECT_TRUE(copie->data(QStringLiteral("image/svg+xml")).contains("<image"));
}

TEST_F(MainWindowMouse, TheExtensionIsFixedBeforeTheOverwriteQuestion) {
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("figure.png"));
    {
        QFile old(png);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old picture");
    }
    // The callback first reports filter 0. The dialog then returns a .gif name with filter 5, and
    // the window turns it into figure.png. The overwrite question therefore names the existing
    // PNG, and declining leaves both files as they were.
    dialogs->hintFilter = 0;
    dialogs->choice = ChoixImage{dir.filePath(QStringLiteral("figure.gif")), 5};
    dialogs->confirm = false;
    Action("mnEnregistrerImage")->trigger();
    // An untitled drawing proposes this name, with eight filters and filter 5 selected first.
    EXPECT_EQ(dialogs->proposed, QStringLiteral("ImagePLN1"));
    EXPECT_EQ(dialogs->firstFilter, 5);
    EXPECT_EQ(dialogs->filters.size(), 8);
    ASSERT_EQ(dialogs->questions.size(), 1);
    EXPECT_TRUE(dialogs->questions[0].contains(QStringLiteral("figure.png")));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("figure.gif"))));
    QFile kept(png);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("old picture"));
    kept.close();

    dialogs->confirm = true;
    Action("mnEnregistrerImage")->trigger();
    const QImage written(png, "PNG");
    EXPECT_FALSE(written.isNull());
    EXPECT_TRUE(dialogs->messages.isEmpty())
        << dialogs->messages.join(QStringLiteral("\n")).toStdString();
}

TEST_F(MainWindowMouse, ChoosingAFilterShowsItsHint) {
    // Without a choice the dialog counts as cancelled and nothing is written.
    dialogs->hintFilter = 0;
    Action("mnEnregistrerImage")->trigger(); // cancelled: no choice
    // The hint shows while the dialog is open and goes with it; the dialog
    // saw it through the callback.
    dialogs->hintFilter = 6;
    QString shown;
    // Only non-empty texts are kept, so the clearing of the hint when the dialog closes does not
    // overwrite it.
    QObject::connect(window->statusBar(), &QStatusBar::messageChanged,
                     [&shown](const QString& text) {
                         if (!text.isEmpty()) shown = text;
                     });
    Action("mnEnregistrerImage")->trigger();
    // Filter 6 is the EPS entry, so its advice is the hint seen.
    EXPECT_EQ(shown.toStdString(), Description(FormatImage::Eps).conseil);
}

} // namespace
} // namespace plotane::ui
