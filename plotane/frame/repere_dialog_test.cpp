/*
 * Exercises the frame dialog with GoogleTest by finding its controls through their object names
 * and driving them as a user would. One QApplication, held by a global environment, serves every
 * test. A fixture fills a dialog from a default frame and collects its messages in a vector
 * instead of showing boxes. Tests type text and emit editingFinished to run the per-field check,
 * press OK or cancel, then read Resultat(), the information labels or the control state.
 */
#include "plotane/frame/repere_dialog.h"

#include "plotane/frame/colour_grid.h"
#include "plotane/frame/length_edit.h"
#include "plotane/frame/number_text.h"
#include "plotane/frame/world_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <ostream>

namespace plotane::frame {
namespace {

// The application lives from before the first test to after the last one and
// goes before the program's own exit, while Qt's internals still exist.
class QtApplication : public ::testing::Environment {
public:
    // argc and argv are static because QApplication keeps references to them for its whole life;
    // locals would dangle once SetUp returns.
    void SetUp() override {
        static int argc = 1;
        static char name[] = "plotane_frame_widgets_test";
        static char* argv[] = {name, nullptr};
        application_ = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { application_.reset(); }

private:
    std::unique_ptr<QApplication> application_;
};

// Registration runs during static initialisation, so the environment exists before any test
// starts; the pointer is kept only so that this initialiser runs.
[[maybe_unused]] const auto* const kQtApplication =
    ::testing::AddGlobalTestEnvironment(new QtApplication); // gtest owns it

// Each test gets a fresh dialog. repere_ is declared before dialog_, so the default frame is
// complete when the constructor passes it to Remplir.
class RepereDialog : public ::testing::Test {
protected:
    // With the sink set, a refused field only appends its text to messages_, so no modal box
    // blocks the test.
    RepereDialog() {
        dialog_.SetMessageSink([this](const QString& text) { messages_.push_back(text); });
        dialog_.Remplir(repere_);
    }

