#pragma once

#include "plotane/figures/figure_records.h"

#include <optional>
#include <string>
#include <string_view>

namespace plotane::figures {

// The one-line text form of every kind: Parse* reads a line into its record
// (nothing when the line is not of that kind or does not follow its form),
// Write* gives the line back. Codes outside their ranges make a line unreadable,
// so that a damaged line is skipped rather than drawn with made-up values.

std::optional<TObjPoint> ParsePointLine(std::string_view line);
std::string WritePointLine(const TObjPoint& point);

// Accepts the short form that ends right after the colour: no end marks,
// "Fermé", arrow size 3.
std::optional<TObjSegment> ParseSegmentLine(std::string_view line);
std::string WriteSegmentLine(const TObjSegment& segment);

std::optional<TObjVecteur> ParseVecteurLine(std::string_view line);
std::string WriteVecteurLine(const TObjVecteur& vecteur);

std::optional<TObjDroite> ParseDroiteLine(std::string_view line);
std::string WriteDroiteLine(const TObjDroite& droite);

std::optional<TObjDemiDroite> ParseDemiDroiteLine(std::string_view line);
std::string WriteDemiDroiteLine(const TObjDemiDroite& demiDroite);

std::optional<TObjCercle> ParseCercleLine(std::string_view line);
std::string WriteCercleLine(const TObjCercle& cercle);

std::optional<TObjEllipse> ParseEllipseLine(std::string_view line);
std::string WriteEllipseLine(const TObjEllipse& ellipse);

std::optional<TObjCarre> ParseCarreLine(std::string_view line);
std::string WriteCarreLine(const TObjCarre& carre);

// The number of vertices of a predefined polygon's nature: 3 or 4.
int VertexCount(int naturePolygonePredefini);
inline constexpr int kNaturesPolygonePredefini = 14;

std::optional<TObjPolygonePredefini> ParsePolygonePredefiniLine(std::string_view line);
std::string WritePolygonePredefiniLine(const TObjPolygonePredefini& polygone);

std::optional<TObjPolygone> ParsePolygoneLine(std::string_view line);
std::string WritePolygoneLine(const TObjPolygone& polygone);

std::optional<TObjBezier> ParseBezierLine(std::string_view line);
std::string WriteBezierLine(const TObjBezier& bezier);

std::optional<TObjAngle> ParseAngleLine(std::string_view line);
std::string WriteAngleLine(const TObjAngle& angle);

// The definition part of a point of `nature` from its fields, as the point
// dialog writes it: "x;y;", "k;A,B;", "L1,L2;" (each Li "(A,B)" or "(D)"),
// "(A;w),(B;w):", "A,B,C;", "P,L;", "P,C,angle;", "r;θ;".
std::string PointDefinition(int nature, std::string_view first, std::string_view second = {},
                            std::string_view third = {});

// The fields of a point's definition part, terminator removed, split at their
// separators: two expressions for natures 0 and 8; k and the two names for 1;
// the groups for 2 and 3; the names for 4, 5 and 6; P, C and the angle for 7.
std::vector<std::string> PointDefinitionFields(const TObjPoint& point);

} // namespace plotane::figures
