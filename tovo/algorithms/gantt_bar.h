#pragma once

// One bar of the Gantt chart of a critical path: a job of non-zero length.

#include <string>

namespace tovo::algorithms {

struct GanttBar {
    int row = 0;
    double start = 0.0;
    double length = 0.0;
    std::string label; ///< "(i,j) - " + job name
    bool critical = false;
    double reserve = 0.0;
};

} // namespace tovo::algorithms
