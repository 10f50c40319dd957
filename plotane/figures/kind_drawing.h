#pragma once

#include "plotane/curves/curve_painter.h"
#include "plotane/figures/figure_geometry.h"

namespace plotane::figures {

// The drawing of each kind once its geometry is known.
void DrawFigurePoint(const curves::CurvePainter& painter, const TObjPoint& point, Vec2 at);
void DrawSegment(const curves::CurvePainter& painter, const TObjSegment& segment, Vec2 p, Vec2 q);
void DrawVector(const curves::CurvePainter& painter, const TObjVecteur& vecteur, Vec2 origin,
                Vec2 end);
void DrawAngle(const curves::CurvePainter& painter, const TObjAngle& angle, const AngleGeo& geo);

} // namespace plotane::figures
