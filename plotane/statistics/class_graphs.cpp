/*
 * Turns class rows (lower bound, upper bound, count) into the numbers the class drawings need:
 * histogram bar heights in millimetres, cumulative polygons, the Henry line fitted by least
 * squares on normal quantiles, its caption texts, and the levels ruled on Henry paper. Counts
 * always go through RoundedCount first, so every sum here is over whole counts. CumulativeValues
 * feeds both polygons and ComputeHenryLine.
 */
#include "plotane/statistics/class_graphs.h"

#include "plotane/frame/number_text.h"
#include "plotane/laws/normal_law.h"

#include <cmath>

namespace plotane::statistics {

namespace {

double Total(std::span<const ClassRow> rows) {
    double total = 0;
    for (const ClassRow& row : rows) total += static_cast<double>(RoundedCount(row.count));
    return total;
}

// Rounds value × 10 to an integer and inserts the separator before its last digit, e.g. 2.5 gives
// "25" and then "2" separator "5"; 0.3 gives "3", padded to "03". A value that rounds to zero,
// such as -0.04, prints without a minus sign.
std::string Fixed1(double value) {
    std::string text = std::to_string(std::lround(value * 10));
    const bool negative = text.front() == '-';
    if (negative) text.erase(0, 1);
    if (text.size() < 2) text.insert(0, 2 - text.size(), '0');
    text.insert(text.size() - 1, 1, frame::kSeparateurDecimal);
    return (negative ? "-" : "") + text;
}

} // namespace

double ClassBarHeightMm(const ClassRow& row, long long total, const HistogramScale& scale) {
    // Example: class [0, 2] with 10 mm per unit and unitX 1 is 20 mm wide; grid 5 mm and k = 1
    // give g2k = 25 mm², the area standing for P counts. With P = 10 and n = 8, the height is 8 ×
    // 25 / (20 × 10) = 1 mm.
    const double widthMm = (row.upper - row.lower) * scale.unitLengthMm / scale.unitX;
    const double g2k = double(scale.gridMm) * scale.gridMm * scale.squares;
    const auto n = static_cast<double>(RoundedCount(row.count));
    // A zero or negative width or P gives a flat bar rather than a division by zero or a negative
    // height.
    if (widthMm <= 0 || scale.represented <= 0) return 0;
    if (!scale.percent) return n * g2k / (widthMm * scale.represented);
    if (total <= 0) return 0;
    // In percent mode, k squares stand for P/10 percent, so the share n/total is scaled by 100 and
    // then by 10 before the same division; a zero total gives a flat bar.
    return n / static_cast<double>(total) * 100 * 10 * g2k / (widthMm * scale.represented);
}

std::string LegendValueText(int represented, bool percent) {
    return percent ? Fixed1(represented / 10.0) + " %" : std::to_string(represented);
}

std::vector<double> CumulativeValues(std::span<const ClassRow> rows, bool percent) {
    const double total = Total(rows);
    std::vector<double> values;
    double running = 0;
    for (const ClassRow& row : rows) {
        running += static_cast<double>(RoundedCount(row.count));
        // With percent and a positive total, the last value is exactly 100; otherwise the values
        // are raw running counts.
        values.push_back(percent && total > 0 ? running / total * 100 : running);
    }
    return values;
}

std::vector<WorldPoint> IncreasingPolygon(std::span<const ClassRow> rows, bool percent) {
    if (rows.empty()) return {};
    const auto cumulative = CumulativeValues(rows, percent);
    std::vector<WorldPoint> points{{rows.front().lower, 0}};
    for (std::size_t i = 0; i < rows.size(); ++i) points.push_back({rows[i].upper, cumulative[i]});
    // Closes the polygon back down to the x axis under the last upper bound.
    points.push_back({rows.back().upper, 0});
    return points;
}

std::vector<WorldPoint> DecreasingPolygon(std::span<const ClassRow> rows, bool percent) {
    if (rows.empty()) return {};
    const auto cumulative = CumulativeValues(rows, percent);
    // T is 100 in percent mode and the total count otherwise, so the value after the last class, T
    // - F_n, is 0 whenever the cumulative values reach T.
    const double top = percent ? 100 : Total(rows);
    std::vector<WorldPoint> points{{rows.front().lower, top}};
    for (std::size_t i = 0; i < rows.size(); ++i)
        points.push_back({rows[i].upper, top - cumulative[i]});
    // Returns to the first lower bound on the axis, so the outline closes along the x axis.
    points.push_back({rows.front().lower, 0});
    return points;
}

Outcome<HenryLine> ComputeHenryLine(std::span<const ClassRow> rows) {
    // ClassParameters validates the rows; its refusal is passed on unchanged.
    if (rows.size() < 3) return Refusal{"La droite de Henry demande au moins trois classes."};
    const auto checked = ClassParameters(rows);
    if (const auto* refusal = std::get_if<Refusal>(&checked)) return *refusal;
    const auto cumulative = CumulativeValues(rows, false);
    const double total = cumulative.back();
    HenryLine line;
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    // The last class is left out because its cumulative frequency is exactly 1, whose standard
    // normal quantile is unbounded.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        const WorldPoint p{rows[i].upper, laws::NormalQuantile(cumulative[i] / total, 1, 0)};
        line.points.push_back(p);
        sx += p.x;
        sy += p.y;
        sxx += p.x * p.x;
        sxy += p.x * p.y;
    }
    // m is rows.size() - 1, so at least 2 points enter the fit.
    const auto m = static_cast<double>(line.points.size());
    const double meanX = sx / m;
    const double meanY = sy / m;
    // Variance as mean of squares minus squared mean; the !(> 0) test also rejects NaN, not just
    // zero.
    const double varianceX = sxx / m - meanX * meanX;
    if (!(varianceX > 0))
        return Refusal{"Les bornes supérieures des classes sont toutes égales : la droite de Henry "
                       "n'est pas définie."};
    // Ordinary least squares: slope is cov(x, z) / var(x), and the line passes through the mean
    // point.
    line.slope = (sxy / m - meanX * meanY) / varianceX;
    line.intercept = meanY - line.slope * meanX;
    return line;
}

