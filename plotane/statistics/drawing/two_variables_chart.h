#pragma once

#include "plotane/curves/chart_painter.h"
#include "plotane/statistics/two_variables.h"

#include <string>
#include <vector>

namespace plotane::statistics {

// What the two-variable chart draws, read from the dialog's grid and format.
struct TwoVariableChart {
    std::vector<PairRow> rows{}; // used rows, in grid order
    Regression model = Regression::Lineaire;
    Role role = Role::YEnFonctionDeX;
    int mayerSplit = 0;
    platform::Colour pointColour = platform::colours::Black;
    platform::Colour curveColour = platform::colours::Red;
    int thickness = 0; // 0..2
    int markStyle = 0; // 0..6
    int markSize = 0;  // 0..2
    bool dimensionLines = false;
    bool meanPoint = false;
    bool showEquation = false;
    int digits = 3;
    std::string title{};
    std::string fontFace = "Arial";
};

// The cloud, its mean point (and the Mayer points) and the fitted curve,
// drawn as a curve of its own: no curve of the user is touched.
void DrawTwoVariables(const curves::ChartPainter& painter, const TwoVariableChart& chart);

} // namespace plotane::statistics
