/*
 * Draws the frame's axes on the drawing context's current canvas, with their arrowheads, ticks,
 * names and graduation labels. DrawAxes and DrawFullGraduations each build a short-lived
 * AxesPainter that holds references to the document state and canvas and copies of the mapping and
 * options. AxisValues turns an axis's origin and unit, or its decade on a logarithmic axis, into
 * the tick values inside a window. PaintAxes labels only the origin and the next graduation, and
 * PaintFullGraduations adds the rest. Every label goes through DrawGraduationLabel, which writes a
 * pi letter in its own font.
 */
#include "plotane/frame/axis_steps.h"
#include "plotane/frame/frame_drawing.h"
#include "plotane/frame/graduation_text.h"

#include <array>
#include <string>

namespace plotane::frame {

namespace {

// The pi letter drawn in the pi font wherever kLettrePi splits a label.
constexpr char kPiUtf8[] = "\u03C0";

// An axis is wanted when both axes are switched on together or when it is switched on alone.
bool XAxisShown(const Repere& r) {
    return r.AxesVisibles || r.AxeOxVisible;
}
bool YAxisShown(const Repere& r) {
    return r.AxesVisibles || r.AxeOyVisible;
}

// Within [low, high], with a little room for the rounding of a window
// computed from an axis lying exactly on the area's edge.
bool Within(double v, double low, double high) {
    // Slack scales with the window: for [0, 10], a value up to 1e-8 outside still counts.
    const double slack = (high - low) * 1e-9;
    return v >= low - slack && v <= high + slack;
}

// An axis whose line lies outside the window is not drawn at all: its ticks,
// labels and name would land on the desk or on what is printed below the area.
bool XAxisDrawn(const Repere& r, const WorldWindow& w) {
    // The horizontal axis lies at y = OrigineAxeY, so it is tested against the window's vertical
    // extent, and the vertical axis against the horizontal one.
    return XAxisShown(r) && Within(r.OrigineAxeY, w.Ymin, w.Ymax);
}
bool YAxisDrawn(const Repere& r, const WorldWindow& w) {
    return YAxisShown(r) && Within(r.OrigineAxeX, w.Xmin, w.Xmax);
}

platform::Font Sized(platform::Font font, const DrawingContext& context) {
    // Scales the stored size through the context's font sizes and drops any rotation, so axis text
    // is always horizontal.
    font.size = context.TaillesPolices.Taille(font.size);
    font.rotationTenths = 0;
    return font;
}

platform::Font GraduationFont(const DocumentState& state) {
    return Sized(state.repere.PoliceGraduations, state.context);
}

platform::Font PiFont(const DocumentState& state) {
    return Sized(state.PolicePi, state.context);
}

platform::Font AxisNameFont(const DocumentState& state) {
    // Axis names use a fixed face, bold italic at size 10 before scaling, in the frame colour.
    return Sized({.face = "Times New Roman",
                  .size = 10,
                  .bold = true,
                  .italic = true,
                  .colour = state.repere.CouleurRepere},
                 state.context);
}

// A label cut at its pi letter: before, the letter itself, after.
struct LabelParts {
    std::string before;
    bool hasPi = false;
    std::string after;
};

// Only the first occurrence is split out, and one position is skipped after it. A label without it
// comes back whole in before.
LabelParts SplitAtPi(const std::string& text) {
    const auto at = text.find(kLettrePi);
    if (at == std::string::npos) return {text, false, {}};
    return {text.substr(0, at), true, text.substr(at + 1)};
}

// Number of steps a loop may take across an axis: the paper it spans, with
// room for an axis lying outside the drawing area.
long long StepLimit(int lengthMm, int axisDistanceMm, int stepMm) {
    // Example: 150 mm of paper, an axis 20 mm away and 10 mm steps give (150+20)/10+3 = 20 steps.
    // A step of 0 mm or less counts as 1, so there is no division by zero.
    return (std::abs(lengthMm) + std::abs(axisDistanceMm)) / std::max(stepMm, 1) + 3;
}

class AxisValues {
public:
    // A logarithmic axis measures its steps by the module length and a linear one by the unit
    // length; the chosen length sets the loop limit.
    AxisValues(const Repere& r, const FrameMapping& map, Axe axe)
        : logarithmic_(axe == Axe::X ? map.LogarithmicX() : map.LogarithmicY()),
          origin_(axe == Axe::X ? r.OrigineAxeX : r.OrigineAxeY),
          unit_(axe == Axe::X ? r.UniteX : r.UniteY),
          limit_(axe == Axe::X
                     ? StepLimit(r.LargeurMm, r.DistanceAxeOyMm,
                                 logarithmic_ ? r.LongueurModuleXMm : r.LongueurUniteXMm)
                     : StepLimit(r.HauteurMm, r.DistanceAxeOxMm,
                                 logarithmic_ ? r.LongueurModuleYMm : r.LongueurUniteYMm)) {}

