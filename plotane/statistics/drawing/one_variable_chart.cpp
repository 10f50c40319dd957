/*
 * Draws a one-variable statistics chart through a ChartPainter. Modality percentages are drawn as
 * bars or a pie, a discrete series as bars or a box, and a class series as a histogram, box,
 * filled cumulative polygon or Henry probability paper, followed by a list of box plots.
 * DrawOneVariable is the entry; each part draws only when its data has a positive total or yields
 * parameters, and each part that draws writes the title. The cumulative chart is split:
 * DrawOneVariable fills its polygon and DrawCumulativeOutline strokes the curve and dashes the
 * marked parameters. The kMarked table drives both the axis marks and those dashes, and DrawHenry
 * also changes the frame it is given.
 */
#include "plotane/statistics/drawing/one_variable_chart.h"

#include "plotane/curves/point_mark.h"
#include "plotane/curves/styled_drawing.h"
#include "plotane/curves/tangent_lines.h"
#include "plotane/frame/number_text.h"
#include "plotane/laws/normal_law.h"
#include "plotane/statistics/class_graphs.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace plotane::statistics {

namespace {

using platform::Point;
namespace col = platform::colours;

constexpr int kTitleSize = 12;
constexpr int kLabelSize = 10;
// Pie and label radii are in world units around the origin, so labels sit half a unit outside the
// slices.
constexpr double kPieRadius = 4;
constexpr double kPieLabelRadius = 4.5;
// Only the first hundred discrete rows are checked for values beyond the deciles; later rows get
// no circle.
constexpr std::size_t kOutliersExamined = 100;
// Ray points of pie slices lie this far out, so that thin slices keep distinct rays.
constexpr double kRayLength = 10000;

// Formats with a fixed number of decimals, then swaps the point for the frame's decimal separator:
// 12.5 with 2 decimals gives 12.50 written with that separator.
std::string Fixed(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    for (char& c : text) {
        if (c == '.') c = frame::kSeparateurDecimal;
    }
    return text;
}

// May be zero or negative; modalities are drawn only when it is above zero.
double Total(const std::vector<Modality>& modalities) {
    double total = 0;
    for (const Modality& m : modalities) total += m.count;
    return total;
}

// Centred horizontally at the top edge of the window, in bold at the title size.
void DrawTitle(const ChartPainter& p, const OneVariableChart& chart) {
    const auto& w = p.Window();
    p.Text(p.FontOf(chart.fontFace, kTitleSize, true), chart.title,
           {p.X((w.Xmin + w.Xmax) / 2), p.Y(w.Ymax)}, Align::Centre, Align::Start);
}

// Each modality is a bar over world x from row minus 1 to row, as high as its percentage: a count
// of 3 out of 12 gives a bar 25 high. Zero, negative or NaN percentages draw nothing. The label is
// written upward at 5 mm below the axis, and the percentage sits 5 mm above the bar top.
void DrawModalityHistogram(const ChartPainter& p, const OneVariableChart& chart, double total) {
    const platform::Font font = p.FontOf(chart.fontFace, kLabelSize);
    for (const Modality& m : chart.modalities) {
        const double percent = m.count / total * 100;
        if (!(percent > 0)) continue;
        const double j = m.row;
        p.Box(p.At(j - 1, 0), p.At(j, percent), m.colour,
              platform::Pen{.colour = col::Black, .width = 1});
        p.UpwardText(font, m.text, {p.X(j - 0.5), p.AboveXAxis(-5)}, Align::End, Align::Centre);
        p.Text(font, PercentageText(m.count, total), {p.X(j - 0.5), p.Y(percent) - p.My(5)},
               Align::Centre, Align::Start);
    }
}

void DrawPie(const ChartPainter& p, const OneVariableChart& chart, double total) {
    const platform::Font font = p.FontOf(chart.fontFace, kLabelSize);
    // Slices start at angle 0 and run counter-clockwise, because the ray's y is subtracted from
    // the centre's. Each slice takes its percent of a full turn, so 25 % sweeps a quarter turn.
    const Point centre = p.At(0, 0);
    const platform::Rect bounds{p.X(-kPieRadius), p.Y(kPieRadius), p.X(kPieRadius) + 1,
                                p.Y(-kPieRadius) + 1};
    const auto ray = [&](double angle) {
        return Point{centre.x + static_cast<int>(std::lround(kRayLength * std::cos(angle))),
                     centre.y - static_cast<int>(std::lround(kRayLength * std::sin(angle)))};
    };
    double angle = 0;
    for (const Modality& m : chart.modalities) {
        const double percent = m.count / total * 100;
        if (!(percent > 0)) continue;
        const double sweep = percent * 2 * std::numbers::pi / 100;
        const Point from = ray(angle);
        const Point to = ray(angle + sweep);
        // Equal rays draw the whole ellipse: right for a single modality only.
        if (from != to || percent > 50) {
            p.Canvas().SetPen({.colour = col::Black, .width = 1});
            p.Canvas().SetBrush({.colour = m.colour});
            p.Canvas().Pie(bounds, from, to);
        }
        // Labels sit at the slice's middle angle, half a unit outside the pie. Labels on the right
        // half start at that point and the others end there, so text runs away from the pie; a
        // middle angle of pi is on the left.
        const double middle = angle + sweep / 2;
        const Point label =
            p.At(kPieLabelRadius * std::cos(middle), kPieLabelRadius * std::sin(middle));
        const bool right = middle < std::numbers::pi / 2 || middle > 3 * std::numbers::pi / 2;
        p.Text(font, m.text + " : " + PercentageText(m.count, total), label,
               right ? Align::Start : Align::End, Align::Centre);
        angle += sweep;
    }
}

void DrawBars(const ChartPainter& p, const OneVariableChart& chart) {
    // Bars are built on a sorted copy so that rows with the same value become adjacent. Those rows
    // merge into one bar whose height is the sum of their rounded counts, and a group summing to
    // zero draws nothing. Each bar is 1 mm wide, centred on its value.
    std::vector<WeightedValue> sorted = chart.values;
    std::stable_sort(
        sorted.begin(), sorted.end(),
        [](const WeightedValue& a, const WeightedValue& b) { return a.value < b.value; });
    for (std::size_t i = 0; i < sorted.size();) {
        double count = 0;
        const double value = sorted[i].value;
        for (; i < sorted.size() && sorted[i].value == value; ++i)
            count += static_cast<double>(RoundedCount(sorted[i].count));
        if (count == 0) continue;
        p.Box({p.X(value) - p.Mx(0.5), p.Y(0)}, {p.X(value) + p.Mx(0.5), p.Y(count)}, chart.colour);
    }
}

// A vertical bar `widthMm` wide at x between two heights above the axis.
void Tick(const ChartPainter& p, double x, double widthMm, double fromMm, double toMm,
          platform::Colour colour) {
    p.Box({p.X(x) - p.Mx(widthMm / 2), p.AboveXAxis(toMm)},
          {p.X(x) + p.Mx(widthMm / 2), p.AboveXAxis(fromMm)}, colour);
}

// World y lying mm millimetres from the repere's OrigineAxeY, for segments drawn in world
// coordinates rather than pixels.
double WorldHeightOfMm(const ChartPainter& p, double mm) {
    return p.Repere().OrigineAxeY + mm * p.Curves().WorldPerMmY();
}

void DrawStatisticBox(const ChartPainter& p, const SeriesParameters& s, platform::Colour colour,
                      bool deciles, const std::vector<WeightedValue>* discreteValues) {
    // Heights are millimetres above the axis. The whisker line is 1 mm thick at 20 mm and spans
    // minimum to maximum, or D1 to D9 when deciles are shown. The box spans Q1 to Q3 from 10 to 30
    // mm, and the median tick covers the box height.
    const double from = deciles ? s.firstDecile : s.minimum;
    const double to = deciles ? s.ninthDecile : s.maximum;
    p.Box({p.X(from), p.AboveXAxis(20.5)}, {p.X(to), p.AboveXAxis(19.5)}, col::Black);
    p.Box({p.X(s.firstQuartile), p.AboveXAxis(30)}, {p.X(s.thirdQuartile), p.AboveXAxis(10)},
          colour);
    Tick(p, s.median, 0.4, 10, 30, col::Red);
    if (!deciles) return;
    // With deciles, green ticks mark D1 and D9. What lies beyond them becomes circles at each
    // discrete value outside, or dashed lines out to the extremes for classes.
    Tick(p, s.firstDecile, 0.4, 15, 25, col::Green);
    Tick(p, s.ninthDecile, 0.4, 15, 25, col::Green);
    if (discreteValues != nullptr) {
        const std::size_t examined = std::min(discreteValues->size(), kOutliersExamined);
        for (std::size_t i = 0; i < examined; ++i) {
            const WeightedValue& v = (*discreteValues)[i];
            // Rows whose rounded count is not positive are not circled.
            if (RoundedCount(v.count) > 0 && (v.value < s.firstDecile || v.value > s.ninthDecile))
                curves::DrawCircle(p.Curves(), {p.X(v.value), p.AboveXAxis(20)}, 1, col::Black, 1);
        }
    } else {
        const double y = WorldHeightOfMm(p, 20);
        curves::DrawStyledSegment(p.Curves(), 2, col::Black, curves::StyleTirets, {s.minimum, y},
                                  {s.firstDecile, y});
        curves::DrawStyledSegment(p.Curves(), 2, col::Black, curves::StyleTirets,
                                  {s.ninthDecile, y}, {s.maximum, y});
    }
}

// One marked parameter: its label, the SeriesParameters member read through a member pointer, its
// cumulative share used on the cumulative curve, and the least marks setting that shows it.
struct MarkedParameter {
    const char* name;
    double SeriesParameters::*field;
    double level; // cumulative share
    platform::Colour colour;
    Marks needs;
};

constexpr MarkedParameter kMarked[] = {
    {"Med", &SeriesParameters::median, 0.5, col::Red, Marks::Median},
    {"Q1", &SeriesParameters::firstQuartile, 0.25, col::Blue, Marks::MedianAndQuartiles},
    {"Q3", &SeriesParameters::thirdQuartile, 0.75, col::Blue, Marks::MedianAndQuartiles},
    {"D1", &SeriesParameters::firstDecile, 0.1, col::Green, Marks::All},
    {"D9", &SeriesParameters::ninthDecile, 0.9, col::Green, Marks::All},
};

// Compares the settings as integers, so an entry shows when the chosen setting is at least its
// needs; None hides every entry.
bool Shown(Marks chosen, Marks needs) {
    return chosen != Marks::None && static_cast<int>(chosen) >= static_cast<int>(needs);
}

void DrawParameterMarks(const ChartPainter& p, const SeriesParameters& s, Marks marks,
                        const std::string& face) {
    for (const MarkedParameter& m : kMarked) {
        if (!Shown(marks, m.needs)) continue;
        const double x = s.*m.field;
        // Each mark is a bar 0.4 mm wide running 2 mm either side of the axis, with its name in
        // bold, in the mark's colour, 5 mm below the axis.
        p.Box({p.X(x) - p.Mx(0.2), p.Y(0) - p.My(2)}, {p.X(x) + p.Mx(0.2), p.Y(0) + p.My(2)},
              m.colour, platform::Pen{.colour = m.colour, .width = 2});
        p.Text(p.FontOf(face, kLabelSize, true, false, m.colour), m.name,
               {p.X(x), p.Y(0) + p.My(5)}, Align::Centre, Align::Start);
    }
}

void DrawClassHistogram(const ChartPainter& p, const OneVariableChart& chart, long long total) {
    const frame::Repere& r = p.Repere();
    // Bar heights in millimetres come from ClassBarHeightMm using the repere's grid and unit
    // sizes, so they follow the paper's scale rather than world y.
    const HistogramScale scale{.gridMm = r.TaillePetitsCarreaux,
                               .unitLengthMm = r.LongueurUniteXMm,
                               .unitX = r.UniteX,
                               .squares = chart.squares,
                               .represented = chart.represented,
                               .percent = !chart.withCounts};
    const platform::Font font = p.FontOf(chart.fontFace, kLabelSize);
    const platform::Pen outline{.colour = col::Black, .width = 1};
    for (const ClassRow& row : chart.classes) {
        const double h = ClassBarHeightMm(row, total, scale);
        const int top = p.Y(0) - p.My(h);
        p.Box({p.X(row.lower), p.Y(0)}, {p.X(row.upper), top}, chart.colour, outline);
        // The rounded count is written 1 mm above the bar top.
        if (chart.showCounts)
            p.Text(font, std::to_string(RoundedCount(row.count)),
                   {p.X((row.lower + row.upper) / 2), top - p.My(1)}, Align::Centre, Align::End);
    }
    // The legend box is squares grid squares wide and one square tall, starting g mm right of the
    // y axis and lying g to 2g mm below the x axis. Its text starts 2 mm further right: with g 5
    // and 2 squares, the box runs from 5 to 15 mm and the text starts at 17 mm.
    const double g = r.TaillePetitsCarreaux;
    p.Box({p.RightOfYAxis(g), p.AboveXAxis(-g)},
          {p.RightOfYAxis(g + chart.squares * g), p.AboveXAxis(-2 * g)}, chart.colour, outline);
    p.Text(font, "= " + LegendValueText(chart.represented, !chart.withCounts),
           {p.RightOfYAxis(g + chart.squares * g + 2), p.AboveXAxis(-1.5 * g)}, Align::Start,
           Align::Centre);
}

std::vector<Point> ToPixels(const ChartPainter& p, const std::vector<WorldPoint>& points) {
    std::vector<Point> pixels;
    pixels.reserve(points.size());
    for (const WorldPoint& w : points) pixels.push_back(p.At(w.x, w.y));
    return pixels;
}

void FillPolygon(const ChartPainter& p, const std::vector<WorldPoint>& points,
                 platform::Colour colour) {
    // White is not filled at all. The pen is cleared so the polygon gets no outline; the curve
    // itself comes from DrawCumulativeOutline.
    if (colour == col::White) return;
    const auto pixels = ToPixels(p, points);
    p.Canvas().SetPen({.colour = colour, .width = 1, .style = platform::PenStyle::Clear});
    p.Canvas().SetBrush({.colour = colour});
    p.Canvas().Polygon(pixels);
}

void DrawCumulativeFill(const ChartPainter& p, const OneVariableChart& chart) {
    const bool percent = !chart.withCounts;
    // The decreasing polygon is used only when decreasing alone is chosen; both directions, or
    // neither, fill under the increasing one.
    if (chart.decreasing && !chart.increasing) {
        FillPolygon(p, DecreasingPolygon(chart.classes, percent), chart.colour);
    } else {
        FillPolygon(p, IncreasingPolygon(chart.classes, percent), chart.colour);
    }
}

// Probability paper, the class points and their least-squares line.
void DrawHenry(const ChartPainter& p, const OneVariableChart& chart, frame::Repere& repere) {
    // Switching off the grid and axes writes to the caller's frame, since the paper drawn here
    // takes their place.
    repere.StyleGrille = frame::GrilleAucune;
    repere.AxesVisibles = false;
    const auto outcome = ComputeHenryLine(chart.classes);
    const auto& w = p.Window();
    // Needs at least one class, which DrawOneVariable ensures. Class bounds spread linearly over
    // the window width, and z from -3 to 3 fills its height, so z 0 lands mid-height and z -3 at
    // Ymin.
    const double first = chart.classes.front().lower;
    const double last = chart.classes.back().upper;
    const auto vx = [&](double v) {
        return w.Xmin + (v - first) / (last - first) * (w.Xmax - w.Xmin);
    };
    const auto zy = [&](double z) { return w.Ymin + (w.Ymax - w.Ymin) * (z + 3) / 6; };
    const platform::Pen paper = p.Pen(p.Repere().CouleurGrille, 1);
    platform::Font font = p.Repere().PoliceGraduations;
    font = p.FontOf(font.face, font.size, font.bold, font.italic, font.colour);

    const int bottom = p.Y(w.Ymin);
    const int top = p.Y(w.Ymax);
    const int left = p.X(w.Xmin);
    const int right = p.X(w.Xmax);
    // One vertical line per class lower bound plus the last upper bound, so three classes give
    // four lines. Bound texts are written only where boundTexts has an entry.
    for (std::size_t i = 0; i <= chart.classes.size(); ++i) {
        const double bound = i < chart.classes.size() ? chart.classes[i].lower : last;
        const int x = p.X(vx(bound));
        p.Line({x, bottom}, {x, top}, paper);
        if (i < chart.boundTexts.size())
            p.Text(font, chart.boundTexts[i], {x, bottom}, Align::Centre, Align::Start);
    }
    // Each paper level is a horizontal line at the standard normal quantile of its probability;
    // labelled levels also get a 2 mm tick and their label on the left.
    for (const PaperLevel& level : HenryPaperLevels()) {
        const int y = p.Y(zy(laws::NormalQuantile(level.probability, 1, 0)));
        p.Line({left, y}, {right, y}, paper);
        if (level.label.empty()) continue;
        p.Line({left - p.Mx(2), y}, {left, y}, paper);
        p.Text(font, level.label, {left - p.Mx(2), y}, Align::End, Align::Centre);
    }
    // The right-hand scale marks each whole z from -3 to 3 with a tick reaching one percent of the
    // window width past the edge.
    for (int z = -3; z <= 3; ++z) {
        const int y = p.Y(zy(z));
        p.Line({right, y}, {p.X(w.Xmax + (w.Xmax - w.Xmin) / 100), y}, paper);
        p.Text(font, std::to_string(z), {right + p.Mx(5), y}, Align::Start, Align::Centre);
    }
    const auto* line = std::get_if<HenryLine>(&outcome);
    // A refused Henry line leaves the paper without points or line.
    if (line == nullptr) return;
    // The line is fitted by least squares in the paper's own world coordinates, with slope equal
    // to the covariance over the variance of x, and drawn through the mean point. Points (0,0) and
    // (2,2) give means 1 and 1, covariance 2 - 1 = 1, variance 2 - 1 = 1 and slope 1.
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const WorldPoint& point : line->points) {
        const double x = vx(point.x);
        const double y = zy(point.y);
        curves::DrawPointMark(p.Curves(), col::Black, curves::MarquePoint, 2, false, {x, y});
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const auto m = static_cast<double>(line->points.size());
    const double meanX = sx / m;
    const double meanY = sy / m;
    const double slope = (sxy / m - meanX * meanY) / (sxx / m - meanX * meanX);
    curves::DrawInfiniteLine(p.Curves(), curves::StyleContinu, 2, col::Black, {1, slope},
                             {meanX, meanY});
    const auto texts = HenryTexts(*line);
    // The first text is placed 10 mm below the paper's bottom edge, and every later one at 18 mm.
    for (std::size_t i = 0; i < texts.size(); ++i)
        p.Text(font, texts[i], {left, bottom + p.My(i == 0 ? 10 : 18)}, Align::Start, Align::Start);
}

void DrawBoxes(const ChartPainter& p, const BoxPlots& boxes, const std::string& face) {
    const double t = boxes.thicknessMm;
    // The line width setting is clamped to 0..2 and drawn one wider, so pens are 1 to 3 wide. A
    // legend position out of range falls back to InsideBox.
    const int w = std::clamp(boxes.lineWidth, 0, 2);
    const platform::Pen pen = p.Pen(boxes.lines, w + 1);
    const platform::Font font = p.FontOf(face, kLabelSize);
    const LegendPosition position =
        boxes.legendPosition >= BeyondMaximum && boxes.legendPosition <= OnOtherAxis
            ? static_cast<LegendPosition>(boxes.legendPosition)
            : InsideBox;
    // A point of value v at g mm from the axis, in the boxes' orientation.
    const auto at = [&](double v, double g) {
        return boxes.vertical ? Point{p.RightOfYAxis(g), p.Y(v)} : Point{p.X(v), p.AboveXAxis(g)};
    };
    // Segment ends are placed in pixels and then converted back to world points, since
    // DrawStyledSegment takes world coordinates.
    const auto segment = [&](double v1, double g1, double v2, double g2) {
        const Point a = at(v1, g1);
        const Point b = at(v2, g2);
        curves::DrawStyledSegment(
            p.Curves(), w + 1, boxes.lines, curves::StyleContinu,
            {p.Curves().Map().PixelToWorldX(a.x), p.Curves().Map().PixelToWorldY(a.y)},
            {p.Curves().Map().PixelToWorldX(b.x), p.Curves().Map().PixelToWorldY(b.y)});
    };
    for (std::size_t k = 0; k < boxes.rows.size(); ++k) {
        const BoxRow& box = boxes.rows[k];
        // A row's place comes from rowNumbers when given, else its index plus one. Its centre lies
        // that many times spacingMm from the axis, so row 2 with spacing 10 sits at 20 mm.
        const int i = k < boxes.rowNumbers.size() ? boxes.rowNumbers[k] : static_cast<int>(k) + 1;
        const double g = i * double(boxes.spacingMm);
        p.Box(at(box.firstQuartile, g - t / 2), at(box.thirdQuartile, g + t / 2), boxes.inside,
              pen);
        const bool legendInside = !box.legend.empty() && position == InsideBox;
        // A legend written inside the box would be crossed by the median, so the median is drawn
        // as two stubs outside the box, from t/2 to 3t/4 on each side.
        if (legendInside) {
            segment(box.median, g - 3 * t / 4, box.median, g - t / 2);
            segment(box.median, g + t / 2, box.median, g + 3 * t / 4);
        } else {
            segment(box.median, g - t / 2, box.median, g + t / 2);
        }
        // With a decile, the whisker stops there, a tick half the box thickness marks it and the
        // extreme becomes a point. Without one, the whisker reaches the extreme.
        const auto side = [&](double quartile, const std::optional<double>& decile,
                              double extreme) {
            if (decile) {
                segment(*decile, g - t / 4, *decile, g + t / 4);
                segment(quartile, g, *decile, g);
                const Point e = at(extreme, g);
                curves::DrawPointMark(
                    p.Curves(), boxes.lines, curves::MarquePoint, w + 1, false,
                    {p.Curves().Map().PixelToWorldX(e.x), p.Curves().Map().PixelToWorldY(e.y)});
            } else {
                segment(quartile, g, extreme, g);
            }
        };
        side(box.thirdQuartile, box.ninthDecile, box.maximum);
        side(box.firstQuartile, box.firstDecile, box.minimum);
        if (box.legend.empty()) continue;
        // Horizontal boxes put the legend beyond the maximum, in the box's middle or by the y
        // axis; vertical boxes use the same three places with upward text.
        if (!boxes.vertical) {
            switch (position) {
            case BeyondMaximum:
                p.Text(font, box.legend, {p.X(box.maximum) + p.Mx(5), p.AboveXAxis(g)},
                       Align::Start, Align::Centre);
                break;
            case InsideBox:
                p.Text(font, box.legend, at((box.firstQuartile + box.thirdQuartile) / 2, g),
                       Align::Centre, Align::Centre);
                break;
            case OnOtherAxis:
                p.Text(font, box.legend, {p.RightOfYAxis(p.Repere().DemiTraitMmX), p.AboveXAxis(g)},
                       Align::Start, Align::Centre);
                break;
            }
        } else {
            switch (position) {
            case BeyondMaximum:
                p.UpwardText(font, box.legend, {p.RightOfYAxis(g), p.Y(box.maximum) - p.My(5)},
                             Align::Start, Align::Centre);
                break;
            case InsideBox:
                p.UpwardText(font, box.legend, at((box.firstQuartile + box.thirdQuartile) / 2, g),
                             Align::Centre, Align::Centre);
                break;
            case OnOtherAxis:
                p.UpwardText(font, box.legend, {p.RightOfYAxis(g), p.AboveXAxis(1)}, Align::Start,
                             Align::Centre);
                break;
            }
        }
    }
}

// Usable when there is at least one class and ClassParameters does not refuse them.
bool ClassesUsable(const OneVariableChart& chart) {
    return !chart.classes.empty() &&
           std::holds_alternative<SeriesParameters>(ClassParameters(chart.classes));
}

} // namespace