    // Looks the control up by object name. A missing name is recorded as a non-fatal failure
    // naming the control, and the test goes on with the null result. With the default QLineEdit,
    // Control("edUniteX") needs no template argument.
    template <class Widget = QLineEdit> Widget* Control(const char* name) {
        auto* widget = dialog_.findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // Types a text and leaves the field.
    void Type(const char* field, const QString& text) {
        QLineEdit* edit = Control(field);
        edit->setText(text);
        // setText does not emit editingFinished, so the signal is raised by hand; this runs the
        // same check as leaving the field, without a shown window or focus.
        emit edit->editingFinished();
    }

    void TypeLength(const char* name, const QString& text) {
        // A LengthEdit's text lives in the inner line edit that Field() returns, so the signal is
        // emitted there.
        QLineEdit* edit = Control<LengthEdit>(name)->Field();
        edit->setText(text);
        emit edit->editingFinished();
    }

    QString Text(const char* field) { return Control(field)->text(); }

    // click() runs the OK handler synchronously, so result() and Resultat() are final when this
    // returns.
    void PressOK() { Control<QPushButton>("btOK")->click(); }

    Repere repere_;
    TfmRepere dialog_;
    std::vector<QString> messages_;
};

// The defaults appear with a decimal comma and lengths in centimetres. The step of 5 on the unit
// length comes from graduations that follow the 5 mm grid. The window labels are filled before the
// dialog is ever shown.
TEST_F(RepereDialog, ShowsTheFrameInCentimetresAndTheWindowForInformation) {
    EXPECT_EQ(dialog_.windowTitle(), QString::fromUtf8("Définir le repère"));
    EXPECT_EQ(Text("edOrigineAxeX"), "0");
    EXPECT_EQ(Text("edUniteY"), "1");
    EXPECT_EQ(Control<LengthEdit>("udUx")->Field()->text(), "1,0 cm");
    EXPECT_EQ(Control<LengthEdit>("udPosAxeY")->Field()->text(), "9,0 cm");
    EXPECT_EQ(Control<LengthEdit>("udUx")->Step(), 5); // grid-based graduations
    EXPECT_EQ(Control<QLabel>("lbXMinimum")->text(), "X minimum : -9");
    EXPECT_EQ(Control<QLabel>("lbYMaximum")->text(), "Y maximum : 6,5");
    EXPECT_EQ(Control<QRadioButton>("rbTirets")->text(), "Petits tirets (2,0 mm)");
    EXPECT_TRUE(Control<QRadioButton>("rbPointillesFins")->isChecked());
}

// "pi/2" gives the trigonometric format and "0.5" the normal one, so a dot is read like a comma.
// 12.5 mm rounds to 13. Xmax is recomputed from a frame holding only the three X-axis changes and
// compared as FormatGeneral with 10 digits. The label and the dash caption (35 tenths giving 3,5
// mm) are already updated before OK.
TEST_F(RepereDialog, OkTakesEveryValue) {
    Type("edOrigineAxeX", "2,5");
    Type("edUniteX", "pi/2");
    Type("edUniteY", "0.5");
    TypeLength("udUx", "2");
    TypeLength("udPosAxeX", "1,25 cm"); // 12.5 mm: ties round away from zero
    Control<QLineEdit>("edNomAxeOx")->setText("t");
    Control<QCheckBox>("cbAucuneGraduation")->setChecked(true);
    Control<QRadioButton>("rbPapierMillimetre")->setChecked(true);
    Control<QSpinBox>("udChiffresSignificatifsY")->setValue(6);
    Control<QSpinBox>("udLongueurTirets")->setValue(35);
    Control<QToolButton>("couleur9")->click(); // red
    const WorldWindow expected = ComputeWindow([] {
        Repere r;
        r.OrigineAxeX = 2.5;
        r.UniteX = std::numbers::pi / 2;
        r.LongueurUniteXMm = 20;
        return r;
    }());
    EXPECT_EQ(Control<QLabel>("lbXMaximum")->text(),
              "X maximum : " + QString::fromStdString(FormatGeneral(expected.Xmax, 10)));
    EXPECT_EQ(Control<QRadioButton>("rbTirets")->text(), "Petits tirets (3,5 mm)");

    PressOK();

    EXPECT_EQ(dialog_.result(), QDialog::Accepted);
    EXPECT_TRUE(messages_.empty());
    const Repere& r = dialog_.Resultat();
    EXPECT_DOUBLE_EQ(r.OrigineAxeX, 2.5);
    EXPECT_DOUBLE_EQ(r.UniteX, std::numbers::pi / 2);
    EXPECT_EQ(r.FormatUnitesX, FormatTrigonometrique);
    EXPECT_DOUBLE_EQ(r.UniteY, 0.5);
    EXPECT_EQ(r.FormatUnitesY, FormatNormal);
    EXPECT_EQ(r.LongueurUniteXMm, 20);
    EXPECT_EQ(r.DistanceAxeOxMm, 13);
    EXPECT_EQ(r.NomAxeOx, "t");
    EXPECT_TRUE(r.AucuneGraduation);
    EXPECT_EQ(r.StyleGrille, GrillePapierMillimetre);
    EXPECT_EQ(r.ChiffresSignificatifsY, 6);
    EXPECT_EQ(r.LongueurTirets, 35);
    EXPECT_EQ(r.CouleurRepere, platform::colours::Red);
}

// One refused entry: the field's object name, the typed text and the exact message expected.
// PrintTo gives gtest a short readable name for each case.
struct BadConstant {
    const char* field;
    const char* text;
    const char* message;
    friend void PrintTo(const BadConstant& c, std::ostream* out) {
        *out << c.field << " \"" << c.text << '"';
    }
};

class RepereDialogRefuses : public RepereDialog,
                            public ::testing::WithParamInterface<BadConstant> {};

// After the refusal the field shows its previous text again. OK is still accepted and writes the
// untouched defaults 0, 0, 1 and 1, so the refused text never reaches the result.
TEST_P(RepereDialogRefuses, ShowsTheMessageAndKeepsTheOldValue) {
    const auto& c = GetParam();
    const QString before = Text(c.field);
    Type(c.field, QString::fromUtf8(c.text));
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0], QString::fromUtf8(c.message));
    EXPECT_EQ(Text(c.field), before);
    PressOK();
    EXPECT_EQ(dialog_.result(), QDialog::Accepted);
    const Repere& r = dialog_.Resultat();
    EXPECT_EQ(r.OrigineAxeX, 0);
    EXPECT_EQ(r.OrigineAxeY, 0);
    EXPECT_EQ(r.UniteX, 1);
    EXPECT_EQ(r.UniteY, 1);
}

// The wording depends on the field and the case, for example whether the unit suffix appears, and
// these strings fix it exactly. Text that does not evaluate to a number is "pas correcte"; a unit
// of zero or below is "pas strictement positive".
INSTANTIATE_TEST_SUITE_P(
    Messages, RepereDialogRefuses,
    ::testing::Values(
        BadConstant{"edOrigineAxeX", "1/0", "La constante 1/0 n'est pas correcte"},
        BadConstant{"edOrigineAxeX", "(2", "La constante (2 n'est pas correcte"},
        BadConstant{"edOrigineAxeY", "2x", "La constante 2x n'est pas correcte"},
        BadConstant{"edOrigineAxeY", "2\u2192", "La constante 2\u2192 n'est pas correcte"},
        BadConstant{"edOrigineAxeY", "ln(0)", "La constante ln(0) n'est pas correcte"},
        BadConstant{"edUniteX", "x", "La constante x n'est pas correcte"},
        BadConstant{"edUniteX", "0",
                    "La constante 0 (unité de graduation en X) n'est pas strictement positive"},
        BadConstant{"edUniteX", "-pi",
                    "La constante -pi (unité de graduation en X) n'est pas strictement positive"},
        BadConstant{"edUniteY", "sqrt(-1)",
                    "La constante sqrt(-1) (unité de graduation en Y) n'est pas correcte"},
        BadConstant{"edUniteY", "-2", "La constante -2 n'est pas strictement positive"}));

// Focus only moves in a shown, active window; processEvents delivers the focus change that
// triggers the check. After the refusal, focus comes back to the origin field with all of its text
// selected.
TEST_F(RepereDialog, ARefusedFieldKeepsTheFocusWhenTheUserMovesOn) {
    dialog_.show();
    QApplication::setActiveWindow(&dialog_);
    QLineEdit* origin = Control("edOrigineAxeX");
    origin->setFocus();
    QApplication::processEvents();
    origin->setText(QStringLiteral("(2"));
    Control("edUniteX")->setFocus(); // leaving the field checks it
    QApplication::processEvents();
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), origin);
    EXPECT_EQ(origin->selectedText(), origin->text());
    dialog_.hide();
}

