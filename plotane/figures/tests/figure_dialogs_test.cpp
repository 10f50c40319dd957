/*
 * Drives the figure editor TfmSchema and its dialogs without a user. A QApplication is created
 * once per suite, and each test opens the schema on a vector of record strings, a draw flag and a
 * font. A dialog runner replaces modal execution with a callback that fills named QLineEdit fields
 * and confirms. The tests then check the records written into that vector, the list and button
 * states, and the messages collected from the sink. Other tests load records into each dialog and
 * read them back unchanged, and exercise the line-equation dialog TfmDroites.
 */
#include "plotane/curves/widgets/decimal_line_edit.h"
#include "plotane/figures/figure_syntax.h"
#include "plotane/figures/figure_text.h"
#include "plotane/figures/widgets/angle_dialog.h"
#include "plotane/figures/widgets/half_line_dialog.h"
#include "plotane/figures/widgets/line_dialog.h"
#include "plotane/figures/widgets/lines_dialog.h"
#include "plotane/figures/widgets/point_dialog.h"
#include "plotane/figures/widgets/polygon_dialogs.h"
#include "plotane/figures/widgets/schema_dialog.h"
#include "plotane/figures/widgets/segment_dialog.h"
#include "plotane/figures/widgets/surface_dialogs.h"
#include "plotane/figures/widgets/vector_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

namespace plotane::figures {
namespace {

class FigureDialogs : public ::testing::Test {
protected:
    // Widgets need a QApplication. QApplication keeps references to argc and argv, so they are
    // static and outlive it.
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "plotane_figures_widgets_test";
        static char* argv[] = {name, nullptr};
        // Only one QApplication may exist per process, so an existing one is reused and
        // application stays empty.
        if (QApplication::instance() == nullptr)
            application = std::make_unique<QApplication>(argc, argv);
    }
    // When an instance already existed, application is null and reset does nothing.
    static void TearDownTestSuite() { application.reset(); }
    static inline std::unique_ptr<QApplication> application;

    void SetUp() override {
        // Messages are collected so tests can compare them instead of showing a box.
        schema.SetMessageSink([this](const QString& m) { messages << m; });
        // Ouvrir binds the schema to objets, dessiner and police, and edits are written straight
        // into them.
        schema.Ouvrir(objets, dessiner, police);
    }

    // The next dialog the editor opens gets these fields and is confirmed.
    void Answer(std::function<void(QDialog&)> fill) {
        // Returning true stands in for the user pressing OK after the fields are filled.
        schema.SetDialogRunner([fill](QDialog& dialog) {
            fill(dialog);
            return true;
        });
    }
    static void Set(QDialog& dialog, const char* name, const QString& text) {
        auto* edit = dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
        // An ASSERT in this void helper returns only from Set, so the test carries on after a
        // missing field.
        ASSERT_NE(edit, nullptr) << name;
        edit->setText(text);
    }

    QStringList messages;
    std::vector<std::string> objets;
    bool dessiner = true;
    platform::Font police{.face = "Arial", .size = 10, .bold = true};
    TfmSchema schema;
};

TEST_F(FigureDialogs, APointIsAddedWhenItValidatesAndRefusedWithItsMessageOtherwise) {
    Answer([](QDialog& d) {
        Set(d, "edNom", QStringLiteral("A"));
        Set(d, "edAbscisse", QStringLiteral("2"));
        Set(d, "edOrdonnee", QStringLiteral("racine(9)"));
    });
    schema.btPointClick();
    // The ordinate is kept as the typed expression racine(9), not as the number 3.
    ASSERT_EQ(objets, std::vector<std::string>{"Point A,0,2;racine(9);1,1,0,0,0"});
    EXPECT_EQ(schema.ListeObjets()->count(), 1);
    // The new entry is listed and selected, which enables Modifier.
    EXPECT_EQ(schema.ListeObjets()->currentRow(), 0);
    EXPECT_TRUE(schema.btModifier()->isEnabled());

    Answer([](QDialog& d) {
        EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("edNom"))->text(), QString())
            << "a new point starts from empty fields";
        Set(d, "edNom", QStringLiteral("B"));
        Set(d, "edAbscisse", QStringLiteral("2*("));
        Set(d, "edOrdonnee", QStringLiteral("1"));
    });
    schema.btPointClick();
    // The abscissa "2*(" cannot be read, so no record is added and exactly one message names the
    // point and the coordinate.
    EXPECT_EQ(objets.size(), 1u);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Erreur sur l'abscisse du point B")});
}

