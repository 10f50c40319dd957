// Writes a drawing in the current layout: the frame, the texts, the curves,
// the family, the lines, the figure and the curves with slopes.
#include "plotane/document/layout_writer.h"

#include "plotane/document/file_numbers.h"

#include <algorithm>

namespace plotane::document {

using namespace cles;
using limites::Plage;

// Writes the frame section as a fixed sequence of lines: display markers, sizes and margins, the
// origins with their digit counts, units and formats, zoom, grid, colours, and finally the two
// fonts. The order of the lines is the section's layout, so moving a line changes the file.
void Ecrivain::EcrireCadre() {
    const frame::Repere& r = d_.etat.repere;
    Marqueur(r.Cadre, kCadreOui, kCadreNon);
    Ligne(kCouleurCadre, Couleur(r.CouleurCadre), "\t", Couleur(r.CouleurFond));
    Marqueur(d_.Portrait, kPortrait, kPaysage);
    // One line holds the axes key, the two axis names as fields, and the two per-axis flags as 1
    // or 0, all separated by tabs.
    Ligne(r.AxesVisibles ? kAxesVisibles.view() : kAxesInvisibles.view(), "\t",
          Champ(Windows1252(r.NomAxeOx)), "\t", Champ(Windows1252(r.NomAxeOy)), "\t",
          r.AxeOxVisible ? "1" : "0", "\t", r.AxeOyVisible ? "1" : "0");
    // Complete graduations win over no graduation. The incomplete key is written only when both
    // flags are off.
    Ligne(r.GraduationsCompletes ? kGraduationsCompletes.view()
          : r.AucuneGraduation   ? kAucuneGraduation.view()
                                 : kGraduationsIncompletes.view());
    Marqueur(r.GraduationsSurGrille, kGraduationsGrille, kGraduationsHorsGrille);
    Ligne(kLargeur, Borne(r.LargeurMm, limites::kLargeurHauteur));
    Ligne(kHauteur, Borne(r.HauteurMm, limites::kLargeurHauteur));
    Ligne(kMargeGauche, Borne(r.MargeGaucheMm, limites::kMarge));
    Ligne(kMargeHaute, Borne(r.MargeHauteMm, limites::kMarge));
    Ligne(kDistanceAxeOx, Borne(r.DistanceAxeOxMm, limites::kDistanceAxe));
    Ligne(kDistanceAxeOy, Borne(r.DistanceAxeOyMm, limites::kDistanceAxe));
    // A unit that is not positive is written as 1. The same value is used for the digit count, so
    // the unit line and the digit count agree.
    const auto unite = [](double valeur) { return TexteReel(valeur > 0 ? valeur : 1); };
    // The digits as the reader will take them with the unit's text.
    const auto chiffres = [](int valeur, const std::string& texteUnite) {
        // The count is clamped to the digit range first. The result of ChiffresAvecUnite for that
        // count and the unit's text is what gets written.
        const int borne = std::clamp(valeur, limites::kChiffres.min, limites::kChiffres.max);
        return std::to_string(ChiffresAvecUnite(borne, texteUnite));
    };
    // Origin, adjusted digit count, then the digits key, separated by tabs. The Oy line below has
    // the same layout.
    Ligne(kOrigineOx, TexteReel(r.OrigineAxeX), "\t",
          chiffres(r.ChiffresSignificatifsX, unite(r.UniteX)), "\t", kChiffresSignificatifs);
    Ligne(kOrigineOy, TexteReel(r.OrigineAxeY), "\t",
          chiffres(r.ChiffresSignificatifsY, unite(r.UniteY)), "\t", kChiffresSignificatifs);
    Ligne(kUniteOx, unite(r.UniteX));
    // Only the trigonometric format writes the trigo key; any other format is saved as normal. The
    // Oy line follows the same rule.
    Marqueur(r.FormatUnitesX != frame::FormatTrigonometrique, kFormatOxNormal, kFormatOxTrigo);
    Ligne(kLongueurUniteOx, Borne(r.LongueurUniteXMm, limites::kLongueurUnite));
    Ligne(kUniteOy, unite(r.UniteY));
    Marqueur(r.FormatUnitesY != frame::FormatTrigonometrique, kFormatOyNormal, kFormatOyTrigo);
    Ligne(kLongueurUniteOy, Borne(r.LongueurUniteYMm, limites::kLongueurUnite));
    Ligne(kZoom, Borne(r.Zoom, limites::kZoom));
    Ligne(kStyleGrille, Borne(r.StyleGrille, limites::kStyleGrille), "\t",
          Borne(r.TaillePetitsCarreaux, limites::kPetitsCarreaux));
    Ligne(kCouleurRepere, Couleur(r.CouleurRepere));
    Ligne(kCouleurGrille, Couleur(r.CouleurGrille));
    const platform::Font& g = r.PoliceGraduations;
    const platform::Font& p = r.PolicePoints;
    // The two fonts share each of these four lines: the graduation font is written before the "-"
    // and the point font after it.
    Ligne(kPolicesRepere, Windows1252(g.face), "-", Windows1252(p.face));
    Ligne(kTaillesRepere, Borne(g.size, limites::kTaillePolice), "-",
          Borne(p.size, limites::kTaillePolice));
    Ligne(kCouleursRepere, Couleur(g.colour), "-", Couleur(p.colour));
    Ligne(kStylesRepere, StylePolice(g), "-", StylePolice(p));
}

// The count covers only the texts in use, but each written text keeps its slot number i+1, so
// numbers can skip. With slots 1 and 3 used, the count is 2 and the texts are numbered 1 and 3.
void Ecrivain::EcrireTextes() {
    const auto nombre = std::count_if(d_.textes.begin(), d_.textes.end(),
                                      [](const TexteLibre& t) { return !t.Libre(); });
    Ligne(kCleNombreTextes, std::to_string(nombre));
    for (std::size_t i = 0; i < d_.textes.size(); ++i) {
        const TexteLibre& t = d_.textes[i];
        if (t.Libre()) continue;
        Ligne(kTexteNumero, std::to_string(i + 1), " : ", t.Texte);
        Ligne(kAbscisseTexte, TexteReel(t.X));
        Ligne(kOrdonneeTexte, TexteReel(t.Y));
        Ligne(kPoliceTexte, Windows1252(t.Police.face));
        Ligne(kTailleTexte, Borne(t.Police.size, limites::kTaillePolice));
        Ligne(kCouleurTexte, Couleur(t.Police.colour), ";", Couleur(t.CouleurFond));
        Ligne(kStyleTexte, StylePolice(t.Police));
    }
}

// Speed and thickness are clamped and packed into one number with speed in the tens: speed 2 and
// thickness 3 give 23. A curve that is not drawn adds 10 to its style, so style 1 hidden is
// written 11.
void Ecrivain::EcrireFormatCourbe(const FormatCourbe& format, bool dessinee) {
    Ligne(kCouleurCourbe, Couleur(format.Couleur));
    const int vitesse = std::clamp(format.Vitesse, limites::kVitesse.min, limites::kVitesse.max);
    const int epaisseur =
        std::clamp(format.Epaisseur, limites::kEpaisseurCourbe.min, limites::kEpaisseurCourbe.max);
    Ligne(kEpaisseurCourbe, std::to_string(10 * vitesse + epaisseur));
    const int style =
        std::clamp(format.Style, limites::kStyleCourbe.min, limites::kStyleCourbe.max);
    Ligne(kStyleCourbe, std::to_string(style + (dessinee ? 0 : 10)));
}

void Ecrivain::EcrireMarqueursCourbe(const FormatCourbe& format) {
    Marqueur(format.Enveloppe, kEnveloppe, kSansEnveloppe);
    Marqueur(format.Developpee, kDeveloppee, kSansDeveloppee);
    Marqueur(format.VoirProgression, kProgression, kSansProgression);
}

// Same count and slot-numbering scheme as the texts. fonction chooses the abscissa wording for
// function curves and the parameter wording for the others in the point number line.
void Ecrivain::EcrirePoints(const PointsParticuliers& points, bool fonction) {
    const auto nombre = std::count_if(points.begin(), points.end(),
                                      [](const PointParticulier& p) { return !p.Libre(); });
    Ligne(kNombrePoints, std::to_string(nombre));
    for (std::size_t i = 0; i < points.size(); ++i) {
        const PointParticulier& p = points[i];
        if (p.Libre()) continue;
        Ligne(kPointNumero, std::to_string(i + 1),
              fonction ? kDAbscisse.view() : kDeParametre.view(), TexteReel(p.Abscisse));
        Ligne(kNomPoint, p.Nom);
        Ligne(kPolicePoint, Windows1252(p.Police.face));
        Ligne(kTaillePoint, Borne(p.Police.size, limites::kTaillePolice));
        Ligne(kStylePoint, StylePolice(p.Police));
        const int position =
            std::clamp(p.PositionNom, limites::kPositionNom.min, limites::kPositionNom.max);
        // An equation of the tangent adds 10 to the clamped name position, but only on function
        // curves: position 3 with an equation gives 13.
        Ligne(kPositionPoint, std::to_string(position + (fonction && p.EquationTangente ? 10 : 0)));
        Ligne(kCouleurPoint, Couleur(p.CouleurPoint));
        Marqueur(p.LignesCote, kLigneCote, kSansLigneCote);
        Marqueur(p.Tangente, kTangente, kSansTangente);
        Marqueur(p.FlecheTangente, kFlecheTangente, kSansFlecheTangente);
        Marqueur(p.Normale, kNormale, kSansNormale);
    }
}

// The t bounds are written as the typed text; only the number of values goes through Borne.
void Ecrivain::EcrireBornesT(const std::string& tMin, const std::string& tMax, int nbPoints) {
    Ligne(kTMin, tMin);
    Ligne(kTMax, tMax);
    Ligne(kNombreValeursT, Borne(nbPoints, limites::kNbValeursT));
}

// A function with an empty expression is skipped, but it still takes its slot in the F<n>(x)=
// numbering. Each written function is followed by its format, its markers and its points, in that
// order.
void Ecrivain::EcrireFonctions() {
    const auto& fonctions = d_.courbes.Fonctions;
    const auto nombre = std::count_if(fonctions.begin(), fonctions.end(),
                                      [](const TCourbes& f) { return !f.Expression.empty(); });
    Ligne(kNombreFonctions, std::to_string(nombre));
    for (std::size_t i = 0; i < fonctions.size(); ++i) {
        const TCourbes& f = fonctions[i];
        if (f.Expression.empty()) continue;
        Ligne("F", std::to_string(i + 1), "(x)=", f.Expression);
        EcrireFormatCourbe(f.Format, f.Dessinee);
        EcrireMarqueursCourbe(f.Format);
        EcrirePoints(f.Points, true);
    }
}

// Only the x expression decides whether a curve is written, so its y line is written even when
// empty. Unlike functions, the t bounds come between the format and the markers.
void Ecrivain::EcrireParametrees() {
    const auto& courbes = d_.courbes.Parametrees;
    const auto nombre =
        std::count_if(courbes.begin(), courbes.end(),
                      [](const TCourbesParametrees& p) { return !p.ExpressionX.empty(); });
    Ligne(kNombreParametrees, std::to_string(nombre));
    for (std::size_t i = 0; i < courbes.size(); ++i) {
        const TCourbesParametrees& p = courbes[i];
        if (p.ExpressionX.empty()) continue;
        Ligne("X", std::to_string(i + 1), "(t)=", p.ExpressionX);
        Ligne("Y", std::to_string(i + 1), "(t)=", p.ExpressionY);
        EcrireFormatCourbe(p.Format, p.Dessinee);
        EcrireBornesT(p.TMin, p.TMax, p.NbPoints);
        EcrireMarqueursCourbe(p.Format);
        EcrirePoints(p.Points, false);
    }
}

// An empty expression writes only the no-family key. Otherwise the expression and the three
// parameter texts are written as typed.
void Ecrivain::EcrireFamille() {
    const TFamille& f = d_.famille;
    if (f.Expression.empty()) {
        Ligne(kSansFamille);
        return;
    }
    Ligne(kFamille);
    Ligne(kFp, f.Expression);
    Ligne(kPMinimum, f.PMinTexte);
    Ligne(kPMaximum, f.PMaxTexte);
    Ligne(kDeltaP, f.DeltaPTexte);
    // Multiple colours are saved as -1 in the place of a colour.
    Ligne(kCouleurFamille, f.CouleursMultiples ? std::string("-1") : Couleur(f.Couleur));
    const int vitesse = std::clamp(f.Vitesse, limites::kVitesse.min, limites::kVitesse.max);
    const int epaisseur =
        std::clamp(f.Epaisseur, limites::kEpaisseurCourbe.min, limites::kEpaisseurCourbe.max);
    // Packed like a curve's format: speed in the tens, thickness in the units.
    Ligne(kVitesseEpaisseur, std::to_string(10 * vitesse + epaisseur));
    Ligne(kStyleFamille, Borne(f.Style, limites::kStyleCourbe));
    Marqueur(f.VoirProgression, kVoirProgressionDessin, kSansProgressionDessin);
    Marqueur(f.VoirProgressionDetaillee, kProgressionDetaillee, kSansProgressionDetaillee);
    Marqueur(f.AfficherValeursP, kValeursP, kSansValeursP);
    Ligne(kAbscisseP, f.AbscisseAffichageP);
    Ligne(kPositionP, Borne(f.PositionAffichageP, limites::kPositionP));
}

// Lines with an empty equation are skipped but keep their slot numbers. A hidden line adds 10 to
// its clamped style, so style 2 hidden is written 12.
void Ecrivain::EcrireDroites() {
    const auto nombre = std::count_if(d_.droites.begin(), d_.droites.end(),
                                      [](const TDroites& d) { return !d.Equation.empty(); });
    Ligne(kCleNombreDroites, std::to_string(nombre));
    for (std::size_t i = 0; i < d_.droites.size(); ++i) {
        const TDroites& d = d_.droites[i];
        if (d.Equation.empty()) continue;
        Ligne(kEquationDe, std::to_string(i + 1), ":", d.Equation);
        Ligne(kCouleurDroite, Couleur(d.Couleur));
        Ligne(kEpaisseurDroite, Borne(d.Epaisseur, limites::kEpaisseurCourbe));
        const int style = std::clamp(d.Style, limites::kStyleCourbe.min, limites::kStyleCourbe.max);
        Ligne(kStyleDroite, std::to_string(style + (d.Visible ? 0 : 10)));
        Ligne(kTypeDroite, Borne(d.TypeDroite, limites::kTypeDroite));
        Ligne(kCoefA, TexteReel(d.CoefA));
        Ligne(kCoefB, TexteReel(d.CoefB));
    }
}

// The object count and the draw flag go on one line. Then each object string is written as its own
// line, as stored.
void Ecrivain::EcrireSchema() {
    Ligne(kNombreObjets, std::to_string(d_.schema.Objets.size()), "\t",
          d_.schema.Dessiner ? "1" : "0");
    for (const std::string& objet : d_.schema.Objets) Ligne(objet);
}

// Each curve with points typed is written in full, with its settings as stored and then one X, Y,
// slope triple per point. The no-curve key is written only when no curve was written, so the
// section is either curve blocks or that single key.
void Ecrivain::EcrireCourbesAvecPentes() {
    bool ecrite = false;
    for (const CourbeAvecPentes& courbe : d_.pointParPoint.AvecPentes) {
        if (!courbe.PointsSaisis()) continue;
        ecrite = true;
        Ligne(kCourbePentes);
        Ligne(kCouleurPp, courbe.Couleur);
        Ligne(kEpaisseurPp, courbe.Epaisseur);
        Ligne(kStylePointsPp, courbe.StylePoints);
        Ligne(kTaillePointsPp, courbe.TaillePoints);
        Ligne(kCouleurPointsPp, courbe.CouleurPoints);
        Ligne(kLignesCotePp, courbe.LignesCote);
        for (const PointAvecPente& point : courbe.Points) {
            Ligne(point.X);
            Ligne(point.Y);
            Ligne(point.Pente);
        }
    }
    if (!ecrite) Ligne(kSansCourbePentes);
}

} // namespace plotane::document
