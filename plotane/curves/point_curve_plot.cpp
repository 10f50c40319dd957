/*
 * Draws curves typed point by point, in two kinds. For curves with slopes, each pair of
 * consecutive points is joined by a cubic Hermite arc, sampled along x and clipped to the window,
 * and each point gets a tangent and a mark. For smoothed curves, the points are converted to
 * pixels and joined by a poly-Bézier whose control points come from their neighbours and a
 * smoothing percentage. Cells are strings read through the document's number parsers, and an
 * out-of-range cell falls back to a default. Problems go to the MessageSink when one is given.
 */
#include "plotane/curves/point_curve_plot.h"

#include "plotane/curves/point_mark.h"
#include "plotane/curves/segment_clipping.h"
#include "plotane/curves/styled_drawing.h"
#include "plotane/curves/tangent_lines.h"
#include "plotane/document/file_numbers.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace plotane::curves {

namespace {

// Each arc gets at least this many samples, however short it is on paper.
constexpr int kEchantillonsMin = 10;
// However long an arc is on paper, it gets no more samples than this: a point
// typed far outside the window costs no more than a long arc across it.
constexpr int kEchantillonsMax = 10'000;
// Arcs are sampled only this far beyond the drawing area's left and right
// edges: the page holds nothing further.
constexpr double kMargeEchantillonsMm = 300;

const std::string kErreurCourbe = "Erreur sur la courbe définie point par point : \n";

struct PointPente {
    double x = 0;
    double y = 0;
    double pente = 0;
};

// Returns `otherwise` when the cell is not an integer or lies outside [low, high]; for example,
// "5" with the range 0..2 gives `otherwise`.
int Entier(const std::string& cell, int low, int high, int otherwise) {
    const auto value = document::LireEntier(cell);
    if (!value || *value < low || *value > high) return otherwise;
    return static_cast<int>(*value);
}

platform::Colour CouleurCellule(const std::string& cell) {
    constexpr int kCouleurMax = 0xFFFFFF;
    // An unreadable or out-of-range colour cell reads as 0.
    return static_cast<platform::Colour>(Entier(cell, 0, kCouleurMax, 0));
}

std::optional<double> Nombre(const std::string& cell) {
    return document::ParseRealAnySeparator(cell);
}

// Counts rows up to the first one whose X is empty; filled rows after that gap are not counted.
template <typename Points> int CountPoints(const Points& points) {
    const auto end = std::find_if(points.begin(), points.end(),
                                  [](const auto& point) { return point.X.empty(); });
    return static_cast<int>(end - points.begin());
}

// The format cells of a curve with slopes.
struct FormatPentes {
    platform::Colour couleur;
    platform::Colour couleurPoints;
    int stylePoints;
    int epaisseur; // quarter millimetres
    int tangentes;
    int taillePoints;
    bool lignesCote;
};

FormatPentes LireFormat(const CourbeAvecPentes& c) {
    // One cell holds two digits. The units give the thickness and the tens give the kind of
    // tangent: 21 gives epaisseur 2 and tangentes 2 (TangentesDroite), while 9 is clamped to
    // epaisseur 3 with tangentes 0.
    const int epaisseurEtTangentes = Entier(c.Epaisseur, 0, 22, 0);
    return {.couleur = CouleurCellule(c.Couleur),
            .couleurPoints = CouleurCellule(c.CouleurPoints),
            .stylePoints = Entier(c.StylePoints, 0, MarqueLosange, MarqueAucune),
            .epaisseur = std::clamp(epaisseurEtTangentes % 10, 0, 2) + 1,
            .tangentes = std::clamp(epaisseurEtTangentes / 10, 0, 2),
            .taillePoints = Entier(c.TaillePoints, 0, 2, 0),
            .lignesCote = c.LignesCote == "1"};
}

std::optional<PointPente> LirePoint(const document::PointAvecPente& cells) {
    const auto x = Nombre(cells.X);
    const auto y = Nombre(cells.Y);
    const auto pente = Nombre(cells.Pente);
    if (!x || !y || !pente) return std::nullopt;
    return PointPente{*x, *y, *pente};
}

// The cubic y(u) = y0 + s0 u + A u^2 + B u^3, u = x - x0, with the given values
// and slopes at both ends; nothing when the ends share their x.
class HermiteArc {
public:
    // With d = x1 - x0, v is the rise beyond the starting tangent and w is the change of slope
    // times d. Solving y(d) = y1 and y'(d) = s1 gives A = (3v - w)/d² and B = (w - 2v)/d³. For
    // example, (0,0,0) to (1,1,0) gives d = 1, v = 1, w = 0, A = 3, B = -2, so y = 3u² - 2u³.
    static std::optional<HermiteArc> Between(const PointPente& a, const PointPente& b) {
        const double d = b.x - a.x;
        const double v = (b.y - a.y) - a.pente * d;
        const double w = d * (b.pente - a.pente);
        const HermiteArc arc{a, d, (3 * v - w) / (d * d), (w - 2 * v) / (d * d * d)};
        // The coefficients are computed before this test; for d == 0, or a d so small that they
        // overflow, they are not finite and the arc is refused.
        if (d == 0 || !std::isfinite(arc.a_) || !std::isfinite(arc.b_)) return std::nullopt;
        return arc;
    }