    // Graduations origin + k units (times 10^k on a logarithmic axis) inside
    // the interval, for k in [kFirst, kLast].
    [[nodiscard]] std::vector<double> Between(const Interval& inside, long long kFirst,
                                              long long kLast) const {
        // Decades (origin times 10^k) on a logarithmic axis, origin + k units on a linear one,
        // both capped at limit_ values.
        if (logarithmic_) return DecadeSteps(origin_, inside, kFirst, kLast, limit_);
        return LinearSteps(origin_, unit_, inside, kFirst, kLast, limit_);
    }

    // One graduation further: ten times v on a logarithmic axis, v plus one unit otherwise.
    [[nodiscard]] double Next(double v) const { return logarithmic_ ? v * 10 : v + unit_; }
    [[nodiscard]] double Origin() const { return origin_; }
    [[nodiscard]] double Unit() const { return unit_; }
    [[nodiscard]] bool Logarithmic() const { return logarithmic_; }

private:
    bool logarithmic_;
    double origin_;
    double unit_;
    long long limit_;
};

class AxesPainter {
public:
    // Keeps references to the state and canvas, so it must not outlive the call that builds it.
    // The mapping and options are copied.
    AxesPainter(const DocumentState& state, platform::Canvas& canvas,
                const FrameDrawingOptions& options)
        : state_(state), r_(state.repere), w_(state.fenetre), map_(state.Mapping()),
          canvas_(canvas), options_(options), xs_(r_, map_, Axe::X), ys_(r_, map_, Axe::Y) {}

    void PaintAxes() {
        // The pen width is EpaisseurAxes in quarter millimetres (2 gives 0.5 mm), converted to
        // pixels along x.
        canvas_.SetPen({.colour = r_.CouleurRepere,
                        .width = map_.MmToPixelsX(state_.optionsTrace.EpaisseurAxes / 4.0)});
        canvas_.SetBrush({.style = platform::BrushStyle::Clear});
        if (XAxisDrawn(r_, w_)) PaintXAxis();
        if (YAxisDrawn(r_, w_)) PaintYAxis();
        // Names are written last, after both axes.
        PaintAxisNames();
    }

    void PaintFullGraduations() {
        canvas_.SetBrush({.style = platform::BrushStyle::Clear});
        if (XAxisDrawn(r_, w_)) {
            canvas_.SetFont(AxisNameFont(state_));
            const int nameWidth = canvas_.TextWidth(r_.NomAxeOx);
            const int rightLimit = map_.WorldToPixelX(w_.Xmax) - nameWidth - 2;
            // Starts at k = 2 because PaintXAxis labels the origin and the first step. A positive
            // label is dropped when its right edge reaches within 2 pixels of the axis name. For
            // example, with a 20 px name and Xmax at pixel 500 the limit is 478, so a 12 px label
            // centred at 475 ends at 481 and is dropped.
            for (double v : xs_.Between({w_.Xmin, w_.Xmax}, 2, kAnyK)) {
                if (map_.WorldToPixelX(v) + LabelWidth(v, Axe::X) / 2 < rightLimit) {
                    DrawGraduationLabel(state_, Axe::X, v);
                }
            }
            // The negative side has no axis name to avoid, so every label there is written.
            for (double v : xs_.Between({w_.Xmin, w_.Xmax}, -kAnyK, -1)) {
                DrawGraduationLabel(state_, Axe::X, v);
            }
        }
        if (YAxisDrawn(r_, w_) && !options_.masquerGraduationsY) {
            canvas_.SetFont(AxisNameFont(state_));
            // Pixel y grows downward, so a label's top must stay below the window top by the
            // name's height plus 2 pixels.
            const int topLimit = map_.WorldToPixelY(w_.Ymax) + canvas_.TextHeight(r_.NomAxeOy) + 2;
            for (double v : ys_.Between({w_.Ymin, w_.Ymax}, 2, kAnyK)) {
                if (map_.WorldToPixelY(v) - LabelHeight(v) / 2 > topLimit) {
                    DrawGraduationLabel(state_, Axe::Y, v);
                }
            }
            for (double v : ys_.Between({w_.Ymin, w_.Ymax}, -kAnyK, -1)) {
                DrawGraduationLabel(state_, Axe::Y, v);
            }
        }
    }

private:
    // Width of a label as DrawGraduationLabel writes it: the text around the pi letter in the
    // graduation font, plus the letter in the pi font. Either font may be left selected on the
    // canvas.
    int LabelWidth(double v, Axe axe) {
        const std::string text =
            axe == Axe::X ? FormatGraduationX(r_, v) : FormatGraduationY(r_, v);
        const LabelParts parts = SplitAtPi(text);
        canvas_.SetFont(GraduationFont(state_));
        int width = canvas_.TextWidth(parts.before) + canvas_.TextWidth(parts.after);
        if (parts.hasPi) {
            canvas_.SetFont(PiFont(state_));
            width += canvas_.TextWidth(kPiUtf8);
        }
        return width;
    }

