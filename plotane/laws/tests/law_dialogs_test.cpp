/*
 * Drives the binomial, Poisson and normal law dialogs through Qt and checks their tables, their
 * result texts and what they save into the document's law. Modal runs go through Editer, with
 * WhenShown queueing the test's actions for the event loop. Other tests call Charger and
 * Enregistrer directly. The suite creates one QApplication when none exists, and messages gathers
 * what each dialog's message sink receives.
 */
#include "platform/grid/data_grid.h"
#include "plotane/laws/widgets/discrete_law_dialog.h"
#include "plotane/laws/widgets/normal_law_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QTableView>
#include <QTimer>

#include <memory>

namespace plotane::laws {
namespace {

class LawDialogs : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "plotane_laws_widgets_test";
        static char* argv[] = {name, nullptr};
        // Qt allows one application object per process, and another suite may already have made
        // it.
        if (QApplication::instance() == nullptr)
            application = std::make_unique<QApplication>(argc, argv);
    }
    // The application goes before the program exits: Qt's input devices must not outlive it.
    static void TearDownTestSuite() { application.reset(); }
    static inline std::unique_ptr<QApplication> application;

    // Runs `act` once the modal dialog is shown.
    template <typename Act> static void WhenShown(Act act) {
        // A zero-delay single shot fires from the next event loop that runs, not at once.
        QTimer::singleShot(0, std::move(act));
    }
    QStringList messages;
};

// Types `text` into a spin box as the keyboard does, one key at a time, over
// whatever it showed.
void TypeOver(QAbstractSpinBox* spin, const QString& text) {
    // Selecting all first makes the typed keys replace the shown value instead of adding to it.
    spin->selectAll();
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(spin, &press);
    }
}

TEST_F(LawDialogs, BinomialTableColoursAndOk) {
    TfmLoiBinomiale dialog;
    dialog.SetMessageSink([this](const QString& m) { messages << m; });
    document::LoiBinomiale loi;
    loi.P = "0,5";
    loi.TypeCalcul = 3;
    loi.A = 3;
    loi.B = 3;
    WhenShown([&] {
        const platform::CellTable& table = dialog.Resultats().Table();
        // For n = 10 there are 13 rows: a header row, one row per k from 0 to 10, and the sum row
        // 12 marked "P=".
        EXPECT_EQ(table.RowCount(), 13);
        // Row k + 1 holds p(X = k), so row 6 is k = 5, that is 252 / 1024.
        EXPECT_EQ(table.Cell(1, 6), "0,24609375");
        EXPECT_EQ(table.Cell(0, 12), "P=");
        // With a = b = 3 the sum equals the single cell of k = 3, which is on row 4.
        EXPECT_EQ(table.Cell(1, 12), table.Cell(1, 4));
        EXPECT_EQ(table.Background(1, 4), platform::colours::Yellow);
        EXPECT_EQ(table.Background(1, 5), platform::Colour{14548957});
        dialog.findChild<QSpinBox*>("udN")->setValue(4);
        // Changing n to 4 rebuilds the table at once, with 4 + 3 rows.
        EXPECT_EQ(dialog.Resultats().Table().RowCount(), 7);
        dialog.Valider();
    });
    EXPECT_EQ(dialog.Editer(loi), IssueDialogue::Valide);
    EXPECT_EQ(loi.N, 4);
    EXPECT_TRUE(loi.Definie);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(LawDialogs, BinomialParameterThatIsNotANumberIsRefusedWithAMessage) {
    TfmLoiBinomiale dialog;
    dialog.SetMessageSink([this](const QString& m) { messages << m; });
    document::LoiBinomiale loi;
    loi.P = "abc";
    WhenShown([&] {
        EXPECT_EQ(dialog.Resultats().Table().Cell(1, 1), "");
        dialog.Valider();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(QStringLiteral("n'est pas un nombre")));
        // The refused Valider leaves the dialog open. EffacerTout then ends it with Efface, and
        // the law is left undefined.
        EXPECT_TRUE(dialog.isVisible());
        dialog.EffacerTout();
    });
    EXPECT_EQ(dialog.Editer(loi), IssueDialogue::Efface);
    EXPECT_FALSE(loi.Definie);
}

TEST_F(LawDialogs, PoissonTableOfLambdaOne) {
    TfmLoiPoisson dialog;
    document::LoiPoisson loi;
    loi.Lambda = "0"; // a cleared law starts again from 1
    WhenShown([&] {
        EXPECT_EQ(dialog.Resultats().Table().RowCount(), 13);
        EXPECT_EQ(dialog.Resultats().Table().Cell(0, 11), "10");
        dialog.reject();
    });
    EXPECT_EQ(dialog.Editer(loi), IssueDialogue::Annule);
    EXPECT_EQ(loi.Lambda, "0");
}