    [[nodiscard]] double At(double x) const {
        const double u = x - from_.x;
        return from_.y + from_.pente * u + a_ * u * u + b_ * u * u * u;
    }
    // d is negative when the points are not in increasing x, so Left and Right order the two ends.
    [[nodiscard]] double Left() const { return std::min(from_.x, from_.x + d_); }
    [[nodiscard]] double Right() const { return std::max(from_.x, from_.x + d_); }

private:
    HermiteArc(const PointPente& from, double d, double a, double b)
        : from_(from), d_(d), a_(a), b_(b) {}

    PointPente from_;
    double d_;
    double a_;
    double b_;
};

void DrawArc(const CurvePainter& painter, const HermiteArc& arc, const FormatPentes& format) {
    const frame::WorldWindow& w = painter.Window();
    // 300 mm of paper, converted to world x units.
    const double marge = kMargeEchantillonsMm * painter.WorldPerMmX();
    const double left = std::max(arc.Left(), w.Xmin - marge);
    const double right = std::min(arc.Right(), w.Xmax + marge);
    // Nothing to draw when the arc lies wholly beyond the margins, or when a bound is NaN.
    if (!(left <= right)) return;
    const double chordMm = painter.PaperLengthMm(right - left, arc.At(right) - arc.At(left));
    // The sample count is about the chord length in mm: a 57.4 mm chord gives 57 samples, a 3 mm
    // chord is raised to 10, and a non-finite chord gets the maximum.
    const int n = std::isfinite(chordMm)
                      ? static_cast<int>(std::clamp(std::round(chordMm),
                                                    static_cast<double>(kEchantillonsMin),
                                                    static_cast<double>(kEchantillonsMax)))
                      : kEchantillonsMax;
    PieceDrawer drawer(painter, {.Couleur = format.couleur, .Epaisseur = format.epaisseur});
    PointMonde previous{left, arc.At(left)};
    for (int j = 1; j <= n; ++j) {
        // The last sample uses `right` itself, so rounding leaves no gap at the arc's end.
        const double x = j == n ? right : left + (right - left) * j / n;
        const PointMonde next{x, arc.At(x)};
        if (const auto inside = ClipSegmentToWindow(w, previous, next))
            drawer.DrawPiece(inside->first, inside->second);
        previous = next;
    }
}

void DrawTangent(const CurvePainter& painter, const PointPente& point, const FormatPentes& format) {
    const Direction direction{1, point.pente};
    const PointMonde at{point.x, point.y};
    // TangentesAucune falls through both branches and draws nothing.
    if (format.tangentes == TangentesDoubleFleche) {
        DrawTangentArrow(painter, format.couleurPoints, direction, at);
    } else if (format.tangentes == TangentesDroite) {
        DrawInfiniteLine(painter, StyleContinu, painter.Options().EpaisseurTangentes,
                         format.couleurPoints, direction, at);
    }
}

void DrawPointOfSlopeCurve(const CurvePainter& painter, const PointPente& point,
                           const FormatPentes& format) {
    // A point outside the closed window gets neither its tangent nor its mark.
    if (!InClosedWindow(painter.Window(), {point.x, point.y})) return;
    DrawTangent(painter, point, format);
    DrawPointMark(painter, format.couleurPoints, format.stylePoints, format.taillePoints,
                  format.lignesCote, {point.x, point.y});
}

// The control point at p towards its neighbour `toward`, pushed away from the
// other neighbour `away` by h percent; whole pixels, halves truncated.
platform::Point Control(platform::Point away, platform::Point p, platform::Point toward, int h) {
    // The result is the midpoint of c + push and the midpoint of c and n. With away 0, p 100,
    // toward 200: h = 50 gives push 50, so (100 + 50 + 150) / 2 = 150, while h = 0 gives 125, a
    // quarter of the way toward n. Integer division truncates toward zero.
    const auto coordinate = [h](long long o, long long c, long long n) {
        const long long push =
            std::llround(static_cast<double>(h) * static_cast<double>(c - o) / 100);
        return static_cast<int>((c + push + (n + c) / 2) / 2);
    };
    return {coordinate(away.x, p.x, toward.x), coordinate(away.y, p.y, toward.y)};
}

// Number of chords each Bézier arc is cut into when it has to be clipped.
constexpr int kPasParArcBezier = 64;

platform::Point Rounded(double x, double y) {
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}

// The poly-Bezier as it is when it lies wholly in the drawing area; otherwise
// flattened and cut to the area, so that nothing of it reaches the page around.
void DrawBezierInArea(const CurvePainter& painter, const std::vector<platform::Point>& bezier) {
    const frame::WorldWindow& w = painter.Window();
    // The window's pixel box; `low` is the row of Ymax and `high` the row of Ymin, matching the
    // low ≤ y ≤ high test below.
    const ClipBox area{static_cast<double>(painter.Map().WorldToPixelX(w.Xmin)),
                       static_cast<double>(painter.Map().WorldToPixelX(w.Xmax)),
                       static_cast<double>(painter.Map().WorldToPixelY(w.Ymax)),
                       static_cast<double>(painter.Map().WorldToPixelY(w.Ymin))};
    const auto inArea = [&area](platform::Point p) {
        return p.x >= area.left && p.x <= area.right && p.y >= area.low && p.y <= area.high;
    };
    platform::Canvas& canvas = painter.Canvas();
    // When every point, control points included, lies in the area, the canvas draws the curve
    // unflattened.
    if (std::all_of(bezier.begin(), bezier.end(), inArea)) {
        canvas.PolyBezier(bezier);
        return;
    }
    std::vector<platform::Point> polyline;
    const auto flush = [&] {
        if (polyline.size() > 1) canvas.Polyline(polyline);
        polyline.clear();
    };
    // Each arc uses points k to k+3, and its end point is the next arc's start, hence the stride
    // of 3.
    for (std::size_t k = 0; k + 3 < bezier.size(); k += 3) {
        const auto at = [&](double t) {
            const double u = 1 - t;
            const double a = u * u * u;
            const double b = 3 * u * u * t;
            const double c = 3 * u * t * t;
            const double d = t * t * t;
            const auto& p = bezier;
            // Cubic Bernstein form of the arc at t.
            return std::pair{a * p[k].x + b * p[k + 1].x + c * p[k + 2].x + d * p[k + 3].x,
                             a * p[k].y + b * p[k + 1].y + c * p[k + 2].y + d * p[k + 3].y};
        };
        auto previous = at(0);
        for (int j = 1; j <= kPasParArcBezier; ++j) {
            const auto next = at(static_cast<double>(j) / kPasParArcBezier);
            const auto part =
                ClipSegment(area, previous.first, previous.second, next.first, next.second);
            if (part) {
                const auto point = [&](double t) {
                    return Rounded(previous.first + t * (next.first - previous.first),
                                   previous.second + t * (next.second - previous.second));
                };
                // A chord that enters the area partway ends the previous run, so a new polyline
                // starts at the entry point; a chord that leaves before its end closes the run at
                // the exit. A chord wholly inside just extends the run.
                if (part->t0 > 0) flush();
                if (polyline.empty()) polyline.push_back(point(part->t0));
                polyline.push_back(point(part->t1));
                if (part->t1 < 1) flush();
            } else {
                flush();
            }
            previous = next;
        }
    }
    flush();
}

} // namespace

