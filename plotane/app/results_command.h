#pragma once

#include "plotane/app/command_line.h"
#include "plotane/document/dessin.h"

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace plotane::app {

// One kind of computed object: its heading and the lines of its block, or
// nothing when the drawing does not hold it. Every kind that computes results
// adds its row to ResultKinds().
struct ResultKind {
    std::string heading;
    std::function<std::optional<std::vector<std::string>>(const document::Dessin&)> block;
};
const std::vector<ResultKind>& ResultKinds();

// The blocks of a drawing, one after the other: "# heading", the lines, an empty line.
std::string ResultsText(const document::Dessin& dessin);

// Opens the drawing file and prints its results on `out` (UTF-8, no control
// characters), or the French error on `err`; gives the exit status.
int RunResultsCommand(const ResultsRequest& request, std::ostream& out, std::ostream& err);

} // namespace plotane::app
