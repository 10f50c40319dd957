#pragma once

#include "plotane/ui/redraw_pipeline.h"

namespace plotane::ui {

// The statistics, laws and simulations in their steps of the redraw: the
// automatic scale of the simulations before the page is prepared, the series
// and laws, the cumulative polygon's outline over the axes, the simulation
// samples last.
void InstallStatisticsSteps(RedrawPipeline& pipeline);

// The y graduations are left out under a class histogram, whose heights are not y values.
bool HidesYGraduations(const Dessin& dessin);

} // namespace plotane::ui
