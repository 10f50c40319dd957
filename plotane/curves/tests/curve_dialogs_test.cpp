/*
 * Tests the curve dialogs under one shared QApplication. The function list compiles its formulas
 * into engine slots and reports syntax errors, and cancelling restores the document. Other tests
 * cover decimal-separator typing, constant-only edits for special-point abscissas and parametric
 * bounds, the tangent preview, the parametric dialog's width, polar formulas kept without a check,
 * and the spin box steps. Every dialog sends its messages into one list, and the shared engine
 * slots are cleared after each test.
 */
#include "plotane/curves/widgets/decimal_line_edit.h"
#include "plotane/curves/widgets/functions_dialog.h"
#include "plotane/curves/widgets/interval_group.h"
#include "plotane/curves/widgets/other_options_dialog.h"
#include "plotane/curves/widgets/parametric_dialog.h"
#include "plotane/curves/widgets/polar_dialog.h"
#include "plotane/engine/engine_state.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <gtest/gtest.h>

#include <memory>
#include <numbers>

namespace plotane::curves {
namespace {

class CurveDialogs : public ::testing::Test {
protected:
    // The application goes before the program exits: Qt's input devices must
    // not outlive it.
    static void SetUpTestSuite() {
        // These are static because QApplication keeps argc and argv by reference for its whole
        // life.
        static int argc = 1;
        static char name[] = "plotane_curves_widgets_test";
        static char* argv[] = {name, nullptr};
        // An application that already exists is reused, so only one is ever made.
        if (QApplication::instance() == nullptr)
            application = std::make_unique<QApplication>(argc, argv);
    }
    static void TearDownTestSuite() { application.reset(); }
    static inline std::unique_ptr<QApplication> application;

    void SetUp() override {
        // All four sinks feed the same list, so a test can count messages from any dialog.
        autresOptions.SetMessageSink([this](const QString& m) { messages << m; });
        fonctions.SetMessageSink([this](const QString& m) { messages << m; });
        parametrees.SetMessageSink([this](const QString& m) { messages << m; });
        polaires.SetMessageSink([this](const QString& m) { messages << m; });
    }
    // Engine() is shared between tests, so the slots are reset to keep one test's formulas out of
    // the next.
    void TearDown() override { engine::Engine().FunctionSlots = {}; }

    QStringList messages;
    TfmAutresOptions autresOptions;
    // The list dialogs take autresOptions by reference, so it is declared, and therefore built,
    // before them.
    TfmListeFonctions fonctions{autresOptions};
    TfmListeCourbesParametrees parametrees{autresOptions};
    TfmListeCourbesPolaires polaires{autresOptions};
};

TEST_F(CurveDialogs, OkCompilesEveryFunctionAndReportsTheOnesThatFail) {
    fonctions.Charger({}, {}, {});
    fonctions.Edit(1)->setText(QStringLiteral("x^2-1"));
    // The unbalanced parenthesis makes f2 fail to compile.
    fonctions.Edit(2)->setText(QStringLiteral("2*(x"));
    fonctions.btOKClick();

    const auto& result = fonctions.Resultat();
    EXPECT_EQ(result[0].Expression, "x^2-1");
    EXPECT_TRUE(result[0].Dessinee);
    EXPECT_EQ(result[1].Expression, "2*(x");
    // f1 fills slot 0 while f2 leaves slot 1 empty, and only the failure is reported. The failing
    // text is still kept in the result.
    EXPECT_FALSE(engine::Engine().FunctionSlots[0].empty());
    EXPECT_TRUE(engine::Engine().FunctionSlots[1].empty());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0],
              QStringLiteral(
                  "Erreur de syntaxe dans la fonction f2(x) = 2*(x : problème de parenthèses."));
}

TEST_F(CurveDialogs, ACharacterWithoutWindows1252ByteIsAnUnknownSymbolNotAFactorial) {
    fonctions.Charger({}, {}, {});
    // "?" would compile as the factorial of x; the snowman must be refused.
    fonctions.Edit(1)->setText(QStringLiteral("x\u2603"));
    fonctions.btOKClick();

    EXPECT_TRUE(engine::Engine().FunctionSlots[0].empty());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].endsWith(QStringLiteral(" : fonction ou symbole non reconnu.")))
        << messages[0].toStdString();
}

TEST_F(CurveDialogs, CancelPutsTheDocumentBackIntoTheEditsAndTheSlots) {
    std::array<TCourbes, kNombreCourbes> document;
    document[0].Expression = std::string("x+1");
    document[0].Dessinee = true;
    fonctions.Charger(document, {}, {});
    fonctions.Edit(1)->setText(QStringLiteral("x+2"));
    // The slot is spoiled on purpose: cancelling must compile the document's formula into it
    // again.
    engine::Engine().FunctionSlots[0] = "junk";
    fonctions.reject();
    EXPECT_EQ(fonctions.Edit(1)->text(), QStringLiteral("x+1"));
    EXPECT_EQ(fonctions.Resultat()[0].Expression, "x+1");
    EXPECT_NE(engine::Engine().FunctionSlots[0], "junk");
    EXPECT_FALSE(engine::Engine().FunctionSlots[0].empty());
}

TEST_F(CurveDialogs, TypingAPointOrACommaInsertsTheDecimalSeparator) {
    fonctions.Charger({}, {}, {});
    // Each character is sent as a key press, as if typed.
    for (const QChar c : QStringLiteral("2.5*x+1,5")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(fonctions.Edit(3), &press);
    }
    // Both '.' and ',' come out as ','.
    EXPECT_EQ(fonctions.Edit(3)->text(), QStringLiteral("2,5*x+1,5"));
}