std::string PercentageText(double count, double total) {
    // A zero count or total gives an empty text. Otherwise the result has two decimals: 1 of 3
    // gives 33.33 % with the frame's decimal separator.
    if (!(count != 0) || !(total != 0)) return {};
    return Fixed(count / total * 100, 2) + " %";
}

bool ClassHistogramShown(const OneVariableChart& chart) {
    return chart.classStyle == HistogrammeClasses && ClassesUsable(chart);
}

void DrawOneVariable(const ChartPainter& p, const OneVariableChart& chart, frame::Repere& repere) {
    // Nothing is drawn until the curves painter is ready. The four parts are independent and drawn
    // in this order, each later part over the earlier ones, and each part that draws also writes
    // the title.
    if (!p.Curves().Ready()) return;
    const double modalityTotal = Total(chart.modalities);
    if (modalityTotal > 0) {
        if (chart.nonNumericStyle == HistogrammeModalites) {
            DrawModalityHistogram(p, chart, modalityTotal);
        } else {
            DrawPie(p, chart, modalityTotal);
        }
        DrawTitle(p, chart);
    }

    // The discrete part draws when its values yield parameters; the axis marks follow whichever
    // style is chosen.
    const auto discrete = DiscreteParameters(chart.values);
    if (const auto* s = std::get_if<SeriesParameters>(&discrete)) {
        if (chart.discreteStyle == DiagrammeEnBatons) {
            DrawBars(p, chart);
        } else {
            DrawStatisticBox(p, *s, chart.colour, chart.discreteStyle == BoiteAvecDeciles,
                             &chart.values);
        }
        DrawParameterMarks(p, *s, chart.discreteMarks, chart.fontFace);
        DrawTitle(p, chart);
    }

    // An empty class list is refused here without calling ClassParameters.
    const auto classes = chart.classes.empty() ? Outcome<SeriesParameters>(Refusal{})
                                               : ClassParameters(chart.classes);
    if (const auto* s = std::get_if<SeriesParameters>(&classes)) {
        switch (chart.classStyle) {
        case HistogrammeClasses:
            DrawClassHistogram(p, chart, s->total);
            break;
        case BoiteClasses:
        case BoiteClassesDeciles:
            DrawStatisticBox(p, *s, chart.colour, chart.classStyle == BoiteClassesDeciles, nullptr);
            break;
        case FrequencesCumulees:
            DrawCumulativeFill(p, chart);
            break;
        case DroiteDeHenry:
            DrawHenry(p, chart, repere);
            break;
        default:
            break;
        }
        // The cumulative chart gets its marks as dashes from DrawCumulativeOutline, and the Henry
        // paper gets none.
        if (chart.classStyle != FrequencesCumulees && chart.classStyle != DroiteDeHenry)
            DrawParameterMarks(p, *s, chart.classMarks, chart.fontFace);
        DrawTitle(p, chart);
    }

    // Box plots draw whenever rows exist, with no parameters to compute.
    if (!chart.boxes.rows.empty()) {
        DrawTitle(p, chart);
        DrawBoxes(p, chart.boxes, chart.fontFace);
    }
}

