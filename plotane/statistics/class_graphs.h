#pragma once

#include "plotane/statistics/series_parameters.h"

#include <span>
#include <string>
#include <vector>

namespace plotane::statistics {

// How a class histogram is scaled: k grid squares stand for P counts, or for
// P/10 percent in percentage mode.
struct HistogramScale {
    int gridMm = 5;        // side of a grid square
    int unitLengthMm = 10; // paper length of one x unit
    double unitX = 1;      // x unit
    int squares = 1;       // k
    int represented = 10;  // P
    bool percent = true;
};

// Height above the x axis, in millimetres, of the bar of one class, so that
// areas are proportional to counts.
double ClassBarHeightMm(const ClassRow& row, long long total, const HistogramScale& scale);

// The legend's value: "P/10 %" with one decimal in percentage mode, P otherwise.
std::string LegendValueText(int represented, bool percent);

struct WorldPoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const WorldPoint&, const WorldPoint&) = default;
};

// Cumulative counts (or percentages) after each class, in grid order.
std::vector<double> CumulativeValues(std::span<const ClassRow> rows, bool percent);

// The increasing polygon: (min, 0), (b_i, F_i) ..., (b_n, 0).
std::vector<WorldPoint> IncreasingPolygon(std::span<const ClassRow> rows, bool percent);
// The decreasing polygon drawn alone: (min, T), (b_i, T - F_i) ..., (min, 0).
std::vector<WorldPoint> DecreasingPolygon(std::span<const ClassRow> rows, bool percent);

// The Henry line: the points (b_i, z_i) with z_i the standard normal quantile
// of the cumulative frequency after class i (all classes but the last), and
// their least-squares line z = slope * v + intercept. Needs three classes.
struct HenryLine {
    std::vector<WorldPoint> points{}; // x: upper bound, y: z
    double slope = 0;
    double intercept = 0;
};
Outcome<HenryLine> ComputeHenryLine(std::span<const ClassRow> rows);

// "Droite de Henry obtenue : y = a x + c" and the normal law it suggests.
std::vector<std::string> HenryTexts(const HenryLine& line);

// Probability levels of the Henry paper, with their labels ("" unlabelled).
struct PaperLevel {
    double probability = 0;
    std::string label{};
};
std::vector<PaperLevel> HenryPaperLevels();

} // namespace plotane::statistics
