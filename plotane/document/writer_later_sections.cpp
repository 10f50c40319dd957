// Writes the later sections of the current layout: statistics, laws,
// sequence, integral, smoothed curves, box plots, tables, inequalities,
// LaTeX, polar curves, derivative, primitive, scales and simulations.
#include "plotane/document/colour_names.h"
#include "plotane/document/file_numbers.h"
#include "plotane/document/file_words.h"
#include "plotane/document/layout_writer.h"

#include <cstdio>
#include <stdexcept>

namespace plotane::document {

using namespace cles;

namespace {

// The rows up to the last one that holds any text: nothing typed is left
// out, whatever empty rows come before it.
template <typename Ligne, typename Remplie>
std::size_t LignesEcrites(const std::vector<Ligne>& lignes, Remplie remplie) {
    // Counts back from the end. For rows filled, empty, filled, empty, empty it returns 3, keeping
    // the empty middle row.
    std::size_t nombre = lignes.size();
    while (nombre > 0 && !remplie(lignes[nombre - 1])) --nombre;
    return nombre;
}

// The percentage of a count in the non-numerical series, as the dialog shows it.
std::string Pourcentage(const std::string& effectif, double total) {
    // Returns empty for an unreadable count, a zero count, or a total that is not positive; the
    // !(total > 0) form also turns away NaN. A count of 3 out of 12 gives "25,00 %", with the
    // decimal point turned into a comma.
    const auto valeur = ParseRealAnySeparator(effectif);
    if (!valeur || *valeur == 0 || !(total > 0)) return {};
    char texte[64];
    std::snprintf(texte, sizeof texte, "%.2f %%", *valeur / total * 100);
    std::string resultat = texte;
    std::replace(resultat.begin(), resultat.end(), '.', ',');
    return resultat;
}

// The parameters code of a one-variable chart: 0 when none is shown.
int CodeParametres(bool visualiser, int parametres) {
    // Hidden parameters give 0 whatever the stored choice; shown parameters are clamped into their
    // range.
    return visualiser ? std::clamp(parametres, limites::kParametres.min, limites::kParametres.max)
                      : 0;
}

} // namespace

// Writes the rows up to the last filled one, but no more than kLignesNonNumeriques. The total is
// summed over those rows only, with unreadable counts taken as 0, so each percentage is relative
// to the written rows.
void Ecrivain::EcrireNonNumerique() {
    const Statistiques1Var& s = d_.statistiques1Var;
    const auto& lignes = s.NonNumerique.Lignes;
    const std::size_t nombre = std::min<std::size_t>(
        kLignesNonNumeriques, LignesEcrites(lignes, [](const ModaliteNonNumerique& l) {
            return !l.Modalite.empty() || !l.Effectif.empty();
        }));
    if (nombre == 0) {
        Ligne(kSansNonNumerique);
        return;
    }
    double total = 0;
    for (std::size_t i = 0; i < nombre; ++i)
        total += ParseRealAnySeparator(lignes[i].Effectif).value_or(0);
    Ligne(kNonNumerique);
    Ligne(kTitreSerie, s.Titre);
    Ligne(kStyleGraphique, Borne(s.NonNumerique.StyleGraphique, limites::kStyleNonNumerique));
    // The font face goes on a line of its own, with no key before it.
    Ligne(Windows1252(s.Police));
    Ligne(kNombreLignes, std::to_string(nombre));
    for (std::size_t i = 0; i < nombre; ++i) {
        Ligne(lignes[i].Modalite);
        Ligne(lignes[i].Effectif);
        // The percentage is derived when writing and is not stored in the row, so a row without a
        // count gets an empty line here.
        Ligne(Pourcentage(lignes[i].Effectif, total));
        Ligne(Couleur(lignes[i].Couleur));
    }
}

// Uses the same row trimming and cap as the non-numerical series, with kLignesValeursIsolees as
// the cap.
void Ecrivain::EcrireValeursIsolees() {
    const Statistiques1Var& s = d_.statistiques1Var;
    const SerieValeursIsolees& serie = s.ValeursIsolees;
    const std::size_t nombre = std::min<std::size_t>(
        kLignesValeursIsolees, LignesEcrites(serie.Lignes, [](const ValeurIsolee& l) {
            return !l.Valeur.empty() || !l.Effectif.empty();
        }));
    if (nombre == 0) {
        Ligne(kSansValeursIsolees);
        return;
    }
    Ligne(kValeursIsolees);
    Ligne(kTitreSerie, s.Titre);
    // Style and parameters share one number, with the style in the units and the parameters code
    // in the tens. Style 2 with parameters 3 shown gives 32; with the parameters hidden it gives
    // 2.
    const int style = std::clamp(serie.StyleGraphique, limites::kStyleValeursIsolees.min,
                                 limites::kStyleValeursIsolees.max) +
                      10 * CodeParametres(serie.Visualiser, serie.Parametres);
    Ligne(kStyleGraphique, std::to_string(style));
    Ligne(Windows1252(s.Police));
    Ligne(kCouleurSerie, Couleur(s.Couleur));
    Ligne(kNombreLignes, std::to_string(nombre));
    for (std::size_t i = 0; i < nombre; ++i) {
        Ligne(serie.Lignes[i].Valeur);
        Ligne(serie.Lignes[i].Effectif);
    }
}

void Ecrivain::EcrireClasses() {
    const Statistiques1Var& s = d_.statistiques1Var;
    const SerieClasses& serie = s.Classes;
    const std::size_t nombre = std::min<std::size_t>(
        kLignesClasses, LignesEcrites(serie.Lignes, [](const Classe& l) {
            return !l.BorneInferieure.empty() || !l.BorneSuperieure.empty() || !l.Effectif.empty();
        }));
    if (nombre == 0) {
        Ligne(kSansClasses);
        return;
    }
    Ligne(kClasses);
    Ligne(kTitreSerie, s.Titre);
    int code = 0;
    // The cumulative-frequencies style is saved by direction: decreasing only gives 4, both
    // directions give 5, and not decreasing gives 3. The Henry line gives 6, and any other style
    // is written as stored.
    switch (
        std::clamp(serie.StyleGraphique, limites::kStyleClasses.min, limites::kStyleClasses.max)) {
    case ClassesFrequencesCumulees:
        code = serie.Decroissantes ? (serie.Croissantes ? 5 : 4) : 3;
        break;
    case ClassesDroiteDeHenry:
        code = 6;
        break;
    default:
        code = serie.StyleGraphique;
    }
    // Shown counts add 10 and the parameters code adds hundreds. The Henry line with counts and
    // parameters 2 shown gives 6 + 10 + 200 = 216.
    code +=
        (serie.AvecEffectifs ? 10 : 0) + 100 * CodeParametres(serie.Visualiser, serie.Parametres);
    Ligne(kStyleGraphique, std::to_string(code));
    Ligne(Windows1252(s.Police));
    Marqueur(serie.AfficherEffectifs, kEffectifsOui, kEffectifsNon);
    Ligne(kCouleurSerie, Couleur(s.Couleur));
    Ligne(kPourcentageCarreau, Borne(serie.Pourcentage, limites::kPourcentageCarreau));
    Ligne(kNombreLignes, std::to_string(nombre));
    for (std::size_t i = 0; i < nombre; ++i) {
        Ligne(serie.Lignes[i].BorneInferieure);
        Ligne(serie.Lignes[i].BorneSuperieure);
        Ligne(serie.Lignes[i].Effectif);
    }
}

void Ecrivain::EcrireDeuxVariables() {
    const Statistiques2Var& s = d_.statistiques2Var;
    const std::size_t nombre = std::min<std::size_t>(
        kLignes2Variables, LignesEcrites(s.Lignes, [](const PointStatistique& l) {
            return !l.X.empty() || !l.Y.empty() || !l.Effectif.empty();
        }));
    if (nombre == 0) {
        Ligne(kSansDeuxVariables);
        return;
    }
    Ligne(kDeuxVariables);
    Ligne(kTitreSerie, s.Titre);
    // The regression index is clamped into the table of names, and the name is written rather than
    // the number.
    Ligne(kTypeRegression, mots::kRegressions[static_cast<std::size_t>(std::clamp(
                                                  s.Regression, 0, kNombreRegressions - 1))]
                               .view());
    Marqueur(!s.XEnFonctionDeY, kYEnFonctionDeX, kXEnFonctionDeY);
    Ligne(kCouleurPoints2, Couleur(s.CouleurPoints));
    Ligne(kCouleurCourbe2, Couleur(s.CouleurCourbe));
    Ligne(kEpaisseurCourbe2, Borne(s.Epaisseur, limites::kIndice), "\t",
          Borne(s.ChiffresSignificatifs, limites::kChiffresEquation));
    // The point shape is also written by name, with its index clamped to 0..6.
    Ligne(kFormePoints,
          mots::kFormesPoints[static_cast<std::size_t>(std::clamp(s.FormePoints, 0, 6))].view());
    const int taille =
        std::clamp(s.TaillePoints, limites::kTaillePoints2.min, limites::kTaillePoints2.max);
    // Keeps the tens of the clamped size and caps its units digit at 2: 37 becomes 32, and 31
    // stays 31.
    Ligne(kTaillePoints2, std::to_string(taille - taille % 10 + std::min(taille % 10, 2)));
    Marqueur(s.LignesCotes, kLignesCotes2, kSansLignesCotes2);
    Marqueur(s.EquationAffichee, kEquationAffichee, kEquationNonAffichee);
    Marqueur(s.PointMoyen, kPointMoyen, kSansPointMoyen);
    Ligne(Windows1252(s.Police));
    Ligne(kNombreLignes, std::to_string(nombre));
    for (std::size_t i = 0; i < nombre; ++i) {
        Ligne(s.Lignes[i].X);
        Ligne(s.Lignes[i].Y);
        Ligne(s.Lignes[i].Effectif);
    }
}

void Ecrivain::EcrireLois() {
    // Shared by the binomial and Poisson laws. K and B are bounded by the law's maximum, and A is
    // clamped first so that B's range starts at the A actually written. With maximum 10 and A of
    // 7, B's range is 7..10. For the binomial law the maximum is the clamped n.
    const auto calcul = [&](const auto& loi, int maximum) {
        Ligne(kTypeCalcul, Borne(loi.TypeCalcul, limites::kCalculDiscret));
        const int a = std::clamp(loi.A, 0, maximum);
        Ligne(kK, Borne(loi.K, {0, maximum}));
        Ligne(kA, std::to_string(a));
        Ligne(kB, Borne(loi.B, {a, maximum}));
        Ligne(kCouleurHistogramme, Couleur(loi.CouleurHistogramme));
        Ligne(kCouleurZone, Couleur(loi.CouleurZone));
        Ligne(kEpaisseurTraits, Borne(loi.Epaisseur, limites::kIndice));
        Marqueur(loi.AffichageResultats, kAffichageResultats, kSansAffichageResultats);
        Marqueur(loi.AffichageParametres, kAffichageParametres, kSansAffichageParametres);
    };
    const LoiBinomiale& binomiale = d_.lois.Binomiale;
    if (binomiale.Definie) {
        const int n = std::clamp(binomiale.N, limites::kRepetitions.min, limites::kRepetitions.max);
        Ligne(kBinomiale);
        Ligne(kTitreLoi, binomiale.Titre);
        Ligne(kRepetitions, std::to_string(n));
        Ligne(kProbabiliteSucces, binomiale.P);
        calcul(binomiale, n);
    } else {
        Ligne(kSansBinomiale);
    }
    const LoiPoisson& poisson = d_.lois.Poisson;
    if (poisson.Definie) {
        Ligne(kPoisson);
        Ligne(kTitreLoi, poisson.Titre);
        Ligne(kParametreLoi, poisson.Lambda);
        calcul(poisson, limites::kValeurPoisson.max);
    } else {
        Ligne(kSansPoisson);
    }
    const LoiNormale& normale = d_.lois.Normale;
    // The normal law is governed by Dessiner rather than Definie, and its bounds and degree are
    // written as typed. It is the last part of the method, so return ends it.
    if (!normale.Dessiner) {
        Ligne(kSansNormaleLoi);
        return;
    }
    Ligne(kNormaleLoi);
    Ligne(kTitreLoi, normale.Titre);
    Ligne(kMoyenne, normale.Moyenne);
    Ligne(kEcartType, normale.EcartType);
    Ligne(kTypeCalcul, Borne(normale.TypeCalcul, limites::kCalculNormal));
    Ligne(kA, normale.A);
    Ligne(kB, normale.B);
    Ligne(kDegre, normale.Degre);
    Ligne(kEquationLoi, normale.Probabilite);
    Ligne(kCouleurGauss, Couleur(normale.CouleurCourbe));
    Ligne(kCouleurZone, Couleur(normale.CouleurZone));
    Ligne(kEpaisseurTraits, Borne(normale.Epaisseur, limites::kIndice));
    Marqueur(normale.AfficherResultats, kAffichageResultats, kSansAffichageResultats);
}

void Ecrivain::EcrireSuite() {
    const Suite& suite = d_.suite;
    if (suite.Fonction.empty()) {
        Ligne(kSansSuite);
        return;
    }
    Ligne(kSuite);
    // The type packs two flags: recurrent is 2 and points on both axes is 1, so a recurrent
    // sequence shown on both axes gives 3.
    const int type = (suite.Recurrente ? 2 : 0) + (suite.AfficherPointsSur2Axes ? 1 : 0);
    Ligne(kTypeSuite, std::to_string(type));
    Ligne(kNomSuite, suite.Nom);
    Ligne(kIndiceDepart, Borne(suite.IndiceDepart, limites::kIndiceDepart));
    Ligne(kFonctionAssociee, suite.Fonction);
    Ligne(kPremierTerme, suite.PremierTerme);
    Ligne(kEpaisseurCourbeSuite, Borne(suite.EpaisseurCourbe, limites::kIndice));
    Ligne(kCouleurCourbeSuite, Couleur(suite.CouleurCourbe));
    Ligne(kStyleCourbeSuite, Borne(suite.StyleCourbe, limites::kStyleCourbe));
    Marqueur(suite.DessinerCourbe, kCourbeDessinee, kCourbeNonDessinee);
    const int vitesse = std::clamp(suite.Vitesse, limites::kVitesse.min, limites::kVitesse.max);
    // Speed in the tens, with the sequence thickness clamped to 0..2 in the units: speed 4 and
    // thickness 1 give 41.
    Ligne(kEpaisseurSuite, std::to_string(10 * vitesse + std::clamp(suite.EpaisseurSuite, 0, 2)));
    Ligne(kCouleurSuite, Couleur(suite.CouleurSuite));
    const int style =
        std::clamp(suite.StyleSuite, limites::kStyleSuite.min, limites::kStyleSuite.max);
    const int marque = std::clamp(suite.Marque, limites::kMarque.min, limites::kMarque.max);
    // Mark in the tens and style in the units: mark 2 with style 3 gives 23.
    Ligne(kStyleSuite, std::to_string(10 * marque + style));
    Marqueur(suite.DessinerSuite, kSuiteDessinee, kSuiteNonDessinee);
    Marqueur(suite.AfficherTermes, kTermesAffiches, kTermesNonAffiches);
}

void Ecrivain::EcrireIntegrale() {
    const Integrale& integrale = d_.integrale;
    if (integrale.Type == PasDIntegrale) {
        Ligne(kSansIntegrale);
        return;
    }
    // Under the curve is written 1, and any other type except none is written 2.
    Ligne(kIntegraleType, integrale.Type == IntegraleSousCourbe ? "1" : "2");
    Ligne(kBorneA, integrale.BorneA);
    Ligne(kBorneB, integrale.BorneB);
    Ligne(kFonctionF, integrale.F);
    Ligne(kFonctionG, integrale.G);
    Ligne(kCouleurIntegrale, Couleur(integrale.Couleur));
    Ligne(kStyleIntegrale, Borne(integrale.Style, limites::kStyleIntegrale));
    Marqueur(integrale.AfficherResultat, kResultatAffiche, kResultatNonAffiche);
}

// Laid out like the curves with slopes, except that the points are X, Y pairs and the smoothing
// line follows them. The no-curve key is written only when no curve was written.
void Ecrivain::EcrireCourbesLissees() {
    bool ecrite = false;
    for (const CourbeLissee& courbe : d_.pointParPoint.Lissees) {
        if (!courbe.PointsSaisis()) continue;
        ecrite = true;
        Ligne(kCourbeLissee);
        Ligne(kCouleurPp, courbe.Couleur);
        Ligne(kEpaisseurPp, courbe.Epaisseur);
        Ligne(kStylePointsPp, courbe.StylePoints);
        Ligne(kTaillePointsPp, courbe.TaillePoints);
        Ligne(kCouleurPointsPp, courbe.CouleurPoints);
        Ligne(kLignesCotePp, courbe.LignesCote);
        for (const PointLisse& point : courbe.Points) {
            Ligne(point.X);
            Ligne(point.Y);
        }
        Ligne(kLissage, courbe.Lissage);
    }
    if (!ecrite) Ligne(kSansCourbeLissee);
}

void Ecrivain::EcrireBoites() {
    const Statistiques1Var& s = d_.statistiques1Var;
    const BoitesMultiples& boites = s.Boites;
    // A box is filled when any of its cells holds text. Boxes are kept up to the last filled one
    // and capped at kLignesBoitesMultiples.
    const std::size_t nombre = std::min<std::size_t>(
        kLignesBoitesMultiples, LignesEcrites(boites.Lignes, [](const BoiteAMoustaches& b) {
            return std::any_of(b.begin(), b.end(), [](const std::string& c) { return !c.empty(); });
        }));
    if (nombre == 0) {
        Ligne(kSansBoites);
        return;
    }
    Ligne(kBoites);
    Ligne(kTitreSerie, s.Titre);
    Marqueur(!boites.AxesVerticaux, kAxesHorizontaux, kAxesVerticaux);
    // Both millimetre lengths go through Borne and carry a " mm" suffix on the same line.
    Ligne(kEpaisseurBoites, Borne(boites.EpaisseurMm, limites::kMillimetresBoites), " mm");
    Ligne(kDistanceAxes, Borne(boites.DistanceMm, limites::kMillimetresBoites), " mm");
    Ligne(kPositionLegendes, Borne(boites.PositionLegendes, limites::kPositionLegendes));
    Ligne(kCouleurInterieure, Couleur(boites.CouleurInterieure));
    Ligne(kCouleurTraits, Couleur(boites.CouleurTraits));
    Ligne(kEpaisseurTraitsBoites, Borne(boites.EpaisseurTraits, limites::kIndice));
    Ligne(kNombreBoites, std::to_string(nombre));
    // Every cell of each written box goes on a line of its own, empty cells included, so each box
    // takes the same number of lines.
    for (std::size_t i = 0; i < nombre; ++i)
        for (const std::string& cellule : boites.Lignes[i]) Ligne(cellule);
}

// A table is written only when column 0 holds an entry; otherwise only the absent key is written.
// The display flag comes from the shared TablesValeurs, so both tabs write the same value. All
// eleven rows are then written, empty ones included, each as tab-joined fields.
template <typename Table>
void Ecrivain::EcrireTable(std::string_view presente, std::string_view absente,
                           const Table& table) {
    if (!table.VariableSaisie()) {
        Ligne(absente);
        return;
    }
    Ligne(presente);
    Ligne(kValeurDepart, table.Depart);
    Ligne(kPas, table.Pas);
    Ligne(kPrecision, table.Precision);
    Ligne(kTypeTable, table.Manuel ? kManuel.view() : kAutomatique.view(), "\t",
          Borne(table.Marque, limites::kMarque), "\t", Borne(table.Taille, limites::kTailleMarque),
          "\t", Couleur(table.Couleur));
    Ligne(kAffichage, d_.tables.AfficherSousDessin ? kOui.view() : kNon.view());
    for (const auto& ligne : table.Cellules) {
        std::string rangee;
        for (std::size_t c = 0; c < ligne.size(); ++c) {
            if (c > 0) rangee += '\t';
            rangee += Champ(ligne[c]);
        }
        Ligne(rangee);
    }
}

void Ecrivain::EcrireInequations() {
    const Inequations& inequations = d_.inequations;
    if (inequations.Vide()) {
        Ligne(kSansInequations);
        return;
    }
    Ligne(kInequations, "\t",
          inequations.ZoneHachuree ? kZoneHachuree.view() : kZoneNonHachuree.view());
    // Only non-empty cells are written, each as its column index, row index and text joined by
    // commas, and the section is closed by an end key.
    for (std::size_t c = 0; c < inequations.Cellules.size(); ++c) {
        for (std::size_t r = 0; r < inequations.Cellules[c].size(); ++r) {
            const std::string& cellule = inequations.Cellules[c][r];
            if (cellule.empty()) continue;
            // Every kChampsInequation-th column, starting at kChampCouleur, is a colour column;
            // the other columns are written whatever they hold.
            if (static_cast<int>(c) % kChampsInequation == kChampCouleur) {
                // A colour column: written only for a colour the reader knows.
                const auto couleur = CouleurDepuisTexte(cellule);
                if (!couleur || *couleur == kAucuneCouleur) continue;
            }
            Ligne(std::to_string(c), ",", std::to_string(r), ",", cellule);
        }
    }
    Ligne(kFinInequations);
}

void Ecrivain::EcrireLatex() {
    const auto nombre = std::count_if(d_.latex.begin(), d_.latex.end(),
                                      [](const ExpressionLatex& e) { return !e.Vide(); });
    if (nombre == 0) {
        Ligne(kSansLatex);
        return;
    }
    Ligne(kLatex);
    // Rows are closed up: the empty ones in between are left out.
    long long ecrites = 0;
    for (const ExpressionLatex& e : d_.latex) {
        // After kLignesLatex rows are written, the remaining expressions are skipped, so the
        // section never grows past that count however many are filled.
        if (e.Vide() || ecrites == kLignesLatex) continue;
        ++ecrites;
        Ligne(kRetraitLatex, Champ(e.Expression), "\t", Champ(e.X), "\t", Champ(e.Y));
    }
    Ligne(kFinLatex);
}

// When no curve is present, a dedicated no-polar key is written instead of a zero count. Written
// curves follow the parametric layout: format, t bounds, markers and points.
void Ecrivain::EcrirePolaires() {
    const auto& courbes = d_.courbes.Polaires;
    const auto nombre =
        std::count_if(courbes.begin(), courbes.end(),
                      [](const TCourbesPolaires& p) { return !p.Expression.empty(); });
    if (nombre == 0) {
        Ligne(kSansPolaires);
        return;
    }
    Ligne(kNombrePolaires, std::to_string(nombre));
    for (std::size_t i = 0; i < courbes.size(); ++i) {
        const TCourbesPolaires& p = courbes[i];
        if (p.Expression.empty()) continue;
        Ligne("f", std::to_string(i + 1), "(t)=", p.Expression);
        EcrireFormatCourbe(p.Format, p.Dessinee);
        EcrireBornesT(p.TMin, p.TMax, p.NbPoints);
        EcrireMarqueursCourbe(p.Format);
        EcrirePoints(p.Points, false);
    }
}

void Ecrivain::EcrireDerivee() {
    const Derivee& derivee = d_.derivee;
    if (derivee.Expression.empty()) {
        Ligne(kSansDerivee);
        return;
    }
    // The derivative's expression goes on the same line as its key; with an empty expression only
    // the absent key is written.
    Ligne(kDerivee, derivee.Expression);
    Ligne(kCouleurDerivee, Couleur(derivee.Couleur));
    Ligne(kEpaisseurDerivee, Borne(derivee.Epaisseur, limites::kIndice));
}

void Ecrivain::EcrirePrimitive() {
    const Primitive& primitive = d_.primitive;
    if (primitive.Expression.empty()) {
        Ligne(kSansPrimitive);
        return;
    }
    Ligne(kPrimitive, primitive.Expression);
    Ligne(kPointPrimitive, Champ(primitive.X), "\t", Champ(primitive.Y));
    // The primitive reuses the derivative's colour and thickness keys, after its own expression
    // and the point (X, Y) as two fields.
    Ligne(kCouleurDerivee, Couleur(primitive.Couleur));
    Ligne(kEpaisseurDerivee, Borne(primitive.Epaisseur, limites::kIndice));
}

// Always writes one line per axis: the log key with its module length, or the linear key.
void Ecrivain::EcrireEchelles() {
    const frame::Repere& r = d_.etat.repere;
    // An axis whose origin is not positive is drawn linear: it is saved so.
    if (r.EchelleLogX && r.OrigineAxeX > 0)
        Ligne(kLogOx, Borne(r.LongueurModuleXMm, limites::kModule));
    else
        Ligne(kLineaireOx);
    if (r.EchelleLogY && r.OrigineAxeY > 0)
        Ligne(kLogOy, Borne(r.LongueurModuleYMm, limites::kModule));
    else
        Ligne(kLineaireOy);
}

void Ecrivain::EcrireSimulations() {
    const Simulations& s = d_.simulations;
    if (s.Tirages.empty()) {
        Ligne(kSansSimulations);
        return;
    }
    // Negative counts become 0 before the cast, so they cannot wrap to huge unsigned sizes.
    const auto taille = static_cast<std::size_t>(std::max(s.TailleEchantillons, 0));
    const auto nombre = static_cast<std::size_t>(std::max(s.NombreEchantillons, 0));
    // The draws must exactly fill nombre samples of taille each and must not go beyond
    // kTiragesMax: 5 samples of 20 need 100 draws. Any mismatch, including a zero size with draws
    // present, throws instead of writing the section.
    if (taille * nombre != s.Tirages.size() || s.Tirages.size() > kTiragesMax)
        throw std::logic_error("the draws of the simulations do not fill their samples");
    Ligne(kLoiStatistique, Borne(s.Loi, limites::kLoiSimulation));
    Ligne(kTailleEchantillons, std::to_string(taille));
    Ligne(kNombreEchantillons, std::to_string(nombre));
    Ligne(kBorneInferieure, s.BorneInferieure);
    Ligne(kBorneSuperieure, s.BorneSuperieure);
    Ligne(kProbabiliteSim, s.P);
    Ligne(kRepetitionsSim, s.Repetitions);
    Ligne(kNombreClasses, Borne(s.NbClasses, limites::kNbClasses));
    Ligne(kDistanceBoites, Borne(s.Distance, limites::kDistanceBoites));
    Ligne(kLambda, s.Lambda);
    Ligne(kMoyenneSim, s.Moyenne);
    Ligne(kEcartTypeSim, s.EcartType);
    Ligne(kTypeGraphique, Borne(s.TypeGraphique, limites::kGraphique));
    Ligne(kCouleurSim, Couleur(s.Couleur));
    Ligne(kCourbeTheorique, s.AjouterCourbe ? kOui.view() : kNon.view());
    Ligne(kEchelleAutomatique, s.EchelleAutomatique ? kOui.view() : kNon.view());
    Ligne(kSeriesOrdonnees, s.SeriesOrdonnees ? kOui.view() : kNon.view());
    Ligne(kTitreGraphique, s.Titre);
    // The raw draws come first, in sample order, before any summary.
    LignesReels(s.Tirages);
    // The parameters of each sample, then of all the draws, as the dialog
    // shows them; the reader recomputes them.
    for (std::size_t j = 0; j < nombre; ++j) {
        // Sample j is the slice starting at j*taille: with taille 20, sample 2 covers draws 40 to
        // 59.
        const std::span<const double> echantillon(s.Tirages.data() + j * taille, taille);
        LignesReels(ResumerTirages(echantillon));
    }
    // The summary of all the draws follows the per-sample summaries.
    LignesReels(ResumerTirages(s.Tirages));
}

// EcrireTable is defined in this file, so its two table widths are instantiated here for use from
// other translation units.
template void Ecrivain::EcrireTable(std::string_view, std::string_view,
                                    const TableValeurs<kColonnesTableFonctions>&);
template void Ecrivain::EcrireTable(std::string_view, std::string_view,
                                    const TableValeurs<kColonnesTableParametrees>&);

} // namespace plotane::document