    // Measures the whole text, pi letter included, in the graduation font, as DrawGraduationLabel
    // does for its height.
    int LabelHeight(double v) {
        canvas_.SetFont(GraduationFont(state_));
        return canvas_.TextHeight(FormatGraduationY(r_, v));
    }

    void PaintXAxis() {
        // The axis runs across the whole window at the pixel row of OrigineAxeY.
        const int y = map_.WorldToPixelY(r_.OrigineAxeY);
        const int right = map_.WorldToPixelX(w_.Xmax);
        canvas_.Line({map_.WorldToPixelX(w_.Xmin), y}, {right, y});
        // Arrowhead at the right end: two strokes 1.5 mm back and 0.5 mm to either side of the
        // axis.
        const int back = map_.MmToPixelsX(1.5);
        const int side = map_.MmToPixelsY(0.5);
        const std::array<platform::Point, 3> arrow{
            {{right - back, y - side}, {right, y}, {right - back, y + side}}};
        canvas_.Polyline(arrow);

        const int half = map_.MmToPixelsY(r_.DemiTraitMmX);
        const auto tick = [&](double v) {
            const int x = map_.WorldToPixelX(v);
            canvas_.Line({x, y - half}, {x, y + half});
        };
        const auto insideX = [&](double v) { return Within(v, w_.Xmin, w_.Xmax); };
        // The origin tick depends on AxeOxVisible alone; with only AxesVisibles set, it is not
        // drawn.
        if (r_.AxeOxVisible && insideX(xs_.Origin())) tick(xs_.Origin());
        // On a linear axis, positive ticks stop a quarter unit before Xmax so none lands on the
        // arrowhead. With origin 0, unit 1 and Xmax = 10, the last tick is at 9. On a logarithmic
        // axis they run to Xmax.
        const double rightEnd = xs_.Logarithmic() ? w_.Xmax : w_.Xmax - xs_.Unit() / 4;
        for (double v : xs_.Between({w_.Xmin, rightEnd}, 1, kAnyK)) tick(v);
        for (double v : xs_.Between({w_.Xmin, w_.Xmax}, -kAnyK, -1)) tick(v);

        // Only the origin and the next graduation are labelled here; DrawFullGraduations writes
        // the others.
        if (!r_.AucuneGraduation) {
            for (const double v : {xs_.Origin(), xs_.Next(xs_.Origin())})
                if (insideX(v)) DrawGraduationLabel(state_, Axe::X, v);
        }
    }

    void PaintYAxis() {
        const int x = map_.WorldToPixelX(r_.OrigineAxeX);
        const int top = map_.WorldToPixelY(w_.Ymax);
        canvas_.Line({x, map_.WorldToPixelY(w_.Ymin)}, {x, top});
        const int side = map_.MmToPixelsX(0.5);
        const int back = map_.MmToPixelsY(1.5);
        const std::array<platform::Point, 3> arrow{
            {{x - side, top + back}, {x, top}, {x + side, top + back}}};
        canvas_.Polyline(arrow);

        const int half = map_.MmToPixelsX(r_.DemiTraitMmY);
        const auto tick = [&](double v) {
            const int y = map_.WorldToPixelY(v);
            canvas_.Line({x - half, y}, {x + half, y});
        };
        const auto insideY = [&](double v) { return Within(v, w_.Ymin, w_.Ymax); };
        if (r_.AxeOyVisible && insideY(ys_.Origin())) tick(ys_.Origin());
        const double topEnd = ys_.Logarithmic() ? w_.Ymax : w_.Ymax - ys_.Unit() / 4;
        for (double v : ys_.Between({w_.Ymin, topEnd}, 1, kAnyK)) tick(v);
        for (double v : ys_.Between({w_.Ymin, w_.Ymax}, -kAnyK, -1)) tick(v);

        // Labels are skipped when graduations are off or hidden for y by the options, but the
        // ticks above are still drawn.
        if (r_.AucuneGraduation || options_.masquerGraduationsY) return;
        // A common origin label is written once, by the x axis, when that axis is drawn.
        const bool originWrittenByX = XAxisDrawn(r_, w_) && r_.OrigineAxeY == r_.OrigineAxeX;
        if (!originWrittenByX && insideY(ys_.Origin()))
            DrawGraduationLabel(state_, Axe::Y, ys_.Origin());
        if (insideY(ys_.Next(ys_.Origin())))
            DrawGraduationLabel(state_, Axe::Y, ys_.Next(ys_.Origin()));
    }

