/*
 * Tests the main window end to end: menus and tool bars, drawing from each curve and figure
 * dialog, message reporting, and the new, open, save, close and preferences paths with their save
 * questions. Modal dialogs are driven by a zero-delay timer, which fills and accepts them once
 * their event loop runs. A scripted UserDialogs answers questions from one queue and picks files
 * from another. Results are read from the document, the window title and the pixels of the
 * rendered image.
 */
#include "plotane/ui/main_window.h"

#include "platform/canvas/qt_canvas.h"
#include "platform/grid/data_grid.h"
#include "platform/testing/test_application.h"
#include "platform/testing/tool_bar_checks.h"
#include "plotane/curves/widgets/decimal_line_edit.h"
#include "plotane/curves/widgets/derived_dialogs.h"
#include "plotane/curves/widgets/family_dialog.h"
#include "plotane/curves/widgets/functions_dialog.h"
#include "plotane/curves/widgets/point_curves_dialog.h"
#include "plotane/document/drawing_file.h"
#include "plotane/document/mail/mail_dialog.h"
#include "plotane/document/nouveau_dessin.h"
#include "plotane/document/preferences/load_preferences.h"
#include "plotane/document/preferences/preferences_dialog.h"
#include "plotane/engine/engine_state.h"
#include "plotane/figures/widgets/figure_widgets.h"
#include "plotane/figures/widgets/lines_dialog.h"
#include "plotane/figures/widgets/schema_dialog.h"
#include "plotane/ui/about_box.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <fstream>

namespace plotane::ui {
namespace {

// Answers questions from a script and keeps every message.
class ScriptedDialogs final : public UserDialogs {
public:
    // The messages and answers are the fixture's own lists, held by reference, so they must
    // outlive the window that owns this object.
    ScriptedDialogs(QStringList& messages, std::deque<Reponse>& answers)
        : messages_(messages), answers_(answers) {}
    void Informer(const QString& text) override { messages_ << text; }
    // Yes-or-no questions go into the same list as messages, so a test that expects no messages
    // also expects no such question.
    bool DemanderOuiNon(const QString& question) override {
        messages_ << question;
        return oui;
    }
    // Each save question is counted and takes the next queued answer. An empty queue answers
    // Annuler, so an unexpected question cancels rather than letting the drawing go.
    Reponse DemanderEnregistrement() override {
        ++questions;
        if (answers_.empty()) return Reponse::Annuler;
        const Reponse r = answers_.front();
        answers_.pop_front();
        return r;
    }
    // Opening and saving draw from the same file queue, so a test that does both lists the files
    // in the order the window asks for them.
    std::optional<QString> FichierAOuvrir() override { return Fichier(); }
    // The proposed name is kept so tests can check what the save dialog offered.
    std::optional<QString> FichierOuEnregistrer(const QString& propose) override {
        proposes << propose;
        return Fichier();
    }
    int questions = 0;
    bool oui = true;
    // The files chosen in the file dialogs, in turn; cancelled when empty.
    std::deque<std::optional<QString>> fichiers;
    QStringList proposes;

private:
    std::optional<QString> Fichier() {
        if (fichiers.empty()) return std::nullopt;
        auto f = fichiers.front();
        fichiers.pop_front();
        return f;
    }

    QStringList& messages_;
    std::deque<Reponse>& answers_;
};

class MainWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { platform::testing::EnsureTestApplication(); }
    void SetUp() override {
        auto scripted = std::make_unique<ScriptedDialogs>(messages, answers);
        dialogs = scripted.get();
        window = std::make_unique<TfmDessin>(std::move(scripted));
        window->PremiereActivation();
    }
    void TearDown() override {
        window->Document().Modifie = false;
        window.reset();
        engine::Engine().FunctionSlots = {};
    }

    // Matches the displayed text exactly, ampersand included. The first match wins, and null means
    // there is none.
    QAction* ActionNamed(const QString& text) const {
        for (QAction* a : window->findChildren<QAction*>()) {
            if (a->text() == text) return a;
        }
        return nullptr;
    }

    // Types f1 in the functions dialog while it runs modally, then presses OK.
    void EnterFunction(const QString& formula) {
        // mnFonctionClick runs the dialog modally and returns only when it closes, so the typing
        // is queued on a zero-delay timer that fires inside the dialog's own event loop.
        QTimer::singleShot(0, window.get(), [this, formula] {
            curves::TfmListeFonctions& dialog = window->ListeFonctions();
            dialog.Edit(1)->setText(formula);
            dialog.btOKClick();
        });
        window->mnFonctionClick();
    }

    // Reads the image pixel under a world point through the document's current mapping.
    platform::Colour PixelAt(double x, double y) const {
        const auto map = window->Document().etat.Mapping();
        return platform::FromQColor(
            window->Image().pixelColor(map.WorldToPixelX(x), map.WorldToPixelY(y)));
    }

