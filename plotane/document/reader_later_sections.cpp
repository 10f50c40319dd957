// Statistics, laws, sequence, integral, smoothed curves, box plots, tables,
// inequalities, LaTeX, polar curves, derivative, primitive, scales and
// simulations: the sections that files of earlier versions may lack.
#include "platform/text/windows1252.h"
#include "plotane/document/colour_names.h"
#include "plotane/document/file_keys.h"
#include "plotane/document/file_words.h"
#include "plotane/document/layout_reader.h"
#include "plotane/document/text_fields.h"

#include <algorithm>
#include <array>

namespace plotane::document {

using namespace cles;

namespace {

// A section present (true) or absent (false); any other line is refused.
bool Presence(CurseurLignes& c, std::string_view presente, std::string_view absente) {
    // One whole line is consumed and compared exactly, so a marker with extra spaces or extra text
    // is neither present nor absent and is refused.
    const std::string_view ligne = c.Suivante();
    if (ligne == presente) return true;
    if (ligne == absente) return false;
    c.Refuser(Citation(presente) + " ou " + Citation(absente) + " est attendu au lieu de " +
              Citation(ligne) + ".");
}

} // namespace

void LecteurDessin::LireNonNumerique() {
    if (!Presence(c_, kNonNumerique, kSansNonNumerique)) return;
    // Titre and Police are also written by the values, classes and box sections, so when several
    // of these sections are present the last one read sets them.
    Statistiques1Var& s = d_.statistiques1Var;
    s.Titre = c_.DeuxPointsEspace();
    // The non-numeric chart style is only 0 or 1; unlike the other statistics sections, it carries
    // no parameter digit.
    s.NonNumerique.StyleGraphique = Entier(c_.DeuxPointsEspace(), 0, 1);
    // Only the font line is converted from Windows-1252; the other text fields are stored as read.
    s.Police = platform::DecodeWindows1252(c_.Suivante());
    const int lignes = Entier(c_.DeuxPointsEspace(), 0, kLignesNonNumeriques);
    // Resizing first lets the loop fill each row in file order; a count of 0 empties the rows and
    // reads nothing more.
    s.NonNumerique.Lignes.resize(static_cast<std::size_t>(lignes));
    for (ModaliteNonNumerique& ligne : s.NonNumerique.Lignes) {
        // Each row takes four lines: modality, count, percentage and colour, in that order.
        ligne.Modalite = c_.Suivante();
        ligne.Effectif = c_.Suivante();
        c_.Suivante(); // the percentage, recomputed from the counts
        ligne.Couleur = c_.Couleur(c_.Suivante());
    }
}

void LecteurDessin::LireValeursIsolees() {
    if (!Presence(c_, kValeursIsolees, kSansValeursIsolees)) return;
    Statistiques1Var& s = d_.statistiques1Var;
    SerieValeursIsolees& serie = s.ValeursIsolees;
    s.Titre = c_.DeuxPointsEspace();
    const int style = Entier(c_.DeuxPointsEspace(), 0, 32);
    // The style packs the chart style in its units digit and the parameter level in its tens, so
    // 21 gives chart style 1 with parameter level 2, and 5 is refused.
    if (style % 10 > 2) c_.Refuser("le style " + std::to_string(style) + " n'existe pas.");
    serie.StyleGraphique = style % 10;
    serie.Visualiser = style / 10 > 0;
    // With a tens digit of 0, Parametres keeps whatever value it already held.
    if (serie.Visualiser) serie.Parametres = style / 10;
    s.Police = platform::DecodeWindows1252(c_.Suivante());
    // The colour applies to the whole series here, whereas the non-numeric section reads a colour
    // per row.
    s.Couleur = c_.Couleur(c_.DeuxPointsEspace());
    const int lignes = Entier(c_.DeuxPointsEspace(), 0, kLignesValeursIsolees);
    serie.Lignes.resize(static_cast<std::size_t>(lignes));
    for (ValeurIsolee& ligne : serie.Lignes) {
        ligne.Valeur = c_.Suivante();
        ligne.Effectif = c_.Suivante();
    }
}

void LecteurDessin::LireClasses() {
    if (!Presence(c_, kClasses, kSansClasses)) return;
    Statistiques1Var& s = d_.statistiques1Var;
    SerieClasses& serie = s.Classes;
    s.Titre = c_.DeuxPointsEspace();
    // Chart code, + 10 with counts rather than percentages, + 100 per parameter level.
    const int style = Entier(c_.DeuxPointsEspace(), 0, 399);
    const int code = style % 10;
    if (code > 6) c_.Refuser("le style " + std::to_string(style) + " n'existe pas.");
    // Codes up to ClassesBoiteDeciles are stored as they are, and 6 is the Henry line. Every other
    // code from 0 to 6 means cumulative frequencies: 3 keeps only increasing, 4 only decreasing,
    // and any other both.
    if (code <= ClassesBoiteDeciles) {
        serie.StyleGraphique = code;
    } else if (code == 6) {
        serie.StyleGraphique = ClassesDroiteDeHenry;
    } else {
        serie.StyleGraphique = ClassesFrequencesCumulees;
        serie.Croissantes = code != 4;
        serie.Decroissantes = code != 3;
    }
    // Only a tens digit of exactly 1 selects counts. So 215 gives code 5, counts and parameter
    // level 2, while 125 gives percentages.
    serie.AvecEffectifs = style / 10 % 10 == 1;
    serie.Visualiser = style / 100 > 0;
    if (serie.Visualiser) serie.Parametres = style / 100;
    s.Police = platform::DecodeWindows1252(c_.Suivante());
    // Older files have no line for the written counts.
    if (CommencePar(c_.Apercu(), kEffectifs)) {
        serie.AfficherEffectifs = c_.Marqueur(kEffectifsOui);
    } else {
        serie.AfficherEffectifs = false;
    }
    s.Couleur = c_.Couleur(c_.DeuxPointsEspace());
    // Pourcentage is refused outside 1 to 10000.
    serie.Pourcentage = Entier(c_.DeuxPointsEspace(), 1, 10000);
    const int lignes = Entier(c_.DeuxPointsEspace(), 0, kLignesClasses);
    serie.Lignes.resize(static_cast<std::size_t>(lignes));
    // Each class takes three lines: lower bound, upper bound and count, all kept as text.
    for (Classe& ligne : serie.Lignes) {
        ligne.BorneInferieure = c_.Suivante();
        ligne.BorneSuperieure = c_.Suivante();
        ligne.Effectif = c_.Suivante();
    }
}

void LecteurDessin::LireDeuxVariables() {
    if (!Presence(c_, kDeuxVariables, kSansDeuxVariables)) return;
    Statistiques2Var& s = d_.statistiques2Var;
    s.Titre = c_.DeuxPointsEspace();
    const std::string_view regression = c_.DeuxPointsEspace();
    // The regression name is looked up in a word table, and a negative code means the name is not
    // in it.
    s.Regression = mots::Code(mots::kRegressions, regression);
    if (s.Regression < 0) c_.Refuser(Citation(regression) + " n'est pas un type de régression.");
    // The file marks the y-in-terms-of-x case, so the stored flag is its negation.
    s.XEnFonctionDeY = !c_.Marqueur(kYEnFonctionDeX);
    s.CouleurPoints = c_.Couleur(c_.DeuxPointsEspace());
    s.CouleurCourbe = c_.Couleur(c_.DeuxPointsEspace());
    // The thickness line may carry a tab and a digit count. For example, "1\t4" gives thickness 1
    // and 4 significant digits; without a tab, ChiffresSignificatifs keeps its previous value.
    const Coupure epaisseur = Couper(c_.DeuxPointsEspace(), '\t');
    s.Epaisseur = Entier(epaisseur.avant, 0, 2);
    if (epaisseur.trouve) s.ChiffresSignificatifs = Entier(epaisseur.apres, 1, 10);
    const std::string_view forme = c_.DeuxPointsEspace();
    s.FormePoints = mots::Code(mots::kFormesPoints, forme);
    if (s.FormePoints < 0) c_.Refuser(Citation(forme) + " n'est pas une forme de point.");
    // The size is stored whole but only its last digit is checked, so 52 is accepted and 53 is
    // refused.
    s.TaillePoints = Entier(c_.DeuxPointsEspace(), 0, 1000);
    if (s.TaillePoints % 10 > 2)
        c_.Refuser("la taille " + std::to_string(s.TaillePoints % 10) + " n'est pas de 0 à 2.");
    s.LignesCotes = c_.Marqueur(kLignesCotes2);
    s.EquationAffichee = c_.Marqueur(kEquationAffichee);
    s.PointMoyen = c_.Marqueur(kPointMoyen);
    s.Police = platform::DecodeWindows1252(c_.Suivante());
    const int lignes = Entier(c_.DeuxPointsEspace(), 0, kLignes2Variables);
    s.Lignes.resize(static_cast<std::size_t>(lignes));
    for (PointStatistique& ligne : s.Lignes) {
        ligne.X = c_.Suivante();
        ligne.Y = c_.Suivante();
        ligne.Effectif = c_.Suivante();
    }
}

void LecteurDessin::LireLois() {
    // What the binomial and Poisson laws share after their parameters; k, a
    // and b are bounded by n for the binomial law.
    const auto calcul = [&](auto& loi, int maximum) {
        // Definie is set only when the section is present; an absent marker leaves the law as it
        // was.
        loi.Definie = true;
        loi.TypeCalcul = Entier(c_.DeuxPointsEspace(), ProbabiliteEgale, ProbabiliteIntervalle);
        loi.K = Entier(c_.EgalEspace(), 0, maximum);
        loi.A = Entier(c_.EgalEspace(), 0, maximum);
        // A is read before B and serves as B's lower bound, so an interval whose upper end is
        // below its lower end is refused.
        loi.B = Entier(c_.EgalEspace(), loi.A, maximum);
        loi.CouleurHistogramme = c_.Couleur(c_.DeuxPointsEspace());
        loi.CouleurZone = c_.Couleur(c_.DeuxPointsEspace());
        loi.Epaisseur = Entier(c_.DeuxPointsEspace(), 0, 2);
        loi.AffichageResultats = c_.Marqueur(kAffichageResultats);
        loi.AffichageParametres = c_.Marqueur(kAffichageParametres);
    };
    // The three laws follow each other without an end test between them.
    if (Presence(c_, kBinomiale, kSansBinomiale)) {
        LoiBinomiale& loi = d_.lois.Binomiale;
        loi.Titre = c_.DeuxPointsEspace();
        // N is read before calcul runs because it bounds K, A and B.
        loi.N = Entier(c_.DeuxPointsEspace(), 1, kRepetitionsMax);
        loi.P = c_.DeuxPointsEspace();
        calcul(loi, loi.N);
    }
    if (Presence(c_, kPoisson, kSansPoisson)) {
        LoiPoisson& loi = d_.lois.Poisson;
        loi.Titre = c_.DeuxPointsEspace();
        loi.Lambda = c_.DeuxPointsEspace();
        calcul(loi, kValeurPoissonMax);
    }
    if (Presence(c_, kNormaleLoi, kSansNormaleLoi)) {
        LoiNormale& loi = d_.lois.Normale;
        // The normal law keeps its own fields: Dessiner instead of Definie, and A, B, Degre and
        // Probabilite kept as text rather than checked as integers.
        loi.Dessiner = true;
        loi.Titre = c_.DeuxPointsEspace();
        loi.Moyenne = c_.DeuxPointsEspace();
        loi.EcartType = c_.DeuxPointsEspace();
        loi.TypeCalcul = Entier(c_.DeuxPointsEspace(), NormaleInferieure, NormaleRechercheA);
        loi.A = c_.EgalEspace();
        loi.B = c_.EgalEspace();
        loi.Degre = c_.EgalEspace();
        loi.Probabilite = c_.EgalEspace();
        loi.CouleurCourbe = c_.Couleur(c_.DeuxPointsEspace());
        loi.CouleurZone = c_.Couleur(c_.DeuxPointsEspace());
        loi.Epaisseur = Entier(c_.DeuxPointsEspace(), 0, 2);
        loi.AfficherResultats = c_.Marqueur(kAffichageResultats);
    }
}

void LecteurDessin::LireSuite() {
    if (!Presence(c_, kSuite, kSansSuite)) return;
    Suite& suite = d_.suite;
    const std::string_view type = c_.Suivante();
    // The type line must be kTypeSuite followed by exactly one digit from 0 to 3; anything longer,
    // shorter or outside that range is refused.
    if (!CommencePar(type, kTypeSuite) || type.size() != kTypeSuite.view().size() + 1 ||
        type.back() < '0' || type.back() > '3')
        c_.Refuser(Citation(type) + " n'est pas un type de suite.");
    // 0 explicit, 2 recurrent; 1 and 3 also mark the terms on both axes.
    suite.Recurrente = type.back() >= '2';
    suite.AfficherPointsSur2Axes = type.back() == '1' || type.back() == '3';
    suite.Nom = c_.DeuxPointsEspace();
    // The starting index is accepted from 0 to 100.
    suite.IndiceDepart = Entier(c_.DeuxPointsEspace(), 0, 100);
    suite.Fonction = c_.DeuxPointsEspace();
    suite.PremierTerme = c_.DeuxPointsEspace();
    suite.EpaisseurCourbe = Entier(c_.DeuxPointsEspace(), 0, 2);
    suite.CouleurCourbe = c_.Couleur(c_.DeuxPointsEspace());
    suite.StyleCourbe = Entier(c_.DeuxPointsEspace(), 0, 4);
    suite.DessinerCourbe = c_.Marqueur(kCourbeDessinee);
    // The speed times 10 plus the thickness index.
    const int epaisseur = Entier(c_.DeuxPointsEspace(), 0, 102);
    if (epaisseur % 10 > 2)
        c_.Refuser("l'épaisseur " + std::to_string(epaisseur % 10) + " n'est pas de 0 à 2.");
    suite.EpaisseurSuite = epaisseur % 10;
    // The speed defaults to 5 when no tens are given. So 2 gives thickness 2 at speed 5, 71 gives
    // thickness 1 at speed 7, and 102 gives speed 10 with thickness 2.
    suite.Vitesse = epaisseur < 10 ? 5 : epaisseur / 10;
    suite.CouleurSuite = c_.Couleur(c_.DeuxPointsEspace());
    // The mark times 10 plus the line style.
    const int style = Entier(c_.DeuxPointsEspace(), 0, 64);
    if (style % 10 > 4)
        c_.Refuser("le style " + std::to_string(style % 10) + " n'est pas de 0 à 4.");
    suite.StyleSuite = style % 10;
    // For example, 63 gives line style 3 and mark 6; 65 is refused because its units digit exceeds
    // 4.
    suite.Marque = style / 10;
    suite.DessinerSuite = c_.Marqueur(kSuiteDessinee);
    suite.AfficherTermes = c_.Marqueur(kTermesAffiches);
}

void LecteurDessin::LireIntegrale() {
    const std::string_view ligne = c_.Suivante();
    if (ligne == kSansIntegrale) return;
    // Only the prefix is checked here; the final character of the line then chooses the type.
    if (!CommencePar(ligne, kIntegraleType)) {
        c_.Refuser(Citation(kIntegraleType) + " ou " + Citation(kSansIntegrale) +
                   " est attendu au lieu de " + Citation(ligne) + ".");
    }
    Integrale& integrale = d_.integrale;
    // A final '1' means the area under a curve, and any other final character means the area
    // between curves. F and G are both read in either case.
    integrale.Type = ligne.back() == '1' ? IntegraleSousCourbe : IntegraleEntreCourbes;
    integrale.BorneA = c_.DeuxPointsEspace();
    integrale.BorneB = c_.DeuxPointsEspace();
    integrale.F = c_.DeuxPointsEspace();
    integrale.G = c_.DeuxPointsEspace();
    integrale.Couleur = c_.Couleur(c_.DeuxPointsEspace());
    // The style is accepted from 0 to 7.
    integrale.Style = Entier(c_.DeuxPointsEspace(), 0, 7);
    integrale.AfficherResultat = c_.Marqueur(kResultatAffiche);
}

void LecteurDessin::LireCourbesLissees() {
    // numero indexes the fixed array Lissees. It is checked before the header is consumed, so an
    // extra curve is refused on its own header line.
    int numero = 0;
    // The loop peeks at each line and stops at the end of the input or at the first line that is
    // not a smoothed-curve header.
    while (!c_.Fin() && c_.Apercu() == kCourbeLissee) {
        if (numero == kNombreCourbesPointParPoint)
            c_.RefuserLigneSuivante("il y a plus de 10 courbes lissées.");
        c_.Suivante();
        CourbeLissee& courbe = d_.pointParPoint.Lissees[static_cast<std::size_t>(numero++)];
        // These values are kept as text and not range-checked here.
        courbe.Couleur = c_.DeuxPoints();
        courbe.Epaisseur = c_.DeuxPoints();
        courbe.StylePoints = c_.DeuxPoints();
        courbe.TaillePoints = c_.DeuxPoints();
        courbe.CouleurPoints = c_.DeuxPoints();
        courbe.LignesCote = c_.DeuxPoints();
        // Each element of Points takes one X line and one Y line, whatever its size.
        for (PointLisse& point : courbe.Points) {
            point.X = c_.Suivante();
            point.Y = c_.Suivante();
        }
        courbe.Lissage = c_.DeuxPoints();
    }
    // The absent marker is required only when no curve header was found; after one or more curves,
    // none is expected.
    if (numero == 0) c_.Exiger(kSansCourbeLissee);
}

void LecteurDessin::LireBoites() {
    // Any line other than the absent marker starts the section.
    if (c_.Suivante() == kSansBoites) return;
    Statistiques1Var& s = d_.statistiques1Var;
    BoitesMultiples& boites = s.Boites;
    s.Titre = c_.DeuxPointsEspace();
    // The boxes are vertical unless the horizontal marker is present.
    boites.AxesVerticaux = !c_.Marqueur(kAxesHorizontaux);
    // "3 mm": the number before the first space.
    const auto millimetres = [&] { return Entier(Couper(c_.DeuxPoints(), ' ').avant, 0, 1000); };
    boites.EpaisseurMm = millimetres();
    boites.DistanceMm = millimetres();
    boites.PositionLegendes =
        Entier(c_.DeuxPoints(), LegendeAuDelaDuMaximum, LegendeSurAxeOrthogonal);
    boites.CouleurInterieure = c_.Couleur(c_.DeuxPoints());
    boites.CouleurTraits = c_.Couleur(c_.DeuxPoints());
    boites.EpaisseurTraits = Entier(c_.DeuxPoints(), 0, 2);
    const int lignes = Entier(c_.DeuxPointsEspace(), 0, kLignesBoitesMultiples);
    boites.Lignes.resize(static_cast<std::size_t>(lignes));
    // Each box is a fixed group of strings filled one line per cell, with no check of the content.
    for (BoiteAMoustaches& boite : boites.Lignes)
        for (std::string& cellule : boite) cellule = c_.Suivante();
}

template <typename Table> void LecteurDessin::LireTable(std::string_view absente, Table& table) {
    if (c_.Suivante() == absente) return;
    // Start, step and precision are kept as text and not checked.
    table.Depart = c_.DeuxPoints();
    table.Pas = c_.DeuxPoints();
    table.Precision = c_.DeuxPoints();
    const std::vector<std::string_view> type = Champs(c_.DeuxPointsEspace());
    // Any first field other than kAutomatique makes the table manual. With more than one field
    // there must be exactly four, giving mark 0–6, size 1–3 and colour; with one field, those
    // three keep their values.
    table.Manuel = type[0] != kAutomatique;
    if (type.size() > 1) {
        if (type.size() != 4) c_.Refuser("la ligne du type de la table n'a pas ses quatre champs.");
        table.Marque = Entier(type[1], 0, 6);
        table.Taille = Entier(type[2], 1, 3);
        table.Couleur = c_.Couleur(type[3]);
    }
    // AfficherSousDessin belongs to all the tables, so each table read writes over it and the last
    // one read decides.
    d_.tables.AfficherSousDessin = c_.DeuxPointsEspace() == kOui;
    for (auto& ligne : table.Cellules) {
        const std::vector<std::string_view> cellules = Champs(c_.Suivante());
        // A line with fewer cells than the row overwrites only the first ones. For example, three
        // fields in a five-cell row replace cells 0 to 2 and keep cells 3 and 4; more fields than
        // cells is refused.
        if (cellules.size() > ligne.size()) {
            c_.Refuser("la ligne a " + std::to_string(cellules.size()) + " cellules au lieu de " +
                       std::to_string(ligne.size()) + ".");
        }
        std::copy(cellules.begin(), cellules.end(), ligne.begin());
    }
}
// Explicit instantiations for the two column counts let the template body stay in this file.
template void LecteurDessin::LireTable(std::string_view, TableValeurs<kColonnesTableFonctions>&);
template void LecteurDessin::LireTable(std::string_view, TableValeurs<kColonnesTableParametrees>&);

void LecteurDessin::LireInequations() {
    const std::string_view entete = c_.Suivante();
    // Any header other than the absent marker starts the section, and the hatched option is found
    // anywhere within that header.
    if (entete == kSansInequations) return;
    Inequations& inequations = d_.inequations;
    inequations.ZoneHachuree = entete.find(kZoneHachuree) != std::string_view::npos;
    // Cell lines are read until the end marker, with no limit on their number; a cell given twice
    // keeps its last content.
    for (std::string_view ligne = c_.Suivante(); ligne != kFinInequations; ligne = c_.Suivante()) {
        // Column, row, then the content, which may itself hold commas.
        const Coupure colonne = Couper(ligne, ',');
        const Coupure rangee = Couper(colonne.apres, ',');
        // The test is on the comma after the row number, so a line needs both numbers followed by
        // commas to be a cell.
        if (!rangee.trouve) c_.Refuser(Citation(ligne) + " n'est pas une cellule d'inéquation.");
        const int c = Entier(colonne.avant, 0, kColonnesInequations - 1);
        const int r = Entier(rangee.avant, 0, kInequationsParSysteme - 1);
        // The column modulo kChampsInequation selects the field within one inequation; only the
        // colour field has its content checked.
        if (c % kChampsInequation == kChampCouleur && !CouleurDepuisTexte(rangee.apres))
            c_.Refuser(Citation(rangee.apres) + " n'est pas une couleur.");
        // Cells are indexed by column first, then row, both already range-checked above.
        inequations.Cellules[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] =
            rangee.apres;
    }
}

void LecteurDessin::LireLatex() {
    if (c_.Suivante() == kSansLatex) return;
    for (std::string_view ligne = c_.Suivante(); ligne != kFinLatex; ligne = c_.Suivante()) {
        // The limit is tested before each addition, so exactly kLignesLatex expressions are
        // accepted and the next one is refused.
        if (d_.latex.size() == kLignesLatex)
            c_.Refuser("il y a plus de " + std::to_string(kLignesLatex) + " expressions LaTeX.");
        if (!CommencePar(ligne, kRetraitLatex))
            c_.Refuser(Citation(ligne) + " n'est pas une expression LaTeX.");
        // The indent prefix is removed before the line is split into cells.
        const std::vector<std::string_view> cellules =
            Champs(ligne.substr(kRetraitLatex.view().size()));
        if (cellules.size() > 3) c_.Refuser("l'expression LaTeX a plus de trois cellules.");
        ExpressionLatex& expression = d_.latex.emplace_back();
        // Up to three cells are read: expression, X and Y. Missing X or Y keep the values the new
        // element was created with.
        expression.Expression = cellules[0];
        if (cellules.size() > 1) expression.X = cellules[1];
        if (cellules.size() > 2) expression.Y = cellules[2];
    }
}

void LecteurDessin::LirePolaires() {
    // The first line is only peeked, so when curves are present it is the count line that
    // DeuxPointsEspace then reads.
    const std::string_view ligne = c_.Apercu();
    if (ligne == kSansPolaires) {
        c_.Suivante();
        return;
    }
    if (!CommencePar(ligne, kNombrePolaires)) {
        c_.RefuserLigneSuivante(Citation(kNombrePolaires) + " ou " + Citation(kSansPolaires) +
                                " est attendu au lieu de " + Citation(ligne) + ".");
    }
    const int nombre = Entier(c_.DeuxPointsEspace(), 0, kNombreCourbes);
    // vus holds one flag per curve number and is shared by every call to NumeroDeCle in this loop.
    std::vector<bool> vus(kNombreCourbes);
    for (int i = 0; i < nombre; ++i) {
        c_.Suivante();
        const int numero = NumeroDeCle(c_.Ligne(), "f", "(t)=", kNombreCourbes, vus);
        // Curve numbers in the file start at 1, hence the minus one into the array.
        TCourbesPolaires& p = d_.courbes.Polaires[static_cast<std::size_t>(numero - 1)];
        p.Expression = std::string(c_.ValeurApres("=", 0));
        // Format, t bounds, markers and particular points must follow each other in this order
        // within each curve.
        LireFormatCourbe(p.Format, p.Dessinee, true);
        LireBornesT(p.TMin, p.TMax, p.NbPoints);
        LireMarqueursCourbe(p.Format);
        LirePointsParticuliers(p.Points, Courbe::Polaire, true);
    }
}

void LecteurDessin::LireDerivee() {
    // Peeking leaves the y= line in place for Apres to read when the derivative is present.
    const std::string_view ligne = c_.Apercu();
    if (ligne == kSansDerivee) {
        c_.Suivante();
        return;
    }
    if (!CommencePar(ligne, kDerivee)) {
        c_.RefuserLigneSuivante(Citation(kDerivee) + " ou " + Citation(kSansDerivee) +
                                " est attendu au lieu de " + Citation(ligne) + ".");
    }
    d_.derivee.Expression = c_.Apres("y=", 0);
    d_.derivee.Couleur = c_.Couleur(c_.DeuxPointsEspace());
    d_.derivee.Epaisseur = Entier(c_.DeuxPointsEspace(), 0, 2);
}

void LecteurDessin::LirePrimitive() {
    const std::string_view ligne = c_.Apercu();
    if (ligne == kSansPrimitive) {
        c_.Suivante();
        return;
    }
    if (!CommencePar(ligne, kPrimitive)) {
        c_.RefuserLigneSuivante(Citation(kPrimitive) + " ou " + Citation(kSansPrimitive) +
                                " est attendu au lieu de " + Citation(ligne) + ".");
    }
    d_.primitive.Expression = c_.Apres("y=", 0);
    // The point line puts X before a tab and Y after it.
    const Coupure point = Couper(c_.DeuxPoints(), '\t');
    d_.primitive.X = point.avant;
    d_.primitive.Y = point.apres;
    d_.primitive.Couleur = c_.Couleur(c_.DeuxPointsEspace());
    d_.primitive.Epaisseur = Entier(c_.DeuxPointsEspace(), 0, 2);
}

void LecteurDessin::LireEchelles() {
    frame::Repere& r = d_.etat.repere;
    // Only a line containing kLogarithmique yields a module length; any other line is consumed and
    // leaves the module unchanged.
    const auto echelle = [&](bool& logarithmique, int& module, double origine) {
        const std::string_view ligne = c_.Apercu();
        logarithmique = ligne.find(kLogarithmique) != std::string_view::npos;
        if (!logarithmique) {
            c_.Suivante();
            return;
        }
        // The module length is read after ": " and accepted from 1 to 200.
        module = Entier(c_.Apres(": ", 0), 1, 200);
        // A logarithmic axis starts from a positive value, as the frame dialog ensures.
        if (!(origine > 0))
            c_.Refuser("l'origine d'un axe logarithmique doit être strictement positive.");
    };
    // The X axis line comes before the Y axis line.
    echelle(r.EchelleLogX, r.LongueurModuleXMm, r.OrigineAxeX);
    echelle(r.EchelleLogY, r.LongueurModuleYMm, r.OrigineAxeY);
}

void LecteurDessin::LireSimulations() {
    // The first line is peeked, so when simulations are present that line is the law line itself.
    const std::string_view premiere = c_.Apercu();
    if (premiere == kSansSimulations) {
        c_.Suivante();
        return;
    }
    Simulations& s = d_.simulations;
    // The law must lie between UniformeDiscrete and Normale.
    s.Loi = Entier(c_.DeuxPointsEspace(), UniformeDiscrete, Normale);
    const int taille = Entier(c_.DeuxPointsEspace(), 1, static_cast<int>(kTiragesMax));
    const int nombre = Entier(c_.DeuxPointsEspace(), 1, static_cast<int>(kTiragesMax));
    // Each factor passes the bound on its own, so their product is taken in size_t and checked
    // again; two factors each within kTiragesMax can still exceed it together.
    const auto tirages = static_cast<std::size_t>(taille) * static_cast<std::size_t>(nombre);
    if (tirages > kTiragesMax) {
        c_.Refuser(std::to_string(nombre) + " échantillons de " + std::to_string(taille) +
                   " tirages dépassent les 10 millions de tirages permis.");
    }
    s.TailleEchantillons = taille;
    s.NombreEchantillons = nombre;
    s.BorneInferieure = c_.DeuxPointsEspace();
    s.BorneSuperieure = c_.DeuxPointsEspace();
    s.P = c_.DeuxPointsEspace();
    s.Repetitions = c_.DeuxPointsEspace();
    s.NbClasses = Entier(c_.DeuxPointsEspace(), 5, 100);
    s.Distance = Entier(c_.DeuxPointsEspace(), 3, 20);
    s.Lambda = c_.DeuxPointsEspace();
    s.Moyenne = c_.DeuxPointsEspace();
    s.EcartType = c_.DeuxPointsEspace();
    s.TypeGraphique = Entier(c_.DeuxPointsEspace(), 0, 7);
    s.Couleur = c_.Couleur(c_.DeuxPointsEspace());
    s.AjouterCourbe = c_.DeuxPointsEspace() == kOui;
    s.EchelleAutomatique = c_.DeuxPointsEspace() == kOui;
    s.SeriesOrdonnees = c_.DeuxPointsEspace() == kOui;
    s.Titre = c_.DeuxPointsEspace();
    // The draws, then the parameters of each sample and of all the draws,
    // which are recomputed from the draws.
    const std::size_t parametres = 9 * static_cast<std::size_t>(nombre) + 9;
    // The remaining lines are counted before the resize, so a truncated file is refused before the
    // draws are allocated.
    if (c_.Restantes() < tirages + parametres)
        c_.RefuserLigneSuivante("le fichier se termine avant la fin des tirages.");
    s.Tirages.resize(tirages);
    for (double& tirage : s.Tirages) tirage = c_.Reel(c_.Suivante());
    // The parameter lines are skipped unread, since they are recomputed from the draws.
    for (std::size_t i = 0; i < parametres; ++i) c_.Suivante();
}

void LecteurDessin::VerifierFin() {
    // Empty lines after the drawing are tolerated; the first non-empty one is refused.
    while (!c_.Fin()) {
        if (!c_.Suivante().empty()) c_.Refuser("le dessin est complet, mais le fichier continue.");
    }
}

} // namespace plotane::document
