/*
 * Drives the family, derivative, primitive and point-by-point dialogs without showing them. Each
 * test sets text, boxes and radio buttons directly, then calls btOKClick, reject or Editer, and
 * checks the dialog's result, its Resultat record and the messages it sends. Messages go to a sink
 * installed in SetUp and land in the fixture's list instead of a message box, so each test can
 * assert the exact French text and how often it appeared. Bounds are committed only when their
 * field emits left, which TypeBorne does just as leaving the field would.
 */
#include "platform/grid/data_grid.h"
#include "plotane/curves/widgets/decimal_line_edit.h"
#include "plotane/curves/widgets/derived_dialogs.h"
#include "plotane/curves/widgets/family_dialog.h"
#include "plotane/curves/widgets/point_curves_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace plotane::curves {
namespace {

class CurveKindDialogs : public ::testing::Test {
protected:
    // The QApplication is created only if none exists and is owned by the fixture, so
    // TearDownTestSuite can destroy it after the last test of the suite.
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "plotane_curve_kind_dialogs_test";
        static char* argv[] = {name, nullptr};
        if (QApplication::instance() == nullptr)
            application = std::make_unique<QApplication>(argc, argv);
    }
    static void TearDownTestSuite() { application.reset(); }
    static inline std::unique_ptr<QApplication> application;

    void SetUp() override {
        // The same lambda feeds every dialog's sink into messages, so a test sees warnings from
        // any dialog in the order they were raised.
        const auto collect = [this](const QString& m) { messages << m; };
        famille.SetMessageSink(collect);
        derivee.SetMessageSink(collect);
        primitive.SetMessageSink(collect);
    }

    // Types into a bound and leaves it, as the user does.
    void TypeBorne(int index, const QString& text) {
        famille.Borne(index)->setText(text);
        // Emitting left is what makes the dialog parse and check the bound. Setting the text alone
        // would leave the bound unchecked.
        emit famille.Borne(index)->left();
    }

    QStringList messages;
    // The dialogs are members, so each test builds them fresh and no result, text or message sink
    // carries over from another test.
    TfmFamille famille;
    TfmDerivee derivee;
    TfmPrimitive primitive;
    TfmPointParPoint points;
};

TEST_F(CurveKindDialogs, FamilyBoundThatIsNotAConstantIsRefusedAndThePreviousValueKept) {
    famille.Charger({});
    famille.Expression()->setText(QStringLiteral("p*x^2"));
    // "2*x" contains the variable, so it is not a constant. It is refused at once with exactly one
    // message. "pi" is a valid constant and adds none.
    TypeBorne(0, QStringLiteral("2*x"));
    TypeBorne(1, QStringLiteral("pi"));
    EXPECT_EQ(messages, QStringList{QStringLiteral("La constante 2*x est incorrecte.")});
    // The refused text stays as typed, OK does not close and says nothing twice.
    EXPECT_EQ(famille.Borne(0)->text(), QStringLiteral("2*x"));
    // OK on a dialog that still holds a refused bound keeps it open. Because the bound was already
    // reported, messages stays at one entry.
    famille.btOKClick();
    EXPECT_EQ(famille.result(), QDialog::Rejected);
    EXPECT_EQ(messages.size(), 1);

    // After a valid bound replaces the bad one, OK accepts. Each bound keeps both its text ("-pi")
    // and its evaluated value (-π).
    TypeBorne(0, QStringLiteral("-pi"));
    famille.btOKClick();
    const document::TFamille& f = famille.Resultat();
    EXPECT_EQ(famille.result(), QDialog::Accepted);
    EXPECT_EQ(f.Expression, "p*x^2");
    EXPECT_EQ(f.PMinTexte, "-pi");
    EXPECT_DOUBLE_EQ(f.PMin, -3.141592653589793);
    EXPECT_EQ(f.PMaxTexte, "pi");
    EXPECT_DOUBLE_EQ(f.PMax, 3.141592653589793);
}