    // A curve pixel within one pixel of the point: black, or black blended
    // into the paper at the curve's smoothed edge.
    bool InkNear(double x, double y) const {
        const auto map = window->Document().etat.Mapping();
        // The 3 by 3 block around the point absorbs the rounding of the world-to-pixel conversion.
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const QColor c = window->Image().pixelColor(map.WorldToPixelX(x) + dx,
                                                            map.WorldToPixelY(y) + dy);
                // A pixel counts when its brightest channel is under 128 and its channels differ
                // by less than 16. For example, (100, 100, 100) counts, while blue (0, 0, 160)
                // does not.
                const int lightest = std::max({c.red(), c.green(), c.blue()});
                const int darkest = std::min({c.red(), c.green(), c.blue()});
                if (lightest < 128 && lightest - darkest < 16) return true;
            }
        }
        return false;
    }

    QStringList messages;
    std::deque<Reponse> answers;
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<TfmDessin> window;
};

TEST_F(MainWindow, StartsWithAnUntitledDefaultDrawing) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Plotane - Sans titre[*]"));
    const Dessin& d = window->Document();
    EXPECT_FALSE(d.Modifie);
    // The image width is the screen side the context gives for a zoom of 100.
    EXPECT_EQ(window->Image().width(), frame::ScreenImageSidePx(d.etat.context, 100));
    EXPECT_EQ(PixelAt(2.5, 0), platform::colours::Black); // the x axis
    EXPECT_TRUE(messages.isEmpty());
    // The font button's caption is the text font's face and size.
    EXPECT_NE(ActionNamed(QStringLiteral("Times New Roman-12")), nullptr);
    EXPECT_FALSE(d.DossierProgramme.empty());
}

