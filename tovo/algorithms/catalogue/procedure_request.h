#pragma once

// What a procedure is run with: the terminal points, the choices made in its
// dialog or on the command line, the moment its report is dated, and the
// progress callback of a long search.

#include "tovo/algorithms/k_shortest_paths.h"
#include "tovo/algorithms/procedure_result.h"
#include "tovo/algorithms/report_writer.h"
#include "tovo/simulation/freeman_scaling.h"
#include "tovo/simulation/petri_script.h"

namespace tovo::algorithms {

struct ProcedureRequest {
    int source = 0;
    int sink = 0;
    /// k, the iteration limit and the path to show (its terminals are the above).
    KShortestRequest kShortest;
    simulation::FreemanOptions scaling;
    simulation::PetriScript petri;
    ReportClock clock;
    KeepGoing keepGoing;
    /// Where a search that may list without end writes its lines as it finds
    /// them; the result then holds none of them.
    LineSink lineSink;
};

} // namespace tovo::algorithms
