/*
 * Draws a sequence on the graph: optionally the curve of f, then the terms. In the explicit form,
 * each point (n, u) gets dimension lines to both axes; in the recurrent form, the dashed line y =
 * x and the cobweb steps between it and the curve are drawn. SequenceDrawer holds references to
 * the painter, its mapping and the aspect for one DrawSequence call, and both forms share its
 * line, mark, label and pause helpers.
 */
#include "plotane/analysis/sequence_drawing.h"

#include "plotane/curves/formula.h"
#include "plotane/curves/function_plot.h"
#include "plotane/curves/point_mark.h"
#include "plotane/curves/styled_drawing.h"
#include "plotane/curves/tangent_lines.h"

#include <algorithm>
#include <cmath>

namespace plotane::analysis {

namespace {

using curves::PointMonde;

constexpr int kTailleMarque = 2;
constexpr double kEcartMinimalMm = 2.0;

platform::Font NameFont(const curves::CurvePainter& painter, platform::Colour colour) {
    return {.face = "Times New Roman",
            .size = painter.State().context.TaillesPolices.Taille(12),
            .bold = true,
            .italic = true,
            .colour = colour};
}

platform::Font IndexFont(const curves::CurvePainter& painter, platform::Colour colour) {
    return {.face = "Times New Roman",
            .size = painter.State().context.TaillesPolices.Taille(8),
            .bold = true,
            .colour = colour};
}

class SequenceDrawer {
public:
    SequenceDrawer(const curves::CurvePainter& painter, const AspectSuite& aspect)
        : painter_(painter), map_(painter.Map()), aspect_(aspect),
          x0_(painter.Repere().OrigineAxeX), y0_(painter.Repere().OrigineAxeY),
          quarters_(std::clamp(aspect.epaisseurSuite, 0, 2) + 1) {}

    void Explicit(const std::vector<TermeSuite>& terms) const;
    void Recurrent(const std::vector<TermeSuite>& terms) const;

private:
    void Line(PointMonde from, PointMonde to) const {
        // kAucunTrait removes only the construction lines; marks and labels are still drawn.
        if (aspect_.styleSuite == kAucunTrait) return;
        curves::DrawStyledSegment(painter_, quarters_, aspect_.couleurSuite, aspect_.styleSuite,
                                  from, to);
    }
    void Mark(PointMonde at) const {
        curves::DrawPointMark(painter_, aspect_.couleurSuite, aspect_.marque, kTailleMarque, false,
                              at);
    }
    // The name, then its index in small type, with their top-left corners given.
    void Label(platform::Point nameAt, platform::Point indexAt, int index) const {
        platform::Canvas& canvas = painter_.Canvas();
        canvas.SetBrush({.style = platform::BrushStyle::Clear});
        canvas.SetFont(NameFont(painter_, aspect_.couleurSuite));
        canvas.TextOut(nameAt, aspect_.nom);
        canvas.SetFont(IndexFont(painter_, aspect_.couleurSuite));
        canvas.TextOut(indexAt, std::to_string(index));
    }
    // True when a and b are more than 2 mm apart horizontally on the device; at 4 pixels per mm
    // that means more than 8 pixels.
    [[nodiscard]] bool FarApart(double a, double b) const {
        return std::abs(map_.WorldToPixelX(a) - map_.WorldToPixelX(b)) >
               kEcartMinimalMm * painter_.PixelsPerMmX();
    }
    void Pause() const {
        if (painter_.OnScreen()) painter_.Pause(DelaiTermeMs(aspect_.vitesse));
    }