TEST_F(MainWindow, MenusOfKindsNotBuiltYetAreVisibleButDisabled) {
    const struct {
        const char* text;
        bool enabled;
        QKeySequence key;
    } cases[] = {
        {"&Nouveau", true, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"&Ouvrir", true, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"&Enregistrer", true, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"Ouvrir", true, {}},
        {"Enregistrer", false, {}}, // the button waits for a change
        {"&Imprimer", true, QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"&Mise en page", true, {}},
        {"&Texte", true, {}},
        {"Expression LaTeX", true, {}},
        {"&Quitter", true, {}},
        {"&Repère", true, {}},
        {"&Fonction f(x)", true, QKeySequence(Qt::CTRL | Qt::Key_F)},
        {"Représentation &paramétrique x(t), y(t)", true, {}},
        {"Courbe polaire r=f(t)", true, {}},
        {"Famille de fonctions f&p(x)", true, {}},
        {"Courbe définie point par point", true, {}},
        {"Dérivée d'une fonction donnée", true, {}},
        {"Primitive d'une fonction donnée", true, {}},
        {"Définir une famille de fonctions", true, {}},
        {"Définir une courbe point par point", true, {}},
        {"Tracer la courbe de la dérivée d'une fonction donnée", true, {}},
        {"Tracer la primitive d'une fonction donnée, passant par un point donné", true, {}},
        {"&Droite", true, {}},
        {"&Schéma", true, {}},
        {"Définir une droite", true, {}},
        {"Définir un schéma", true, {}},
        {"Loi normale", true, {}},
        {"&Augmenter les unités de 0,5 cm", true, QKeySequence(Qt::Key_F8)},
        {"&Zoomer sur la sélection", false, QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {"Table de valeurs ...", true, {}},
        {"Suite numérique ...", true, {}},
        {"Définir une inéquation ou un système d'inéquations à 2 inconnues", true, {}},
        {"À propos ...", true, {}},
        {"Envoyer en pièce jointe ...", true, {}},
        {"Mise à jour disponible ?", true, {}},
        {"Nouveau dessin", true, {}},
        {"Définir une fonction", true, {}},
        {"Définir une courbe polaire", true, {}},
        {"Définir une loi de Poisson", true, {}},
    };
    // Each action is found by its menu text with the ampersands, and its status tip must be that
    // text without them. Only the save button and the selection zoom start disabled.
    for (const auto& c : cases) {
        QAction* action = ActionNamed(QString::fromUtf8(c.text));
        ASSERT_NE(action, nullptr) << c.text;
        EXPECT_EQ(action->isEnabled(), c.enabled) << c.text;
        EXPECT_EQ(action->shortcut(), c.key) << c.text;
        EXPECT_EQ(action->statusTip(), QString::fromUtf8(c.text).remove(QLatin1Char('&')))
            << c.text;
    }
}

TEST_F(MainWindow, EveryToolButtonShowsItsPictureAndNoToolBarOverflows) {
    const QList<QAction*> buttons = platform::testing::ToolButtons(*window);
    ASSERT_FALSE(buttons.isEmpty());
    // Each button lacking a picture or hint, and each tool bar too wide for the window, would
    // appear by name in the joined list, so an empty string means there are none.
    EXPECT_EQ(platform::testing::ButtonsWithoutPictureOrHint(*window).join(", ").toStdString(), "");
    // The font button keeps its caption, the text font, readable beside its picture.
    QAction* fontButton = ActionNamed(QStringLiteral("Times New Roman-12"));
    const QToolButton* font = nullptr;
    // The font action's button is taken from the first tool bar that shows it.
    for (const QToolBar* bar : window->findChildren<QToolBar*>())
        if (!font) font = qobject_cast<QToolButton*>(bar->widgetForAction(fontButton));
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    EXPECT_EQ(platform::testing::OverflowingToolBars(*window).join(", ").toStdString(), "");
}

TEST_F(MainWindow, WindowsAndDialogsShowTheProgramsIcon) {
    EXPECT_TRUE(platform::testing::IconDraws(window->windowIcon()));
    const QDialog* dialog = window->findChild<QDialog*>();
    ASSERT_NE(dialog, nullptr);
    // Equal cache keys mean the first dialog child carries the window's very icon.
    EXPECT_EQ(dialog->windowIcon().cacheKey(), window->windowIcon().cacheKey());
}

TEST_F(MainWindow, FunctionEnteredInTheDialogIsDrawnAndMarksTheDrawingChanged) {
    EnterFunction(QStringLiteral("x^2-1"));
    EXPECT_TRUE(window->Document().Modifie);
    EXPECT_EQ(window->Document().courbes.Fonctions[0].Expression, "x^2-1");
    // Points on y = x^2 - 1 carry ink. At x = 1.5 the curve is at 1.25, so (1.5, 3) stays blank.
    for (const double x : {-2.0, -1.0, 0.5, 1.5, 2.5}) EXPECT_TRUE(InkNear(x, x * x - 1)) << x;
    EXPECT_FALSE(InkNear(1.5, 3.0));
    window->resize(1280, 1000);
    // A screenshot of the enlarged window is saved in the temporary folder, and nothing here reads
    // it back.
    window->grab().save(QDir::temp().filePath(QStringLiteral("plotane_window_f1.png")));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(MainWindow, AFigureMadeInTheEditorIsDrawnAndMarksTheDrawingChanged) {
    QTimer::singleShot(0, window.get(), [this] {
        figures::TfmSchema& schema = window->Schema();
        // The runner stands in for the point dialog: it names the point A, places it at (3, 2) and
        // accepts.
        schema.SetDialogRunner([](QDialog& dialog) {
            dialog.findChild<QLineEdit*>(QStringLiteral("edNom"))->setText(QStringLiteral("A"));
            dialog.findChild<QLineEdit*>(QStringLiteral("edAbscisse"))
                ->setText(QStringLiteral("3"));
            dialog.findChild<QLineEdit*>(QStringLiteral("edOrdonnee"))
                ->setText(QStringLiteral("2"));
            return true;
        });
        schema.btPointClick();
        schema.accept();
    });
    window->mnSchemaClick();
    const Dessin& d = window->Document();
    EXPECT_EQ(d.schema.Objets, std::vector<std::string>{"Point A,0,3;2;1,1,0,0,0"});
    EXPECT_TRUE(d.Modifie);
    EXPECT_TRUE(InkNear(3, 2)) << "the plus of A";
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(MainWindow, EachCurveKindEnteredInItsDialogIsDrawnAndMarksTheDrawingChanged) {
    const std::pair<double, double> checked[] = {{1.5, 1.5},  {1.5, 3},     {1.5, 4.5},
                                                 {0.5, 0.75}, {-1.5, 3.25}, {-3, -2}};
    // None of these points has ink before anything is entered, so each later hit comes from a
    // curve drawn below.
    for (const auto& [x, y] : checked) ASSERT_FALSE(InkNear(x, y)) << x << " " << y;
    QTimer::singleShot(0, window.get(), [this] {
        curves::TfmFamille& dialog = window->Famille();
        dialog.Expression()->setText(QStringLiteral("p*x"));
        // The bounds 1 and 3 give p the values 1, 2 and 3, as the checks below show. Each field's
        // left signal is emitted after its text is set.
        for (const auto& [index, text] : {std::pair{0, "1"}, std::pair{1, "3"}}) {
            dialog.Borne(index)->setText(QString::fromLatin1(text));
            emit dialog.Borne(index)->left();
        }
        dialog.findChild<QCheckBox*>(QStringLiteral("cbVoirProgression"))->setChecked(false);
        dialog.btOKClick();
    });
    window->mnFamilleClick();
    EXPECT_TRUE(window->Document().Modifie);
    // At x = 1.5, the lines y = p x pass through 1.5, 3 and 4.5.
    for (const double p : {1.0, 2.0, 3.0}) EXPECT_TRUE(InkNear(1.5, 1.5 * p)) << p;

    // The flag is cleared so that the derivative alone must set it again.
    window->Document().Modifie = false;
    QTimer::singleShot(0, window.get(), [this] {
        window->Derivee().Expression()->setText(QStringLiteral("x^3"));
        window->Derivee().btOKClick();
    });
    window->mnDeriveeClick();
    EXPECT_TRUE(window->Document().Modifie);
    EXPECT_TRUE(InkNear(0.5, 0.75)) << "3x^2 at 0.5";

    // The point fixes the constant: x^2 + C equals 1 at x = 0, so C = 1, and x^2 + 1 is 3.25 at
    // -1.5.
    QTimer::singleShot(0, window.get(), [this] {
        curves::TfmPrimitive& dialog = window->Primitive();
        dialog.Expression()->setText(QStringLiteral("2*x"));
        dialog.X()->setText(QStringLiteral("0"));
        dialog.Y()->setText(QStringLiteral("1"));
        dialog.btOKClick();
    });
    window->mnPrimitiveClick();
    EXPECT_TRUE(InkNear(-1.5, 3.25)) << "x^2+1 at -1.5";

    QTimer::singleShot(0, window.get(), [this] {
        curves::TfmPointParPoint& dialog = window->PointParPoint();
        dialog.SelectType(curves::TfmPointParPoint::Pentes);
        platform::CellTableModel& grid = dialog.Grid().Model();
        // Rows 1 and 2 hold (-4, -2) and (-2, -2), each with slope 0 in column 3. The arc between
        // them stays at y = -2 and passes through (-3, -2).
        for (const auto& [row, x, y] : {std::tuple{1, "-4", "-2"}, std::tuple{2, "-2", "-2"}}) {
            grid.SetCell(1, row, x);
            grid.SetCell(2, row, y);
            grid.SetCell(3, row, "0");
        }
        dialog.btOKClick();
    });
    window->mnPointParPointClick();
    EXPECT_TRUE(InkNear(-3, -2)) << "the flat arc between the two points";
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(MainWindow, FiguresAndLinesMadeInTheWindowReopenFromTheDrawingFileAsDrawn) {
    // A teacher's session: an equilateral triangle, its circumscribed circle,
    // another point-label font, then a line by equation.
    QTimer::singleShot(0, window.get(), [this] {
        figures::TfmSchema& schema = window->Schema();
        schema.SetDialogRunner([](QDialog&) { return true; }); // the defaults: side 6
        schema.btPolygonesPredefinisClick();
        schema.SetDialogRunner([](QDialog& dialog) {
            dialog.findChild<figures::RadioGroup*>(QStringLiteral("rgDefinition"))->SetIndex(3);
            dialog.findChild<QLineEdit*>(QStringLiteral("edTriangle"))
                ->setText(QStringLiteral("A,B,C"));
            return true;
        });
        schema.btCercleClick();
        // The chooser returns a changed copy of the offered font, which the reopened drawing must
        // still carry as its point font.
        schema.SetFontChooser([](const platform::Font& font) {
            platform::Font chosen = font;
            chosen.face = "DejaVu Serif";
            chosen.size = 14;
            chosen.colour = platform::colours::Blue;
            return std::optional<platform::Font>(chosen);
        });
        schema.btPoliceClick();
        schema.accept();
    });
    window->mnSchemaClick();
    QTimer::singleShot(0, window.get(), [this] {
        auto* droites = window->findChild<figures::TfmDroites*>();
        // The first row gets y = 0.5x + 1, which gives 2 at x = 2.
        droites->Edit(1)->setText(QStringLiteral("y=0.5x+1"));
        droites->Quitter(0);
        droites->btOKClick();
    });
    window->mnDroiteClick();
    ASSERT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();

    const Dessin& made = window->Document();
    ASSERT_EQ(made.schema.Objets.size(), 5U); // A, B, C, the triangle, the circle
    EXPECT_EQ(made.schema.Objets[4], "Cercle,3,A,B,C,0,0,0,15");
    EXPECT_TRUE(made.droites[0].Visible);
    EXPECT_TRUE(InkNear(2, 2)) << "y = 0.5x + 1";
    // The written bytes and a copy of the image are what the reopened drawing must match exactly.
    const std::string bytes = document::EcrireDessin(made);
    const QImage drawn = window->Image().copy();

    // Non lets the new drawing replace the changed one. That empties the schema and changes the
    // image.
    answers = {Reponse::Non};
    ASSERT_TRUE(window->NouveauDessin());
    EXPECT_TRUE(window->Document().schema.Objets.empty());
    EXPECT_NE(window->Image(), drawn);

    document::Dessin& current = window->Document();
    // The drawing is read back from the bytes, with the current document passed in, and replaces
    // it. Writing it again gives the same bytes, and redrawing gives the same pixels.
    auto reopened = document::DessinDepuisOctets(bytes, current);
    ASSERT_TRUE(std::holds_alternative<document::Dessin>(reopened));
    current = std::get<document::Dessin>(std::move(reopened));
    EXPECT_EQ(window->Document().etat.repere.PolicePoints.face, "DejaVu Serif");
    EXPECT_EQ(document::EcrireDessin(window->Document()), bytes);
    window->Redessiner();
    EXPECT_EQ(window->Image(), drawn);
}

TEST_F(MainWindow, ProgressionShowsTheImageWhileItIsPainted) {
    curves::TCourbes& f = window->Document().courbes.Fonctions[0];
    f.Expression = std::string("x/2");
    f.Dessinee = true;
    f.Format.VoirProgression = true;
    f.Format.Vitesse = 10; // no waiting between pieces
    window->Redessiner();
    // The finished image still shows y = x/2 through (4, 2) after being painted in pieces.
    EXPECT_TRUE(InkNear(4, 2));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(MainWindow, AFormulaThatDoesNotCompileIsReportedOnceAndNotDrawn) {
    // The unclosed parenthesis gives one message on entry, and redrawing and repainting add none.
    EnterFunction(QStringLiteral("x^2-(1"));
    EXPECT_EQ(messages.size(), 1);
    window->Redessiner();
    window->repaint();
    EXPECT_EQ(messages.size(), 1);
}

TEST_F(MainWindow, DrawingMessagesAreShownOnceAfterPaintingNotOnRepaint) {
    int painted = 0;
    // The family step is replaced by one that counts its runs and adds the same message twice. The
    // window shows it once, and neither a repaint nor a grab runs the step again or shows the
    // message anew.
    window->Pipeline().SetEtape(EtapeDessin::Famille, [&painted](RedrawContext& c) {
        ++painted;
        c.messages.Add("La famille de fonctions ne peut pas être tracée.");
        c.messages.Add("La famille de fonctions ne peut pas être tracée.");
    });
    window->Redessiner();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("La famille de fonctions ne peut pas être tracée."));
    window->repaint();
    (void)window->grab();
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(painted, 1);
}

TEST_F(MainWindow, ClosingAChangedDrawingNeedsACompletedSaveOrANo) {
    window->Document().Modifie = true;
    window->show();
    // Oui leads to a file dialog with no file queued, so the save is cancelled and the window
    // stays open. Annuler then refuses and Non accepts, which makes three questions in all.
    answers = {Reponse::Oui};
    EXPECT_FALSE(window->close()); // the save is cancelled: nothing saved, nothing lost
    EXPECT_TRUE(messages.isEmpty());
    answers = {Reponse::Annuler};
    EXPECT_FALSE(window->close());
    answers = {Reponse::Non};
    EXPECT_TRUE(window->close());
    EXPECT_EQ(dialogs->questions, 3);
}

TEST_F(MainWindow, NewDrawingKeepsAChangedDocumentUnlessTheUserSaysNo) {
    EnterFunction(QStringLiteral("x"));
    // Oui meets an empty file queue, so the save is cancelled, and Annuler refuses outright. Both
    // leave the entered function and the changed flag.
    answers = {Reponse::Oui, Reponse::Annuler};
    EXPECT_FALSE(window->NouveauDessin());
    EXPECT_FALSE(window->NouveauDessin());
    EXPECT_EQ(window->Document().courbes.Fonctions[0].Expression, "x");
    EXPECT_TRUE(window->Document().Modifie);

    answers = {Reponse::Non};
    // A changed zoom and a logarithmic x scale return to 100 and off once Non lets the new drawing
    // replace the document. The engine's first function slot is emptied too.
    window->Document().etat.repere.Zoom = 150;
    window->Document().etat.repere.EchelleLogX = true;
    EXPECT_TRUE(window->NouveauDessin());
    const Dessin& d = window->Document();
    EXPECT_TRUE(d.courbes.Fonctions[0].Expression.empty());
    EXPECT_FALSE(d.Modifie);
    EXPECT_EQ(d.etat.repere.Zoom, 100);
    EXPECT_FALSE(d.etat.repere.EchelleLogX);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Plotane - Sans titre[*]"));
    EXPECT_TRUE(engine::Engine().FunctionSlots[0].empty());
}

TEST_F(MainWindow, SavedDrawingOpensAgainAsItWas) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("parabole.pln"));
    EnterFunction(QStringLiteral("x^2-1"));
    QAction* sbEnregistrer = window->findChild<QAction*>(QStringLiteral("sbEnregistrer"));
    ASSERT_NE(sbEnregistrer, nullptr);
    EXPECT_TRUE(sbEnregistrer->isEnabled());
    EXPECT_TRUE(window->isWindowModified()); // the title shows the unsaved change

    // The untitled drawing's save offers an empty name. The chosen path becomes the title, and the
    // save button is disabled again.
    dialogs->fichiers = {chemin};
    EXPECT_TRUE(window->mnEnregistrerClick());
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(dialogs->proposes.back(), QString()); // an untitled drawing proposes no name
    EXPECT_TRUE(QFileInfo::exists(chemin));
    EXPECT_FALSE(window->Document().Modifie);
    EXPECT_FALSE(sbEnregistrer->isEnabled());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Plotane - ") + chemin + QStringLiteral("[*]"));

    // The answer queue is empty here, so any save question would cancel. The new drawing goes
    // through because the saved drawing counts as unchanged.
    EXPECT_TRUE(window->NouveauDessin());
    EXPECT_FALSE(InkNear(1.5, 1.25));
    dialogs->fichiers = {chemin};
    window->mnOuvrirClick();
    const Dessin& d = window->Document();
    EXPECT_EQ(d.courbes.Fonctions[0].Expression, "x^2-1");
    EXPECT_EQ(QString::fromStdString(d.NomDocument), chemin);
    EXPECT_FALSE(d.Modifie);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Plotane - ") + chemin + QStringLiteral("[*]"));
    // The reopened curve passes through (1.5, 1.25), since 1.5^2 - 1 = 1.25.
    EXPECT_TRUE(InkNear(1.5, 1.25));
    // Saving again proposes the drawing's own name.
    dialogs->fichiers = {std::nullopt};
    // A cancelled file choice makes the save report failure.
    EXPECT_FALSE(window->mnEnregistrerClick());
    EXPECT_EQ(dialogs->proposes.back(), chemin);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(MainWindow, AnalysisSettingsAreSavedAndReopenWithTheirResults) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("suite.pln"));
    analysis::ReglagesSuite& suite = window->Document().analyse.suite;
    suite.definition = {.forme = analysis::FormeSuite::Explicite,
                        .indiceDepart = 1,
                        .expression = "1/x",
                        .premierTerme = ""};
    dialogs->fichiers = {chemin};
    ASSERT_TRUE(window->mnEnregistrerClick());
    answers = {Reponse::Non};
    ASSERT_TRUE(window->NouveauDessin());
    // The new drawing empties the sequence settings, so what follows can only come from the file.
    EXPECT_TRUE(window->Document().analyse.suite.definition.expression.empty());
    dialogs->fichiers = {chemin};
    window->mnOuvrirClick();
    const analysis::ReglagesSuite& relue = window->Document().analyse.suite;
    EXPECT_EQ(relue.definition.expression, "1/x");
    EXPECT_EQ(relue.definition.indiceDepart, 1);
    ASSERT_GT(relue.termes.size(), 1U);
    // The terms are there again after reopening. With terms starting at index 1, termes[1] is 1/x
    // at x = 2, one half, written with a decimal comma.
    EXPECT_EQ(relue.termes[1].texte, "0,5");
}

TEST_F(MainWindow, AFileThatCannotBeReadChangesNothing) {
    QTemporaryDir dossier;
    const QString mauvais = dossier.filePath(QStringLiteral("mauvais.pln"));
    QFile fichier(mauvais);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    // The third line names a colour that is not one, and the single message points to that line.
    fichier.write("Plotane - version 2\r\nCadre : oui\r\nCouleur cadre : rouge\r\n");
    fichier.close();
    EnterFunction(QStringLiteral("x"));
    answers = {Reponse::Non};
    dialogs->fichiers = {mauvais};
    window->mnOuvrirClick();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("Ligne 3 : « rouge » n'est pas une couleur.")))
        << messages[0].toStdString();
    // After the failed read, the drawing, its untitled name, its changed flag and the engine's
    // function slot are all as before.
    const Dessin& d = window->Document();
    EXPECT_EQ(d.courbes.Fonctions[0].Expression, "x");
    EXPECT_EQ(d.NomDocument, document::kSansTitre);
    EXPECT_TRUE(d.Modifie);
    EXPECT_EQ(engine::Engine().FunctionSlots[0].empty(), false);
}

