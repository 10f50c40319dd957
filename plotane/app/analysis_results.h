#pragma once

#include "plotane/document/dessin.h"

#include <optional>
#include <string>
#include <vector>

namespace plotane::app {

// The analysis tools a drawing file keeps, computed again as their dialogs
// show them (UTF-8 lines), or nothing when the drawing does not hold the tool.
// The formulas may refer to f1 … f10: the drawing's functions are compiled first.
std::optional<std::vector<std::string>> SequenceReport(const document::Dessin& dessin);
std::optional<std::vector<std::string>> IntegralReport(const document::Dessin& dessin);
std::optional<std::vector<std::string>> ValueTableReport(const document::Dessin& dessin);

} // namespace plotane::app