int NombrePoints(const CourbeAvecPentes& courbe) {
    return CountPoints(courbe.Points);
}

int NombrePoints(const CourbeLissee& courbe) {
    return CountPoints(courbe.Points);
}

// Only the counted rows are sorted; the sort is stable, so rows with equal x keep their order.
void SortPointsByX(CourbeAvecPentes& courbe) {
    const auto end = courbe.Points.begin() + NombrePoints(courbe);
    std::stable_sort(courbe.Points.begin(), end,
                     [](const document::PointAvecPente& a, const document::PointAvecPente& b) {
                         const auto xa = Nombre(a.X);
                         const auto xb = Nombre(b.X);
                         // When b is not a number, a goes first only if a is; two non-numbers
                         // compare equal and keep their order.
                         if (!xb) return xa.has_value();
                         return xa && *xa < *xb;
                     });
}

void DrawPointCurve(const CurvePainter& painter, const CourbeAvecPentes& courbe,
                    const MessageSink& messages) {
    const int n = NombrePoints(courbe);
    if (!painter.Ready() || n == 0) return;
    const FormatPentes format = LireFormat(courbe);
    // Unreadable rows stay as nullopt, so the indices still match the row numbers used in
    // messages.
    std::vector<std::optional<PointPente>> points;
    for (int i = 0; i < n; ++i)
        points.push_back(LirePoint(courbe.Points[static_cast<std::size_t>(i)]));

    for (int i = 0; i + 1 < n; ++i) {
        const auto& a = points[static_cast<std::size_t>(i)];
        const auto& b = points[static_cast<std::size_t>(i + 1)];
        // The arc is skipped when either end is unreadable or both ends share their x; the message
        // numbers the two points from 1.
        const auto arc = a && b ? HermiteArc::Between(*a, *b) : std::nullopt;
        if (arc) {
            DrawArc(painter, *arc, format);
        } else if (messages) {
            messages(kErreurCourbe + "Impossible de dessiner l'arc entre le point " +
                     std::to_string(i + 1) + " et le point " + std::to_string(i + 2));
        }
        // Each point is drawn after the arc leaving it; the last point, which has no outgoing arc,
        // is drawn after the loop.
        if (a) DrawPointOfSlopeCurve(painter, *a, format);
    }
    // `points` is not empty here, since n is at least 1.
    if (const auto& last = points.back()) DrawPointOfSlopeCurve(painter, *last, format);
}

