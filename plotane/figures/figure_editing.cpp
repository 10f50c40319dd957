/*
 * Rewrites and edits the lines of a figure list. RefreshPass walks the lines in order and, for
 * each one, builds a Figure from the list as it stands and asks RebuildLine for a new version, so
 * each line sees the lines before it already refreshed. FreePointAt, SnapToStep and MovedPointLine
 * serve a mouse drag: find the free point under the cursor, snap the new position and write that
 * point's line again at it.
 */
#include "plotane/figures/figure_editing.h"

#include "plotane/figures/figure_builders.h"
#include "plotane/figures/figure_geometry.h"
#include "plotane/figures/figure_syntax.h"
#include "plotane/figures/figure_text.h"

#include <cmath>
#include <cstdlib>

namespace plotane::figures {

namespace {

// The bound is strict: a point whose distance is exactly 5 is not picked.
constexpr int kDistanceSaisie = 5; // device pixels

template <typename Record>
LigneRefaite Rewritten(const std::optional<Record>& record, std::string (*write)(const Record&)) {
    // A record that does not parse gives an empty result, which keeps the line as it is; otherwise
    // the record is written back in its regular form.
    if (!record) return {};
    return {write(*record), {}, false};
}

} // namespace

LigneRefaite RebuildLine(const Figure& figure, std::size_t index) {
    const std::string_view line = figure.Lines()[index];
    const auto genre = KindOf(line);
    if (!genre) return {};
    switch (*genre) {
    case GenreObjet::Point: {
        const auto point = ParsePointLine(line);
        // An unreadable point line is flagged illisible; RefreshPass checks this itself before it
        // calls here and stops at that line.
        if (!point) return {std::nullopt, {}, true};
        const PointConstruit built = BuildPoint(figure, *point);
        if (built.ligne) return {built.ligne, {}, false};
        // A point that no longer computes keeps its old line, and its message gets a note saying
        // so.
        return {std::nullopt, built.message + Cp1252(" Sa définition est gardée telle quelle."),
                false};
    }
    case GenreObjet::Droite: {
        const auto droite = ParseDroiteLine(line);
        if (!droite) return {};
        DroiteConstruite built = BuildDroite(figure, *droite);
        // A Droite is always written again, even when its references fail: it then carries a null
        // direction, which the drawing skips, along with the message.
        return {WriteDroiteLine(built.droite), std::move(built.message), false};
    }
    case GenreObjet::Segment:
        return Rewritten(ParseSegmentLine(line), &WriteSegmentLine);
    case GenreObjet::Vecteur:
        return Rewritten(ParseVecteurLine(line), &WriteVecteurLine);
    case GenreObjet::DemiDroite:
        return Rewritten(ParseDemiDroiteLine(line), &WriteDemiDroiteLine);
    case GenreObjet::Cercle:
        return Rewritten(ParseCercleLine(line), &WriteCercleLine);
    case GenreObjet::Ellipse:
        return Rewritten(ParseEllipseLine(line), &WriteEllipseLine);
    case GenreObjet::Carre:
        return Rewritten(ParseCarreLine(line), &WriteCarreLine);
    case GenreObjet::Angle:
        return Rewritten(ParseAngleLine(line), &WriteAngleLine);
    // Polygons, Bézier curves and any other kind are kept as they are.
    default:
        return {};
    }
}

RafraichissementFait RefreshPass(std::vector<std::string>& lines,
                                 std::optional<std::size_t> selected,
                                 const EditSelected& editSelected) {
    RafraichissementFait result;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto genre = KindOf(lines[i]);
        if (!genre || *genre == GenreObjet::PolygonePredefini || *genre == GenreObjet::Polygone ||
            *genre == GenreObjet::Bezier)
            continue;
        if (*genre == GenreObjet::Point && !ParsePointLine(lines[i])) {
            // Lines after the unreadable point keep their old text; arreteA tells the caller where
            // the pass stopped.
            result.arreteA = i;
            break;
        }
        if (selected && *selected == i) {
            // The selected line goes through the dialog instead of RebuildLine; when the callback
            // gives nothing, the line stays unchanged.
            if (editSelected) {
                if (auto edited = editSelected(lines, i)) lines[i] = std::move(*edited);
            }
            continue;
        }
        // The figure is rebuilt for every line so that names resolve against the lines already
        // rewritten earlier in this pass; a point moved above is seen by the objects below it.
        const Figure figure(lines);
        LigneRefaite rebuilt = RebuildLine(figure, i);
        if (!rebuilt.message.empty()) result.messages.push_back(std::move(rebuilt.message));
        if (rebuilt.ligne) lines[i] = std::move(*rebuilt.ligne);
    }
    return result;
}

std::optional<std::size_t> FreePointAt(const Figure& figure, const frame::FrameMapping& map,
                                       platform::Point pixel) {
    std::optional<std::size_t> found;
    const auto lines = figure.Lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (KindOf(lines[i]) != GenreObjet::Point) continue;
        const auto point = ParsePointLine(lines[i]);
        if (!point || point->Nature != PointCoordonnees) continue;
        const auto at = figure.PointAt(i);
        if (!at) continue;
        const int distance = std::abs(map.WorldToPixelX(at->x) - pixel.x) +
                             std::abs(map.WorldToPixelY(at->y) - pixel.y);
        // A later match overwrites an earlier one, so among points that overlap, the one latest in
        // the list, which is drawn last and so on top, is picked. Example: a point drawn at
        // (100,100) is found from (102,102), distance 4, but not from (102,103), distance 5.
        if (distance < kDistanceSaisie) found = i;
    }
    return found;
}

std::optional<std::string> MovedPointLine(std::string_view line, Vec2 at) {
    const auto point = ParsePointLine(line);
    // Only points given by coordinates can move, and a non-finite target is refused; the name and
    // the display fields of the old line carry over.
    if (!point || point->Nature != PointCoordonnees || !IsFinite(at)) return std::nullopt;
    return CoordinatePointLine(point->Nom, at, point->Marque, point->PositionNom, point->Taille,
                               point->LignesCote, point->Couleur);
}

double SnapToStep(double value, double origin, double step) {
    // A step that is zero, negative, NaN or infinite leaves the value as it is. With origin 0.5,
    // step 2 and value 3.7: 3.2 / 2 = 1.6 rounds to 2, which gives 0.5 + 4 = 4.5.
    if (!(step > 0) || !std::isfinite(step)) return value;
    return origin + std::round((value - origin) / step) * step;
}

} // namespace plotane::figures