    void PaintAxisNames() {
        const platform::Font font = AxisNameFont(state_);
        canvas_.SetFont(font);
        canvas_.SetBrush({.style = platform::BrushStyle::Clear});
        if (XAxisDrawn(r_, w_)) {
            const int width = canvas_.TextWidth(r_.NomAxeOx);
            // The x name is right-aligned on Xmax, just under the axis by DemiTraitMmY.
            canvas_.TextOut(
                {map_.WorldToPixelX(w_.Xmax) - width,
                 map_.WorldToPixelY(r_.OrigineAxeY) + map_.MmToPixelsY(r_.DemiTraitMmY)},
                r_.NomAxeOx);
        }
        if (YAxisDrawn(r_, w_)) {
            const int width = canvas_.TextWidth(r_.NomAxeOy);
            // The y name ends DemiTraitMmX to the left of the axis, level with the top of the
            // window.
            canvas_.TextOut(
                {map_.WorldToPixelX(r_.OrigineAxeX) - map_.MmToPixelsX(r_.DemiTraitMmX) - width,
                 map_.WorldToPixelY(w_.Ymax)},
                r_.NomAxeOy);
        }
    }

    const DocumentState& state_;
    const Repere& r_;
    const WorldWindow& w_;
    FrameMapping map_;
    platform::Canvas& canvas_;
    FrameDrawingOptions options_;
    AxisValues xs_;
    AxisValues ys_;
};

} // namespace

// Does nothing when the context has no current canvas.
void DrawAxes(const DocumentState& state, const FrameDrawingOptions& options) {
    platform::Canvas* canvas = state.context.CanvasCourant;
    if (canvas == nullptr) return;
    AxesPainter(state, *canvas, options).PaintAxes();
}

void DrawFullGraduations(const DocumentState& state, const FrameDrawingOptions& options) {
    platform::Canvas* canvas = state.context.CanvasCourant;
    // Also does nothing unless the frame asks for full graduations.
    if (canvas == nullptr || !state.repere.GraduationsCompletes) return;
    AxesPainter(state, *canvas, options).PaintFullGraduations();
}

// Writes one graduation label: it measures the text with the pi letter in its own font, places it,
// then writes it in up to three pieces.
void DrawGraduationLabel(const DocumentState& state, Axe axe, double value) {
    platform::Canvas* canvas = state.context.CanvasCourant;
    if (canvas == nullptr) return;
    const Repere& r = state.repere;
    const FrameMapping map = state.Mapping();
    const std::string text =
        axe == Axe::X ? FormatGraduationX(r, value) : FormatGraduationY(r, value);
    const LabelParts parts = SplitAtPi(text);
    const platform::Font graduationFont = GraduationFont(state);
    const platform::Font piFont = PiFont(state);

    canvas->SetFont(piFont);
    const int piWidth = parts.hasPi ? canvas->TextWidth(kPiUtf8) : 0;
    canvas->SetFont(graduationFont);
    const int width = canvas->TextWidth(parts.before) + piWidth + canvas->TextWidth(parts.after);
    // The height is taken from the whole text in the graduation font.
    const int height = canvas->TextHeight(text);

    platform::Point at{};
    if (axe == Axe::X) {
        // X labels are centred under their value, except at the x origin, where the label ends at
        // the value. For example, a value at pixel 200 with width 30 gives x = 185, or 170 at the
        // origin. Labels start 1 mm under the axis.
        at.x = map.WorldToPixelX(value) - (value == r.OrigineAxeX ? width : width / 2);
        at.y = map.WorldToPixelY(r.OrigineAxeY) + map.MmToPixelsY(1.0);
    } else {
        // Y labels end 1 mm left of the axis and are centred on their value, except the origin
        // label, whose bottom edge sits on the value.
        at.x = map.WorldToPixelX(r.OrigineAxeX) - width - map.MmToPixelsX(1.0);
        const bool origin = value == r.OrigineAxeY;
        at.y = map.WorldToPixelY(value) - (origin ? height : height / 2);
        // With the small-squares grid, a non-origin label moves up one more pixel.
        if (!origin && r.StyleGrille == GrillePetitsCarreaux) at.y -= 1;
    }

    canvas->SetBrush({.style = platform::BrushStyle::Clear});
    canvas->TextOut(at, parts.before);
    // Without a pi letter, the whole label has already been written in one call.
    if (!parts.hasPi) return;
    // before is measured in the graduation font, which is still selected, matching how width was
    // computed.
    at.x += canvas->TextWidth(parts.before);
    canvas->SetFont(piFont);
    canvas->TextOut(at, kPiUtf8);
    at.x += piWidth;
    canvas->SetFont(graduationFont);
    // The graduation font is left selected whenever a pi letter was written.
    if (!parts.after.empty()) canvas->TextOut(at, parts.after);
}

} // namespace plotane::frame
