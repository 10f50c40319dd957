// The frame, the free texts, the curves, the family, the lines by equation,
// the figure and the curves with slopes: the first sections of the file.
#include "platform/text/windows1252.h"
#include "plotane/document/file_keys.h"
#include "plotane/document/file_numbers.h"
#include "plotane/document/layout_reader.h"
#include "plotane/document/text_fields.h"
#include "plotane/engine/constant.h"
#include "plotane/engine/evaluation_context.h"

#include <algorithm>

namespace plotane::document {

using namespace cles;

namespace {

// The upper bound for every font size read from the file.
constexpr int kTaillePoliceMax = 1000;
// The range of significant digits that the frame dialog accepts, and the value used when a file
// gives none.
constexpr int kChiffresMin = 3;
constexpr int kChiffresMax = 10;
constexpr int kChiffresParDefaut = 4;

// Font faces and axis names are stored in the file in Windows-1252 and are decoded to UTF-8.
std::string Utf8(std::string_view octets) {
    return platform::DecodeWindows1252(octets);
}

// Digits of a graduation taken from the length of a number's text, as older
// files do, within what the frame dialog accepts.
int ChiffresDuTexte(std::string_view texte, int chiffres) {
    // A text of up to 4 characters keeps the digits passed in, and a longer text takes its length,
    // held within 3 to 10. For example, "0.125" gives 5, "1.5" keeps the current value, and a
    // 13-character text gives 10.
    if (texte.size() <= kChiffresParDefaut) return chiffres;
    return std::clamp(static_cast<int>(texte.size()), kChiffresMin, kChiffresMax);
}

} // namespace

// The first line is only peeked at to choose between the two file layouts. The older layout's
// reader takes that line itself, while the current layout skips it as a header.
void LecteurDessin::Lire() {
    const std::string_view premiere = c_.Apercu();
    if (c_.Fin()) c_.RefuserLigneSuivante("le fichier est vide.");
    if (CommencePar(premiere, kDebutAncienFormat)) {
        LireAncienFormat();
        return;
    }
    c_.Suivante(); // the header: its text is not compared
    LireFormatActuel();
}

// The first seven sections are always present, in this order. The sections after them are optional
// from the end: the file may stop before any of them, and whatever was not read keeps its default.
// VerifierFin runs only when every section was read.
void LecteurDessin::LireFormatActuel() {
    LireCadre(false);
    LireTextes();
    LireFonctions();
    LireParametrees();
    LireFamille(true);
    LireDroites();
    LireSchema();
    // Files of earlier versions end after any of the later sections.
    using Section = void (LecteurDessin::*)();
    // The array order is the order of the sections in the file, so a section must be added at its
    // own position.
    static constexpr Section kSections[] = {
        &LecteurDessin::LireCourbesAvecPentes,
        &LecteurDessin::LireNonNumerique,
        &LecteurDessin::LireValeursIsolees,
        &LecteurDessin::LireClasses,
        &LecteurDessin::LireDeuxVariables,
        &LecteurDessin::LireLois,
        &LecteurDessin::LireSuite,
        &LecteurDessin::LireIntegrale,
        &LecteurDessin::LireCourbesLissees,
        &LecteurDessin::LireBoites,
    };
    for (const Section section : kSections) {
        if (c_.Fin()) return;
        (this->*section)();
    }
    if (c_.Fin()) return;
    // The two formula tables sit between the two groups of sections. Each table has its own key
    // for marking it as absent.
    LireTable(kSansTableFonctions, d_.tables.Fonctions);
    if (c_.Fin()) return;
    LireTable(kSansTableParametrees, d_.tables.Parametrees);
    static constexpr Section kDernieres[] = {
        &LecteurDessin::LireInequations, &LecteurDessin::LireLatex,
        &LecteurDessin::LirePolaires,    &LecteurDessin::LireDerivee,
        &LecteurDessin::LirePrimitive,   &LecteurDessin::LireEchelles,
        &LecteurDessin::LireSimulations,
    };
    for (const Section section : kDernieres) {
        if (c_.Fin()) return;
        (this->*section)();
    }
    VerifierFin();
}

// Narrows to int the value that c_.Entier reads within minimum and maximum.
int LecteurDessin::Entier(std::string_view valeur, int minimum, int maximum) {
    return static_cast<int>(c_.Entier(valeur, minimum, maximum));
}

// The length is measured in bytes of the raw text, before any decoding.
std::string LecteurDessin::Texte(std::string_view valeur, std::size_t longueurMax) {
    if (valeur.size() > longueurMax) {
        c_.Refuser(Citation(valeur) + " dépasse " + std::to_string(longueurMax) + " caractères.");
    }
    return std::string(valeur);
}

// A style is either one of four words, which also clear underline and strike-out, or a code with
// one decimal digit per flag. For example, 1011 is bold (units 1), italic (tens 1), not underlined
// (hundreds 0) and struck out (thousands 1). A digit other than 1 leaves its flag off.
void LecteurDessin::LireStylePolice(std::string_view texte, platform::Font& police) {
    const struct {
        std::string_view mot;
        bool gras;
        bool italique;
    } kMots[] = {{kNormal, false, false},
                 {kGras, true, false},
                 {kItalique, false, true},
                 {kGrasItalique, true, true}};
    for (const auto& m : kMots) {
        if (texte == m.mot) {
            police.bold = m.gras;
            police.italic = m.italique;
            police.underline = false;
            police.strikeOut = false;
            return;
        }
    }
    // 1 bold, 10 italic, 100 underline, 1000 strike-out.
    const auto code = LireEntier(texte);
    // Codes outside 0 to 9999 are refused, which limits a code to the four flag digits.
    if (!code || *code < 0 || *code > 9999)
        c_.Refuser(Citation(texte) + " n'est pas un style de police.");
    police.bold = *code % 10 == 1;
    police.italic = *code / 10 % 10 == 1;
    police.underline = *code / 100 % 10 == 1;
    police.strikeOut = *code / 1000 == 1;
}

// Reads the frame lines in a fixed order: frame flag, colours, orientation, axes, graduations,
// sizes, origins, units, zoom, grid, colours and fonts. `ancien` selects the older layout, which
// differs in the axes line and the fonts.
void LecteurDessin::LireCadre(bool ancien) {
    frame::Repere& r = d_.etat.repere;
    r.Cadre = c_.Marqueur(kCadreOui);
    // The frame colour, optionally followed by a tab and the background colour. Without the
    // background, the drawing gets a white one.
    const Coupure couleurs = Couper(c_.Fixe(kCouleurCadre), '\t');
    r.CouleurCadre = c_.Couleur(couleurs.avant);
    r.CouleurFond = couleurs.trouve ? c_.Couleur(couleurs.apres) : platform::colours::White;
    d_.Portrait = c_.Marqueur(kPortrait);

    const std::vector<std::string_view> axes = Champs(c_.Suivante());
    r.AxesVisibles = axes[0] == kAxesVisibles;
    // In the current layout, a lone flag means the file has no axis names, so the names are reset
    // to the frame's defaults and both are hidden. An older file with a lone flag keeps the names
    // the drawing already has.
    if (axes.size() == 1 && !ancien) {
        const frame::Repere defaut;
        r.NomAxeOx = defaut.NomAxeOx;
        r.NomAxeOy = defaut.NomAxeOy;
        r.AxeOxVisible = false;
        r.AxeOyVisible = false;
    } else if (axes.size() > 1) {
        r.NomAxeOx = Utf8(axes[1]);
        if (axes.size() > 2) r.NomAxeOy = Utf8(axes[2]);
        if (axes.size() > 3) r.AxeOxVisible = axes[3] == "1";
        if (axes.size() > 4) r.AxeOyVisible = axes[4] == "1";
    }
    const std::string_view graduations = c_.Suivante();
    // One line gives one of three graduation modes. A line matching neither key turns both flags
    // off.
    r.GraduationsCompletes = graduations == kGraduationsCompletes;
    r.AucuneGraduation = graduations == kAucuneGraduation;
    r.GraduationsSurGrille = c_.Marqueur(kGraduationsGrille);

    // Sizes use the same 20 to 300 mm bounds as the page dialog's size spins.
    r.LargeurMm = Entier(c_.Fixe(kLargeur), 20, 300);
    r.HauteurMm = Entier(c_.Fixe(kHauteur), 20, 300);
    r.MargeGaucheMm = Entier(c_.Fixe(kMargeGauche), 0, 300);
    r.MargeHauteMm = Entier(c_.Fixe(kMargeHaute), 0, 300);
    r.DistanceAxeOxMm = Entier(c_.Fixe(kDistanceAxeOx), 0, 300);
    r.DistanceAxeOyMm = Entier(c_.Fixe(kDistanceAxeOy), 0, 300);

    // The default is set first, because ChiffresDuTexte keeps the current value for short texts.
    r.ChiffresSignificatifsX = kChiffresParDefaut;
    r.ChiffresSignificatifsY = kChiffresParDefaut;
    // Whether the origin line gave the digits (files without them take the
    // length of the texts instead).
    const auto origine = [&](std::string_view cle, double& valeur, int& chiffres) {
        const std::vector<std::string_view> champs = Champs(c_.Fixe(cle));
        valeur = c_.Reel(champs[0]);
        chiffres = champs.size() > 1 ? Entier(champs[1], kChiffresMin, kChiffresMax)
                                     : ChiffresDuTexte(champs[0], chiffres);
        return champs.size() > 1;
    };
    const bool chiffresXDonnes = origine(kOrigineOx, r.OrigineAxeX, r.ChiffresSignificatifsX);
    const bool chiffresYDonnes = origine(kOrigineOy, r.OrigineAxeY, r.ChiffresSignificatifsY);

    // A long unit needs as many digits. When the digits were given they are
    // only raised, so that a drawing saved with more digits than its unit's
    // length opens with them.
    const auto unite = [&](std::string_view cle, std::string_view normal, std::string_view longueur,
                           double& valeur, int& chiffres, int& format, int& longueurMm,
                           bool chiffresDonnes) {
        const std::string_view texte = c_.Fixe(cle);
        valeur = c_.Reel(texte);
        // Written as a negation so that NaN is refused as well as zero and negative values.
        if (!(valeur > 0))
            c_.Refuser(Citation(texte) + " n'est pas une unité strictement positive.");
        // Digits that were not given come from the unit text's length, as for the origin.
        chiffres =
            chiffresDonnes ? ChiffresAvecUnite(chiffres, texte) : ChiffresDuTexte(texte, chiffres);
        // The marker present means the normal format, and its absence means the trigonometric
        // format.
        format = c_.Marqueur(normal) ? frame::FormatNormal : frame::FormatTrigonometrique;
        longueurMm = Entier(c_.Fixe(longueur), 1, 100);
    };
    unite(kUniteOx, kFormatOxNormal, kLongueurUniteOx, r.UniteX, r.ChiffresSignificatifsX,
          r.FormatUnitesX, r.LongueurUniteXMm, chiffresXDonnes);
    unite(kUniteOy, kFormatOyNormal, kLongueurUniteOy, r.UniteY, r.ChiffresSignificatifsY,
          r.FormatUnitesY, r.LongueurUniteYMm, chiffresYDonnes);

    r.Zoom = Entier(c_.Fixe(kZoom), 25, 200);
    const Coupure grille = Couper(c_.Fixe(kStyleGrille), '\t');
    // The grid style, optionally followed by a tab and the small-square size, from 5 to 20.
    // Without that part, the size stays as it is.
    r.StyleGrille = Entier(grille.avant, frame::GrilleAucune, frame::GrillePapierMillimetre);
    if (grille.trouve) r.TaillePetitsCarreaux = Entier(grille.apres, 5, 20);
    r.CouleurRepere = c_.Couleur(c_.Fixe(kCouleurRepere));
    r.CouleurGrille = c_.Couleur(c_.Fixe(kCouleurGrille));
    if (ancien) {
        LirePoliceAncienne();
    } else {
        LirePolicesRepere();
    }
}

// Older files have a single frame font, one line for each of its values.
void LecteurDessin::LirePoliceAncienne() {
    // Four lines in order (face, size, colour, style), all for the graduations font; the points
    // font is left as it is.
    platform::Font& police = d_.etat.repere.PoliceGraduations;
    police.face = Utf8(c_.DeuxPointsEspace());
    police.size = Entier(c_.DeuxPointsEspace(), 1, kTaillePoliceMax);
    police.colour = c_.Couleur(c_.DeuxPointsEspace());
    LireStylePolice(c_.DeuxPointsEspace(), police);
}

// Each of the four lines holds the graduations value, optionally followed by '-' and the
// points-font value. The points font changes only where a line has that second part.
void LecteurDessin::LirePolicesRepere() {
    frame::Repere& r = d_.etat.repere;
    const Coupure noms = Couper(c_.DeuxPointsEspace(), '-');
    r.PoliceGraduations.face = Utf8(noms.avant);
    if (noms.trouve) r.PolicePoints.face = Utf8(noms.apres);
    const Coupure tailles = Couper(c_.DeuxPointsEspace(), '-');
    r.PoliceGraduations.size = Entier(tailles.avant, 1, kTaillePoliceMax);
    if (tailles.trouve) r.PolicePoints.size = Entier(tailles.apres, 1, kTaillePoliceMax);
    const Coupure couleurs = Couper(c_.DeuxPointsEspace(), '-');
    r.PoliceGraduations.colour = c_.Couleur(couleurs.avant);
    if (couleurs.trouve) r.PolicePoints.colour = c_.Couleur(couleurs.apres);
    const Coupure styles = Couper(c_.DeuxPointsEspace(), '-');
    LireStylePolice(styles.avant, r.PoliceGraduations);
    if (styles.trouve) LireStylePolice(styles.apres, r.PolicePoints);
}

// Parses a numbered key such as the prefix "F", then "3", then the suffix "(x)=", which gives 3.
// The number must lie between 1 and maximum and must not have been used before in `vus`. Slots
// therefore keep their numbers, and each number is taken once.
int LecteurDessin::NumeroDeCle(std::string_view ligne, std::string_view prefixe,
                               std::string_view suite, int maximum, std::vector<bool>& vus) {
    if (!CommencePar(ligne, prefixe)) {
        c_.Refuser(Citation(prefixe) + " est attendu au début de la ligne " + Citation(ligne) +
                   ".");
    }
    const std::string_view reste = ligne.substr(prefixe.size());
    const std::size_t fin = reste.find(suite);
    if (fin == std::string_view::npos)
        c_.Refuser(Citation(suite) + " manque dans la ligne " + Citation(ligne) + ".");
    const int numero = Entier(reste.substr(0, fin), 1, maximum);
    // Grows `vus` so a caller may pass it smaller than maximum; it is never shrunk.
    vus.resize(std::max(vus.size(), static_cast<std::size_t>(maximum)));
    if (vus[static_cast<std::size_t>(numero - 1)])
        c_.Refuser("le numéro " + std::to_string(numero) + " est déjà employé.");
    vus[static_cast<std::size_t>(numero - 1)] = true;
    return numero;
}

void LecteurDessin::LireTextes() {
    // Texts are numbered and placed in the slot of their number, so the file may list them in any
    // order, and a number used twice is refused.
    const int nombre = Entier(c_.DeuxPointsEspace(), 0, kNombreTextes);
    std::vector<bool> vus(kNombreTextes);
    for (int i = 0; i < nombre; ++i) {
        // The slot keeps its number, as the integral and rectangle tools
        // place their results after the last text.
        c_.Suivante();
        const int numero = NumeroDeCle(c_.Ligne(), kTexteNumero, " :", kNombreTextes, vus);
        LireTexte(d_.textes[static_cast<std::size_t>(numero - 1)], true);
    }
}

// The text's first line has been read.
void LecteurDessin::LireTexte(TexteLibre& t, bool avecFond) {
    t.Texte = std::string(c_.ValeurApres(":", 1));
    t.X = c_.Reel(c_.DeuxPointsEspace());
    t.Y = c_.Reel(c_.DeuxPointsEspace());
    t.Police.face = Utf8(c_.DeuxPointsEspace());
    t.Police.size = Entier(c_.DeuxPointsEspace(), 1, kTaillePoliceMax);
    // The font colour, then ";" and the background in the current layout.
    const std::string_view couleurs = c_.DeuxPointsEspace();
    // Builds a split that found nothing, so the same code path serves both layouts.
    const Coupure parties = avecFond ? Couper(couleurs, ';') : Coupure{couleurs, {}, false};
    t.Police.colour = c_.Couleur(parties.avant);
    if (parties.trouve) t.CouleurFond = c_.Couleur(parties.apres);
    LireStylePolice(c_.DeuxPointsEspace(), t.Police);
}

// In the packed layout, the thickness line holds speed × 10 + thickness. For example, 43 gives
// thickness 3 at speed 4, and 2 gives thickness 2 at speed 5. The style line adds 10 for a hidden
// curve, so 12 is style 2, not drawn. The older layout has a plain thickness and style, and its
// curves are always drawn.
void LecteurDessin::LireFormatCourbe(FormatCourbe& format, bool& dessinee, bool depaqueter) {
    format.Couleur = c_.Couleur(c_.DeuxPointsEspace());
    if (depaqueter) {
        // The drawing speed times 10 plus the thickness; 5 for older files.
        const int epaisseur = Entier(c_.DeuxPointsEspace(), 1, 103);
        // The range 1 to 103 still lets 100 or 30 through, whose thickness digit is 0, so that
        // digit is checked on its own.
        if (epaisseur % 10 < 1 || epaisseur % 10 > 3)
            c_.Refuser("l'épaisseur " + std::to_string(epaisseur % 10) + " n'est pas de 1 à 3.");
        format.Epaisseur = epaisseur % 10;
        format.Vitesse = epaisseur < 10 ? 5 : epaisseur / 10;
        // The style plus 10 when the curve is not drawn.
        const int style = Entier(c_.DeuxPointsEspace(), 0, 14);
        if (style % 10 > StylePoints)
            c_.Refuser("le style " + std::to_string(style % 10) + " n'est pas de 0 à 4.");
        format.Style = style % 10;
        dessinee = style < 10;
    } else {
        format.Epaisseur = Entier(c_.DeuxPointsEspace(), 1, 3);
        format.Style = Entier(c_.DeuxPointsEspace(), 0, StylePoints);
        dessinee = true;
    }
}

void LecteurDessin::LireMarqueursCourbe(FormatCourbe& format) {
    format.Enveloppe = c_.Marqueur(kEnveloppe);
    format.Developpee = c_.Marqueur(kDeveloppee);
    format.VoirProgression = c_.Marqueur(kProgression);
}

// The numbers already used are reset for each curve, so two curves may each have a point 1.
void LecteurDessin::LirePointsParticuliers(PointsParticuliers& points, Courbe courbe,
                                           bool depaqueter) {
    const int nombre = Entier(c_.DeuxPointsEspace(), 0, kNombrePointsParticuliers);
    pointsVus_.assign(kNombrePointsParticuliers, false);
    for (int i = 0; i < nombre; ++i) LirePointParticulier(points, courbe, depaqueter);
}

// The point's number comes before the first ","; the abscissa comes after the first "e" for a
// function, or after the parameter word otherwise.
void LecteurDessin::LirePointParticulier(PointsParticuliers& points, Courbe courbe,
                                         bool depaqueter) {
    c_.Suivante();
    const int numero =
        NumeroDeCle(c_.Ligne(), kPointNumero, ",", kNombrePointsParticuliers, pointsVus_);
    PointParticulier& p = points[static_cast<std::size_t>(numero - 1)];
    // A function's abscissa follows the first "e", a parameter the word.
    p.Abscisse = c_.Reel(courbe == Courbe::Fonction ? c_.ValeurApres("e", 1)
                                                    : c_.ValeurApres(kMotParametre, 1));
    p.Nom = Texte(c_.DeuxPointsEspace(), kLongueurNomPoint);
    p.Police.face = Utf8(c_.DeuxPointsEspace());
    p.Police.size = Entier(c_.DeuxPointsEspace(), 1, kTaillePoliceMax);
    LireStylePolice(c_.DeuxPointsEspace(), p.Police);
    if (depaqueter) {
        // The position plus 10 when a function's tangent equation is written.
        const int position = Entier(c_.DeuxPointsEspace(), 0, 18);
        if (position % 10 > kPositionNomAucune || position == 9)
            c_.Refuser("la position " + std::to_string(position) + " n'existe pas.");
        p.PositionNom = position % 10;
        p.EquationTangente = courbe == Courbe::Fonction && position >= 10;
    } else {
        p.PositionNom = Entier(c_.DeuxPointsEspace(), 0, kPositionNomAucune);
    }
    p.CouleurPoint = c_.Couleur(c_.DeuxPointsEspace());
    p.LignesCote = c_.Marqueur(kLigneCote);
    p.Tangente = c_.Marqueur(kTangente);
    p.FlecheTangente = c_.Marqueur(kFlecheTangente);
    p.Normale = c_.Marqueur(kNormale);
    // Every line of a free slot is still read, so the reader stays aligned, and then the whole
    // point is discarded.
    if (p.Libre()) p = PointParticulier{}; // 9999 marks a free slot
}

void LecteurDessin::LireFonctions() {
    const int nombre = Entier(c_.DeuxPointsEspace(), 0, kNombreCourbes);
    for (int i = 0; i < nombre; ++i) LireFonction(false);
}

void LecteurDessin::LireFonction(bool ancien) {
    // The slot number is kept: formulas refer to each other by it.
    c_.Suivante();
    // fonctionsVues_ is not reset per call, so a function number used twice anywhere in the
    // section is refused.
    const int numero = NumeroDeCle(c_.Ligne(), "F", "(x)=", kNombreCourbes, fonctionsVues_);
    TCourbes& f = d_.courbes.Fonctions[static_cast<std::size_t>(numero - 1)];
    f.Expression = std::string(c_.ValeurApres("=", 0));
    // Older files have the unpacked thickness and style lines.
    LireFormatCourbe(f.Format, f.Dessinee, !ancien);
    LireMarqueursCourbe(f.Format);
    if (!ancien) {
        LirePointsParticuliers(f.Points, Courbe::Fonction, true);
        return;
    }
    // Older files have no count: the points follow as long as there are any.
    pointsVus_.assign(kNombrePointsParticuliers, false);
    int point = 0;
    while (CommencePar(c_.Apercu(), kPointNumero)) {
        if (point++ == kNombrePointsParticuliers)
            c_.RefuserLigneSuivante("une fonction a plus de 10 points particuliers.");
        LirePointParticulier(f.Points, Courbe::Fonction, false);
    }
}

// The bounds are kept as text of bounded length, and the point count is held within kNbPointsMin
// to kNbPointsMax.
void LecteurDessin::LireBornesT(std::string& tMin, std::string& tMax, int& nbPoints) {
    tMin = Texte(c_.DeuxPointsEspace(), kLongueurBorneT);
    tMax = Texte(c_.DeuxPointsEspace(), kLongueurBorneT);
    nbPoints = Entier(c_.DeuxPointsEspace(), kNbPointsMin, kNbPointsMax);
}

void LecteurDessin::LireParametrees() {
    const int nombre = Entier(c_.DeuxPointsEspace(), 0, kNombreCourbes);
    for (int i = 0; i < nombre; ++i) LireParametree();
}

// The x line gives the slot. The y line must carry the same number and is checked against a fresh
// vector, so it does not clash with the x numbers. The order after the format differs from that of
// functions: bounds come before the markers.
void LecteurDessin::LireParametree() {
    c_.Suivante();
    const int numero = NumeroDeCle(c_.Ligne(), "X", "(t)=", kNombreCourbes, parametreesVues_);
    TCourbesParametrees& p = d_.courbes.Parametrees[static_cast<std::size_t>(numero - 1)];
    p.ExpressionX = std::string(c_.ValeurApres("=", 0));
    c_.Suivante();
    std::vector<bool> y(kNombreCourbes);
    if (NumeroDeCle(c_.Ligne(), "Y", "(t)=", kNombreCourbes, y) != numero)
        c_.Refuser("y(t) n'a pas le numéro de x(t).");
    p.ExpressionY = std::string(c_.ValeurApres("=", 0));
    LireFormatCourbe(p.Format, p.Dessinee, true);
    LireBornesT(p.TMin, p.TMax, p.NbPoints);
    LireMarqueursCourbe(p.Format);
    LirePointsParticuliers(p.Points, Courbe::Parametree, true);
}

// The current layout has a line that says whether a family follows. Without `avecMarqueur`, a
// family section is always present.
void LecteurDessin::LireFamille(bool avecMarqueur) {
    if (avecMarqueur) {
        const std::string_view ligne = c_.Suivante();
        if (ligne == kSansFamille) return;
        if (ligne != kFamille) {
            c_.Refuser(Citation(kFamille) + " ou " + Citation(kSansFamille) +
                       " est attendu au lieu de " + Citation(ligne) + ".");
        }
    }
    TFamille& f = d_.famille;
    f.Expression = std::string(c_.Egal());
    // Each bound is kept as text. Its value changes only when ReadConstant accepts it inside an
    // engine::VariableLetterScope of 'X'; otherwise the default value stays.
    const auto constante = [&](std::string& texte, double& valeur) {
        texte = Texte(c_.Egal(), kLongueurConstanteFamille);
        // The value the family dialog would accept; another keeps the default.
        const engine::VariableLetterScope lettre('X');
        if (const auto v = engine::ReadConstant(texte)) valeur = *v;
    };
    constante(f.PMinTexte, f.PMin);
    constante(f.PMaxTexte, f.PMax);
    constante(f.DeltaPTexte, f.DeltaP);
    // Every member is drawn at each redraw: an interval that never ends or
    // asks for too many is refused here, as the family dialog refuses it.
    if (const std::string refus = RefusIntervalleFamille(f.PMin, f.PMax, f.DeltaP); !refus.empty())
        c_.Refuser(refus);
    const std::string_view couleur = c_.Egal();
    // "-1" means one colour per member, and the single colour is then set to black.
    f.CouleursMultiples = couleur == "-1";
    f.Couleur = f.CouleursMultiples ? platform::colours::Black : c_.Couleur(couleur);
    const int vitesseEpaisseur = Entier(c_.Egal(), 1, 103);
    if (vitesseEpaisseur % 10 < 1 || vitesseEpaisseur % 10 > 3)
        c_.Refuser("l'épaisseur " + std::to_string(vitesseEpaisseur % 10) + " n'est pas de 1 à 3.");
    // Unlike the curves, a value under 10 carries no speed and leaves the family's speed as it
    // was.
    if (vitesseEpaisseur >= 10) f.Vitesse = vitesseEpaisseur / 10;
    f.Epaisseur = vitesseEpaisseur % 10;
    f.Style = Entier(c_.Egal(), 0, StylePoints);
    f.VoirProgression = c_.Marqueur(kVoirProgressionDessin);
    f.VoirProgressionDetaillee = c_.Marqueur(kProgressionDetaillee);
    f.AfficherValeursP = c_.Marqueur(kValeursP);
    f.AbscisseAffichageP = Texte(c_.Egal(), kLongueurConstanteFamille);
    f.PositionAffichageP = Entier(c_.Egal(), AuDessusDeChaqueCourbe, EnDessousDeChaqueCourbe);
}

void LecteurDessin::LireDroites() {
    const int nombre = Entier(c_.DeuxPointsEspace(), 0, kNombreDroites);
    for (int i = 0; i < nombre; ++i) LireDroite();
}

// Unlike the curves, the line's fields are read with DeuxPoints. The style follows the same scheme
// of adding 10 for a hidden line, and the type must lie between horizontal and vertical.
void LecteurDessin::LireDroite() {
    c_.Suivante();
    const int numero = NumeroDeCle(c_.Ligne(), kEquationDe, ":", kNombreDroites, droitesVues_);
    TDroites& d = d_.droites[static_cast<std::size_t>(numero - 1)];
    d.Equation = std::string(c_.ValeurApres(":", 0));
    d.Couleur = c_.Couleur(c_.DeuxPoints());
    d.Epaisseur = Entier(c_.DeuxPoints(), 1, 3);
    const int style = Entier(c_.DeuxPoints(), 0, 14);
    if (style % 10 > StylePoints)
        c_.Refuser("le style " + std::to_string(style % 10) + " n'est pas de 0 à 4.");
    d.Style = style % 10;
    d.Visible = style < 10;
    d.TypeDroite = Entier(c_.DeuxPoints(), DroiteHorizontale, DroiteVerticale);
    d.CoefA = c_.Reel(c_.DeuxPoints());
    d.CoefB = c_.Reel(c_.DeuxPoints());
}

void LecteurDessin::LireSchema() {
    const Coupure champs = Couper(c_.DeuxPointsEspace(), '\t');
    // Each object takes one line, so the count can be no greater than the lines left. This also
    // bounds the reserve. The min with INT32_MAX keeps the conversion to int from overflowing.
    const auto restantes = static_cast<int>(std::min<std::size_t>(c_.Restantes(), INT32_MAX));
    const int nombre = Entier(champs.avant, 0, restantes);
    // An optional tab followed by "1" asks for the figure to be drawn. Without that part, the flag
    // stays as it was.
    if (champs.trouve) d_.schema.Dessiner = champs.apres == "1";
    d_.schema.Objets.reserve(static_cast<std::size_t>(nombre));
    for (int i = 0; i < nombre; ++i) d_.schema.Objets.emplace_back(c_.Suivante());
}

// Reads repeated blocks, each starting with the key line, into slots in file order, up to
// kNombreCourbesPointParPoint. Each setting is kept as the raw text of its line. Each point takes
// three lines (X, Y, slope), as many as the curve's Points array holds.
void LecteurDessin::LireCourbesAvecPentes() {
    int numero = 0;
    while (c_.Apercu() == kCourbePentes && !c_.Fin()) {
        if (numero == kNombreCourbesPointParPoint)
            c_.RefuserLigneSuivante("il y a plus de 10 courbes définies point par point.");
        c_.Suivante();
        CourbeAvecPentes& courbe = d_.pointParPoint.AvecPentes[static_cast<std::size_t>(numero++)];
        courbe.Couleur = c_.DeuxPoints();
        courbe.Epaisseur = c_.DeuxPoints();
        courbe.StylePoints = c_.DeuxPoints();
        courbe.TaillePoints = c_.DeuxPoints();
        courbe.CouleurPoints = c_.DeuxPoints();
        courbe.LignesCote = c_.DeuxPoints();
        for (PointAvecPente& point : courbe.Points) {
            point.X = c_.Suivante();
            point.Y = c_.Suivante();
            point.Pente = c_.Suivante();
        }
    }
    // When no block is present, the section must instead be marked by the kSansCourbePentes line.
    if (numero == 0) c_.Exiger(kSansCourbePentes);
}

} // namespace plotane::document
