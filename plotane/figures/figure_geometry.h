#pragma once

#include "plotane/figures/figure.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plotane::figures {

// Why a point could not be worked out.
enum class EchecPoint {
    Aucun,
    Syntaxe,      // a field does not compile (the message says which)
    Indefini,     // a field has no value, or the result is not finite
    Reference,    // a named object is missing, undefined or the point itself
    PoidsNuls,    // barycentre whose weights add up to 0
    ListeVide,    // isobarycentre of no point
    Distance,     // polar distance not strictly positive
    AngleRotation // rotation angle that is not a plain number
};

struct PointCalcule {
    std::optional<Vec2> position;
    EchecPoint echec = EchecPoint::Aucun;
    std::string message; // Windows-1252; for Syntaxe only
};

// The point of a "Point" record in the current figure.
PointCalcule ComputePoint(const Figure& figure, const TObjPoint& point);

// The intersection of the line through a, b with the line through c, d; (0, 0)
// when they are parallel.
Vec2 Intersection(Vec2 a, Vec2 b, Vec2 c, Vec2 d);
// Orthogonal projection of p on the line through a, b (a ≠ b).
Vec2 Projection(Vec2 p, Vec2 a, Vec2 b);

// A line given by "A,B" (two point names) or by a line name.
std::optional<DroiteGeo> LineReference(const Figure& figure, std::string_view reference);
// A vector given by its name, or by "A,B" as B − A.
std::optional<Vec2> VectorReference(const Figure& figure, std::string_view reference);

// A "Droite" read from the current figure: what can be worked out again
// replaces the frozen direction and point, the rest stays as stored.
TObjDroite RederiveDroite(const Figure& figure, TObjDroite droite);
// Where the drawn line is anchored now; nothing when that point is missing.
std::optional<Vec2> DroiteAnchor(const Figure& figure, const TObjDroite& droite);

// A "Droite" as the dialog builds it: direction and point worked out from the
// references; when one is missing, the message (Windows-1252) and a null direction.
struct DroiteConstruite {
    TObjDroite droite;
    std::string message;
};
DroiteConstruite BuildDroite(const Figure& figure, TObjDroite droite);

std::optional<std::pair<Vec2, Vec2>> SegmentEnds(const Figure& figure, const TObjSegment& segment);
// The value of a vector record: nature 0 its coordinates (a field without a
// value counts 0), nature 1 the difference of its two points.
std::optional<Vec2> VectorValue(const Figure& figure, const TObjVecteur& vecteur);
// Origin and end of the arrow that draws a vector.
std::optional<std::pair<Vec2, Vec2>> VectorEnds(const Figure& figure, const TObjVecteur& vecteur);

struct DemiDroiteGeo {
    Vec2 origine;
    Vec2 direction;
};
// Nothing when a named origin, point or vector is missing: an object whose
// references were deleted disappears. Fields without a value count 0.
std::optional<DemiDroiteGeo> ComputeDemiDroite(const Figure& figure,
                                               const TObjDemiDroite& demiDroite);

struct EllipseGeo {
    Vec2 centre;
    double a = 0; // horizontal semi-axis
    double b = 0; // vertical semi-axis
};
// Nothing for an undefined circle or ellipse (a missing point, a radius or a
// semi-axis that is negative or has no value, a triangle whose vertices are aligned).
std::optional<EllipseGeo> ComputeCercle(const Figure& figure, const TObjCercle& cercle);
std::optional<EllipseGeo> ComputeEllipse(const Figure& figure, const TObjEllipse& ellipse);

// Two opposite vertices; nothing for a square of no size.
std::optional<std::pair<Vec2, Vec2>> ComputeCarre(const Figure& figure, const TObjCarre& carre);
// The two other vertices of the square on the diagonal from p1 to p2.
std::pair<Vec2, Vec2> OtherVertices(Vec2 p1, Vec2 p2);

// The named points, in order; nothing unless every one of them exists.
std::optional<std::vector<Vec2>> ComputeVertices(const Figure& figure,
                                                 const std::vector<std::string>& names);

struct AngleGeo {
    Vec2 sommet;
    Vec2 premier; // a point of the first ray
    Vec2 second;  // a point of the second ray
};
std::optional<AngleGeo> ComputeAngle(const Figure& figure, const TObjAngle& angle, double uniteX);

} // namespace plotane::figures