TEST_F(FigureDialogs, LeavingAFieldAfterTypingInItWritesThePointInTheOtherCoordinates) {
    // Point() gives the dialog itself, so its fields can be driven without running it.
    TfmPoint& dialog = schema.Point();
    const auto edit = [&dialog](const char* name) {
        return dialog.findChild<curves::DecimalLineEdit*>(QString::fromLatin1(name));
    };
    // As the keyboard does: typing marks a field as changed, the program's own
    // setText does not.
    const auto type = [](curves::DecimalLineEdit* field, const QString& text) {
        field->setText(text);
        field->setModified(true);
        // Emitting left() stands in for focus leaving the field.
        emit field->left();
    };
    type(edit("edAbscisse"), QStringLiteral("1"));
    type(edit("edOrdonnee"), QStringLiteral("racine(3)"));
    // From (1, √3): the distance is √(1 + 3) = 2 and the angle is atan(√3) = 60°.
    EXPECT_EQ(edit("edDistance")->text(), QStringLiteral("2"));
    EXPECT_EQ(edit("edAnglePolaire")->text(), QStringLiteral("60"));

    // Passing through the polar fields keeps the expressions typed.
    emit edit("edDistance")->left();
    // The program's own setText left the polar fields unmodified, so leaving them does not rewrite
    // x and y.
    emit edit("edAnglePolaire")->left();
    EXPECT_EQ(edit("edOrdonnee")->text(), QStringLiteral("racine(3)"));

    // The fields become the definition as typed: what the program writes in
    // them reads back through the engine as the same number.
    const struct {
        const char* distance;
        const char* angle;
        const char* x;
        const char* y;
    } polar[] = {
        {"2", "90", "0", "2"}, // 2 cos 90° is 1,2·10⁻¹⁶ in doubles
        {"0,000001", "30", "0,0000008660254038", "0,0000005"},
        {"1000000", "180", "-1000000", "0"},
    };
    // A point loaded for "&Modifier" shows its polar coordinates too.
    dialog.Charger(*ParsePointLine("Point A,0,0;-3;1,1,0,0,0"));
    // (0, -3) lies straight down, so the angle shown is -90 rather than 270.
    EXPECT_EQ(edit("edDistance")->text(), QStringLiteral("3"));
    EXPECT_EQ(edit("edAnglePolaire")->text(), QStringLiteral("-90"));

    for (const auto& p : polar) {
        // The distance is set without the modified flag. Typing the angle is what triggers the
        // conversion, which reads both polar fields.
        edit("edDistance")->setText(QString::fromUtf8(p.distance));
        type(edit("edAnglePolaire"), QString::fromUtf8(p.angle));
        // A tiny value such as 8.66·10⁻⁷ is written in fixed decimals with a comma, and a rounding
        // residue at 180° is written as 0.
        EXPECT_EQ(edit("edAbscisse")->text(), QString::fromUtf8(p.x))
            << p.distance << " " << p.angle;
        EXPECT_EQ(edit("edOrdonnee")->text(), QString::fromUtf8(p.y))
            << p.distance << " " << p.angle;
    }
}

TEST_F(FigureDialogs, PolygonsAddTheirVerticesOrTheirMessage) {
    // A callback that fills nothing accepts the values the dialog proposes.
    Answer([](QDialog&) {}); // the equilateral triangle of side 6 the dialog proposes
    schema.btPolygonesPredefinisClick();
    // The predefined polygon adds its three vertices as points and then its own record, four
    // entries in all.
    ASSERT_EQ(objets.size(), 4u);
    EXPECT_EQ(objets[0], "Point A,0,-3;-3;0,5,0,0,0");
    EXPECT_EQ(objets[3], "Polygone pr\xE9"
                         "d\xE9"
                         "fini,0,0,A,B,C,6,6,6,6,6,0,0,0,15");
    EXPECT_EQ(schema.ListeObjets()->count(), 4);
    // After several objects have been added, Modifier is disabled while Supprimer stays enabled.
    EXPECT_FALSE(schema.btModifier()->isEnabled());
    EXPECT_TRUE(schema.btSupprimer()->isEnabled());

    Answer([](QDialog& d) { Set(d, "edSommets4", QStringLiteral("A, B, Z")); });
    // The definition is chosen on the dialog before the button runs it.
    schema.Polygone().rgDefinition()->SetIndex(PolygoneQuelconque);
    schema.btAutresPolygonesClick();
    // Vertex Z does not exist, so nothing is added and the message is sent.
    EXPECT_EQ(objets.size(), 4u);
    EXPECT_EQ(messages.back(),
              QStringLiteral("Erreur : l'un des sommets, au moins, n'existe pas ..."));
}

