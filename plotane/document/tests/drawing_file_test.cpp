/*
 * Tests the drawing file format through three calls: DessinDepuisOctets turns bytes into either a
 * Dessin or an ErreurLecture holding a message and a line number, EcrireDessin turns a Dessin back
 * into bytes, and MemeContenu compares two drawings. Most tests build or open a drawing, write it,
 * read the bytes back, and require that both the content and the written bytes stay the same
 * across that round trip. The helpers Nouveau, Ouvrir and Refus wrap the reader so that an
 * unexpected refusal or an unexpected success is recorded as a failure without ending the test.
 * The data files rich.pln and legacy.pln come through Donnees, and DessinRiche must describe
 * exactly what rich.pln holds.
 */
#include "plotane/document/drawing_file.h"

#include "plotane/document/nouveau_dessin.h"
#include "plotane/document/tests/rich_fixture.h"
#include "plotane/document/tests/test_files.h"

#include <gtest/gtest.h>

#include <numbers>

namespace plotane::document {
namespace {

using test::Donnees;
using test::Fichier;
using test::W;

// A drawing as ReinitialiserDessin leaves it; every call to the reader in this file passes such a
// drawing as its second argument.
Dessin Nouveau() {
    Dessin d;
    ReinitialiserDessin(d);
    return d;
}

// Reads bytes that must open. On a refusal it records a non-fatal failure carrying the error's
// text and returns a fresh drawing, so the calling test still runs its remaining checks, which
// then fail on content instead of on a missing Dessin.
Dessin Ouvrir(std::string_view octets) {
    auto lu = DessinDepuisOctets(octets, Nouveau());
    if (const auto* erreur = std::get_if<ErreurLecture>(&lu)) {
        ADD_FAILURE() << erreur->Texte();
        return Nouveau();
    }
    return std::get<Dessin>(std::move(lu));
}

// The reverse of Ouvrir: it hands back the refusal. If the bytes were read, the failure is
// recorded and a default ErreurLecture comes back, so the caller's checks on its message and line
// fail as well.
ErreurLecture Refus(std::string_view octets) {
    auto lu = DessinDepuisOctets(octets, Nouveau());
    if (const auto* erreur = std::get_if<ErreurLecture>(&lu)) return *erreur;
    ADD_FAILURE() << "the file was read";
    return {};
}

// The fixture must read back as built, and writing must reach a fixed point after one pass.
TEST(DrawingFile, RichFixtureOpensAsBuiltAndSavesStably) {
    const std::string fixture = Donnees("rich.pln");
    // Stops at once on empty bytes, since every comparison below would otherwise fail for that one
    // reason.
    ASSERT_FALSE(fixture.empty());
    const Dessin ouvert = Ouvrir(fixture);
    const Dessin attendu = test::DessinRiche();
    EXPECT_TRUE(MemeContenu(ouvert, attendu));
    // Field by field, so that a difference is named.
    EXPECT_EQ(ouvert.etat.repere, attendu.etat.repere);
    EXPECT_EQ(ouvert.textes, attendu.textes);
    EXPECT_EQ(ouvert.courbes, attendu.courbes);
    EXPECT_EQ(ouvert.famille, attendu.famille);
    EXPECT_EQ(ouvert.droites, attendu.droites);
    EXPECT_EQ(ouvert.pointParPoint, attendu.pointParPoint);
    EXPECT_EQ(ouvert.statistiques1Var, attendu.statistiques1Var);
    EXPECT_EQ(ouvert.statistiques2Var, attendu.statistiques2Var);
    EXPECT_EQ(ouvert.lois, attendu.lois);
    EXPECT_EQ(ouvert.tables, attendu.tables);
    EXPECT_EQ(ouvert.inequations, attendu.inequations);
    EXPECT_EQ(ouvert.simulations, attendu.simulations);

    // The first write is the reference: a second read and write must reproduce it, and writing the
    // built drawing must give the same bytes, so nothing the writer uses differs between the
    // opened drawing and the built one.
    const std::string premier = EcrireDessin(ouvert);
    const Dessin rouvert = Ouvrir(premier);
    EXPECT_TRUE(MemeContenu(rouvert, attendu));
    EXPECT_EQ(EcrireDessin(rouvert), premier);
    EXPECT_EQ(EcrireDessin(attendu), premier);
}

// These are the exact bytes a fresh drawing writes. A section with nothing in it still writes a
// line, mostly one starting with "Pas de", and each counted section writes a count of 0.
TEST(DrawingFile, EmptyDrawingWritesEveryNegativeMarker) {
    const std::string attendu = Fichier({
        "Plotane - version 2",
        "Cadre : oui",
        "Couleur cadre : 12632256\t16777215",
        "Orientation : portrait",
        "Axes visibles\tx\ty\t0\t0",
        "Graduations complètes",
        "Graduations basées sur la grille",
        "Largeur en mm : 180",
        "Hauteur en mm : 130",
        "Marge gauche en mm : 15",
        "Marge haute en mm : 15",
        "Distance de l'axe Ox en mm : 65",
        "Distance de l'axe Oy en mm : 90",
        "Origine de l'axe Ox : 0\t4\tchiffres significatifs",
        "Origine de l'axe Oy : 0\t4\tchiffres significatifs",
        "Unité sur l'axe Ox : 1",
        "Format des unités sur Ox : normal",
        "Longueur de l'unité sur Ox en mm : 10",
        "Unité sur l'axe Oy : 1",
        "Format des unités sur Oy : normal",
        "Longueur de l'unité sur Oy en mm : 10",
        "Zoom (%) : 100",
        "Style grille : 2\t5",
        "Couleur du repère : 0",
        "Couleur de la grille : 8388736",
        "Polices utilisées graduations-points : Courier New-Arial",
        "      taille  : 10-10",
        "      couleur : 0-0",
        "      style : normal-gras",
        "Nombre de textes : 0",
        "Nombre de fonctions : 0",
        "Nombre de courbes paramétrées : 0",
        "Pas de famille de fonctions",
        "Nombre de droites : 0",
        "Nombre d'objets graphiques : 0\t1",
        "Pas de courbe définie point par point",
        "Pas de données statistiques 1 variable non numérique",
        "Pas de données statistiques 1 variable (valeurs isolées)",
        "Pas de données statistiques 1 variable (valeurs regroupées en classes)",
        "Pas de données statistiques 2 variables",
        "Pas de loi binômiale",
        "Pas de loi de Poisson",
        "Pas de loi normale",
        "Pas de suite numérique",
        "Pas d'intégrale",
        "Pas de courbe point par point lissée",
        "Pas de boîtes à moustaches multiples",
        "Pas de table de valeurs de fonctions",
        "Pas de table de valeurs de courbes paramétrées",
        "Pas d'inéquations",
        "Pas d'expressions LaTeX",
        "Pas de courbes en coordonnées polaires.",
        "Pas de courbe dérivée.",
        "Pas de courbe primitive.",
        "Échelle linéaire sur l'axe Ox",
        "Échelle linéaire sur l'axe Oy",
        "Pas de simulations statistiques.",
    });
    const Dessin vide = Nouveau();
    EXPECT_EQ(EcrireDessin(vide), attendu);
    // Reading the same text back must give the fresh drawing, so the reader accepts each of these
    // lines as an empty section.
    EXPECT_TRUE(MemeContenu(Ouvrir(attendu), vide));
}

TEST(DrawingFile, NewDrawingEmptiesEveryKind) {
    Dessin rempli = test::DessinRiche();
    // Resetting a drawing with every section filled must match a fresh drawing once the settings
    // the reset keeps are copied over.
    ReinitialiserDessin(rempli);
    Dessin vide = Nouveau();
    // The frame keeps its settings on a new drawing, except the scales.
    vide.etat.repere = rempli.etat.repere;
    vide.Portrait = rempli.Portrait;
    // So does the drawing speed of each function, a setting of its dialog.
    for (std::size_t i = 0; i < vide.courbes.Fonctions.size(); ++i)
        vide.courbes.Fonctions[i].Format.Vitesse = rempli.courbes.Fonctions[i].Format.Vitesse;
    EXPECT_TRUE(MemeContenu(rempli, vide));
    EXPECT_EQ(EcrireDessin(rempli), EcrireDessin(vide));
    // The rich drawing has a logarithmic x scale and the reset turns it off; the frame copied
    // above is taken after the reset, so it carries this off value too.
    EXPECT_FALSE(rempli.etat.repere.EchelleLogX);
    EXPECT_EQ(rempli.integrale.Type, PasDIntegrale);
    EXPECT_TRUE(rempli.simulations.Tirages.empty());
    // Text slot 2 had X = 1.25 in the rich drawing, and after the reset it holds
    // kAbscisseNonPlacee in place of a coordinate.
    EXPECT_EQ(rempli.textes[2].X, kAbscisseNonPlacee);
}

// Slots are filled out of order and with gaps, and the reader must put each item back at the index
// the file names, not at the next free one. Fonctions[1] is F2 in the file, since function numbers
// there run from 1 to 10, as the refusals below show.
TEST(DrawingFile, SlotNumbersComeFromTheFile) {
    Dessin d = Nouveau();
    d.courbes.Fonctions[1].Expression = "x^2";
    d.courbes.Fonctions[4].Expression = "F2(x)+1";
    d.courbes.Parametrees[6].ExpressionX = "t";
    d.courbes.Parametrees[6].ExpressionY = "t^2";
    d.droites[3].Equation = "y=1";
    d.textes[40].Texte = "quarante et un";
    d.courbes.Polaires[8].Expression = "2";
    const Dessin relu = Ouvrir(EcrireDessin(d));
    EXPECT_EQ(relu.courbes.Fonctions[1].Expression, "x^2");
    EXPECT_EQ(relu.courbes.Fonctions[4].Expression, "F2(x)+1");
    // Slot 0 must stay empty; it would hold x^2 if the reader packed items from the start.
    EXPECT_TRUE(relu.courbes.Fonctions[0].Expression.empty());
    EXPECT_EQ(relu.courbes.Parametrees[6].ExpressionY, "t^2");
    EXPECT_EQ(relu.droites[3].Equation, "y=1");
    EXPECT_EQ(relu.textes[40].Texte, "quarante et un");
    EXPECT_EQ(relu.courbes.Polaires[8].Expression, "2");
    EXPECT_TRUE(MemeContenu(relu, d));
}

// These reals are chosen because their decimal value is inexact or their shortest text is long.
// EXPECT_EQ demands the very same double back, not a close one.
TEST(DrawingFile, ComputedRealsReadBackEqual) {
    Dessin d = Nouveau();
    frame::Repere& r = d.etat.repere;
    // 0.1 + 0.2 is 0.30000000000000004, not 0.3, and it must come back as that.
    r.OrigineAxeX = 0.1 + 0.2;
    r.OrigineAxeY = -1.0 / 3;
    r.UniteX = std::numbers::pi / 3;
    r.UniteY = 1e-7;
    // Ten significant digits are set so that the long unit pi / 3 is kept as written; the next
    // test shows how the digits follow the unit's length.
    r.ChiffresSignificatifsX = 10;
    r.ChiffresSignificatifsY = 10;
    d.textes[0].Texte = "a";
    d.textes[0].X = std::numbers::e;
    d.textes[0].Y = -1e-9;
    d.courbes.Fonctions[0].Expression = "x";
    d.courbes.Fonctions[0].Points[0].Abscisse = std::numbers::sqrt2;
    d.droites[0] = {.Equation = "y=x/3", .CoefA = 1.0 / 3, .CoefB = 2.0 / 3};
    const std::string octets = EcrireDessin(d);
    const Dessin relu = Ouvrir(octets);
    EXPECT_TRUE(MemeContenu(relu, d));
    EXPECT_EQ(relu.etat.repere.OrigineAxeX, 0.1 + 0.2);
    EXPECT_EQ(relu.textes[0].X, std::numbers::e);
    EXPECT_EQ(EcrireDessin(relu), octets);
}

TEST(DrawingFile, AxisDigitsSurviveTheLengthOfTheirUnit) {
    // A unit written with more than four characters needs as many digits; more
    // digits than that are kept, and the file reads back to the same bytes.
    struct Cas {
        int chiffres;
        double unite;
        int relus;
    };
    // Traced: 0.125 writes as "0,125", five characters, so 4 digits become 5. 0.00001 writes as
    // seven characters and its 8 digits are kept. Pi writes as seventeen characters, and its
    // digits read back as 10, the ceiling.
    for (const Cas c : {Cas{8, 0.00001, 8}, Cas{4, 0.125, 5}, Cas{3, 2, 3}, Cas{10, 0.1, 10},
                        Cas{4, std::numbers::pi, 10}}) {
        Dessin d = Nouveau();
        d.etat.repere.UniteY = c.unite;
        d.etat.repere.ChiffresSignificatifsY = c.chiffres;
        const std::string octets = EcrireDessin(d);
        const Dessin relu = Ouvrir(octets);
        EXPECT_EQ(relu.etat.repere.ChiffresSignificatifsY, c.relus) << c.unite;
        EXPECT_EQ(EcrireDessin(relu), octets) << c.unite;
    }
}

// Underline and strike-out are extra font attributes. If writing them added or dropped a line,
// every later line would shift and the read-back content would differ, which MemeContenu below
// would show.
TEST(DrawingFile, UnderlinedAndStruckFontsKeepTheLinesAligned) {
    Dessin d = Nouveau();
    TCourbes& f = d.courbes.Fonctions[0];
    f.Expression = "x";
    f.Points[0] = {.Abscisse = 1, .Nom = "U", .Police = {.face = "Arial", .underline = true}};
    f.Points[1] = {
        .Abscisse = 2, .Nom = "S", .Police = {.face = "Arial", .bold = true, .strikeOut = true}};
    d.etat.repere.PoliceGraduations.underline = true;
    d.etat.repere.PolicePoints.strikeOut = true;
    d.textes[0] = {.Texte = "t", .X = 0, .Y = 0, .Police = {.face = "Arial", .underline = true}};
    const Dessin relu = Ouvrir(EcrireDessin(d));
    EXPECT_TRUE(MemeContenu(relu, d));
    EXPECT_TRUE(relu.courbes.Fonctions[0].Points[0].Police.underline);
    EXPECT_TRUE(relu.courbes.Fonctions[0].Points[1].Police.strikeOut);
}

// Each value sits after empty cells, rows or slots. An item must therefore count as filled when
// any of its cells holds text, not only its first one.
TEST(DrawingFile, TextsTypedAnywhereAreNotDropped) {
    Dessin d = Nouveau();
    d.latex.resize(5);
    d.latex[2] = {"\\pi", "1", "2"};
    d.latex[4] = {"", "3", ""};         // only a position typed
    d.inequations.Cellules[7][2] = "1"; // system 2, its third row; cell (0, 0) empty
    d.pointParPoint.AvecPentes[3].Points[5] = {"1", "2", "0"}; // first point empty
    d.pointParPoint.Lissees[2].Points[7] = {"1", "1"};
    d.tables.Fonctions.Manuel = true;
    d.tables.Fonctions.Cellules[4][0] = "2";
    d.statistiques1Var.ValeursIsolees.Lignes = {{"", ""}, {"", ""}, {"5", "1"}};
    d.statistiques2Var.Lignes = {{"", "", ""}, {"1", "2", ""}};
    const Dessin relu = Ouvrir(EcrireDessin(d));
    // LaTeX rows are closed up in order.
    ASSERT_EQ(relu.latex.size(), 2U);
    EXPECT_EQ(relu.latex[0], (ExpressionLatex{"\\pi", "1", "2"}));
    EXPECT_EQ(relu.latex[1], (ExpressionLatex{"", "3", ""}));
    EXPECT_EQ(relu.inequations.Cellules[7][2], "1");
    // Point curves are closed up like the LaTeX rows: AvecPentes slot 3 comes back as slot 0, and
    // Lissees slot 2 as slot 0. Their points keep indices 5 and 7.
    EXPECT_EQ(relu.pointParPoint.AvecPentes[0].Points[5].X, "1");
    EXPECT_EQ(relu.pointParPoint.Lissees[0].Points[7].Y, "1");
    EXPECT_EQ(relu.tables.Fonctions.Cellules[4][0], "2");
    // Statistics rows keep their leading empty rows, so the three single-variable rows come back
    // as three.
    EXPECT_EQ(relu.statistiques1Var.ValeursIsolees.Lignes,
              d.statistiques1Var.ValeursIsolees.Lignes);
    EXPECT_EQ(relu.statistiques2Var.Lignes, d.statistiques2Var.Lignes);
}

// Each case edits one line of rich.pln and expects a refusal whose message contains the given
// fragment. Its line number must be that of the edited line, or that of ligneNommee when that is
// set.
TEST(DrawingFile, ValuesOutsideTheFormatAreRefusedWithTheirLine) {
    const std::string base = Donnees("rich.pln");
    // Replaces the first occurrence of avant, with both texts passed through W as the file's own
    // text is. If avant is missing, the failure names it and the unchanged bytes are returned,
    // which then fail in Refus too.
    const auto remplacer = [&](std::string_view avant, std::string_view apres) {
        std::string octets = base;
        const std::string a = W(avant);
        const std::size_t position = octets.find(a);
        if (position == std::string::npos) {
            ADD_FAILURE() << avant;
            return octets;
        }
        return octets.replace(position, a.size(), W(apres));
    };
    // Gives the one-based line of the first occurrence of texte in the unedited file: one plus the
    // newlines before it, so a key on the first line gives 1.
    const auto ligneDe = [&](std::string_view texte) {
        const std::string avant = base.substr(0, base.find(W(texte)));
        return 1 + static_cast<int>(std::count(avant.begin(), avant.end(), '\n'));
    };
    // The changed line is the one named, unless another is given.
    const struct {
        const char* avant;
        const char* apres;
        const char* message;
        // Set for refusals reported on another line. A sample size of 5000001 times the fixture's
        // 2 samples makes 10000002 draws, which is reported on the Nombre d'échantillons line. A
        // negative x origin is refused only at the logarithmic scale line, and P Maximum = -3,
        // below the fixture's P minimum of -2, is named at the Delta P line.
        const char* ligneNommee = nullptr;
    } cases[] = {
        {"Nombre de textes : 2", "Nombre de textes : 62", "de 0 à 61"},
        {"Texte n° 7 :", "Texte n° 62 :", "de 1 à 61"},
        {"Texte n° 7 :", "Texte n° 3 :", "déjà employé"},
        {"Nombre de fonctions : 2", "Nombre de fonctions : 11", "de 0 à 10"},
        {"F5(x)=", "F2(x)=", "déjà employé"},
        {"F5(x)=", "F0(x)=", "de 1 à 10"},
        {"    Nombre de points particuliers : 2", "    Nombre de points particuliers : 11",
         "de 0 à 10"},
        {"    épaisseur : 52", "    épaisseur : 54", "de 1 à 3"},
        {"    style : 13", "    style : 15", "de 0 à 14"},
        {"    style : 13", "    style : 5", "de 0 à 4"},
        {"        position : 13", "        position : 19", "de 0 à 18"},
        {"        position : 13", "        position : 9", "n'existe pas"},
        {"Largeur en mm : 170", "Largeur en mm : 5000", "de 20 à 300"},
        {"Largeur en mm : 170", "Largeur", "plus courte que sa clé"},
        {"Zoom (%) : 150", "Zoom (%) : 0", "de 25 à 200"},
        {"Unité sur l'axe Oy : 0.5", "Unité sur l'axe Oy : 0", "strictement positive"},
        {"Unité sur l'axe Oy : 0.5", "Unité sur l'axe Oy : 1e400", "n'est pas un nombre"},
        {"Style grille : 5\t10", "Style grille : 7\t10", "de 0 à 6"},
        {"Nombre d'objets graphiques : 3", "Nombre d'objets graphiques : 300000", "de 0 à"},
        {"   Nombre de lignes : 2\r\n0", "   Nombre de lignes : 101\r\n0", "de 0 à 100",
         "   Nombre de lignes : 2\r\n0"},
        {"   Nombre de répétitions : 20", "   Nombre de répétitions : 101", "de 1 à 100"},
        {"   b = 12", "   b = 21", "de 5 à 20"},
        {"   Type : 3", "   Type : 9", "n'est pas un type de suite"},
        {"11,3,clBlue", "70,3,clBlue", "de 0 à 69"},
        {"11,3,clBlue", "11,3,bleu", "n'est pas une couleur"},
        {"Taille des échantillons : 3", "Taille des échantillons : 5000001",
         "dépassent les 10 millions", "Nombre d'échantillons"},
        {"Nombre de classes : 12", "Nombre de classes : 2", "de 5 à 100"},
        {"de longueur de module : 40", "de longueur de module : 0", "de 1 à 200"},
        {"Origine de l'axe Ox : 0.5", "Origine de l'axe Ox : -0.5", "logarithmique",
         "Échelle logarithmique"},
        {"Couleur du repère : 128", "Couleur du repère : rouge", "n'est pas une couleur"},
        {"      style    : 1110", "      style    : souligné", "n'est pas un style de police"},
        {"Nombre de courbes en coordonnées polaires : 1", "Courbes polaires : 1", "est attendu"},
        {"Delta P =0,5", "Delta P =0", "strictement positive"},
        {"Delta P =0,5", "Delta P =-0,5", "strictement positive"},
        {"P Maximum =pi", "P Maximum =-3", "inférieur ou égal", "Delta P =0,5"},
        {"Delta P =0,5", "Delta P =0,001", "plus de 1000 courbes"},
    };
    // The Delta P cases are traced against the fixture's family from -2 to pi. A step of 0 or -0.5
    // is not strictly positive, and 0.001 would make about 5142 curves, beyond 1000.
    for (const auto& c : cases) {
        const std::string octets = remplacer(c.avant, c.apres);
        const ErreurLecture erreur = Refus(octets);
        EXPECT_NE(erreur.message.find(c.message), std::string::npos)
            << c.apres << " : " << erreur.Texte();
        EXPECT_EQ(erreur.ligne, ligneDe(c.ligneNommee ? c.ligneNommee : c.avant)) << c.apres;
    }
}

// Fifty LaTeX rows replace the fresh file's no-LaTeX line. That is one more than the 49 the
// message names, so the reader must refuse.
TEST(DrawingFile, TooManyLatexRowsAreRefused) {
    std::vector<std::string_view> lignes;
    std::string octets = EcrireDessin(Nouveau());
    std::string lignesLatex = W("Expressions LaTeX") + "\r\n";
    for (int i = 0; i < 50; ++i) lignesLatex += "   x\t1\t1\r\n";
    lignesLatex += "Fin des expressions LaTeX\r\n";
    const std::string absent = "Pas d'expressions LaTeX\r\n";
    octets.replace(octets.find(absent), absent.size(), lignesLatex);
    EXPECT_NE(Refus(octets).message.find("plus de 49"), std::string::npos);
}

// Cuts rich.pln at every byte count from 0 to its full size, cuts mid-line included. Each prefix
// must either open or be refused with a positive line and a non-empty message.
TEST(DrawingFile, EveryPrefixOfTheRichFixtureIsReadOrRefused) {
    const std::string fixture = Donnees("rich.pln");
    for (std::size_t taille = 0; taille <= fixture.size(); ++taille) {
        auto lu = DessinDepuisOctets(std::string_view(fixture).substr(0, taille), Nouveau());
        if (const auto* erreur = std::get_if<ErreurLecture>(&lu)) {
            EXPECT_GT(erreur->ligne, 0);
            EXPECT_FALSE(erreur->message.empty());
        } else {
            // Whatever was read saves and reads back the same.
            const std::string octets = EcrireDessin(std::get<Dessin>(lu));
            EXPECT_EQ(EcrireDessin(Ouvrir(octets)), octets) << taille;
        }
    }
}

// A file that stops right before the binomial law section still opens, and every later section
// keeps the value of the reset drawing.
TEST(DrawingFile, FilesOfEarlierVersionsEndBetweenSections) {
    const std::string fixture = Donnees("rich.pln");
    // Up to the two-variable statistics, then nothing more.
    const std::string fin = W("Loi binômiale");
    const Dessin d = Ouvrir(std::string_view(fixture).substr(0, fixture.find(fin)));
    EXPECT_FALSE(d.lois.Binomiale.Definie);
    EXPECT_TRUE(d.suite.Fonction.empty());
    EXPECT_FALSE(d.etat.repere.EchelleLogX);
    // The two-variable statistics before the cut still hold the fixture's three rows.
    EXPECT_EQ(d.statistiques2Var.Lignes.size(), 3U);
}

// legacy.pln uses an older layout. These checks pin the values read from it, and the same drawing
// is then written in the current layout.
TEST(DrawingFile, LegacyLayoutOpensWithItsValues) {
    const Dessin d = Ouvrir(Donnees("legacy.pln"));
    const frame::Repere& r = d.etat.repere;
    EXPECT_EQ(r.CouleurCadre, 12632256U);
    EXPECT_EQ(r.CouleurFond, platform::colours::White);
    EXPECT_EQ(r.NomAxeOx, "t");
    EXPECT_EQ(r.NomAxeOy, "u");
    EXPECT_EQ(r.LargeurMm, 160);
    EXPECT_DOUBLE_EQ(r.OrigineAxeX, 0.12345);
    EXPECT_DOUBLE_EQ(r.OrigineAxeY, 2.5);
    EXPECT_DOUBLE_EQ(r.UniteX, 0.00001);
    EXPECT_EQ(r.ChiffresSignificatifsX, 7);
    EXPECT_EQ(r.ChiffresSignificatifsY, 4);
    EXPECT_EQ(r.LongueurUniteYMm, 20);
    EXPECT_EQ(r.Zoom, 75);
    EXPECT_EQ(r.StyleGrille, 3);
    EXPECT_EQ(r.PoliceGraduations,
              (platform::Font{.face = "Arial", .size = 12, .bold = true, .colour = 255}));
    EXPECT_EQ(d.textes[0].Texte, W("Première"));
    EXPECT_DOUBLE_EQ(d.textes[0].X, 1.5);
    EXPECT_DOUBLE_EQ(d.textes[0].Y, 2.5);
    EXPECT_EQ(d.textes[0].Police.colour, 255U);
    EXPECT_TRUE(d.textes[0].Police.italic);
    const TCourbes& f = d.courbes.Fonctions[0];
    EXPECT_EQ(f.Expression, "sin(x)");
    EXPECT_EQ(f.Format.Epaisseur, 2);
    EXPECT_EQ(f.Format.Style, 1);
    EXPECT_TRUE(f.Dessinee);
    EXPECT_TRUE(f.Format.Enveloppe);
    EXPECT_DOUBLE_EQ(f.Points[0].Abscisse, 0.5);
    EXPECT_EQ(f.Points[0].PositionNom, 3);
    EXPECT_EQ(d.courbes.Parametrees[0].ExpressionY, "sin(t)");
    EXPECT_EQ(d.famille.Expression, "x+p");
    EXPECT_EQ(d.famille.Couleur, 255U);
    EXPECT_EQ(d.droites[0].Equation, "y=3");
    EXPECT_EQ(d.droites[0].TypeDroite, DroiteHorizontale);
    ASSERT_EQ(d.schema.Objets.size(), 1U);
    // A schema object is kept as the raw text of its line.
    EXPECT_EQ(d.schema.Objets[0], "Point A,0,1;1;1,1,0,0,0");
    const CourbeAvecPentes& c = d.pointParPoint.AvecPentes[0];
    EXPECT_EQ(c.StylePoints, "3");
    // Point-by-point values stay text, keeping whichever decimal separator the file used.
    EXPECT_EQ(c.Points[1].X, "2,5");
    EXPECT_EQ(c.Points[1].Y, "3.5");
    // It saves in the current layout and reads back the same.
    const std::string octets = EcrireDessin(d);
    // The first 19 bytes are exactly the header line of the current layout.
    EXPECT_EQ(octets.substr(0, 19), "Plotane - version 2");
    EXPECT_TRUE(MemeContenu(Ouvrir(octets), d));
}

TEST(DrawingFile, LegacyKeyLineShorterThanItsKeyIsRefused) {
    std::string legacy = Donnees("legacy.pln");
    const std::string largeur = W("Largeur en mm : 160");
    legacy.replace(legacy.find(largeur), largeur.size(), "Largeur");
    const ErreurLecture erreur = Refus(legacy);
    EXPECT_EQ(erreur.ligne, 7);
    EXPECT_NE(erreur.message.find("plus courte"), std::string::npos);
}

// A drawing whose values lie outside what the reader accepts must still write bytes that open.
// Since the reader refuses a zoom outside 25 to 200, the writer has to bring 1000 down to 200. A
// newline in a text and a tab in a LaTeX expression both come back as spaces, and the second write
// matching the first shows the writer already produced these forms.
TEST(DrawingFile, OutOfRangeRecordsStillSaveAReadableFile) {
    Dessin d = Nouveau();
    d.etat.repere.Zoom = 1000;
    d.etat.repere.UniteX = 0;
    d.courbes.Fonctions[0].Expression = "x";
    d.courbes.Fonctions[0].Format.Epaisseur = 0;
    d.courbes.Fonctions[0].Format.Vitesse = 99;
    LoiBinomiale& loi = d.lois.Binomiale;
    loi.Definie = true;
    loi.N = 500;
    loi.K = 800;
    loi.A = 9;
    loi.B = 2;
    d.textes[0].Texte = "deux\nlignes";
    d.textes[0].X = 0;
    d.latex = {{"a\tb", "1", "2"}};
    const std::string octets = EcrireDessin(d);
    const Dessin relu = Ouvrir(octets);
    EXPECT_EQ(relu.etat.repere.Zoom, 200);
    EXPECT_EQ(relu.textes[0].Texte, "deux lignes");
    EXPECT_EQ(relu.latex[0].Expression, "a b");
    EXPECT_EQ(EcrireDessin(relu), octets);
}

// A family with one colour per parameter value writes its colour as -1, and reading -1 sets
// CouleursMultiples again.
TEST(DrawingFile, FamilyWithOneColourPerValue) {
    Dessin d = Nouveau();
    d.famille.Expression = "p*x";
    d.famille.CouleursMultiples = true;
    const std::string octets = EcrireDessin(d);
    EXPECT_NE(octets.find("Couleur =-1\r\n"), std::string::npos);
    EXPECT_TRUE(Ouvrir(octets).famille.CouleursMultiples);
}

} // namespace
} // namespace plotane::document