TEST_F(CurveKindDialogs, FamilyIntervalsThatCannotBeDrawnAreRefusedOnOk) {
    struct Case {
        const char* pMin;
        const char* pMax;
        const char* deltaP;
        const char* message;
    };
    // The cases cover each check done on OK: a step of zero or below, a minimum above the maximum,
    // and an interval of 0..1000 by 1 that would give 1001 members, one more than the limit.
    const Case cases[] = {
        {"-5", "5", "0",
         "La différence entre 2 valeurs successives de p doit être strictement positive."},
        {"-5", "5", "-1",
         "La différence entre 2 valeurs successives de p doit être strictement positive."},
        {"5", "-5", "1", "p minimum doit être inférieur ou égal à p maximum."},
        {"0", "1000", "1",
         "La famille aurait plus de 1000 courbes : augmentez la différence entre 2 valeurs "
         "successives de p."},
    };
    for (const Case& c : cases) {
        messages.clear();
        // Reloading an empty record and forcing the result back to Rejected keeps earlier cases
        // from leaking into this one. Otherwise an Accepted left from before would hide a refusal.
        famille.Charger({});
        famille.setResult(QDialog::Rejected);
        famille.Expression()->setText(QStringLiteral("p*x"));
        TypeBorne(0, QString::fromUtf8(c.pMin));
        TypeBorne(1, QString::fromUtf8(c.pMax));
        TypeBorne(2, QString::fromUtf8(c.deltaP));
        famille.btOKClick();
        EXPECT_EQ(famille.result(), QDialog::Rejected)
            << c.pMin << " " << c.pMax << " " << c.deltaP;
        EXPECT_EQ(messages, QStringList{QString::fromUtf8(c.message)});
        // A refused OK leaves Resultat as the empty record that was loaded.
        EXPECT_TRUE(famille.Resultat().Expression.empty());
    }
    // 999 steps make 1000 members: accepted.
    messages.clear();
    // The fields still hold the last case, min "0". With max 999 and step 1 the family stays
    // within the limit.
    TypeBorne(1, QStringLiteral("999"));
    TypeBorne(2, QStringLiteral("1"));
    famille.btOKClick();
    EXPECT_EQ(famille.result(), QDialog::Accepted);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(CurveKindDialogs, FamilyFormulaThatDoesNotCompileKeepsTheDialogOpen) {
    famille.Charger({});
    famille.setResult(QDialog::Rejected);
    famille.Expression()->setText(QStringLiteral("p*(x"));
    famille.btOKClick();
    EXPECT_EQ(famille.result(), QDialog::Rejected);
    // A syntax error gives one message that names the family function fp(x) and quotes the
    // formula. Its ending, the parser's own detail, is not checked.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(
        QStringLiteral("Erreur de syntaxe dans la fonction fp(x) = p*(x : ")))
        << messages[0].toStdString();
}