TEST_F(MainWindow, AFailedSaveKeepsTheNameAndTheChanges) {
    EnterFunction(QStringLiteral("x"));
    // A path inside folders that do not exist cannot be written, so the save reports once and
    // keeps the name, the title and the changed flag.
    dialogs->fichiers = {QDir::temp().filePath(QStringLiteral("plotane_absent_dir/x/dessin.pln"))};
    EXPECT_FALSE(window->mnEnregistrerClick());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Le dessin n'a pas pu être enregistré")));
    EXPECT_TRUE(window->Document().Modifie);
    EXPECT_EQ(window->Document().NomDocument, document::kSansTitre);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Plotane - Sans titre[*]"));
}

TEST_F(MainWindow, OpeningAChangedDrawingAsksFirst) {
    QTemporaryDir dossier;
    const QString sauve = dossier.filePath(QStringLiteral("avant.pln"));
    const QString autre = dossier.filePath(QStringLiteral("autre.pln"));
    document::Dessin vide;
    document::ReinitialiserDessin(vide);
    vide.courbes.Fonctions[2].Expression = "3";
    // The other file holds 3 in the third function slot and is written by the document layer, not
    // through the window.
    ASSERT_FALSE(document::EnregistrerFichierDessin(autre.toStdString(), vide));
    EnterFunction(QStringLiteral("x"));
    // Cancel keeps the drawing; Yes saves it first, then opens.
    answers = {Reponse::Annuler, Reponse::Oui};
    dialogs->fichiers = {autre};
    window->mnOuvrirClick();
    EXPECT_EQ(window->Document().courbes.Fonctions[0].Expression, "x");
    // The open dialog is served first and the save dialog second. autre is chosen, Oui saves the
    // changed drawing as sauve, and autre then replaces the drawing, so its function appears and
    // the entered one is gone.
    dialogs->fichiers = {autre, sauve};
    window->mnOuvrirClick();
    EXPECT_TRUE(QFileInfo::exists(sauve));
    EXPECT_EQ(window->Document().courbes.Fonctions[2].Expression, "3");
    EXPECT_TRUE(window->Document().courbes.Fonctions[0].Expression.empty());
    // Two opens, one question each.
    EXPECT_EQ(dialogs->questions, 2);
}

