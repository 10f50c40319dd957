/*
 * Converts the drawing's file records into the analysis tools' settings and back again.
 * OutilsDepuisDocument reads each record through a per-tool ...Depuis helper, and
 * EcrireOutilsDansDocument writes it back through the matching ...Vers helper, so each pair must
 * stay field-for-field symmetric for a load followed by a save to keep the file's values. Names go
 * through Windows-1252 decoding and lossy encoding. Table rows are shifted one row down in the
 * grid so that row 0 holds the titles. Inequality colour cells are kept out of the text grid and
 * held as colours. The writers leave a file text untouched when it already means the value held,
 * so a spelling such as "02" survives a save.
 */
#include "plotane/analysis/document_settings.h"

#include "platform/text/windows1252.h"
#include "plotane/analysis/formulas.h"
#include "plotane/document/colour_names.h"

#include <algorithm>
#include <charconv>

namespace plotane::analysis {

namespace {

// Used when the file's precision text is not a whole number; a number that parses but lies out of
// range is clamped instead.
constexpr int kDecimalesTableDefaut = 2;

// The decimals of a table as typed in the file; the dialog's default when the
// text is not a whole number.
int DecimalesTable(const std::string& texte) {
    int valeur = 0;
    const char* fin = texte.data() + texte.size();
    // from_chars takes an optional leading minus and digits only, with no leading spaces, so " 3"
    // and "" fail here.
    const auto [suite, erreur] = std::from_chars(texte.data(), fin, valeur);
    // The whole text must be consumed: "3a" stops after the 3 and gives the default 2, not 3.
    if (erreur != std::errc{} || suite != fin) return kDecimalesTableDefaut;
    // For example, "-1" gives 0, and anything above kDecimalesTableMax gives that maximum.
    return std::clamp(valeur, 0, kDecimalesTableMax);
}

// Builds the sequence settings from its record, decoding the name and computing the terms at once.
ReglagesSuite SuiteDepuis(const document::Suite& s) {
    ReglagesSuite r;
    r.definition = {.forme = s.Recurrente ? FormeSuite::Recurrente : FormeSuite::Explicite,
                    .indiceDepart = s.IndiceDepart,
                    .expression = s.Fonction,
                    .premierTerme = s.PremierTerme};
    AspectSuite& a = r.aspect;
    a.nom = platform::DecodeWindows1252(s.Nom);
    a.dessinerCourbe = s.DessinerCourbe;
    a.epaisseurCourbe = s.EpaisseurCourbe;
    a.couleurCourbe = s.CouleurCourbe;
    a.styleCourbe = s.StyleCourbe;
    a.dessinerSuite = s.DessinerSuite;
    a.epaisseurSuite = s.EpaisseurSuite;
    a.couleurSuite = s.CouleurSuite;
    a.styleSuite = s.StyleSuite;
    a.marque = s.Marque;
    a.afficherTermes = s.AfficherTermes;
    a.pointsSurAxes = s.AfficherPointsSur2Axes;
    a.vitesse = s.Vitesse;
    // The file does not hold the terms, so they are recomputed here. A definition that does not
    // compute leaves the list empty rather than failing the load.
    r.termes = ComputeSequenceTerms(r.definition).value_or(std::vector<TermeSuite>{});
    return r;
}

// Writes every definition and aspect field back. termes and montrerConstruction are not written,
// and a name character outside Windows-1252 does not come back as typed.
document::Suite SuiteVers(const ReglagesSuite& r) {
    const DefinitionSuite& d = r.definition;
    const AspectSuite& a = r.aspect;
    return {.Fonction = d.expression,
            .Recurrente = d.forme == FormeSuite::Recurrente,
            .AfficherPointsSur2Axes = a.pointsSurAxes,
            .Nom = platform::EncodeWindows1252Lossy(a.nom),
            .IndiceDepart = d.indiceDepart,
            .PremierTerme = d.premierTerme,
            .EpaisseurCourbe = a.epaisseurCourbe,
            .CouleurCourbe = a.couleurCourbe,
            .StyleCourbe = a.styleCourbe,
            .DessinerCourbe = a.dessinerCourbe,
            .EpaisseurSuite = a.epaisseurSuite,
            .Vitesse = a.vitesse,
            .CouleurSuite = a.couleurSuite,
            .StyleSuite = a.styleSuite,
            .Marque = a.marque,
            .DessinerSuite = a.dessinerSuite,
            .AfficherTermes = a.afficherTermes};
}

ReglagesIntegrale IntegraleDepuis(const document::Integrale& i) {
    ReglagesIntegrale r;
    // The clamp happens before the cast, so an out-of-range type in the file becomes the nearer of
    // 0 and 2. For example, 5 becomes 2 and -3 becomes 0.
    r.definition = {.type = static_cast<TypeIntegrale>(std::clamp(i.Type, 0, 2)),
                    .a = i.BorneA,
                    .b = i.BorneB,
                    .f = i.F,
                    .g = i.G};
    r.couleur = i.Couleur;
    r.style = i.Style;
    r.afficherValeur = i.AfficherResultat;
    return r;
}

// The type is written as its int, so a type clamped on load is saved clamped.
document::Integrale IntegraleVers(const ReglagesIntegrale& r) {
    const DefinitionIntegrale& d = r.definition;
    return {.Type = static_cast<int>(d.type),
            .BorneA = d.a,
            .BorneB = d.b,
            .F = d.f,
            .G = d.g,
            .Couleur = r.couleur,
            .Style = r.style,
            .AfficherResultat = r.afficherValeur};
}

// A plain field copy in both directions; neither the segment count nor the bounds are checked
// here.
DefinitionRectangles RectanglesDepuis(const document::MethodeRectangles& m) {
    return {.f = m.Fonction,
            .a = m.A,
            .b = m.B,
            .nbSegments = m.NbSegments,
            .methode = m.Methode,
            .couleur = m.Couleur,
            .afficherResultat = m.AfficherEncadrement};
}

document::MethodeRectangles RectanglesVers(const DefinitionRectangles& d) {
    return {.Fonction = d.f,
            .A = d.a,
            .B = d.b,
            .NbSegments = d.nbSegments,
            .Methode = d.methode,
            .Couleur = d.couleur,
            .AfficherEncadrement = d.afficherResultat};
}

ReglagesEquation EquationDepuis(const document::Equation& e) {
    ReglagesEquation r;
    r.definition = {.membreGauche = e.MembreGauche,
                    .membreDroite = e.MembreDroite,
                    .borneInferieure = e.BorneInferieure,
                    .borneSuperieure = e.BorneSuperieure,
                    .decimales = e.Precision};
    // The file keeps solutions only as texts, which are read back in the French notation. A text
    // that does not parse is dropped, so the list can be shorter than the file's. Both value and
    // text are kept, so the writer saves exactly what was shown.
    for (const std::string& texte : e.Solutions) {
        if (const auto valeur = ParseDecimalText(texte)) r.solutions.push_back({*valeur, texte});
    }
    r.marques = {
        .couleur = e.Couleur, .style = e.Marque, .taille = e.Taille, .lignesCote = e.LignesCote};
    return r;
}

document::Equation EquationVers(const ReglagesEquation& r) {
    const DefinitionEquation& d = r.definition;
    document::Equation e{.MembreGauche = d.membreGauche,
                         .MembreDroite = d.membreDroite,
                         .Precision = d.decimales,
                         .BorneInferieure = d.borneInferieure,
                         .BorneSuperieure = d.borneSuperieure,
                         .LignesCote = r.marques.lignesCote,
                         .Couleur = r.marques.couleur,
                         .Marque = r.marques.style,
                         .Taille = r.marques.taille};
    // Only the texts are saved; the values are rebuilt from them on the next load.
    for (const SolutionEquation& s : r.solutions) e.Solutions.push_back(s.texte);
    return e;
}

// The file keeps rows 1..11 of a table; row 0 holds the column titles.
template <int Colonnes>
ReglagesTable TableDepuis(const document::TableValeurs<Colonnes>& t, GrilleTexte grille) {
    // The grid is taken by value and moved in, so the caller's empty table supplies the dimensions
    // and the titles of row 0.
    ReglagesTable r{
        .progression = {.depart = t.Depart, .pas = t.Pas, .decimales = DecimalesTable(t.Precision)},
        .manuel = t.Manuel,
        .marques = {.style = t.Marque, .couleur = t.Couleur, .taille = t.Taille},
        .grille = std::move(grille)};
    // File row `ligne` lands in grid row ligne + 1; for example, the file's first row goes to grid
    // row 1, under the titles.
    for (int ligne = 0; ligne < document::kLignesTable; ++ligne)
        for (int colonne = 0; colonne < Colonnes; ++colonne)
            r.grille.SetCell(
                colonne, ligne + 1,
                t.Cellules[static_cast<std::size_t>(ligne)][static_cast<std::size_t>(colonne)]);
    return r;
}

template <int Colonnes>
void TableVers(const ReglagesTable& r, document::TableValeurs<Colonnes>& t) {
    // Writes into the existing record so that the precision text can be compared before it is
    // replaced. With "02" in the file and 2 decimals held, DecimalesTable reads 2 and the text
    // stays; with 3 held, it becomes "3".
    t.Manuel = r.manuel;
    t.Depart = r.progression.depart;
    t.Pas = r.progression.pas;
    // A precision typed otherwise ("02") but meaning the same stays as typed.
    if (DecimalesTable(t.Precision) != r.progression.decimales)
        t.Precision = std::to_string(r.progression.decimales);
    t.Marque = r.marques.style;
    t.Taille = r.marques.taille;
    t.Couleur = r.marques.couleur;
    // The inverse of TableDepuis: grid row ligne + 1 goes back to file row ligne, and the titles
    // of row 0 are never written.
    for (int ligne = 0; ligne < document::kLignesTable; ++ligne)
        for (int colonne = 0; colonne < Colonnes; ++colonne)
            t.Cellules[static_cast<std::size_t>(ligne)][static_cast<std::size_t>(colonne)] =
                r.grille.Cell(colonne, ligne + 1);
}

// A colour cell of the file: a colour, or nothing for "no colour".
std::optional<platform::Colour> CouleurCellule(const std::string& texte) {
    // A text that names no colour and the explicit "no colour" value both give nothing, so the
    // caller keeps whatever colour it already holds.
    const auto couleur = document::CouleurDepuisTexte(texte);
    if (!couleur || *couleur == document::kAucuneCouleur) return std::nullopt;
    return couleur;
}

ReglagesInequations InequationsDepuis(const document::Inequations& in) {
    ReglagesInequations r;
    r.zone = in.ZoneHachuree ? ZoneSolution::Hachuree : ZoneSolution::NonHachuree;
    // Each system spans kChampsInequation consecutive columns. The quotient gives the system and
    // the remainder gives the field; with 7 fields, column 15 is system 2, field 1.
    for (int colonne = 0; colonne < document::kColonnesInequations; ++colonne) {
        const int systeme = colonne / kChampsInequation;
        for (int ligne = 0; ligne < kInequationsParSysteme; ++ligne) {
            const std::string& texte =
                in.Cellules[static_cast<std::size_t>(colonne)][static_cast<std::size_t>(ligne)];
            // Colour fields never enter the text grid. A colour cell that reads as no colour
            // leaves that couleurs entry at its initial value.
            if (colonne % kChampsInequation != document::kChampCouleur) {
                r.cellules.SetCell(colonne, ligne, texte);
            } else if (const auto couleur = CouleurCellule(texte)) {
                r.couleurs[static_cast<std::size_t>(systeme)][static_cast<std::size_t>(ligne)] =
                    *couleur;
            }
        }
    }
    return r;
}

// Whether inequality `ligne` of `systeme` holds any typed field.
bool LigneSaisie(const ReglagesInequations& r, int systeme, int ligne) {
    // The colour field is skipped, so a row holding only a colour does not count as typed.
    for (int champ = 0; champ < kChampsInequation; ++champ) {
        if (champ != document::kChampCouleur &&
            !r.cellules.Cell(kChampsInequation * systeme + champ, ligne).empty())
            return true;
    }
    return false;
}

void InequationsVers(const ReglagesInequations& r, document::Inequations& in) {
    in.ZoneHachuree = r.zone == ZoneSolution::Hachuree;
    for (int colonne = 0; colonne < document::kColonnesInequations; ++colonne) {
        const int systeme = colonne / kChampsInequation;
        for (int ligne = 0; ligne < kInequationsParSysteme; ++ligne) {
            std::string& cellule =
                in.Cellules[static_cast<std::size_t>(colonne)][static_cast<std::size_t>(ligne)];
            // Text fields go back as held, with no check.
            if (colonne % kChampsInequation != document::kChampCouleur) {
                cellule = r.cellules.Cell(colonne, ligne);
                continue;
            }
            // Only inequalities that exist keep a colour; a colour named
            // otherwise in the file but meaning the same stays as written.
            const platform::Colour couleur =
                r.couleurs[static_cast<std::size_t>(systeme)][static_cast<std::size_t>(ligne)];
            // A row with every text field empty has its colour cell cleared, even when a colour is
            // held. Otherwise the cell keeps its text if it already reads as the held colour. An
            // unreadable cell compares as nothing, so it gets the colour's text.
            if (!LigneSaisie(r, systeme, ligne))
                cellule.clear();
            else if (CouleurCellule(cellule) != couleur)
                cellule = document::TexteCouleur(couleur);
        }
    }
}

} // namespace

// Each tool is read independently of the others. Of the table flags, only afficherSousDessin comes
// from the file; fractions, the shown tab and the first column keep their defaults.
OutilsAnalyse OutilsDepuisDocument(const document::Dessin& dessin) {
    OutilsAnalyse outils;
    outils.suite = SuiteDepuis(dessin.suite);
    outils.integrale = IntegraleDepuis(dessin.integrale);
    outils.rectangles = RectanglesDepuis(dessin.methodeRectangles);
    outils.inequations = InequationsDepuis(dessin.inequations);
    outils.equation = EquationDepuis(dessin.equation);
    TablesValeurs& tables = outils.tables;
    tables.fonctions = TableDepuis(dessin.tables.Fonctions, EmptyFunctionTable());
    tables.parametrees = TableDepuis(dessin.tables.Parametrees, EmptyParametricTable());
    tables.afficherSousDessin = dessin.tables.AfficherSousDessin;
    return outils;
}

// Inequalities and tables are written in place, because their writers compare against the texts
// already in the record.
void EcrireOutilsDansDocument(const OutilsAnalyse& outils, document::Dessin& dessin) {
    dessin.suite = SuiteVers(outils.suite);
    dessin.integrale = IntegraleVers(outils.integrale);
    dessin.methodeRectangles = RectanglesVers(outils.rectangles);
    InequationsVers(outils.inequations, dessin.inequations);
    dessin.equation = EquationVers(outils.equation);
    TableVers(outils.tables.fonctions, dessin.tables.Fonctions);
    TableVers(outils.tables.parametrees, dessin.tables.Parametrees);
    dessin.tables.AfficherSousDessin = outils.tables.afficherSousDessin;
}

} // namespace plotane::analysis