TEST_F(CurveKindDialogs, FamilyOptionsAreStoredAndTheirFieldsFollowTheirBoxes) {
    document::TFamille f;
    f.Expression = "x+p";
    f.AfficherValeursP = false;
    famille.Charger(f);
    auto* valeurs = famille.findChild<QCheckBox*>(QStringLiteral("cbAfficherValeursP"));
    auto* abscisse = famille.findChild<QLineEdit*>(QStringLiteral("edAbscisseP"));
    auto* progression = famille.findChild<QCheckBox*>(QStringLiteral("cbVoirProgression"));
    auto* vitesse = famille.findChild<QSpinBox*>(QStringLiteral("udVitesse"));
    ASSERT_TRUE(valeurs && abscisse && progression && vitesse);
    // Loaded with AfficherValeursP false, the abscissa field is disabled. VoirProgression was left
    // at its default, and the speed box is enabled with it.
    EXPECT_FALSE(abscisse->isEnabled());
    EXPECT_TRUE(vitesse->isEnabled());

    // Ticking and unticking the boxes enables and disables their fields at once, without waiting
    // for OK.
    valeurs->setChecked(true);
    progression->setChecked(false);
    EXPECT_TRUE(abscisse->isEnabled());
    EXPECT_FALSE(vitesse->isEnabled());
    abscisse->setText(QStringLiteral("2"));
    famille.findChild<QRadioButton*>(QStringLiteral("rbPosition2"))->setChecked(true);
    famille.findChild<QCheckBox*>(QStringLiteral("cbCouleursMultiples"))->setChecked(true);
    famille.btOKClick();

    const document::TFamille& r = famille.Resultat();
    EXPECT_TRUE(r.AfficherValeursP);
    EXPECT_FALSE(r.VoirProgression);
    EXPECT_TRUE(r.CouleursMultiples);
    EXPECT_EQ(r.AbscisseAffichageP, "2");
    // rbPosition2 maps to EnDessousDeChaqueCourbe, the value position 2 takes in the family plot
    // tests.
    EXPECT_EQ(r.PositionAffichageP, document::EnDessousDeChaqueCourbe);
    // The bounds and step were never typed, so they come from the defaults of the loaded record.
    EXPECT_EQ(r.PMinTexte, "-5");
    EXPECT_EQ(r.DeltaP, 1);
}

TEST_F(CurveKindDialogs, DerivativeAndPrimitiveRefuseWhatTheirCurveCannotUse) {
    // The derivative dialog names its function f(x) in the syntax message, where the family dialog
    // uses fp(x).
    derivee.Expression()->setText(QStringLiteral("(x^3"));
    derivee.setResult(QDialog::Rejected);
    derivee.btOKClick();
    EXPECT_EQ(derivee.result(), QDialog::Rejected);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(
        QStringLiteral("Erreur de syntaxe dans la fonction f(x) = (x^3 : ")));

    messages.clear();
    primitive.Expression()->setText(QStringLiteral("2*x"));
    primitive.X()->setText(QStringLiteral("0"));
    // A point coordinate that is not a number is refused, and the message quotes the text as
    // typed.
    primitive.Y()->setText(QStringLiteral("un"));
    primitive.setResult(QDialog::Rejected);
    primitive.btOKClick();
    EXPECT_EQ(primitive.result(), QDialog::Rejected);
    EXPECT_EQ(messages, QStringList{QStringLiteral(
                            "La coordonnée y = un du point de la primitive n'est pas un nombre.")});

    messages.clear();
    // A decimal comma is accepted. The record keeps the text "1,5" as typed rather than a
    // converted number.
    primitive.Y()->setText(QStringLiteral("1,5"));
    primitive.btOKClick();
    EXPECT_EQ(primitive.result(), QDialog::Accepted);
    EXPECT_TRUE(messages.isEmpty());
    const document::Primitive r = primitive.Resultat();
    EXPECT_EQ(r.Expression, "2*x");
    EXPECT_EQ(r.X, "0");
    EXPECT_EQ(r.Y, "1,5");
}

TEST_F(CurveKindDialogs, CancelKeepsTheTypedTextButLeavesTheDrawingAsItWas) {
    document::Derivee record{.Expression = "sin(x)"};
    // The user types a new formula and cancels.
    QTimer::singleShot(0, &derivee, [this] {
        derivee.Expression()->setText(QStringLiteral("cos(x)"));
        derivee.reject();
    });
    // Cancel makes Editer return false and leaves the record as it was. The typed "cos(x)" stays
    // only in the dialog's field.
    EXPECT_FALSE(derivee.Editer(record));
    EXPECT_EQ(record.Expression, "sin(x)");

    // Opened again: the typed text is still there, and OK takes it.
    QTimer::singleShot(0, &derivee, [this] {
        EXPECT_EQ(derivee.Expression()->text(), QStringLiteral("cos(x)"));
        derivee.btOKClick();
    });
    EXPECT_TRUE(derivee.Editer(record));
    EXPECT_EQ(record.Expression, "cos(x)");

    // A new drawing empties the record: the dialog shows it.
    record = {};
    QTimer::singleShot(0, &derivee, [this] {
        EXPECT_TRUE(derivee.Expression()->text().isEmpty());
        derivee.reject();
    });
    EXPECT_FALSE(derivee.Editer(record));
}