TEST_F(LawDialogs, NormalResultsAsTheUserTypes) {
    TfmLoiNormale dialog;
    dialog.SetMessageSink([this](const QString& m) { messages << m; });
    document::LoiNormale loi;
    loi.A = "1,96";
    WhenShown([&] {
        // The default mean 0 and sigma 1 with a = 1,96 give p(X < 1,96) as 0,975001 from the
        // Simpson sum.
        EXPECT_EQ(dialog.Resultat(), QStringLiteral("0,975001"));
        dialog.findChild<QRadioButton*>("rbIntervalleConfiance")->click();
        auto* edMoyenne = dialog.findChild<QLineEdit*>("edMoyenne");
        auto* edSigma = dialog.findChild<QLineEdit*>("edSigma");
        edMoyenne->setText("100");
        // setText alone does not emit textEdited, which Qt emits only for user edits. The test
        // emits it itself so the dialog recomputes as if the text were typed.
        emit edMoyenne->textEdited("100");
        edSigma->setText("15");
        emit edSigma->textEdited("15");
        // The default level is 90 %.
        EXPECT_TRUE(dialog.ResultatConfiance().startsWith(QStringLiteral("[75,3")));
        edSigma->setText("0");
        emit edSigma->textEdited("0");
        // Sigma 0 is refused with one message. After sigma is set back to 15, the second Valider
        // is accepted even though textEdited is not emitted this time.
        dialog.Valider();
        EXPECT_EQ(messages.size(), 1);
        edSigma->setText("15");
        dialog.Valider();
    });
    ASSERT_TRUE(dialog.Editer(loi));
    EXPECT_TRUE(loi.Dessiner);
    EXPECT_EQ(loi.TypeCalcul, 3);
    EXPECT_EQ(loi.Moyenne, "100");
}

TEST_F(LawDialogs, BinomialNTypedKeyByKeyKeepsTheChosenKAB) {
    struct Case {
        const char* typed; // successive entries of n, each committed in turn
        int n, k, a, b;
    };
    // Chosen with n = 10: k = 3, a = 2, b = 5.
    const Case cases[] = {
        {"20", 20, 3, 2, 5}, // "2" passes on the way to "20"
        {"1", 1, 1, 1, 1},   // a smaller n limits what is shown...
        {"4", 4, 3, 2, 4},
        {"4|60", 60, 3, 2, 5}, // ...and a larger one gives the choice back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TfmLoiBinomiale dialog;
        document::LoiBinomiale loi;
        loi.P = "0,3";
        loi.TypeCalcul = 3;
        loi.K = 3;
        loi.A = 2;
        loi.B = 5;
        dialog.Charger(loi);
        auto* udN = dialog.findChild<QSpinBox*>("udN");
        // Each '|'-separated entry is typed over the box in turn, so "4|60" first commits n = 4
        // and then n = 60.
        for (const QString& entry : QString::fromLatin1(c.typed).split('|')) TypeOver(udN, entry);
        EXPECT_EQ(udN->value(), c.n);
        EXPECT_EQ(dialog.findChild<QSpinBox*>("udK")->value(), c.k);
        EXPECT_EQ(dialog.findChild<QSpinBox*>("udA")->value(), c.a);
        EXPECT_EQ(dialog.findChild<QSpinBox*>("udB")->value(), c.b);
        // The table and its sum follow what is shown.
        EXPECT_EQ(dialog.Resultats().Table().RowCount(), c.n + 3);
        document::LoiBinomiale saved;
        dialog.Enregistrer(saved);
        EXPECT_EQ(std::tuple(saved.N, saved.K, saved.A, saved.B), std::tuple(c.n, c.k, c.a, c.b));
    }
}

TEST_F(LawDialogs, BinomialProbabilitiesAreShownWhole) {
    TfmLoiBinomiale dialog;
    document::LoiBinomiale loi;
    loi.N = 20;
    loi.P = "0,3";
    dialog.Charger(loi);
    const platform::CellTable& table = dialog.Resultats().Table();
    ASSERT_EQ(table.Cell(1, 1), "0,00079792266"); // p(X = 0)
    // A cell's text is cut short unless it fits between the view's text margins.
    const QTableView& view = dialog.Resultats().View();
    const QFontMetrics metrics(view.font());
    const int margins =
        2 * (view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1);
    for (int r = 1; r < table.RowCount(); ++r) {
        const QString text = QString::fromStdString(table.Cell(1, r));
        EXPECT_LE(metrics.horizontalAdvance(text) + margins, view.columnWidth(1))
            << table.Cell(1, r);
    }
}

TEST_F(LawDialogs, ConfidenceLevelIsShownOnceInPercent) {
    TfmLoiNormale dialog;
    document::LoiNormale loi;
    loi.TypeCalcul = 3;
    loi.Moyenne = "100";
    loi.EcartType = "15";
    loi.Degre = "95";
    dialog.Charger(loi);
    auto* level = dialog.findChild<QSpinBox*>("udDegre");
    ASSERT_NE(level, nullptr);
    // The spin box's value is in tenths of a percent (995 for 99,5), but its text shows percent.
    EXPECT_EQ(level->text(), QStringLiteral("95"));
    EXPECT_EQ(dialog.ResultatConfiance(), QStringLiteral("[70,6003 ; 129,4]"));
    // No field of the dialog shows the level in tenths of a percent.
    for (const QLineEdit* edit : dialog.findChildren<QLineEdit*>())
        EXPECT_NE(edit->text(), QStringLiteral("950"));

    // Typed with a point, the text stays "99.5". It is saved as "99,5" with a comma, and one step
    // up adds a tenth, shown as "99,6".
    TypeOver(level, QStringLiteral("99.5"));
    EXPECT_EQ(level->value(), 995);
    EXPECT_EQ(level->text(), QStringLiteral("99.5"));
    document::LoiNormale saved;
    dialog.Enregistrer(saved);
    EXPECT_EQ(saved.Degre, "99,5");
    EXPECT_EQ(dialog.Resultat(), QStringLiteral("0,995"));
    level->stepUp();
    EXPECT_EQ(level->text(), QStringLiteral("99,6"));
}

} // namespace
} // namespace plotane::laws
