#pragma once

#include "plotane/curves/chart_painter.h"
#include "plotane/statistics/simulation_graphs.h"

#include <functional>
#include <optional>
#include <string>

namespace plotane::statistics {

struct SimulationChart {
    SimulationSettings settings{};
    const SimulationResult* result = nullptr; // nothing is drawn without draws
    int graphique = GraphiquePoints;
    int classes = 20;    // 5..100
    int distanceMm = 10; // 3..20, between box axes
    platform::Colour colour = platform::colours::Blue;
    bool theoretical = false;
    bool fluctuation = false;
    std::string title{};
};

// What the sample-histogram animation needs from the window: show the image
// and wait, paint the frame afresh, draw the functions again. Without it (in
// print and export) only the last sample is drawn.
struct Animation {
    std::function<void(int delayMs)> show;
    std::function<void()> repaintFrame;
    std::function<void()> redrawFunctions;
};

// Step 21 of the redraw. Gives a French sentence when the graphic cannot be
// drawn (the means of a single sample).
std::optional<std::string> DrawSimulation(const curves::ChartPainter& painter,
                                          const SimulationChart& chart,
                                          const Animation& animation = {});

inline constexpr const char* kUnSeulEchantillon =
    "Ce type de graphique est impossible avec un seul échantillon.";

} // namespace plotane::statistics
