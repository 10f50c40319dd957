#pragma once

#include "plotane/curves/curve_painter.h"
#include "plotane/figures/figure.h"

#include <span>
#include <string>
#include <vector>

namespace plotane::figures {

// Which of the two passes of the redraw: filled shapes (circles, ellipses,
// squares, polygons) lie under the curves, everything else on top.
enum class Couche { Surfaces, Traits };

// DessinerObjetFigure: one line of the figure in its pass, drawn from the
// current figure; undefined objects are skipped.
void DessinerObjetFigure(const curves::CurvePainter& painter, const Figure& figure,
                         std::size_t index, Couche couche);

// Every line of the figure list in list order for one pass; nothing when the
// figure is not to be drawn. Messages found while reading the lines
// (Windows-1252) are added to `messages` when given.
void DessinerFigures(const curves::CurvePainter& painter, std::span<const std::string> lines,
                     bool dessinerSchema, Couche couche,
                     std::vector<std::string>* messages = nullptr);

// A half-line from an origin along a direction, to the edge of the window;
// nothing when the direction is null. Width in quarter millimetres.
void DrawHalfLine(const curves::CurvePainter& painter, int style, int quarters,
                  platform::Colour colour, Vec2 direction, Vec2 origin);

// An ellipse with horizontal and vertical semi-axes a, b (world units) in one of
// the five styles, filled unless the interior is white. Only what lies in the
// drawing area is drawn, so a huge one costs no more than a small one; one
// with no size is a dot.
void DrawStyledEllipse(const curves::CurvePainter& painter, int quarters, int style,
                       platform::Colour bord, platform::Colour interieur, double a, double b,
                       Vec2 centre);

} // namespace plotane::figures
