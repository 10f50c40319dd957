#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plotane::figures {

// The kinds of figure objects, each one line of the figure list.
enum class GenreObjet {
    Point,
    Segment,
    Vecteur,
    Droite,
    DemiDroite,
    Cercle,
    Ellipse,
    Carre,
    PolygonePredefini,
    Polygone,
    Bezier,
    Angle,
};

// Line prefixes (Windows-1252), as the editor writes them.
namespace prefixes {
inline constexpr std::string_view kPoint = "Point ";
inline constexpr std::string_view kSegment = "Segment,";
inline constexpr std::string_view kVecteur = "Vecteur,";
inline constexpr std::string_view kDroite = "Droite,";
inline constexpr std::string_view kDemiDroite = "Demi-droite,";
inline constexpr std::string_view kCercle = "Cercle,";
inline constexpr std::string_view kEllipse = "Ellipse,";
inline constexpr std::string_view kCarre = "Carr\xE9,";
inline constexpr std::string_view kPolygonePredefini = "Polygone pr\xE9"
                                                       "d\xE9"
                                                       "fini,";
inline constexpr std::string_view kPolygone = "Polygone de type ";
inline constexpr std::string_view kBezier = "Courbe de B\xE9zier de type ";
inline constexpr std::string_view kAngle3Points = "Angle 3 points,";
inline constexpr std::string_view kAngleSommet = "Angle sommet et angles,";
} // namespace prefixes

// The kind of a line, by its prefix. A kind is recognised by how the line
// starts, not by a word anywhere in it, so that a point named "Point2" in a
// segment or a line named "Droite1" in an intersection is never taken for
// an object of that kind.
std::optional<GenreObjet> KindOf(std::string_view line);

// Filled shapes are drawn under everything else; lines and points on top.
bool IsSurface(GenreObjet genre);

// The name a "Point", "Vecteur" or "Droite" line defines; empty for the others.
std::string_view DefinedName(std::string_view line, GenreObjet genre);

} // namespace plotane::figures
