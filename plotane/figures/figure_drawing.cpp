/*
 * Draws a figure list on a curve painter in two passes, filled shapes first and line work second.
 * DessinerFigures builds one Figure over the lines, which resolves names and evaluates values, and
 * hands each index to DessinerObjetFigure. That function reads the line's kind, skips the line
 * unless it belongs to the current pass, parses the record, computes its geometry from the figure
 * and calls the matching drawer. An object whose record does not parse, or whose geometry cannot
 * be worked out, is skipped here without a message.
 */
#include "plotane/figures/figure_drawing.h"

#include "plotane/curves/curve_records.h"
#include "plotane/curves/styled_drawing.h"
#include "plotane/curves/tangent_lines.h"
#include "plotane/figures/figure_syntax.h"
#include "plotane/figures/kind_drawing.h"
#include "plotane/figures/paper_geometry.h"

#include <array>

namespace plotane::figures {

namespace {

// Parameter step for sampling a Bézier curve that is defined by all its control points: samples
// fall at t = 0, 0.05, 0.10 and so on.
constexpr double kPasBezier = 0.05;

// Maps a polygon's Remplissage code 0 to 7 onto a brush style in table order; any other code,
// negative ones included, gives a solid fill. Code 1 (Clear) makes DrawPolygon skip the fill
// altogether.
platform::BrushStyle FillPattern(int remplissage) {
    constexpr std::array<platform::BrushStyle, 8> kPatterns{
        platform::BrushStyle::Solid,           platform::BrushStyle::Clear,
        platform::BrushStyle::Horizontal,      platform::BrushStyle::Vertical,
        platform::BrushStyle::ForwardDiagonal, platform::BrushStyle::BackwardDiagonal,
        platform::BrushStyle::Cross,           platform::BrushStyle::DiagonalCross};
    if (remplissage < 0 || remplissage >= static_cast<int>(kPatterns.size()))
        return platform::BrushStyle::Solid;
    return kPatterns[static_cast<std::size_t>(remplissage)];
}

// A closed polygon: filled (unless its interior is white) with a pen of its
// interior colour, then its sides in their width, style and border colour.
void DrawPolygon(const curves::CurvePainter& painter, const std::vector<Vec2>& vertices,
                 int epaisseur, int style, int bord, int interieur,
                 platform::BrushStyle pattern = platform::BrushStyle::Solid) {
    const platform::Colour inside = CouleurIndice(interieur);
    // The pen and the brush both take the interior colour, with a 1-pixel pen, so the filled edge
    // matches the interior before the styled sides are drawn over it.
    if (interieur != kIndiceBlanc && pattern != platform::BrushStyle::Clear) {
        std::vector<platform::Point> points;
        points.reserve(vertices.size());
        for (const Vec2 v : vertices) points.push_back(ToPixel(painter, v));
        platform::Canvas& canvas = painter.Canvas();
        canvas.SetPen({.colour = inside, .width = 1});
        canvas.SetBrush({.colour = inside, .style = pattern});
        canvas.Polygon(points);
    }
    const platform::Colour border = CouleurIndice(bord);
    // The index wraps with modulo, so the sides close the polygon: with vertices A, B, C the last
    // side is C to A. An empty list draws no side.
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // The width is Epaisseur + 1 here, as the other kinds get it at their call site.
        curves::DrawStyledSegment(painter, epaisseur + 1, border, style, ToWorld(vertices[i]),
                                  ToWorld(vertices[(i + 1) % vertices.size()]));
    }
}

void DrawCarre(const curves::CurvePainter& painter, const TObjCarre& c, Vec2 p1, Vec2 p2) {
    // p1 and p2 are opposite corners, so listing them as p1, v, p2, w walks round the square
    // instead of crossing it.
    const auto [v, w] = OtherVertices(p1, p2);
    const std::vector<Vec2> vertices{p1, v, p2, w};
    const platform::Colour inside = CouleurIndice(c.CouleurInterieur);
    if (c.CouleurInterieur != kIndiceBlanc) {
        std::array<platform::Point, 4> points;
        for (std::size_t i = 0; i < 4; ++i) points[i] = ToPixel(painter, vertices[i]);
        painter.Canvas().SetPen({.colour = inside, .width = 1});
        // Unlike DrawPolygon, the square takes no fill pattern: the brush gets only its colour.
        painter.Canvas().SetBrush({.colour = inside});
        painter.Canvas().Polygon(points);
    }
    // A thin outline in the interior colour under the styled border, as the
    // square has always been drawn, so that its gaps show the interior.
    for (std::size_t i = 0; i < 4; ++i) {
        curves::DrawStyledSegment(painter, 1, inside, curves::StyleContinu, ToWorld(vertices[i]),
                                  ToWorld(vertices[(i + 1) % 4]));
    }
    const platform::Colour border = CouleurIndice(c.CouleurBord);
    for (std::size_t i = 0; i < 4; ++i) {
        curves::DrawStyledSegment(painter, c.Epaisseur + 1, border, c.Style, ToWorld(vertices[i]),
                                  ToWorld(vertices[(i + 1) % 4]));
    }
}

// de Casteljau's construction at t.
Vec2 BezierPoint(std::vector<Vec2> points, double t) {
    // Each round replaces points[i] by the blend of it and its neighbour and shortens the live
    // range by one, so n control points need n − 1 rounds and points[0] ends on the curve. With
    // (0,0), (1,2), (2,0) and t = 0.5 the rounds give (0.5,1), (1.5,1), then (1,1). The points are
    // taken by value, so the caller's vector is left unchanged.
    for (std::size_t n = points.size(); n > 1; --n) {
        for (std::size_t i = 0; i + 1 < n; ++i) points[i] = (1 - t) * points[i] + t * points[i + 1];
    }
    return points.front();
}

void DrawBezier(const curves::CurvePainter& painter, const TObjBezier& b,
                const std::vector<Vec2>& points) {
    platform::Canvas& canvas = painter.Canvas();
    canvas.SetPen(WidthPen(painter, CouleurIndice(b.Couleur), b.Epaisseur));
    std::vector<platform::Point> device;
    // Type 1 is a chain of cubic pieces drawn by the platform, in which each piece shares its end
    // point with the next: it needs 3k + 1 points, and any other count draws nothing.
    if (b.Type == 1) {
        if (points.size() < 4 || points.size() % 3 != 1) return;
        for (const Vec2 p : points) device.push_back(ToPixel(painter, p));
        canvas.PolyBezier(device);
        return;
    }
    // t accumulates by 0.05 and stays at most 1: its last value is just under
    // 1, and a final segment reaches the last point.
    for (double t = 0; t <= 1; t += kPasBezier)
        device.push_back(ToPixel(painter, BezierPoint(points, t)));
    device.push_back(ToPixel(painter, points.back()));
    canvas.Polyline(device);
}

void DrawLine(const curves::CurvePainter& painter, const Figure& figure, std::size_t index) {
    // The stored direction (Dx, Dy) is used as written; only the anchor point is worked out again
    // from the current figure. A null direction, which BuildDroite writes for an undefined line,
    // draws nothing.
    const auto droite = figure.DroiteAt(index);
    if (!droite || (droite->Dx == 0 && droite->Dy == 0)) return;
    const auto anchor = DroiteAnchor(figure, *droite);
    if (!anchor) return;
    curves::DrawInfiniteLine(painter, droite->Style, droite->Epaisseur + 1,
                             CouleurIndice(droite->Couleur), {droite->Dx, droite->Dy},
                             ToWorld(*anchor));
}

} // namespace