TEST_F(FigureDialogs, ALineWithAMissingPointIsAddedWithoutDirectionAfterItsMessage) {
    objets = {"Point A,0,0;0;1,1,0,0,0"};
    // Reopening loads the prepared document into the list before the dialog runs.
    schema.Ouvrir(objets, dessiner, police);
    Answer([](QDialog& d) {
        Set(d, "edNom", QStringLiteral("d"));
        Set(d, "edPoint1", QStringLiteral("A"));
        Set(d, "edPoint2", QStringLiteral("B"));
    });
    schema.btDroiteClick();
    ASSERT_EQ(objets.size(), 2u);
    // Even with B missing, the line record is appended after the message, with its direction
    // fields left empty.
    EXPECT_EQ(objets[1], "Droite,d,0,A,B,;;;;,,,,,,,,0,0,0,0;0;0;0");
    EXPECT_EQ(messages,
              QStringList{QStringLiteral("L'un des 2 points, A ou B n'est pas (ou mal) défini")});
}

TEST_F(FigureDialogs, ModifyEditsTheSelectedLineAndWorksOutTheOthersAgain) {
    objets = {"Point A,0,0;0;1,1,0,0,0", "Point B,0,1;0;1,1,0,0,0",
              "Droite,d,0,A,B,;;;;,,,,,,,,0,0,0,1;0;0;0"};
    schema.Ouvrir(objets, dessiner, police);
    // Row 1 is point B, the one the Modifier dialog will be loaded with.
    schema.ListeObjets()->setCurrentRow(1);
    Answer([](QDialog& d) {
        // The dialog is titled for modification and prefilled from B's record.
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Modification d'un point"));
        EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("edAbscisse"))->text(),
                  QStringLiteral("1"));
        Set(d, "edOrdonnee", QStringLiteral("2"));
    });
    schema.btModifierClick();
    EXPECT_EQ(objets[1], "Point B,0,1;2;1,1,0,0,0");
    // Line d depends on B, so its record is rewritten too, and its trailing fields change with B's
    // new ordinate.
    EXPECT_EQ(objets[2], "Droite,d,0,A,B,;;;;,,,,,,,,0,0,0,1;2;0;0");
    // The selection stays on the edited row.
    EXPECT_EQ(schema.ListeObjets()->currentRow(), 1);
}

TEST_F(FigureDialogs, DeleteDrawFlagAndFontChangeTheDocumentInPlace) {
    objets = {"Point A,0,0;0;1,1,0,0,0", "Point B,0,1;0;1,1,0,0,0"};
    schema.Ouvrir(objets, dessiner, police);
    schema.ListeObjets()->setCurrentRow(0);
    // Deleting row 0 removes that record from objets itself.
    schema.btSupprimerClick();
    EXPECT_EQ(objets, std::vector<std::string>{"Point B,0,1;0;1,1,0,0,0"});
    // The second call deletes the remaining entry, which is now the selected one.
    schema.btSupprimerClick();
    EXPECT_TRUE(objets.empty());
    // With an empty list, both buttons that act on a selection are disabled.
    EXPECT_FALSE(schema.btSupprimer()->isEnabled());
    EXPECT_FALSE(schema.btModifier()->isEnabled());

    // The check box writes straight through to the bound flag.
    schema.cbDessiner()->setChecked(false);
    EXPECT_FALSE(dessiner);
    // The font chooser replaces the font dialog, and the font it returns is written into police.
    schema.SetFontChooser([](const platform::Font& f) {
        platform::Font chosen = f;
        chosen.face = "Times New Roman";
        chosen.size = 14;
        return std::optional(chosen);
    });
    schema.btPoliceClick();
    EXPECT_EQ(police.face, "Times New Roman");
    EXPECT_EQ(police.size, 14);
    // This button only sends a message; the test checks the start of it.
    schema.btConiqueClick();
    EXPECT_TRUE(
        messages.back().startsWith(QStringLiteral("Ce bouton n'est pas encore opérationel.")));
}

