#pragma once

#include "plotane/app/command_line.h"

#include <string>
#include <variant>
#include <vector>

namespace plotane::app {

// Largest number of lines a table may have.
inline constexpr double MaxTableLines = 1'000'000;

struct TableRow {
    double x;
    bool defined;
    double value; // meaningful only when defined
};

// The rows of the table, or the French message saying what is wrong.
std::variant<std::vector<TableRow>, std::string> BuildValueTable(const TableRequest& request);

// One output line: x and the value (or "-") printed with %.15g, tab-separated.
std::string FormatTableRow(const TableRow& row);

} // namespace plotane::app