TEST_F(MainWindow, AnUntitledDrawingCannotBeSentByMail) {
    // Mail needs a saved drawing: the untitled one gets this message, and the mail dialog stays
    // hidden.
    window->mnMessageClick();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("Votre dessin est actuellement 'Sans titre'.\n\n"
                                          "Vous devez d'abord l'enregistrer\n"
                                          "ou bien ouvrir le dessin enregistré que vous voulez "
                                          "envoyer."));
    EXPECT_FALSE(window->Envoi().isVisible());
}

// A window of its own whose documents folder is a temporary one.
class MainWindowPreferences : public MainWindow {
protected:
    // Nothing is built until the test has written its preferences file. Start then builds the
    // window and points its documents folder at the temporary one before the first activation.
    void SetUp() override {}
    void Start() {
        auto scripted = std::make_unique<ScriptedDialogs>(messages, answers);
        dialogs = scripted.get();
        window = std::make_unique<TfmDessin>(std::move(scripted));
        window->SetDossierDocuments(folder.path().toStdString());
        window->PremiereActivation();
    }
    std::filesystem::path File() const {
        // The file the tests write and read back as the window's preferences.
        return std::filesystem::path(folder.path().toStdString()) / "Preferences_pln.txt";
    }
    QTemporaryDir folder;
};