TEST_F(CurveDialogs, SpecialPointAbscissaMustBeAConstant) {
    PointsParticuliers points;
    points[0].Abscisse = 1;
    autresOptions.Charger(QStringLiteral("Autres options de la courbe d'équation y=f1(x)=x^2"), {},
                          points, nullptr);
    auto* edit = autresOptions.findChild<DecimalLineEdit*>(QStringLiteral("edAbscisse"));
    ASSERT_NE(edit, nullptr);

    edit->setText(QStringLiteral("2*x"));
    // A non-constant text is reported, frees the point and empties the edit.
    autresOptions.edAbscisseExit();
    EXPECT_EQ(messages, QStringList{QStringLiteral("La constante 2*x n'est pas correcte")});
    EXPECT_TRUE(autresOptions.Points()[0].Libre());
    EXPECT_TRUE(edit->text().isEmpty());

    edit->setText(QStringLiteral("pi/2"));
    autresOptions.edAbscisseExit();
    EXPECT_DOUBLE_EQ(autresOptions.Points()[0].Abscisse, std::numbers::pi / 2);
    // The edit shows three decimals with a comma, while the exact value is stored.
    EXPECT_EQ(edit->text(), QStringLiteral("1,571"));
    // Leaving again keeps the exact value behind the rounded text.
    autresOptions.edAbscisseExit();
    EXPECT_DOUBLE_EQ(autresOptions.Points()[0].Abscisse, std::numbers::pi / 2);
}

TEST_F(CurveDialogs, TangentPreviewFollowsTheFunction) {
    PointsParticuliers points;
    points[0].Abscisse = 1;
    points[0].Tangente = true;
    // The stub preview builder receives the abscissa text and returns a fixed equation around it.
    autresOptions.Charger(QStringLiteral("Autres options"), {}, points,
                          [](double, const std::string& text) { return "y=2(x-" + text + ")+1"; });
    auto* preview = autresOptions.findChild<QLabel*>(QStringLiteral("lbEquationTangente"));
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->text(), QStringLiteral("y=2(x-1)+1"));
}

TEST_F(CurveDialogs, ParametricBoundThatIsNoConstantIsRefused) {
    std::array<TCourbesParametrees, kNombreCourbes> document;
    parametrees.Charger(document);
    IntervalGroup* interval = parametrees.Intervalle();
    interval->EditTMin()->setText(QStringLiteral("x+1"));
    interval->Valider();
    EXPECT_EQ(messages, QStringList{QStringLiteral("La constante x+1 n'est pas correcte")});
    // A refused bound puts back the previous text, "-pi".
    EXPECT_EQ(interval->EditTMin()->text(), QStringLiteral("-pi"));

    interval->EditTMax()->setText(QStringLiteral("2pi"));
    parametrees.EditX(1)->setText(QStringLiteral("cos(t)"));
    parametrees.EditY(1)->setText(QStringLiteral("sin(t"));
    parametrees.btOKClick();
    const auto& c = parametrees.Resultat()[0];
    EXPECT_EQ(c.TMin, "-pi");
    EXPECT_EQ(c.TMax, "2pi");
    EXPECT_EQ(c.ExpressionY, "sin(t");
    EXPECT_TRUE(c.Dessinee);
    // The two messages are the refused bound and the syntax error in y. The curve is still stored
    // and marked as drawn.
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[1].startsWith(
        QStringLiteral("Erreur de syntaxe dans la fonction f(t) = sin(t : ")));
}

TEST_F(CurveDialogs, ParametricDialogKeepsItsWidthWhenAnIntervalIsShown) {
    parametrees.Charger({});
    parametrees.show();
    QApplication::processEvents();
    const int empty = parametrees.sizeHint().width();
    for (DecimalLineEdit* edit : {parametrees.EditX(1), parametrees.EditY(1)}) {
        edit->setText(QStringLiteral("cos(t)"));
        // The left signal is emitted as if focus had left each edit, which shows the interval.
        emit edit->left();
    }
    QApplication::processEvents();
    EXPECT_EQ(parametrees.sizeHint().width(), empty);
    parametrees.hide();
}

TEST_F(CurveDialogs, PolarFormulasAreStoredWithoutCheck) {
    polaires.Charger({});
    polaires.Edit(2)->setText(QStringLiteral("1+cos(t"));
    polaires.btOKClick();
    EXPECT_EQ(polaires.Resultat()[1].Expression, "1+cos(t");
    EXPECT_TRUE(polaires.Resultat()[1].Dessinee);
    // Even an unbalanced formula is stored without any message.
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(CurveDialogs, NumberOfValuesStepsGrowWithTheValue) {
    // Steps are 1 below 100, 10 from 100 up to 1000 and 100 from 1000, and stepping down uses the
    // lower range's step: 100 - 1 gives 99 and 1000 - 1 gives 990. 10000 and 10 stay put, as the
    // ends of the range.
    const struct {
        int from;
        int steps;
        int to;
    } cases[] = {{50, 1, 51},     {99, 1, 100},    {100, 1, 110},     {100, -1, 99}, {990, 1, 1000},
                 {1000, 1, 1100}, {1000, -1, 990}, {10000, 1, 10000}, {10, -1, 10}};
    NbValeursSpinBox spin(0);
    for (const auto& c : cases) {
        spin.setValue(c.from);
        spin.stepBy(c.steps);
        EXPECT_EQ(spin.value(), c.to) << c.from << " " << c.steps;
    }
}

} // namespace
} // namespace plotane::curves