TEST_F(CurveKindDialogs, PointsWithSlopesAreSortedByXWhenTheTabIsLeft) {
    points.Charger({});
    // The curve type and tab are chosen before typing, so the grid being filled belongs to curve 2
    // with slopes.
    points.SelectType(TfmPointParPoint::Pentes);
    points.SelectCurve(2);
    platform::CellTableModel& grid = points.Grid().Model();
    // x, y, y' typed with decreasing x.
    const char* rows[][3] = {{"3", "9", "6"}, {"-1", "1", "-2"}, {"1,5", "2,25", "3"}};
    for (int i = 0; i < 3; ++i)
        for (int c = 0; c < 3; ++c) grid.SetCell(c + 1, i + 1, rows[i][c]);
    points.findChild<QRadioButton*>(QStringLiteral("rbTangentes2"))->setChecked(true);
    points.findChild<QRadioButton*>(QStringLiteral("rbEpaisseur1"))->setChecked(true);
    // Leaving tab 2 stores its grid into the record and sorts its rows by x: -1, 1,5, 3. Values
    // stay text, so "1,5" is compared as 1.5.
    points.SelectCurve(0);

    const document::CourbeAvecPentes& c = points.Resultat().AvecPentes[2];
    EXPECT_EQ(c.Points[0], (document::PointAvecPente{"-1", "1", "-2"}));
    EXPECT_EQ(c.Points[1], (document::PointAvecPente{"1,5", "2,25", "3"}));
    EXPECT_EQ(c.Points[2], (document::PointAvecPente{"3", "9", "6"}));
    // Only three rows were typed, so the fourth point stays empty.
    EXPECT_TRUE(c.Points[3].X.empty());
    EXPECT_EQ(c.Epaisseur, "21"); // thickness index 1 + 10 * tangent type "Droite"

    // Back on the tab, the grid shows them in their new order.
    points.SelectCurve(2);
    EXPECT_EQ(points.Grid().Table().Cell(1, 1), "-1");
    EXPECT_EQ(points.Grid().Table().Cell(3, 3), "6");
}

TEST_F(CurveKindDialogs, BothKindsOfTheSameTabAreKeptAndOkStoresTheShownOne) {
    // Tab 0 is loaded with a curve with slopes. The test then switches it to smoothing to check
    // that both records survive.
    document::CourbesPointParPoint courbes;
    courbes.AvecPentes[0].Points[0] = {"0", "0", "1"};
    points.Charger(courbes);
    points.SelectCurve(0);
    points.SelectType(TfmPointParPoint::Lissage);
    platform::CellTableModel& grid = points.Grid().Model();
    grid.SetCell(1, 1, "0");
    grid.SetCell(2, 1, "0");
    grid.SetCell(1, 2, "2");
    grid.SetCell(2, 2, "1");
    points.findChild<QSpinBox*>(QStringLiteral("udLissage"))->setValue(0);
    points.btOKClick();

    const document::CourbesPointParPoint& r = points.Resultat();
    // The slope curve loaded for tab 0 is still in the result, even though OK was pressed with the
    // smoothing type shown.
    EXPECT_EQ(r.AvecPentes[0].Points[0], (document::PointAvecPente{"0", "0", "1"}));
    EXPECT_EQ(r.Lissees[0].Points[1], (document::PointLisse{"2", "1"}));
    EXPECT_EQ(r.Lissees[0].Lissage, "0");
    EXPECT_EQ(r.Lissees[0].StylePoints, "1"); // "Point" until another is chosen
}

} // namespace
} // namespace plotane::curves