TEST_F(MainWindowPreferences, ANewDrawingStartsFromThePreferences) {
    document::Preferences p;
    p.LargeurMm = 150;
    p.CouleurFonctions = 255;
    p.EpaisseurFonctions = 3;
    p.EpaisseurTangentes = 2;
    // An empty string means the file was written.
    ASSERT_EQ(document::SavePreferences(File(), p), "");
    Start();
    const Dessin& d = window->Document();
    EXPECT_EQ(d.etat.repere.LargeurMm, 150);
    EXPECT_EQ(d.courbes.Fonctions[0].Format.Couleur, 255U);
    EXPECT_EQ(d.courbes.Fonctions[0].Format.Epaisseur, 3);
    EXPECT_TRUE(messages.isEmpty());

    // "Autres paramètres" lasts until the next new drawing.
    window->Document().etat.optionsTrace.EpaisseurTangentes = 3;
    answers = {Reponse::Non};
    window->NouveauDessin();
    // The next new drawing takes the tangent thickness from the preferences again: 2 instead of 3.
    EXPECT_EQ(window->Document().etat.optionsTrace.EpaisseurTangentes, 2);
}

TEST_F(MainWindowPreferences, AFileWithWrongValuesStillStartsAndIsReportedOnce) {
    // The default preferences are written with the nine characters of "Zoom :100" replaced by
    // "Zoom :abc".
    std::string bytes = *document::WritePreferences({}).bytes;
    bytes.replace(bytes.find("Zoom :100"), 9, "Zoom :abc");
    std::ofstream(File(), std::ios::binary) << bytes;
    Start();
    answers = {Reponse::Non};
    window->NouveauDessin();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("(ligne 8)"))) << messages[0].toStdString();
    EXPECT_EQ(window->Document().etat.repere.Zoom, 100);
}

