/*
 * Tests how the analysis tools pass between the OutilsAnalyse record and a document Dessin. Tools
 * are read with OutilsDepuisDocument and written back with EcrireOutilsDansDocument, and the
 * drawing is serialised with EcrireDessin and reopened with DessinDepuisOctets. The cases cover a
 * new drawing, a rich fixture that must save to identical bytes, a fully filled tool set reopened
 * from bytes, and tools the file does not keep but the open document still holds. Comparing
 * serialised bytes as well as records catches changes that the compared fields would miss.
 */
#include "plotane/analysis/document_settings.h"

#include "plotane/document/drawing_file.h"
#include "plotane/document/tests/rich_fixture.h"

#include <gtest/gtest.h>

namespace plotane::analysis {
namespace {

// Reset through ReinitialiserDessin so each test starts from the same new-drawing state; it also
// serves as the base drawing DessinDepuisOctets reads into.
document::Dessin NouveauDocument() {
    document::Dessin d;
    document::ReinitialiserDessin(d);
    return d;
}

// The settings the file keeps, compared one by one so that a difference is named.
void ExpectSameSavedSettings(const OutilsAnalyse& lu, const OutilsAnalyse& attendu) {
    // The sequence terms, rectangles and equation are left out of this helper; each test checks
    // them separately where it expects them to match.
    EXPECT_EQ(lu.suite.definition, attendu.suite.definition);
    EXPECT_EQ(lu.suite.aspect, attendu.suite.aspect);
    EXPECT_EQ(lu.integrale, attendu.integrale);
    EXPECT_EQ(lu.tables.fonctions, attendu.tables.fonctions);
    EXPECT_EQ(lu.tables.parametrees, attendu.tables.parametrees);
    EXPECT_EQ(lu.tables.afficherSousDessin, attendu.tables.afficherSousDessin);
    EXPECT_EQ(lu.inequations.cellules, attendu.inequations.cellules);
    EXPECT_EQ(lu.inequations.couleurs, attendu.inequations.couleurs);
    EXPECT_EQ(lu.inequations.zone, attendu.inequations.zone);
}

TEST(AnalysisSettingsInTheDocument, ANewDrawingGivesTheToolsOfANewDrawing) {
    const document::Dessin nouveau = NouveauDocument();
    const OutilsAnalyse outils = OutilsDepuisDocument(nouveau);
    // A default-constructed OutilsAnalyse is what a new drawing must yield.
    const OutilsAnalyse attendu;
    ExpectSameSavedSettings(outils, attendu);
    EXPECT_EQ(outils.suite.termes, attendu.suite.termes);
    EXPECT_EQ(outils.rectangles, attendu.rectangles);
    EXPECT_EQ(outils.equation, attendu.equation);

    // And new tools written back leave a new drawing as it was.
    document::Dessin ecrit = nouveau;
    // Writing default tools must change nothing: not the content, not the unsaved equation and
    // rectangle records, and not the bytes.
    EcrireOutilsDansDocument(attendu, ecrit);
    EXPECT_TRUE(document::MemeContenu(ecrit, nouveau));
    EXPECT_EQ(ecrit.equation, nouveau.equation);
    EXPECT_EQ(ecrit.methodeRectangles, nouveau.methodeRectangles);
    EXPECT_EQ(document::EcrireDessin(ecrit), document::EcrireDessin(nouveau));
}

TEST(AnalysisSettingsInTheDocument, AFileReadIntoTheToolsSavesToTheSameBytes) {
    // Colours named two ways, a precision, cells of both tables, a recurrent
    // sequence: nothing the file holds is lost or rewritten by the tools.
    const document::Dessin riche = document::test::DessinRiche();
    document::Dessin ecrit = riche;
    // Read then write with no edit in between; any conversion loss in the tools would show in the
    // four records or in the bytes.
    EcrireOutilsDansDocument(OutilsDepuisDocument(riche), ecrit);
    EXPECT_EQ(ecrit.suite, riche.suite);
    EXPECT_EQ(ecrit.integrale, riche.integrale);
    EXPECT_EQ(ecrit.tables, riche.tables);
    EXPECT_EQ(ecrit.inequations, riche.inequations);
    EXPECT_EQ(document::EcrireDessin(ecrit), document::EcrireDessin(riche));
}

// Gives every saved field a non-default value, so a field dropped on writing or reading fails the
// comparison.
OutilsAnalyse OutilsRemplis() {
    OutilsAnalyse o;
    o.suite.definition = {.forme = FormeSuite::Recurrente,
                          .indiceDepart = 3,
                          .expression = "racine(2x+3)",
                          .premierTerme = "-1"};
    o.suite.aspect = {.nom = "é",
                      .dessinerCourbe = false,
                      .epaisseurCourbe = 2,
                      .couleurCourbe = 255,
                      .styleCourbe = 3,
                      .dessinerSuite = true,
                      .epaisseurSuite = 1,
                      .couleurSuite = 32768,
                      .styleSuite = 4,
                      .marque = 6,
                      .afficherTermes = true,
                      .pointsSurAxes = true,
                      .vitesse = 9};
    o.integrale = {.definition = {.type = TypeIntegrale::DeuxCourbes,
                                  .a = "-1",
                                  .b = "pi/2",
                                  .f = "sin(x)",
                                  .g = "x/2"},
                   .couleur = 65280,
                   .style = 7,
                   .afficherValeur = false};
    ReglagesTable& f = o.tables.fonctions;
    // The step is typed with a decimal comma and kept as text, just like pi/12 below.
    f.progression = {.depart = "-2", .pas = "0,25", .decimales = 4};
    f.manuel = true;
    f.marques = {.style = 5, .couleur = 16711680, .taille = 3};
    f.grille.SetCell(0, 1, "1,5");
    f.grille.SetCell(10, 11, "-0,0001");
    ReglagesTable& p = o.tables.parametrees;
    p.progression = {.depart = "0", .pas = "pi/12", .decimales = 0};
    p.grille.SetCell(0, 6, "1,31"); // a table is kept while its variable is filled in
    p.grille.SetCell(20, 6, "7");
    o.tables.afficherSousDessin = true;
    ReglagesInequations& in = o.inequations;
    in.zone = ZoneSolution::NonHachuree;
    // Columns 63..69 are the seven fields of system 10, since each system takes seven columns
    // starting at 7(k - 1); column 67 is left empty.
    for (const auto& [colonne, texte] :
         {std::pair{63, "2"}, {64, "3"}, {65, "-6"}, {66, "\xB3"}, {68, "5"}, {69, "10"}})
        in.cellules.SetCell(colonne, 9, texte);
    in.couleurs[9][9] = 0x00123456; // no name: written in hexadecimal
    in.cellules.SetCell(0, 0, "1");
    in.couleurs[0][0] = 255; // "clRed"
    return o;
}

// Full cycle: tools into a new drawing, drawing to bytes, bytes into another new drawing, then
// back to tools.
TEST(AnalysisSettingsInTheDocument, SettingsLeftByTheDialogsSaveAndReopen) {
    const OutilsAnalyse avant = OutilsRemplis();
    document::Dessin dessin = NouveauDocument();
    EcrireOutilsDansDocument(avant, dessin);
    const std::string octets = document::EcrireDessin(dessin);
    const auto lu = document::DessinDepuisOctets(octets, NouveauDocument());
    // DessinDepuisOctets returns a variant that holds a Dessin only when reading succeeded.
    ASSERT_TRUE(std::holds_alternative<document::Dessin>(lu));
    const OutilsAnalyse apres = OutilsDepuisDocument(std::get<document::Dessin>(lu));
    ExpectSameSavedSettings(apres, avant);
    // The terms come back computed, not stored.
    ASSERT_FALSE(apres.suite.termes.empty());
    // The reopened terms must equal a fresh computation from the saved definition.
    EXPECT_EQ(apres.suite.termes, *ComputeSequenceTerms(avant.suite.definition));
}

TEST(AnalysisSettingsInTheDocument, ToolsTheFileDoesNotKeepStillFollowTheDocument) {
    // The rectangle method and the equation are not saved, but the document's
    // records hold them while the drawing is open.
    OutilsAnalyse o;
    // Non-default rectangle settings that only the document's records, not the file, carry.
    o.rectangles = {.f = "x^2",
                    .a = "0",
                    .b = "1",
                    .nbSegments = 20,
                    .methode = 2,
                    .couleur = 255,
                    .afficherResultat = false};
    o.equation.definition = {.membreGauche = "x^2", .membreDroite = "2", .decimales = 3};
    o.equation.solutions = {{-1.414, "-1,414"}, {1.414, "1,414"}};
    o.equation.marques = {.couleur = 255, .style = 4, .taille = 2, .lignesCote = true};
    document::Dessin dessin = NouveauDocument();
    EcrireOutilsDansDocument(o, dessin);
    // Read straight from the drawing without saving, which is why these unsaved tools can still
    // match.
    const OutilsAnalyse relu = OutilsDepuisDocument(dessin);
    EXPECT_EQ(relu.rectangles, o.rectangles);
    EXPECT_EQ(relu.equation, o.equation);
}

} // namespace
} // namespace plotane::analysis