std::vector<std::string> HenryTexts(const HenryLine& line) {
    // A zero slope gives no text at all, since both the mean and sigma below divide by it.
    if (line.slope == 0) return {};
    const auto n = [](double value) { return frame::FormatGeneral(value, 4); };
    // z = slope x + intercept equals (x - μ)/σ with σ = 1/slope and μ = -intercept/slope, e.g.
    // slope 0.5 and intercept -5 give N(10 ; 2).
    return {"Droite de Henry obtenue : y = " + n(line.slope) + " x + " + n(line.intercept),
            "Estimation de la série statistique par la loi normale N(" +
                n(-line.intercept / line.slope) + " ; " + n(1 / line.slope) + ")"};
}

// Levels are symmetric about 0.5: 5 % steps from 20 to 80 (labelled every 10), 2 % steps out to 90
// and 10, 1 % steps out to 99 and 1, then 0.1 % steps out to 99.8 and 0.2.
std::vector<PaperLevel> HenryPaperLevels() {
    std::vector<PaperLevel> levels;
    for (int j = 0; j <= 6; ++j) {
        const bool labelled = j % 2 == 0;
        const std::string up = labelled ? std::to_string(50 + 5 * j) : "";
        const std::string down = labelled ? std::to_string(50 - 5 * j) : "";
        levels.push_back({0.50 + 0.05 * j, up});
        if (j > 0) levels.push_back({0.50 - 0.05 * j, down});
    }
    levels.front().label = "50";
    for (int k = 1; k <= 5; ++k) {
        // k = 5 reaches 0.90 and 0.10, where the 1 % steps of the next loop start.
        levels.push_back({0.80 + 0.02 * k, k == 5 ? "90" : ""});
        levels.push_back({0.20 - 0.02 * k, k == 5 ? "10" : ""});
    }
    for (int l = 1; l <= 9; ++l) {
        const char* up = l == 5 ? "95" : l == 9 ? "99" : "";
        const char* down = l == 5 ? "5" : l == 9 ? "1" : "";
        levels.push_back({0.90 + 0.01 * l, up});
        levels.push_back({0.10 - 0.01 * l, down});
    }
    for (int m = 1; m <= 8; ++m) {
        levels.push_back({0.99 + 0.001 * m, m == 8 ? "99,8" : ""});
        levels.push_back({0.01 - 0.001 * m, m == 8 ? "0,2" : ""});
    }
    // Upper and lower levels come out interleaved, not sorted by probability.
    return levels;
}

} // namespace plotane::statistics