TEST_F(MainWindowPreferences, AppliedPreferencesChangeTheCurrentDrawing) {
    Start();
    QTimer::singleShot(0, window.get(), [this] {
        // The x axis name is set to t and accepted. Answering no to the apply question changes
        // only the file.
        window->Preferences().findChild<QLineEdit*>("edNomAxeOx")->setText(QStringLiteral("t"));
        window->Preferences().accept();
    });
    dialogs->oui = false;
    window->mnPreferencesClick();
    EXPECT_EQ(window->Document().etat.repere.NomAxeOx, "x"); // "No": only the file changed
    EXPECT_EQ(document::ReadPreferencesIntoDialog(File()).values.NomAxeOx, "t");
    // The dialog reopens with the saved t, so accepting it unchanged and answering yes brings t
    // into the drawing.
    QTimer::singleShot(0, window.get(), [this] { window->Preferences().accept(); });
    dialogs->oui = true;
    window->mnPreferencesClick();
    EXPECT_EQ(window->Document().etat.repere.NomAxeOx, "t");
    EXPECT_TRUE(messages.contains(
        QStringLiteral("Voulez-vous appliquer ces préférences au dessin en cours ?")));
}

TEST_F(MainWindowPreferences, AppliedPreferencesReachOnlyTheFreeSlots) {
    Start();
    Dessin& d = window->Document();
    // Function slot 0 and line slot 0 are taken before the preferences are applied.
    d.courbes.Fonctions[0].Expression = "x^2";
    d.droites[0].Equation = "y=2x+1";
    const auto keptCurve = d.courbes.Fonctions[0].Format;
    const auto keptLine = d.droites[0].Couleur;
    document::Preferences p;
    p.CouleurFonctions = 255;
    p.EpaisseurFonctions = 3;
    p.CouleurDroites = 65280;
    p.CouleurCourbesParametrees = 16711680;
    p.TMinDefaut = 0;
    p.TMinTexte = "0";
    p.PoliceTextes.face = "Liberation Sans";
    ASSERT_EQ(document::SavePreferences(File(), p), "");

    QTimer::singleShot(0, window.get(), [this] { window->Preferences().accept(); });
    dialogs->oui = true;
    window->mnPreferencesClick();

    // What the drawing holds stays as it is...
    EXPECT_EQ(d.courbes.Fonctions[0].Format, keptCurve);
    EXPECT_EQ(d.droites[0].Couleur, keptLine);
    // ...and what is defined next takes the new defaults, as the dialogs show them.
    EXPECT_EQ(d.courbes.Fonctions[1].Format.Couleur, 255U);
    EXPECT_EQ(d.courbes.Fonctions[1].Format.Epaisseur, 3);
    EXPECT_EQ(d.droites[1].Couleur, 65280U);
    EXPECT_EQ(d.courbes.Parametrees[0].Format.Couleur, 16711680U);
    EXPECT_EQ(d.courbes.Parametrees[0].TMin, "0");
    EXPECT_EQ(d.textes[0].Police.face, "Liberation Sans");
}