// A fresh dialog with no sink is used; only the filling is tested, so no message can arise.
// Trigonometric units are shown as multiples of pi: pi/2 becomes "pi/2" and 2·pi becomes "2pi".
TEST_F(RepereDialog, TrigonometricUnitIsShownAsAMultipleOfPi) {
    Repere r;
    r.UniteX = std::numbers::pi / 2;
    r.FormatUnitesX = FormatTrigonometrique;
    r.UniteY = 2 * std::numbers::pi;
    r.FormatUnitesY = FormatTrigonometrique;
    TfmRepere fresh;
    fresh.Remplir(r);
    EXPECT_EQ(fresh.findChild<QLineEdit*>("edUniteX")->text(), "pi/2");
    EXPECT_EQ(fresh.findChild<QLineEdit*>("edUniteY")->text(), "2pi");
}

// After a round trip through Resultat and Remplir, the field still shows "1/4" rather than 0,25,
// because that text still reads as the stored value.
TEST_F(RepereDialog, TypedTextThatStillReadsAsTheValueIsKept) {
    Type("edUniteX", "1/4");
    PressOK();
    repere_ = dialog_.Resultat();
    dialog_.Remplir(repere_);
    EXPECT_EQ(Text("edUniteX"), "1/4");
}

// 1.23456789 is shown as "1,235". Leaving the field unchanged keeps the stored value, so OK
// returns all the digits and not 1.235.
TEST_F(RepereDialog, UntouchedFieldsKeepTheirFullPrecision) {
    repere_.OrigineAxeX = 1.23456789;
    dialog_.Remplir(repere_);
    EXPECT_EQ(Text("edOrigineAxeX"), "1,235");
    emit Control("edOrigineAxeX")->editingFinished();
    PressOK();
    EXPECT_DOUBLE_EQ(dialog_.Resultat().OrigineAxeX, 1.23456789);
}

// Ticking turns origin 2 into 10^2 = 100 and swaps the unit field and unit length for the module
// length. The minimum becomes 10^0.2. Unticking takes log10(100) = 2 back; the default minimum of
// -9 then moves to -7.
TEST_F(RepereDialog, LogarithmicBoxTurnsTheOriginIntoAPowerOfTenAndBack) {
    Type("edOrigineAxeX", "2");
    auto* box = Control<QCheckBox>("cbLogX");
    box->click();
    EXPECT_EQ(Text("edOrigineAxeX"), "100");
    EXPECT_FALSE(Control("edUniteX")->isEnabled());
    EXPECT_FALSE(Control<LengthEdit>("udUx")->isEnabled());
    EXPECT_TRUE(Control<LengthEdit>("udLongueurModuleX")->isEnabled());
    EXPECT_EQ(Control<QLabel>("lbXMinimum")->text(),
              "X minimum : " + QString::fromStdString(FormatGeneral(std::pow(10.0, 0.2), 10)));
    box->click();
    EXPECT_EQ(Text("edOrigineAxeX"), "2");
    EXPECT_TRUE(Control("edUniteX")->isEnabled());
    EXPECT_EQ(Control<QLabel>("lbXMinimum")->text(), "X minimum : -7");
    EXPECT_TRUE(messages_.empty());
}