    const curves::CurvePainter& painter_;
    const frame::FrameMapping& map_;
    const AspectSuite& aspect_;
    double x0_; // where the axes cross
    double y0_;
    // Line thickness in quarters: epaisseurSuite clamped to 0..2, plus 1.
    int quarters_;
};

void SequenceDrawer::Explicit(const std::vector<TermeSuite>& terms) const {
    const int axisY = map_.WorldToPixelX(x0_);
    for (const TermeSuite& term : terms) {
        // An undefined term ends the drawing. A term outside the window is only skipped, and it
        // gets no pause.
        if (!term.valeur) return;
        const double n = term.indice;
        const double u = *term.valeur;
        if (!map_.InsideWindow(n, u)) continue;
        Line({n, y0_}, {n, u});
        Line({x0_, u}, {n, u});
        Mark({n, u});
        if (aspect_.pointsSurAxes) Mark({x0_, u});
        if (aspect_.afficherTermes) {
            platform::Canvas& canvas = painter_.Canvas();
            canvas.SetFont(NameFont(painter_, aspect_.couleurSuite));
            const int height = canvas.TextHeight(aspect_.nom);
            const int py = map_.WorldToPixelY(u);
            // The name sits 8 mm left of Oy, centred on the term's height. The index starts 6 mm
            // left at that height, so it reads as a subscript.
            Label({axisY - map_.MmToPixelsX(8), py - height / 2}, {axisY - map_.MmToPixelsX(6), py},
                  term.indice);
        }
        Pause();
    }
}

void SequenceDrawer::Recurrent(const std::vector<TermeSuite>& terms) const {
    const int axisX = map_.WorldToPixelY(y0_);
    const int axisY = map_.WorldToPixelX(x0_);
    // Using r + 1 < size rather than size − 1 keeps an empty list from underflowing.
    for (std::size_t r = 0; r + 1 < terms.size(); ++r) {
        if (!terms[r].valeur || !terms[r + 1].valeur) return;
        const double v = *terms[r].valeur;
        const double u = *terms[r + 1].valeur;
        // w is the term before v; on the first step it is u, whose gap from v is already checked
        // below.
        const double w = r == 0 ? u : *terms[r - 1].valeur;
        // Steps that leave the window, or whose v and u are within 2 mm horizontally, are skipped,
        // so crowded steps are not drawn.
        if (!map_.InsideWindow(v, u) || !FarApart(v, u)) continue;
        // The first step has no vertical line from y = x, because no earlier horizontal line
        // reaches the diagonal.
        if (r > 0) Line({v, v}, {v, u});
        Line({v, u}, {u, u});
        Mark({v, u});
        Mark({v, y0_});
        if (aspect_.pointsSurAxes) Mark({x0_, v});
        // Labels are drawn only when v is 2 mm from the previous term, so that labels on Ox do not
        // pile up.
        if (aspect_.afficherTermes && FarApart(v, w)) {
            platform::Canvas& canvas = painter_.Canvas();
            canvas.SetFont(NameFont(painter_, aspect_.couleurSuite));
            // Shifted left by the width of "u", not by the width of the name. The name goes 5 mm
            // below Ox, and the index 2 mm to the right and 7 mm below.
            const int start = map_.WorldToPixelX(v) - canvas.TextWidth("u");
            Label({start, axisX + map_.MmToPixelsY(5)},
                  {start + map_.MmToPixelsX(2), axisX + map_.MmToPixelsY(7)}, terms[r].indice);
            if (aspect_.pointsSurAxes) {
                const int py = map_.WorldToPixelY(v);
                Label({axisY - map_.MmToPixelsX(5), py - map_.MmToPixelsY(4)},
                      {axisY - map_.MmToPixelsX(3), py - map_.MmToPixelsY(2)}, terms[r].indice);
            }
        }
        Pause();
    }
}

} // namespace

int DelaiTermeMs(int vitesse) {
    const int v = std::clamp(vitesse, 1, 10);
    // 5000 / v²: speed 1 gives 5000 ms, 5 gives 200 ms and 10 gives 50 ms; other speeds are
    // clamped to 1..10.
    return 5000 / (v * v);
}

void DrawSequence(const curves::CurvePainter& painter, const DefinitionSuite& definition,
                  const AspectSuite& aspect, const std::vector<TermeSuite>& terms) {
    // An expression that does not compile draws nothing, not even the curve.
    if (!painter.Ready() || !curves::Formula::Compile(definition.expression, 'X')) return;
    if (aspect.dessinerCourbe) {
        curves::TCourbes curve;
        curve.Expression = definition.expression;
        curve.Dessinee = true;
        curve.Format.Couleur = aspect.couleurCourbe;
        curve.Format.Epaisseur = std::clamp(aspect.epaisseurCourbe, 0, 2) + 1;
        curve.Format.Style = std::clamp(aspect.styleCourbe, 0, 3);
        curves::DrawFunction(painter, curve);
    }
    if (!aspect.dessinerSuite) return;
    const SequenceDrawer drawer(painter, aspect);
    if (definition.forme == FormeSuite::Explicite) {
        drawer.Explicit(terms);
        return;
    }
    const double x0 = painter.Repere().OrigineAxeX;
    // The line y = x through (x0, x0) with direction (1, 1) is clipped to the window and drawn
    // dashed, even when styleSuite is kAucunTrait.
    if (const auto diagonal = curves::ClipLineToWindow(painter, {x0, x0}, {1, 1})) {
        curves::DrawStyledSegment(painter, std::clamp(aspect.epaisseurSuite, 0, 2) + 1,
                                  aspect.couleurSuite, curves::StyleTirets, diagonal->first,
                                  diagonal->second);
    }
    drawer.Recurrent(terms);
}

} // namespace plotane::analysis
