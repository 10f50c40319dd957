/*
 * Computes the polyline an arc is drawn along, from the outline of one point's shape to the
 * outline of the other's rather than between centres. It is either one straight segment or, for
 * edge types 3 to 6 between points at least 24 pixels apart on both axes, an elbow with bevelled
 * corners. OutlineDistance gives the centre-to-outline distance for each shape, and PathOfArc uses
 * it to trim both ends and place the label. AddArrow then adds two short strokes at the target
 * end.
 */
#include "tovo/editor/arc_geometry.h"

#include <algorithm>
#include <cmath>

namespace tovo::editor {
namespace {

using platform::Point;

constexpr double kArrowLength = 8.0;
constexpr double kArrowAngle = 0.45; // radians, about 26 degrees either side

int Round(double value) {
    return static_cast<int>(std::lround(value));
}
// Zero counts as positive here, unlike a usual sign function.
int Sign(int value) {
    return value < 0 ? -1 : 1;
}

// Replaces the corner of an elbow by two points `bevel` pixels before and after it.
void AddBevelledCorner(std::vector<Point>& path, Point before, Point corner, Point after,
                       int bevel) {
    // The leg length is the larger axis difference, since elbow legs run along an axis; the cut is
    // min(bevel, length / 2), so short legs keep their ends, e.g. a bevel of 4 on a 6-pixel leg
    // cuts 3.
    const auto towards = [&](Point from) {
        const int dx = from.x - corner.x;
        const int dy = from.y - corner.y;
        const int length = std::max(std::abs(dx), std::abs(dy));
        const int cut = std::min(bevel, length / 2);
        return Point{corner.x + (dx == 0 ? 0 : Sign(dx) * cut),
                     corner.y + (dy == 0 ? 0 : Sign(dy) * cut)};
    };
    path.push_back(towards(before));
    path.push_back(towards(after));
}

// Does nothing for paths of fewer than two points; otherwise it takes the direction from the tip
// back to the previous point and turns it by plus and minus kArrowAngle.
void AddArrow(ArcPath& path) {
    if (path.points.size() < 2) return;
    const Point tip = path.points.back();
    const Point from = path.points[path.points.size() - 2];
    const double angle = std::atan2(double(from.y - tip.y), double(from.x - tip.x));
    // The positive side fills arrowLeft and the negative side arrowRight; each stroke runs from
    // the tip outward, kArrowLength pixels long after rounding.
    for (const double side : {kArrowAngle, -kArrowAngle}) {
        const Point end{tip.x + Round(kArrowLength * std::cos(angle + side)),
                        tip.y + Round(kArrowLength * std::sin(angle + side))};
        (side > 0 ? path.arrowLeft : path.arrowRight) = {tip, end};
    }
}

} // namespace

// A net counts as directed when it is not undirected and its type index is not 0.
bool IsDirectedType(const network::NetRecord& net) {
    return !net.IsUndirNet() && net.TypeIndex() != 0;
}

// Squares use r over the larger component, so the diagonal (0.707, 0.707) gives about 1.41r,
// reaching the corner; diamonds use r over |ux| + |uy|, giving r along an axis; other shapes fall
// to r, a circle.
double OutlineDistance(const network::NetRecord& net, int k, double ux, double uy) {
    const double r = net.OptionsOf(k).radius;
    const double ax = std::abs(ux), ay = std::abs(uy);
    switch (static_cast<network::PointShape>(net.Point(k).shape)) {
    case network::PointShape::Square:
    case network::PointShape::RoundedSquare:
        return r / std::max({ax, ay, 1e-9});
    case network::PointShape::Diamond:
        return r / std::max(ax + ay, 1e-9);
    // The vertical transition's x bound is 1.0 over |ux|, not scaled by r, so it is 1 pixel wide
    // on each side and r tall on each side; TransitionHor swaps the axes, and a near-zero
    // component leaves r as that bound.
    case network::PointShape::TransitionVert:
        return std::min(ax > 1e-9 ? 1.0 / ax : r, ay > 1e-9 ? r / ay : r);
    case network::PointShape::TransitionHor:
        return std::min(ax > 1e-9 ? r / ax : r, ay > 1e-9 ? 1.0 / ay : r);
    default:
        return r;
    }
}

ArcPath PathOfArc(const network::NetRecord& net, int a, int b, std::uint32_t edgeType,
                  bool withArrow) {
    ArcPath path;
    const auto& from = net.Point(a);
    const auto& to = net.Point(b);
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    // An elbow needs both offsets of at least 24 pixels; otherwise, or for types outside 3–6, the
    // arc is straight, e.g. dx 30 and dy 10 with type 5 draws straight.
    const bool elbow = edgeType >= 3 && edgeType <= 6 && std::abs(dx) >= 24 && std::abs(dy) >= 24;
    if (!elbow) {
        const double length = std::hypot(double(dx), double(dy));
        // Coincident points give a zero direction, so both ends stay at the centres.
        const double ux = length > 0 ? dx / length : 0, uy = length > 0 ? dy / length : 0;
        const double start = OutlineDistance(net, a, ux, uy);
        const double end = OutlineDistance(net, b, -ux, -uy);
        // Both ends are pulled inward along the same unit vector, and the label sits at the
        // midpoint of the trimmed segment.
        const Point p1{from.x + Round(ux * start), from.y + Round(uy * start)};
        const Point p2{to.x - Round(ux * end), to.y - Round(uy * end)};
        path.points = {p1, p2};
        path.label = {(p1.x + p2.x) / 2, (p1.y + p2.y) / 2};
    } else {
        const int sx = Sign(dx), sy = Sign(dy);
        // Outline distances along pure axis directions, since the elbow legs leave and enter the
        // points horizontally or vertically.
        const double outX = OutlineDistance(net, a, sx, 0), outY = OutlineDistance(net, a, 0, sy);
        const double inX = OutlineDistance(net, b, -sx, 0), inY = OutlineDistance(net, b, 0, -sy);
        if (edgeType == 3 || edgeType == 4) {
            // The two triangle types take the legs in opposite orders, and
            // the order flips with the vertical direction of the arc.
            const bool horizontalFirst = (edgeType == 3) == (dy > 0);
            // E.g. type 3 with dy > 0 goes horizontal first: the corner is (to.x, from.y), the
            // start leaves the source sideways, and the end enters the target vertically from the
            // source's side.
            const Point corner = horizontalFirst ? Point{to.x, from.y} : Point{from.x, to.y};
            const Point start = horizontalFirst ? Point{from.x + sx * Round(outX), from.y}
                                                : Point{from.x, from.y + sy * Round(outY)};
            const Point end = horizontalFirst ? Point{to.x, to.y - sy * Round(inY)}
                                              : Point{to.x - sx * Round(inX), to.y};
            path.points.push_back(start);
            // The corner itself is not added; two bevel points 4 pixels before and after it stand
            // in its place.
            AddBevelledCorner(path.points, start, corner, end, 4);
            path.points.push_back(end);
            path.label = corner;
        } else if (edgeType == 5) {
            // Type 5 runs vertical legs out of and into the points, joined by a horizontal run at
            // the middle y, and bevels both corners by 2.
            const int middleY = (from.y + to.y) / 2;
            const Point start{from.x, from.y + sy * Round(outY)};
            const Point end{to.x, to.y - sy * Round(inY)};
            const Point c1{from.x, middleY}, c2{to.x, middleY};
            path.points.push_back(start);
            AddBevelledCorner(path.points, start, c1, c2, 2);
            AddBevelledCorner(path.points, c1, c2, end, 2);
            path.points.push_back(end);
            path.label = {(from.x + to.x) / 2, middleY};
        } else {
            // Type 6 mirrors type 5 with the axes swapped, so the vertical run sits at the middle
            // x.
            const int middleX = (from.x + to.x) / 2;
            const Point start{from.x + sx * Round(outX), from.y};
            const Point end{to.x - sx * Round(inX), to.y};
            const Point c1{middleX, from.y}, c2{middleX, to.y};
            path.points.push_back(start);
            AddBevelledCorner(path.points, start, c1, c2, 2);
            AddBevelledCorner(path.points, c1, c2, end, 2);
            path.points.push_back(end);
            path.label = {middleX, (from.y + to.y) / 2};
        }
    }
    // The arrow takes its direction from the last two points, so on an elbow it follows the final
    // leg rather than the line from a to b.
    if (withArrow) AddArrow(path);
    return path;
}

} // namespace tovo::editor
