/*
 * Builds in code the drawing that tests/data/rich.pln must read as. The file tests compare an
 * opened copy with it field by field and require that writing either one gives the same bytes. It
 * starts from a reset drawing and fills every section, leaving gaps between used slots and mixing
 * comma and point separators in text values. Several values here are tied to the refusal cases of
 * the file tests, which edit lines of rich.pln and expect messages computed from these numbers.
 */
#pragma once

#include "plotane/document/dessin.h"
#include "plotane/document/nouveau_dessin.h"
#include "plotane/document/tests/test_files.h"

#include <numbers>

namespace plotane::document::test {

// What tests/data/rich.pln holds: every section filled, accents, reals
// written with either separator.
inline Dessin DessinRiche() {
    // Starting from the reset state makes every field not set below match what the reader leaves
    // for an item the file does not fill.
    Dessin d;
    ReinitialiserDessin(d);
    frame::Repere& r = d.etat.repere;
    r.Cadre = false;
    r.CouleurCadre = 8421504;
    r.CouleurFond = 15658734;
    d.Portrait = false;
    r.AxesVisibles = false;
    r.NomAxeOx = "abscisses";
    r.NomAxeOy = "ordonnées";
    r.AxeOxVisible = true;
    r.AxeOyVisible = false;
    r.GraduationsCompletes = false;
    r.GraduationsSurGrille = false;
    r.LargeurMm = 170;
    r.HauteurMm = 120;
    r.MargeGaucheMm = 20;
    r.MargeHauteMm = 25;
    r.DistanceAxeOxMm = 60;
    r.DistanceAxeOyMm = 85;
    // The origin of 0.5 is positive, as the logarithmic x scale set below needs; the refusal test
    // turns it into -0.5.
    r.OrigineAxeX = 0.5;
    r.ChiffresSignificatifsX = 10; // the unit's 18 characters, at most 10
    r.OrigineAxeY = -1.25;
    r.ChiffresSignificatifsY = 5;
    // Pi / 2 writes as eighteen characters, the length the comment on the Ox digits refers to.
    r.UniteX = std::numbers::pi / 2;
    r.FormatUnitesX = frame::FormatTrigonometrique;
    r.LongueurUniteXMm = 15;
    r.UniteY = 0.5;
    r.LongueurUniteYMm = 20;
    r.Zoom = 150;
    r.StyleGrille = frame::GrillePetitsCarreaux;
    r.TaillePetitsCarreaux = 10;
    r.CouleurRepere = 128;
    r.CouleurGrille = 12632256;
    r.PoliceGraduations = {.face = "Courier New", .size = 9, .italic = true, .colour = 255};
    r.PolicePoints = {
        .face = "Times New Roman", .size = 11, .bold = true, .italic = true, .colour = 32768};
    // A reset turns this off, which NewDrawingEmptiesEveryKind checks.
    r.EchelleLogX = true;
    r.LongueurModuleXMm = 40;

    // Index 2 is Texte n° 3 in the file and index 6 is Texte n° 7, so renaming n° 7 to n° 3 is
    // refused as already used. Only these two are filled, which matches the file's text count of
    // 2.
    d.textes[2] = {.Texte = W("Aire égale à 2 : voilà"),
                   .X = 1.25,
                   .Y = -0.5,
                   .Police = {.face = "Times New Roman", .size = 14, .bold = true, .colour = 255},
                   .CouleurFond = 65535};
    d.textes[6] = {.Texte = W("Souligné et barré"),
                   .X = -3.75,
                   .Y = 2.5,
                   .Police = {.face = "Arial",
                              .size = 10,
                              .italic = true,
                              .underline = true,
                              .strikeOut = true},
                   .CouleurFond = 16777215};

    // Fonctions[1] and [4] are F2 and F5 in the file. F5's expression refers to F2, and renaming
    // F5 to F2 is refused as already used.
    TCourbes& f2 = d.courbes.Fonctions[1];
    f2.Expression = W("x²-1");
    f2.Format = {.Couleur = 255,
                 .Epaisseur = 2,
                 .Vitesse = 5,
                 .Style = 1,
                 .Enveloppe = true,
                 .VoirProgression = true};
    f2.Dessinee = true;
    // Slots 1 and 4 hold the two special points behind the file's count of 2, with other slots
    // left empty between them.
    f2.Points[1] = {.Abscisse = 1.5,
                    .Nom = "A",
                    .Police = {.face = "Arial", .size = 10, .bold = true},
                    .PositionNom = 3,
                    .CouleurPoint = 255,
                    .LignesCote = true,
                    .FlecheTangente = true,
                    .EquationTangente = true};
    f2.Points[4] = {.Abscisse = -0.75,
                    .Nom = W("Bé"),
                    .Police = {.face = "Arial", .size = 12, .underline = true},
                    .PositionNom = 4,
                    .CouleurPoint = 0,
                    .LignesCote = false,
                    .Tangente = true,
                    .Normale = true};
    // The speeds of 5 here and 10 below survive a reset, which is why NewDrawingEmptiesEveryKind
    // copies them over.
    TCourbes& f5 = d.courbes.Fonctions[4];
    f5.Expression = "F2(x)/2";
    f5.Format = {.Couleur = 32768, .Epaisseur = 1, .Vitesse = 10, .Style = 3, .Developpee = true};
    f5.Dessinee = false;

    TCourbesParametrees& p4 = d.courbes.Parametrees[3];
    p4.ExpressionX = "cos(t)";
    p4.ExpressionY = "sin(2t)";
    p4.Format = {.Couleur = 16711680, .Epaisseur = 3, .Vitesse = 3, .Style = 2};
    p4.Dessinee = true;
    // The bounds stay as typed text such as "2pi"; only NbPoints is a number.
    p4.TMin = "-pi";
    p4.TMax = "2pi";
    p4.NbPoints = 500;
    p4.Points[0] = {.Abscisse = 0.5,
                    .Nom = "M",
                    .Police = {.face = "Arial", .size = 10, .italic = true},
                    .PositionNom = 2,
                    .CouleurPoint = 8388736,
                    .LignesCote = true,
                    .Tangente = true};

    // The typed texts and the numbers are set to agree. -2, pi and 0.5 give (pi + 2) / 0.5, about
    // 10.28 steps, so 11 members, well within the limit of 1000. The refusal cases change Delta P
    // and P Maximum against these values.
    d.famille = {.Expression = "p*x^2",
                 .PMinTexte = "-2",
                 .PMaxTexte = "pi",
                 .DeltaPTexte = "0,5",
                 .PMin = -2,
                 .PMax = std::numbers::pi,
                 .DeltaP = 0.5,
                 .Couleur = 0,
                 .Epaisseur = 2,
                 .Style = 3,
                 .Vitesse = 7,
                 .VoirProgression = false,
                 .VoirProgressionDetaillee = true,
                 .AfficherValeursP = true,
                 .CouleursMultiples = true,
                 .AbscisseAffichageP = "1,5",
                 .PositionAffichageP = EnDessousDeChaqueCourbe};

    // Slots 0 and 8: an oblique line with CoefA 2 and CoefB 1 for y = 2x + 1, and a vertical line
    // whose CoefA holds its abscissa, -1.5.
    d.droites[0] = {.Equation = "y=2x+1",
                    .Couleur = 255,
                    .Epaisseur = 2,
                    .Style = 1,
                    .TypeDroite = DroiteOblique,
                    .CoefA = 2,
                    .CoefB = 1,
                    .Visible = true};
    d.droites[8] = {.Equation = "x=-1.5",
                    .Couleur = 0,
                    .Epaisseur = 3,
                    .Style = 4,
                    .TypeDroite = DroiteVerticale,
                    .CoefA = -1.5,
                    .CoefB = 0.1,
                    .Visible = false};

    // Schema objects are kept as opaque lines; one holds accents and a comma inside its text.
    d.schema = {.Objets = {"Point A,0,2;racine(2);1,1,0,0,0", "Segment,1,[,],0;0;3;4;,,,,0,0,0,0,3",
                           W("Cercle de centre A : rayon 2,5 ; élément é")},
                .Dessiner = false};

    // Point-by-point settings are all strings, and the third point's empty slope stays empty text.
    CourbeAvecPentes& pentes = d.pointParPoint.AvecPentes[0];
    pentes.Couleur = "255";
    pentes.Epaisseur = "11";
    pentes.StylePoints = "2";
    pentes.TaillePoints = "1";
    pentes.CouleurPoints = "16711680";
    pentes.LignesCote = "1";
    pentes.Points[0] = {"0", "0", "1"};
    pentes.Points[1] = {"1,5", "2.25", "-0,5"};
    pentes.Points[2] = {"3", "1", ""};
    // A second curve in slot 1 has only point 4 filled and every setting set to "0".
    CourbeAvecPentes& seconde = d.pointParPoint.AvecPentes[1];
    seconde.Couleur = seconde.Epaisseur = seconde.StylePoints = "0";
    seconde.TaillePoints = seconde.CouleurPoints = seconde.LignesCote = "0";
    seconde.Points[4] = {"4", "5,5", "-1"};

    Statistiques1Var& s1 = d.statistiques1Var;
    s1.Titre = W("Élèves : répartition");
    s1.Police = "Arial Narrow";
    s1.Couleur = 16744448;
    s1.NonNumerique = {.StyleGraphique = 1,
                       .Lignes = {{"Filles", "12", 16777130}, {W("Garçons"), "8", 11184895}}};
    // The rows mix separators and include one with an empty count, which must survive as typed.
    s1.ValeursIsolees = {.StyleGraphique = 2,
                         .Visualiser = true,
                         .Parametres = MedianeEtQuartiles,
                         .Lignes = {{"1", "1"}, {"2,5", "3"}, {"4.5", ""}, {"7", "2"}}};
    s1.Classes = {.StyleGraphique = ClassesFrequencesCumulees,
                  .Croissantes = true,
                  .Decroissantes = true,
                  .AvecEffectifs = true,
                  .Visualiser = true,
                  .Parametres = MedianeSeule,
                  .AfficherEffectifs = true,
                  .Pourcentage = 50,
                  .Lignes = {{"0", "10", "5"}, {"10", "20", "15"}}};
    // Each box row has eight cells, the last one a label; the second row has empty cells in
    // between.
    s1.Boites = {.AxesVerticaux = true,
                 .EpaisseurMm = 6,
                 .DistanceMm = 15,
                 .PositionLegendes = LegendeSurAxeOrthogonal,
                 .CouleurInterieure = 16777088,
                 .CouleurTraits = 128,
                 .EpaisseurTraits = 1,
                 .Lignes = {{"1", "2", "3", "4", "5", "6", "7", W("Série A")},
                            {"0,5", "", "1", "2", "3", "", "4.5", ""}}};

    // These three rows are what the truncated-file test still expects after cutting before the
    // binomial law.
    d.statistiques2Var = {.Titre = "Nuage",
                          .Regression = RegressionPolynome2,
                          .XEnFonctionDeY = true,
                          .CouleurPoints = 255,
                          .CouleurCourbe = 65280,
                          .Epaisseur = 1,
                          .ChiffresSignificatifs = 4,
                          .FormePoints = 4,
                          .TaillePoints = 32,
                          .LignesCotes = true,
                          .EquationAffichee = false,
                          .PointMoyen = true,
                          .Police = "Courier New",
                          .Lignes = {{"1", "2", "1"}, {"2", "4,5", "1"}, {"3.5", "6", "2"}}};

    // The refusal case raises b to 21 and expects the message range 5 to 20, the values of A and N
    // here.
    d.lois.Binomiale = {.Definie = true,
                        .Titre = "Pile ou face",
                        .N = 20,
                        .P = "0,5",
                        .TypeCalcul = ProbabiliteIntervalle,
                        .K = 4,
                        .A = 5,
                        .B = 12,
                        .CouleurHistogramme = 14548957,
                        .CouleurZone = 65535,
                        .Epaisseur = 1,
                        .AffichageResultats = false,
                        .AffichageParametres = true};
    d.lois.Poisson = {.Definie = true,
                      .Titre = "Clients",
                      .Lambda = "2.5",
                      .TypeCalcul = ProbabiliteInferieure,
                      .K = 3,
                      .A = 0,
                      .B = 5,
                      .CouleurHistogramme = 255,
                      .CouleurZone = 65280,
                      .Epaisseur = 2,
                      .AffichageResultats = true,
                      .AffichageParametres = false};
    // This law uses Dessiner where the other two use Definie, and all its values are text.
    d.lois.Normale = {.Dessiner = true,
                      .Titre = "Tailles",
                      .Moyenne = "170",
                      .EcartType = "7,5",
                      .TypeCalcul = NormaleIntervalleConfiance,
                      .A = "160",
                      .B = "180",
                      .Degre = "95",
                      .Probabilite = "0,25",
                      .CouleurCourbe = 0,
                      .CouleurZone = 16768511,
                      .Epaisseur = 2,
                      .AfficherResultats = true};

    d.suite = {.Fonction = "0,5x+1",
               .Recurrente = true,
               .AfficherPointsSur2Axes = true,
               .Nom = "v",
               .IndiceDepart = 1,
               .PremierTerme = "0",
               .EpaisseurCourbe = 1,
               .CouleurCourbe = 255,
               .StyleCourbe = 2,
               .DessinerCourbe = false,
               .EpaisseurSuite = 2,
               .Vitesse = 7,
               .CouleurSuite = 32768,
               .StyleSuite = 3,
               .Marque = 4,
               .DessinerSuite = true,
               .AfficherTermes = true};

    d.integrale = {.Type = IntegraleEntreCourbes,
                   .BorneA = "0",
                   .BorneB = "pi/2",
                   .F = "sin(x)",
                   .G = W("x²/3"),
                   .Couleur = 12320699,
                   .Style = 5,
                   .AfficherResultat = false};

    // A smoothed curve of four points whose last point repeats the first.
    CourbeLissee& lissee = d.pointParPoint.Lissees[0];
    lissee.Couleur = "255";
    lissee.Epaisseur = "1";
    lissee.StylePoints = "6";
    lissee.TaillePoints = "2";
    lissee.CouleurPoints = "0";
    lissee.LignesCote = "0";
    lissee.Lissage = "75";
    lissee.Points[0] = {"0", "0"};
    lissee.Points[1] = {"1", "2"};
    lissee.Points[2] = {"2,5", "1.5"};
    lissee.Points[3] = {"0", "0"};

    // Manual function table: rows 0 to 2 are filled in columns 0 and 2, so row 1 gets "1,5" and
    // "1,1".
    auto& fonctions = d.tables.Fonctions;
    fonctions.Manuel = true;
    fonctions.Depart = "-1";
    fonctions.Pas = "0,5";
    fonctions.Precision = "3";
    fonctions.Marque = 3;
    fonctions.Taille = 2;
    fonctions.Couleur = 255;
    for (int i = 0; i < 3; ++i) {
        fonctions.Cellules[static_cast<std::size_t>(i)][0] = std::to_string(i) + ",5";
        fonctions.Cellules[static_cast<std::size_t>(i)][2] = "1," + std::to_string(i);
    }
    auto& parametrees = d.tables.Parametrees;
    parametrees.Pas = "pi/6";
    parametrees.Precision = "2";
    parametrees.Marque = 0;
    parametrees.Taille = 1;
    parametrees.Couleur = 0;
    // Row i gets "i,00" in column 0 and xi, yi in columns 7 and 8, so row 10 gets "10,00", "x10"
    // and "y10".
    for (int i = 0; i < 11; ++i) {
        auto& ligne = parametrees.Cellules[static_cast<std::size_t>(i)];
        ligne[0] = std::to_string(i) + ",00";
        ligne[7] = "x" + std::to_string(i);
        ligne[8] = "y" + std::to_string(i);
    }
    d.tables.AfficherSousDessin = true;

    // Cell [11][3] is the "11,3,clBlue" line that the refusal cases move to row 70, outside 0 to
    // 69, or give an unknown colour name.
    Inequations& in = d.inequations;
    in.ZoneHachuree = false;
    in.Cellules[0][0] = "1";
    in.Cellules[0][1] = "-2,5";
    in.Cellules[1][0] = "1";
    in.Cellules[2][0] = "-2";
    in.Cellules[3][0] = "<";
    in.Cellules[4][0] = "clRed";
    in.Cellules[4][1] = "$00FF8000";
    in.Cellules[5][0] = "2";
    in.Cellules[6][0] = "4";
    in.Cellules[7][3] = "1";
    in.Cellules[11][3] = "clBlue";

    // Two LaTeX rows whose positions mix the two separators.
    d.latex = {{"\\frac{1}{2}", "1", "2,5"}, {"x^2 \\le 4", "-3", "1.5"}};

    // Polaires[9] is the only polar curve, the one behind the file's polar count of 1.
    TCourbesPolaires& f10 = d.courbes.Polaires[9];
    f10.Expression = "1+cos(t)";
    f10.Format = {
        .Couleur = 8388608, .Epaisseur = 3, .Vitesse = 5, .Style = 0, .VoirProgression = true};
    f10.Dessinee = false;
    f10.TMin = "0";
    f10.TMax = "2pi";
    f10.NbPoints = 720;

    d.derivee = {.Expression = "x^3-3x", .Couleur = 255, .Epaisseur = 1};
    d.primitive = {.Expression = "1/x", .X = "1", .Y = "0", .Couleur = 32768, .Epaisseur = 2};

    // The six draws match a sample size of 3 times 2 samples; the refusal that raises the size to
    // 5000001 multiplies it with this 2. NbClasses 12 lies within the range of 5 to 100 that the
    // refusal of 2 names.
    d.simulations = {.Loi = Binomiale,
                     .TailleEchantillons = 3,
                     .NombreEchantillons = 2,
                     .BorneInferieure = "1",
                     .BorneSuperieure = "6",
                     .P = "0,3",
                     .Repetitions = "10",
                     .Lambda = "1",
                     .Moyenne = "0",
                     .EcartType = "1",
                     .NbClasses = 12,
                     .Distance = 8,
                     .TypeGraphique = 2,
                     .Couleur = 255,
                     .AjouterCourbe = true,
                     .EchelleAutomatique = false,
                     .SeriesOrdonnees = true,
                     .Titre = W("Échantillons"),
                     .Tirages = {1, 3, 4, 2, 2, 5}};
    return d;
}

} // namespace plotane::document::test