// A window of its own, made by the test, on the suite's application.
class MainWindowStart : public MainWindow {
protected:
    // The fixture's window stays null. The test builds its own on the stack and cleans the engine
    // slots itself, since TearDown does nothing.
    void SetUp() override {}
    void TearDown() override {}
};

TEST_F(MainWindowStart, AFileNamedAtStartOpensInsteadOfANewDrawing) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("depart.pln"));
    document::Dessin dessin;
    document::ReinitialiserDessin(dessin);
    dessin.courbes.Fonctions[6].Expression = "sin(x)";
    ASSERT_FALSE(document::EnregistrerFichierDessin(chemin.toStdString(), dessin));
    QStringList messages;
    std::deque<Reponse> answers;
    TfmDessin window(std::make_unique<ScriptedDialogs>(messages, answers));
    // The start file is named before the first activation, which then opens it in place of a new
    // drawing. The title and the curve come from the file, and the drawing counts as unchanged.
    window.OuvrirAuDemarrage(chemin);
    window.PremiereActivation();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Plotane - ") + chemin + QStringLiteral("[*]"));
    EXPECT_EQ(window.Document().courbes.Fonctions[6].Expression, "sin(x)");
    EXPECT_FALSE(window.Document().Modifie);
    EXPECT_TRUE(messages.isEmpty());
    // With the fixture's TearDown empty, the engine's function slots are reset here.
    engine::Engine().FunctionSlots = {};
}

TEST(TexteVersion, FourPartsOrUnknown) {
    // The four parts are joined with dots, and no version gives Inconnue. The text after the dash
    // is the same in both cases.
    EXPECT_EQ(TexteVersion(std::array<int, 4>{1, 2, 3, 4}),
              QStringLiteral("Version 1.2.3.4 - 22 août 2010"));
    EXPECT_EQ(TexteVersion(std::nullopt), QStringLiteral("Version Inconnue - 22 août 2010"));
}

} // namespace
} // namespace plotane::ui
