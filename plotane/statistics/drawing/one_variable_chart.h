#pragma once

#include "plotane/curves/chart_painter.h"
#include "plotane/frame/repere.h"
#include "plotane/statistics/series_parameters.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace plotane::statistics {

using curves::Align;
using curves::ChartPainter;

// Which parameters are marked on a chart.
enum class Marks { None, Median, MedianAndQuartiles, All };

// A modality of the non-numeric series, at its row of the grid (1..100).
struct Modality {
    int row = 1;
    std::string text{};
    double count = 0;
    platform::Colour colour = platform::colours::White;
};

// Styles of the non-numeric, discrete and class charts, as their radio groups.
enum NonNumericStyle { Camembert = 0, HistogrammeModalites = 1 };
enum DiscreteStyle { DiagrammeEnBatons = 0, BoiteSimple = 1, BoiteAvecDeciles = 2 };
enum ClassStyle {
    HistogrammeClasses = 0,
    BoiteClasses = 1,
    BoiteClassesDeciles = 2,
    FrequencesCumulees = 3,
    DroiteDeHenry = 4,
};

// One box of the multiple box plots: minimum, D1, Q1, median, Q3, D9, maximum
// (the deciles may be absent) and its legend.
struct BoxRow {
    double minimum = 0;
    std::optional<double> firstDecile{};
    double firstQuartile = 0;
    double median = 0;
    double thirdQuartile = 0;
    std::optional<double> ninthDecile{};
    double maximum = 0;
    std::string legend{};
};

enum LegendPosition { BeyondMaximum = 0, InsideBox = 1, OnOtherAxis = 2 };

struct BoxPlots {
    std::vector<BoxRow> rows{}; // row i of the grid at index i - 1; absent rows skipped
    std::vector<int> rowNumbers{};
    bool vertical = false;
    int thicknessMm = 10;
    int spacingMm = 20;
    int legendPosition = InsideBox;
    platform::Colour inside = platform::colours::White;
    platform::Colour lines = platform::colours::Black;
    int lineWidth = 0; // 0..2
};

// What the one-variable charts draw, read from the dialog's grids and options.
struct OneVariableChart {
    std::string title{};
    std::string fontFace = "Arial";
    platform::Colour colour = platform::colours::Blue;

    std::vector<Modality> modalities{};
    int nonNumericStyle = Camembert;

    std::vector<WeightedValue> values{};
    int discreteStyle = DiagrammeEnBatons;
    Marks discreteMarks = Marks::None;

    std::vector<ClassRow> classes{};
    std::vector<std::string> boundTexts{}; // lower bounds as typed, then the last upper bound
    int classStyle = HistogrammeClasses;
    bool withCounts = false; // "Dessin réalisé avec les effectifs"
    int represented = 10;    // P
    int squares = 1;         // k
    bool showCounts = false;
    bool increasing = true;
    bool decreasing = false;
    Marks classMarks = Marks::None;

    BoxPlots boxes{};
};

// Step 7 of the redraw: every chart whose grid holds data. The Henry line
// turns the frame into probability paper: it clears the grid style and the
// axes of `repere`, which the redraw draws later.
void DrawOneVariable(const ChartPainter& painter, const OneVariableChart& chart,
                     frame::Repere& repere);

// Step 12: the outline and reading lines of the cumulative polygon.
void DrawCumulativeOutline(const ChartPainter& painter, const OneVariableChart& chart);

// True when a class histogram is drawn: its heights are not y values, so the
// y graduations are left out.
bool ClassHistogramShown(const OneVariableChart& chart);

// Percentage text of a modality: "25,00 %"; empty when the count or the total is 0.
std::string PercentageText(double count, double total);

} // namespace plotane::statistics
