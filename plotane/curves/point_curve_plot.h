#pragma once

#include "plotane/curves/curve_painter.h"
#include "plotane/document/point_curves.h"

#include <functional>
#include <string>

namespace plotane::curves {

using document::CourbeAvecPentes;
using document::CourbeLissee;
using document::CourbesPointParPoint;

// Where a drawing routine leaves a sentence for the user (UTF-8), shown once
// the drawing is painted.
using MessageSink = std::function<void(const std::string&)>;

enum TypeTangentes { TangentesAucune = 0, TangentesDoubleFleche = 1, TangentesDroite = 2 };

inline constexpr int kLissageDefaut = 50;
inline constexpr int kLissageMax = 150;

// A curve's points are its rows up to the first empty x, at most 20.
int NombrePoints(const CourbeAvecPentes& courbe);
int NombrePoints(const CourbeLissee& courbe);

// Puts the points of a curve with slopes in increasing x, each row moving as a
// whole; rows whose x is not a number keep their order after the others.
void SortPointsByX(CourbeAvecPentes& courbe);

// Through its points with their slopes: between consecutive points the cubic
// with those values and slopes, then at each point its tangent and its mark.
// A pair whose cells are not numbers, or whose points share their x, is
// reported to `messages` and skipped; the rest is drawn.
void DrawPointCurve(const CurvePainter& painter, const CourbeAvecPentes& courbe,
                    const MessageSink& messages);

// Through its points in order, smoothed by cubic Bézier arcs; closed when the
// last point is typed as the first. A point that is not a pair of numbers is
// reported and the curve is not drawn.
void DrawPointCurve(const CurvePainter& painter, const CourbeLissee& courbe,
                    const MessageSink& messages);

// Every curve with slopes, then every smoothed curve.
void DrawPointCurves(const CurvePainter& painter, const CourbesPointParPoint& courbes,
                     const MessageSink& messages);

} // namespace plotane::curves
