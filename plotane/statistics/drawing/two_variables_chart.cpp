/*
 * Draws a two-variable series: one mark per row, the mean point, and the two Mayer points when
 * that model is chosen. It then draws the fitted curve as a parametric curve over the visible
 * range and, on request, the title and the equation. The result of FitModel is shared by the Mayer
 * points, the curve and the equation; when it holds no Fit, only the cloud and the mean point
 * appear.
 */
#include "plotane/statistics/drawing/two_variables_chart.h"

#include "plotane/curves/parametric_plot.h"
#include "plotane/curves/point_mark.h"
#include "plotane/curves/styled_drawing.h"
#include "plotane/frame/number_text.h"

namespace plotane::statistics {

namespace {

using curves::Align;
using curves::ChartPainter;

// A circle of radius radiusMm with a cross of half-length crossMm through its centre, at world
// point (x, y); the circle's pen is a quarter millimetre wide.
void MeanMark(const ChartPainter& p, double x, double y, double radiusMm, double crossMm,
              platform::Colour colour) {
    const platform::Point at = p.At(x, y);
    curves::DrawCircle(p.Curves(), at, radiusMm, colour, p.Mx(0.25));
    const platform::Pen pen = p.Pen(colour, 1);
    p.Line({at.x - p.Mx(crossMm), at.y}, {at.x + p.Mx(crossMm), at.y}, pen);
    p.Line({at.x, at.y - p.My(crossMm)}, {at.x, at.y + p.My(crossMm)}, pen);
}

} // namespace

void DrawTwoVariables(const ChartPainter& p, const TwoVariableChart& chart) {
    if (!p.Curves().Ready()) return;
    double total = 0;
    for (const PairRow& row : chart.rows) total += row.count;
    // The negated test also stops on a NaN total; a series whose counts add up to nothing draws
    // nothing at all.
    if (!(total > 0)) return;
    for (const PairRow& row : chart.rows)
        curves::DrawPointMark(p.Curves(), chart.pointColour, chart.markStyle, chart.markSize,
                              chart.dimensionLines, {row.x, row.y});
    const auto parameters = ComputePairParameters(chart.rows);
    const auto fitted = FitModel(chart.rows, chart.model, chart.role, chart.mayerSplit);
    const Fit* fit = std::get_if<Fit>(&fitted);
    if (chart.meanPoint) {
        if (const auto* pp = std::get_if<PairParameters>(&parameters))
            MeanMark(p, pp->x.mean, pp->y.mean, 2, 3, chart.curveColour);
        if (fit != nullptr && chart.model == Regression::Mayer) {
            const bool swapped = chart.role == Role::XEnFonctionDeY;
            // When x depends on y, each Mayer point's coordinates are read crosswise, g.y as x and
            // g.x as y, before plotting.
            for (const MeanPoint& g : {fit->g1, fit->g2})
                MeanMark(p, swapped ? g.y : g.x, swapped ? g.x : g.y, 1, 2, chart.curveColour);
        }
    }
    if (fit == nullptr || chart.model == Regression::Aucune) return;
    const auto& w = p.Window();
    // The parameter t runs over the visible x range when y depends on x, otherwise over the
    // visible y range, with x given by the expression.
    const bool byX = chart.role == Role::YEnFonctionDeX;
    curves::TCourbesParametrees curve;
    const std::string expression = CurveExpression(*fit, chart.digits);
    curve.ExpressionX = byX ? "t" : expression;
    curve.ExpressionY = byX ? expression : "t";
    curve.TMin = frame::FormatGeneral(byX ? w.Xmin : w.Ymin, 10);
    curve.TMax = frame::FormatGeneral(byX ? w.Xmax : w.Ymax, 10);
    curve.Format.Couleur = chart.curveColour;
    // Thickness 0..2 becomes width 1..3; values out of range are clamped first.
    curve.Format.Epaisseur = std::clamp(chart.thickness, 0, 2) + 1;
    curve.Dessinee = true;
    curves::DrawParametric(p.Curves(), curve);
    if (!chart.showEquation) return;
    const frame::Repere& r = p.Repere();
    // The equation is written with the axis names, the explained variable being the y axis when y
    // depends on x.
    const std::string explained = byX ? r.NomAxeOy : r.NomAxeOx;
    const std::string explaining = byX ? r.NomAxeOx : r.NomAxeOy;
    const int middle = p.X((w.Xmin + w.Xmax) / 2);
    p.Text(p.FontOf(chart.fontFace, 12, true), chart.title, {middle, p.Y(w.Ymax)}, Align::Centre,
           Align::Start);
    // The equation sits 10 mm below the title line.
    p.Text(p.FontOf(chart.fontFace, 10, true),
           EquationText(*fit, chart.digits, explained, explaining),
           {middle, p.Y(w.Ymax) + p.My(10)}, Align::Centre, Align::Start);
}

} // namespace plotane::statistics
