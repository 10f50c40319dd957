/*
 * Sorts the lines of a figure list by object kind, using only how each line starts, and reads the
 * name that a point, vector or straight-line line defines.
 */
#include "plotane/figures/figure_kinds.h"

#include <array>
#include <utility>

namespace plotane::figures {

namespace {

using Prefix = std::pair<std::string_view, GenreObjet>;

// Both angle prefixes map to the same kind; none of these prefixes begins another, so their order
// does not change the result.
constexpr std::array<Prefix, 13> kPrefixes{{
    {prefixes::kPoint, GenreObjet::Point},
    {prefixes::kSegment, GenreObjet::Segment},
    {prefixes::kVecteur, GenreObjet::Vecteur},
    {prefixes::kDroite, GenreObjet::Droite},
    {prefixes::kDemiDroite, GenreObjet::DemiDroite},
    {prefixes::kCercle, GenreObjet::Cercle},
    {prefixes::kEllipse, GenreObjet::Ellipse},
    {prefixes::kCarre, GenreObjet::Carre},
    {prefixes::kPolygonePredefini, GenreObjet::PolygonePredefini},
    {prefixes::kPolygone, GenreObjet::Polygone},
    {prefixes::kBezier, GenreObjet::Bezier},
    {prefixes::kAngle3Points, GenreObjet::Angle},
    {prefixes::kAngleSommet, GenreObjet::Angle},
}};

} // namespace

// Linear scan where the first matching prefix wins; an unrecognised line yields nothing.
std::optional<GenreObjet> KindOf(std::string_view line) {
    for (const auto& [prefix, genre] : kPrefixes) {
        if (line.starts_with(prefix)) return genre;
    }
    return std::nullopt;
}

bool IsSurface(GenreObjet genre) {
    switch (genre) {
    case GenreObjet::Cercle:
    case GenreObjet::Ellipse:
    case GenreObjet::Carre:
    case GenreObjet::PolygonePredefini:
    case GenreObjet::Polygone:
        return true;
    default:
        return false;
    }
}

std::string_view DefinedName(std::string_view line, GenreObjet genre) {
    std::string_view prefix;
    switch (genre) {
    case GenreObjet::Point:
        prefix = prefixes::kPoint;
        break;
    case GenreObjet::Vecteur:
        prefix = prefixes::kVecteur;
        break;
    case GenreObjet::Droite:
        prefix = prefixes::kDroite;
        break;
    default:
        return {};
    }
    // A line whose prefix is not that of the given kind yields an empty name.
    if (!line.starts_with(prefix)) return {};
    const std::string_view rest = line.substr(prefix.size());
    // With no comma the whole rest is the name; "Droite,d1,..." gives "d1"; the view points into
    // line's storage.
    return rest.substr(0, rest.find(','));
}

} // namespace plotane::figures