void DrawPointCurve(const CurvePainter& painter, const CourbeLissee& courbe,
                    const MessageSink& messages) {
    const int n = NombrePoints(courbe);
    if (!painter.Ready() || n == 0) return;
    std::vector<PointMonde> world;
    for (int i = 0; i < n; ++i) {
        const document::PointLisse& cells = courbe.Points[static_cast<std::size_t>(i)];
        const auto x = Nombre(cells.X);
        const auto y = Nombre(cells.Y);
        // A single unreadable point stops the whole curve, marks included.
        if (!x || !y) {
            if (messages) {
                messages(kErreurCourbe +
                         "Impossible de dessiner la courbe lissée : les "
                         "coordonnées du point " +
                         std::to_string(i + 1) + " ne sont pas des nombres.");
            }
            return;
        }
        world.push_back({*x, *y});
    }
    const platform::Colour couleur = CouleurCellule(courbe.Couleur);
    const platform::Colour couleurPoints = CouleurCellule(courbe.CouleurPoints);
    const int stylePoints = Entier(courbe.StylePoints, 0, MarqueLosange, MarqueAucune);
    // A thickness cell of 0..2 gives a pen width of 1..3; anything else gives 1.
    const int epaisseur = Entier(courbe.Epaisseur, 0, 2, 0) + 1;
    const int taillePoints = Entier(courbe.TaillePoints, 0, 2, 0);
    const bool lignesCote = courbe.LignesCote == "1";
    const auto lissage = Nombre(courbe.Lissage);
    // The smoothing is rounded and clamped to 0..150; a missing or non-numeric cell gives 50.
    const int h = lissage ? static_cast<int>(std::clamp(std::round(*lissage), 0.0,
                                                        static_cast<double>(kLissageMax)))
                          : kLissageDefaut;
    const document::PointLisse& first = courbe.Points.front();
    const document::PointLisse& last = courbe.Points[static_cast<std::size_t>(n - 1)];
    // Closure compares the cell texts, not their values, so "1" and "1.0" do not close the curve;
    // it also needs at least three points.
    const bool closed = n >= 3 && first.X == last.X && first.Y == last.Y;

    // In a closed curve, the last row repeats the first, so its mark is not drawn twice.
    for (int i = 0; i < (closed ? n - 1 : n); ++i) {
        const PointMonde& point = world[static_cast<std::size_t>(i)];
        if (!InClosedWindow(painter.Window(), point)) continue;
        DrawPointMark(painter, couleurPoints, stylePoints, taillePoints, lignesCote,
                      world[static_cast<std::size_t>(i)]);
    }
    // A single point gets only its mark.
    if (n < 2) return;

    // P(1) ... P(n) as the construction numbers them.
    std::vector<platform::Point> pixels{{}};
    for (const PointMonde& p : world) pixels.push_back(painter.ToPixel(p));
    const auto P = [&pixels](int i) { return pixels[static_cast<std::size_t>(i)]; };
    // Layout: the start point, then three points per segment i → i+1 (the control near P(i), the
    // control near P(i+1), then the end point), giving 1 + 3(n - 1) points in all.
    std::vector<platform::Point> bezier{P(1)};
    for (int i = 1; i < n; ++i) {
        const bool lastSegment = i + 1 == n;
        if (i > 1) {
            // The control at P(i) is pushed away from P(i-1) and points toward P(i+1).
            bezier.push_back(Control(P(i - 1), P(i), P(i + 1), h));
        } else {
            // An open curve's first control sits on P(1) itself, so the curve is not smoothed
            // there. A closed one uses P(n-1) as the point before P(1), since P(n) repeats P(1).
            bezier.push_back(closed ? Control(P(n - 1), P(1), P(2), h) : P(1));
        }
        if (!lastSegment) {
            bezier.push_back(Control(P(i + 2), P(i + 1), P(i), h));
        } else {
            // For a closed curve, P(n) repeats P(1), so the neighbour beyond it is P(2).
            bezier.push_back(closed ? Control(P(2), P(1), P(n - 1), h) : P(n));
        }
        // A closed curve ends on exactly the same pixel as its start.
        bezier.push_back(lastSegment && closed ? P(1) : P(i + 1));
    }
    // DrawBezierInArea draws with the canvas's current pen, so this pen must be set first.
    painter.Canvas().SetPen(painter.PenOf(couleur, epaisseur));
    DrawBezierInArea(painter, bezier);
}

void DrawPointCurves(const CurvePainter& painter, const CourbesPointParPoint& courbes,
                     const MessageSink& messages) {
    for (const CourbeAvecPentes& courbe : courbes.AvecPentes)
        DrawPointCurve(painter, courbe, messages);
    for (const CourbeLissee& courbe : courbes.Lissees) DrawPointCurve(painter, courbe, messages);
}

} // namespace plotane::curves