// Ticking from origin 0 gives 10^0 = 1. -3 and 0 are each refused with "1" put back, so the frame
// read after OK has a finite, positive Ymin.
TEST_F(RepereDialog, LogarithmicAxisRefusesAnOriginThatIsNotPositive) {
    Control<QCheckBox>("cbLogY")->click(); // 10^0
    EXPECT_EQ(Text("edOrigineAxeY"), "1");
    for (const char* bad : {"-3", "0"}) {
        Type("edOrigineAxeY", bad);
        EXPECT_EQ(Text("edOrigineAxeY"), "1");
    }
    ASSERT_EQ(messages_.size(), 2u);
    EXPECT_EQ(messages_[0], "La constante -3 n'est pas strictement positive");
    PressOK();
    EXPECT_TRUE(dialog_.Resultat().EchelleLogY);
    EXPECT_DOUBLE_EQ(dialog_.Resultat().OrigineAxeY, 1);
    const WorldWindow w = ComputeWindow(dialog_.Resultat());
    EXPECT_TRUE(std::isfinite(w.Ymin) && w.Ymin > 0);
}

// Text not yet checked is read when the box is ticked: "-1" becomes 10^-1, shown as "0,1", with no
// message.
TEST_F(RepereDialog, TypedOriginIsTurnedWhenTheBoxIsTickedBeforeLeavingTheField) {
    Control("edOrigineAxeX")->setText("-1"); // still in the field
    Control<QCheckBox>("cbLogX")->click();
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(Text("edOrigineAxeX"), "0,1");
    PressOK();
    EXPECT_DOUBLE_EQ(dialog_.Resultat().OrigineAxeX, 0.1);
    EXPECT_TRUE(dialog_.Resultat().EchelleLogX);
}

// A logarithmic frame holding a non-positive origin can be unticked without any message; the field
// keeps "-1" and OK gives a linear frame.
TEST_F(RepereDialog, DamagedLogarithmicFrameCanBeMadeLinearAgain) {
    repere_.EchelleLogX = true;
    repere_.OrigineAxeX = -1; // as a damaged file could give it
    dialog_.Remplir(repere_);
    Control<QCheckBox>("cbLogX")->click();
    EXPECT_FALSE(Control<QCheckBox>("cbLogX")->isChecked());
    EXPECT_EQ(Text("edOrigineAxeX"), "-1");
    PressOK();
    EXPECT_TRUE(messages_.empty());
    EXPECT_FALSE(dialog_.Resultat().EchelleLogX);
}

// 10^400 overflows a double, so the tick is undone, the text stays "400" and exactly one message
// is given.
TEST_F(RepereDialog, TickingTheLogBoxWithAHugeOriginIsRefused) {
    Type("edOrigineAxeX", "400");
    Control<QCheckBox>("cbLogX")->click(); // 10^400 is no number
    EXPECT_FALSE(Control<QCheckBox>("cbLogX")->isChecked());
    EXPECT_EQ(Text("edOrigineAxeX"), "400");
    ASSERT_EQ(messages_.size(), 1u);
}

// Escape takes the reject path. Resultat() keeps the default 0 because only OK writes it.
TEST_F(RepereDialog, EscapeClosesLikeCancel) {
    Type("edOrigineAxeX", "5");
    dialog_.show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog_, &escape);
    EXPECT_EQ(dialog_.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog_.isVisible());
    EXPECT_EQ(dialog_.Resultat().OrigineAxeX, 0);
}

TEST_F(RepereDialog, CancelLeavesTheFrameAlone) {
    Type("edOrigineAxeX", "5");
    Control<QPushButton>("btAnnuler")->click();
    EXPECT_EQ(dialog_.result(), QDialog::Rejected);
    EXPECT_EQ(dialog_.Resultat().OrigineAxeX, 0);
}

// The step equals the small-square size (10) while graduations follow the grid, and 1 mm once they
// no longer do. 25 cm is clamped to the 10 cm maximum. Unreadable text leaves the length at 100
// mm.
TEST_F(RepereDialog, UnitLengthsStepBySmallSquaresWhenGraduationsFollowTheGrid) {
    Control<QSpinBox>("udTaillePetitsCarreaux")->setValue(10);
    EXPECT_EQ(Control<LengthEdit>("udUy")->Step(), 10);
    Control<QCheckBox>("cbGraduationsPar5mm")->setChecked(false);
    EXPECT_EQ(Control<LengthEdit>("udUy")->Step(), 1);
    // Lengths outside the up-down's range are brought into it.
    TypeLength("udUy", "25");
    EXPECT_EQ(Control<LengthEdit>("udUy")->Field()->text(), "10,0 cm");
    TypeLength("udUy", "abc");
    EXPECT_EQ(Control<LengthEdit>("udUy")->Millimetres(), 100);
}

} // namespace
} // namespace plotane::frame