void DessinerObjetFigure(const curves::CurvePainter& painter, const Figure& figure,
                         std::size_t index, Couche couche) {
    // An index past the end of the list, or a painter that is not ready, draws nothing.
    if (!painter.Ready() || index >= figure.Lines().size()) return;
    const std::string_view line = figure.Lines()[index];
    const auto genre = KindOf(line);
    // IsSurface puts each line in exactly one pass; a line of unknown kind is drawn in neither
    // pass.
    if (!genre || IsSurface(*genre) != (couche == Couche::Surfaces)) return;
    switch (*genre) {
    case GenreObjet::Point: {
        const auto point = ParsePointLine(line);
        const auto at = figure.PointAt(index);
        if (point && at) DrawFigurePoint(painter, *point, *at);
        break;
    }
    case GenreObjet::Segment: {
        const auto segment = ParseSegmentLine(line);
        if (!segment) break;
        if (const auto ends = SegmentEnds(figure, *segment))
            DrawSegment(painter, *segment, ends->first, ends->second);
        break;
    }
    case GenreObjet::Vecteur: {
        const auto vecteur = ParseVecteurLine(line);
        // A vector is drawn only when Fleche is 1; every other value leaves it out of the drawing.
        if (!vecteur || vecteur->Fleche != 1) break;
        if (const auto ends = VectorEnds(figure, *vecteur))
            DrawVector(painter, *vecteur, ends->first, ends->second);
        break;
    }
    case GenreObjet::Droite:
        DrawLine(painter, figure, index);
        break;
    case GenreObjet::DemiDroite: {
        const auto h = ParseDemiDroiteLine(line);
        if (!h) break;
        // The origin and direction come from the current figure; a half-line whose references do
        // not resolve, or whose values are not finite, is skipped.
        if (const auto geo = ComputeDemiDroite(figure, *h))
            DrawHalfLine(painter, h->Style, h->Epaisseur + 1, CouleurIndice(h->Couleur),
                         geo->direction, geo->origine);
        break;
    }
    case GenreObjet::Cercle: {
        const auto c = ParseCercleLine(line);
        if (!c) break;
        if (const auto geo = ComputeCercle(figure, *c))
            DrawStyledEllipse(painter, c->Epaisseur + 1, c->Style, CouleurIndice(c->CouleurBord),
                              CouleurIndice(c->CouleurInterieur), geo->a, geo->b, geo->centre);
        break;
    }
    case GenreObjet::Ellipse: {
        const auto e = ParseEllipseLine(line);
        if (!e) break;
        if (const auto geo = ComputeEllipse(figure, *e))
            DrawStyledEllipse(painter, e->Epaisseur + 1, e->Style, CouleurIndice(e->CouleurBord),
                              CouleurIndice(e->CouleurInterieur), geo->a, geo->b, geo->centre);
        break;
    }
    case GenreObjet::Carre: {
        const auto c = ParseCarreLine(line);
        if (!c) break;
        if (const auto diagonal = ComputeCarre(figure, *c))
            DrawCarre(painter, *c, diagonal->first, diagonal->second);
        break;
    }
    case GenreObjet::PolygonePredefini: {
        const auto p = ParsePolygonePredefiniLine(line);
        if (!p) break;
        // Predefined polygons always get a solid fill; only Polygone carries a Remplissage
        // pattern.
        if (const auto vertices = ComputeVertices(figure, p->Sommets))
            DrawPolygon(painter, *vertices, p->Epaisseur, p->Style, p->CouleurBord,
                        p->CouleurInterieur);
        break;
    }
    case GenreObjet::Polygone: {
        const auto p = ParsePolygoneLine(line);
        if (!p) break;
        if (const auto vertices = ComputeVertices(figure, p->Sommets))
            DrawPolygon(painter, *vertices, p->Epaisseur, p->Style, p->CouleurBord,
                        p->CouleurInterieur, FillPattern(p->Remplissage));
        break;
    }
    case GenreObjet::Bezier: {
        const auto b = ParseBezierLine(line);
        if (!b) break;
        if (const auto points = ComputeVertices(figure, b->Points))
            DrawBezier(painter, *b, *points);
        break;
    }
    case GenreObjet::Angle: {
        const auto a = ParseAngleLine(line);
        if (!a) break;
        // For an angle given by its vertex and two bearings, the arm points are placed one x unit
        // of the frame (UniteX) away from the vertex.
        if (const auto geo = ComputeAngle(figure, *a, painter.Repere().UniteX))
            DrawAngle(painter, *a, *geo);
        break;
    }
    }
}

void DessinerFigures(const curves::CurvePainter& painter, std::span<const std::string> lines,
                     bool dessinerSchema, Couche couche, std::vector<std::string>* messages) {
    // The Figure is built once per pass, so every line is resolved against the same list; messages
    // reach the caller's vector through the sink.
    if (!dessinerSchema || !painter.Ready() || lines.empty()) return;
    Figure figure(lines);
    figure.SetMessageSink(messages);
    for (std::size_t i = 0; i < lines.size(); ++i) DessinerObjetFigure(painter, figure, i, couche);
}

} // namespace plotane::figures