// Each dialog shows a line's record and gives the same record back.
TEST_F(FigureDialogs, EveryDialogGivesBackTheRecordItShows) {
    // The six point records use different construction kinds. A record that reads back byte for
    // byte shows that Charger and Donnees keep every field, including typed expressions and comma
    // decimals.
    for (const char* line : {"Point A,0,2;racine(2);2,3,1,1,9", "Point B,1,1,5;A,C;6,8,2,0,12",
                             "Point I,2,(A,B),(D1);3,0,1,0,4", "Point G,3,(A;1),(B;2):0,1,0,0,0",
                             "Point R,7,A,O,22,5;2,3,0,0,0", "Point P,8,2;45;1,1,0,0,0"}) {
        // value() throws if the line does not parse, and GTest then reports the test as failed.
        const TObjPoint point = ParsePointLine(line).value();
        schema.Point().Charger(point);
        EXPECT_EQ(WritePointLine(schema.Point().Donnees()), line);
    }
    for (const char* line :
         {"Segment,3,[,],0;0;0;0;A,B,C,B,2,3,255,4,62", "Segment,1,[,],1;2;3;4;,,,,0,0,0,0,30"}) {
        schema.Segment().Charger(ParseSegmentLine(line).value());
        EXPECT_EQ(WriteSegmentLine(schema.Segment().Donnees()), line);
    }
    const char* vecteur = "Vecteur,u,11,1,0;0;A,B,1,92,1,12,0;0";
    schema.Vecteur().Charger(ParseVecteurLine(vecteur).value());
    EXPECT_EQ(WriteVecteurLine(schema.Vecteur().Donnees()), vecteur);
    const char* droite = "Droite,d,3,A,,;;A,B;;,,,,,,,,1,2,4,0;0;0;0";
    schema.Droite().Charger(ParseDroiteLine(droite).value());
    EXPECT_EQ(WriteDroiteLine(schema.Droite().Donnees()), droite);
    const char* demi = "Demi-droite,(1;2),2,,,pi/3;1,2,9,0";
    schema.DemiDroite().Charger(ParseDemiDroiteLine(demi).value());
    EXPECT_EQ(WriteDemiDroiteLine(schema.DemiDroite().Donnees()), demi);
    for (const char* line : {"Cercle,0,O,2,5;1,0,0,15", "Cercle,2,A,B,0,1,2,11",
                             "Cercle,4,A,B,C,2,4,9,14", "Cercle,5,O,A,B;0,0,0,15"}) {
        schema.Cercle().Charger(ParseCercleLine(line).value());
        EXPECT_EQ(WriteCercleLine(schema.Cercle().Donnees()), line);
    }
    const char* ellipse = "Ellipse,0,O,(2,5),3,,,0,2,4,11";
    schema.Ellipse().Charger(ParseEllipseLine(ellipse).value());
    EXPECT_EQ(WriteEllipseLine(schema.Ellipse().Donnees()), ellipse);
    // A std::string holds the Cp1252 byte \xE9 of the record name.
    const std::string carre = "Carr\xE9,3,A,B,1,1,9,11";
    schema.Carre().Charger(ParseCarreLine(carre).value());
    EXPECT_EQ(WriteCarreLine(schema.Carre().Donnees()), carre);
    for (const char* line :
         {"Angle 3 points,A,B,C,6,0,255,1,5", "Angle sommet et angles,S,300,30,2,1,0,2,12"}) {
        schema.Angle().Charger(ParseAngleLine(line).value());
        EXPECT_EQ(WriteAngleLine(schema.Angle().Donnees()), line);
    }
}

TEST_F(FigureDialogs, LineSlotsReadTheirEquationWhenLeftAndOkKeepsOnlyFilledOnes) {
    TfmDroites droites;
    QStringList said;
    droites.SetMessageSink([&said](const QString& m) { said << m; });
    Droites records;
    // Records are indexed from 0 while Edit and Visible number slots from 1, so records[4] appears
    // in Edit(5).
    records[4].Equation = "y=3";
    records[4].Visible = true;
    droites.Charger(records);
    droites.Edit(1)->setText(QStringLiteral("y = 0.5x + 1"));
    // Quitter takes the 0-based slot index: leaving slot 0 reads Edit(1), normalises its text and
    // checks its Visible box.
    droites.Quitter(0);
    EXPECT_EQ(droites.Edit(1)->text(), QStringLiteral("y=0,5x+1"));
    EXPECT_TRUE(droites.Visible(1)->isChecked());
    droites.Edit(2)->setText(QStringLiteral("x=2y"));
    // An unreadable equation sends its message and unchecks Visible, but keeps the text.
    droites.Quitter(1);
    EXPECT_EQ(said, QStringList{QStringLiteral("Erreur dans la constante a")});
    EXPECT_FALSE(droites.Visible(2)->isChecked());
    // Clearing Edit(5) empties the loaded "y=3", so after OK result[4] is empty and not visible.
    droites.Edit(5)->clear();
    droites.btOKClick();
    const Droites& result = droites.Resultat();
    EXPECT_EQ(result[0].Equation, "y=0,5x+1");
    EXPECT_EQ(result[0].TypeDroite, DroiteOblique);
    EXPECT_EQ(result[0].CoefA, 0.5);
    EXPECT_EQ(result[0].CoefB, 1);
    EXPECT_TRUE(result[0].Visible);
    EXPECT_FALSE(result[1].Visible) << "kept as typed, not drawn";
    EXPECT_EQ(result[1].Equation, "x=2y");
    EXPECT_EQ(result[4].Equation, "");
    EXPECT_FALSE(result[4].Visible);
}

} // namespace
} // namespace plotane::figures
