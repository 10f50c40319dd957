#pragma once

#include "plotane/document/laws.h"
#include "plotane/document/simulations.h"
#include "plotane/document/statistics.h"

#include <optional>
#include <string>
#include <vector>

namespace plotane::statistics {

// What each kind's copy command puts on the clipboard, one string per line
// (UTF-8), recomputed from the record; nothing when the kind is not part of
// the drawing.
std::optional<std::vector<std::string>> DiscreteReport(const document::Statistiques1Var& record);
std::optional<std::vector<std::string>> ClassesReport(const document::Statistiques1Var& record);
std::optional<std::vector<std::string>>
TwoVariablesReport(const document::Statistiques2Var& record);
// The results grid of a law: "k", tab, p(X = k), then "P=", tab and the requested probability.
std::optional<std::vector<std::string>> BinomialReport(const document::LoiBinomiale& record);
std::optional<std::vector<std::string>> PoissonReport(const document::LoiPoisson& record);
// The law and its result, as the drawing writes them.
std::optional<std::vector<std::string>> NormalReport(const document::LoiNormale& record);
// "Copier les calculs" of the simulations: the parameters of every sample,
// then those of all draws.
std::optional<std::vector<std::string>> SimulationsReport(const document::Simulations& record);

} // namespace plotane::statistics
