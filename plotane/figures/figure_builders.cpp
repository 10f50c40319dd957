/*
 * Checks and writes point definitions. NameProblem rejects empty names and names containing
 * separator characters. BuildPoint computes a point from its record and returns either its
 * position and written line or a French message in Windows-1252. CoordinatePointLine writes the
 * line of a point given by coordinates, clearing rounding noise from each coordinate.
 */
#include "plotane/figures/figure_builders.h"

#include <cmath>

#include "plotane/figures/figure_geometry.h"
#include "plotane/figures/figure_syntax.h"
#include "plotane/figures/figure_text.h"

namespace plotane::figures {

namespace {

// A name containing any of these characters fails NameProblem.
constexpr std::string_view kSeparateurs = ",;:()[]";

// The French explanation of each failure kind; other kinds give an empty text.
std::string Reason(EchecPoint echec) {
    switch (echec) {
    case EchecPoint::Indefini:
        return "l'une des valeurs qui le définissent n'existe pas.";
    case EchecPoint::Reference:
        return "l'un des objets dont il dépend n'existe pas, n'est pas défini ou est le point "
               "lui-même.";
    case EchecPoint::PoidsNuls:
        return "la somme des coefficients est nulle.";
    case EchecPoint::ListeVide:
        return "aucun point n'est donné.";
    case EchecPoint::Distance:
        return "la distance polaire doit être strictement positive.";
    case EchecPoint::AngleRotation:
        return "l'angle de la rotation doit être un nombre de degrés.";
    default:
        return {};
    }
}

} // namespace

std::optional<std::string> NameProblem(std::string_view nom, std::string_view objet) {
    // With objet "du point" this gives "Le nom du point est vide."
    if (nom.empty()) return Cp1252("Le nom ") + std::string(objet) + Cp1252(" est vide.");
    if (nom.find_first_of(kSeparateurs) == std::string_view::npos) return std::nullopt;
    // Example: "Le nom du point A;B ne doit contenir ni virgule, …".
    return Cp1252("Le nom ") + std::string(objet) + " " + std::string(nom) +
           Cp1252(" ne doit contenir ni virgule, ni point-virgule, ni deux-points, ni "
                  "parenthèse, ni crochet.");
}

PointConstruit BuildPoint(const Figure& figure, const TObjPoint& point) {
    PointConstruit result;
    if (const auto problem = NameProblem(point.Nom, Cp1252("du point"))) {
        result.message = *problem;
        return result;
    }
    const PointCalcule computed = ComputePoint(figure, point);
    if (!computed.position) {
        // A syntax failure already carries its own message; any other failure becomes "Le point A
        // n'est pas défini : " followed by its reason.
        result.message = computed.echec == EchecPoint::Syntaxe
                             ? computed.message
                             : Cp1252("Le point ") + point.Nom + Cp1252(" n'est pas défini : ") +
                                   Cp1252(Reason(computed.echec));
        return result;
    }
    result.position = computed.position;
    // The line is written only for a point that worked out.
    result.ligne = WritePointLine(point);
    return result;
}

namespace {

// What rounding leaves of a zero coordinate (a vertex turned by 60° from a
// point written with 4 digits lands at x = -3,7·10⁻¹⁰) is written 0 rather
// than as a dozen decimals in the line the teacher reads: a coordinate a
// billion times smaller than the other one is far below the 4 digits written.
double WithoutRoundingNoise(double value, double other) {
    // Two zeros stay 0, since 0 < 0 is false. Example: value 1e-12 beside other 5 is under 5e-9
    // and becomes 0.
    return std::fabs(value) < 1e-9 * std::fabs(other) ? 0.0 : value;
}

} // namespace

std::string CoordinatePointLine(std::string_view nom, Vec2 at, int marque, int positionNom,
                                int taille, int lignesCote, int couleur) {
    TObjPoint point;
    point.Nom = nom;
    point.Nature = PointCoordonnees;
    // Each coordinate is cleaned against the other one, and each is followed by ";".
    point.Definition = FigureNumber(WithoutRoundingNoise(at.x, at.y)) + ";" +
                       FigureNumber(WithoutRoundingNoise(at.y, at.x)) + ";";
    point.Marque = marque;
    point.PositionNom = positionNom;
    point.Taille = taille;
    point.LignesCote = lignesCote;
    point.Couleur = couleur;
    return WritePointLine(point);
}

} // namespace plotane::figures