void DrawCumulativeOutline(const ChartPainter& p, const OneVariableChart& chart) {
    // Only for the cumulative style with usable classes. The top is 100 in percent, or the class
    // total in counts.
    if (!p.Curves().Ready() || chart.classStyle != FrequencesCumulees) return;
    const auto outcome = ClassParameters(chart.classes);
    const auto* s = std::get_if<SeriesParameters>(&outcome);
    if (chart.classes.empty() || s == nullptr) return;
    const bool percent = !chart.withCounts;
    const bool decreasingAlone = chart.decreasing && !chart.increasing;
    const double top = percent ? 100 : static_cast<double>(s->total);
    auto outline = decreasingAlone ? DecreasingPolygon(chart.classes, percent)
                                   : IncreasingPolygon(chart.classes, percent);
    outline.pop_back(); // the closing point is not part of the curve
    p.Canvas().SetPen({.colour = col::Black, .width = p.Mx(0.25)});
    p.Canvas().Polyline(ToPixels(p, outline));
    // With both directions chosen, the decreasing curve is added class by class, from top minus
    // the previous cumulative value down to top minus its own. Top 100 with cumulative 20, 60 and
    // 100 gives segments 100 to 80, 80 to 40 and 40 to 0.
    if (chart.increasing && chart.decreasing) {
        const auto cumulative = CumulativeValues(chart.classes, percent);
        double before = 0;
        for (std::size_t i = 0; i < chart.classes.size(); ++i) {
            p.Line(p.At(chart.classes[i].lower, top - before),
                   p.At(chart.classes[i].upper, top - cumulative[i]),
                   {.colour = col::Black, .width = p.Mx(0.25)});
            before = cumulative[i];
        }
    }
    for (const MarkedParameter& m : kMarked) {
        if (!Shown(chart.classMarks, m.needs)) continue;
        const double x = (*s).*m.field;
        // Each marked parameter gets a dashed line from the axis at its level across to its value,
        // then down to 0. For the decreasing curve alone the share is reversed, so Q1 at 0.25 sits
        // at 75 in percent.
        const double level = decreasingAlone ? top * (1 - m.level) : top * m.level;
        const double axisX = p.Repere().OrigineAxeX;
        curves::DrawStyledSegment(p.Curves(), 2, m.colour, curves::StyleTirets, {axisX, level},
                                  {x, level});
        curves::DrawStyledSegment(p.Curves(), 2, m.colour, curves::StyleTirets, {x, level}, {x, 0});
    }
}

} // namespace plotane::statistics
