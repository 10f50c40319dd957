#include "platform/grid/data_grid.h"
#include "plotane/laws/widgets/discrete_law_dialog.h"
#include "plotane/laws/widgets/normal_law_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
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
        if (QApplication::instance() == nullptr)
            application = std::make_unique<QApplication>(argc, argv);
    }
    // The application goes before the program exits: Qt's input devices must not outlive it.
    static void TearDownTestSuite() { application.reset(); }
    static inline std::unique_ptr<QApplication> application;

    // Runs `act` once the modal dialog is shown.
    template <typename Act> static void WhenShown(Act act) {
        QTimer::singleShot(0, std::move(act));
    }
    QStringList messages;
};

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
        EXPECT_EQ(table.RowCount(), 13);
        EXPECT_EQ(table.Cell(1, 6), "0,24609375");
        EXPECT_EQ(table.Cell(0, 12), "P=");
        EXPECT_EQ(table.Cell(1, 12), table.Cell(1, 4));
        EXPECT_EQ(table.Background(1, 4), platform::colours::Yellow);
        EXPECT_EQ(table.Background(1, 5), platform::Colour{14548957});
        dialog.findChild<QSpinBox*>("udN")->setValue(4);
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
        EXPECT_EQ(dialog.Resultat(), QStringLiteral("0,975001"));
        dialog.findChild<QRadioButton*>("rbIntervalleConfiance")->click();
        auto* edMoyenne = dialog.findChild<QLineEdit*>("edMoyenne");
        auto* edSigma = dialog.findChild<QLineEdit*>("edSigma");
        edMoyenne->setText("100");
        emit edMoyenne->textEdited("100");
        edSigma->setText("15");
        emit edSigma->textEdited("15");
        // The default level is 90 %.
        EXPECT_TRUE(dialog.ResultatConfiance().startsWith(QStringLiteral("[75,3")));
        edSigma->setText("0");
        emit edSigma->textEdited("0");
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

} // namespace
} // namespace plotane::laws
