#pragma once

#include "plotane/curves/formula.h"

#include <optional>
#include <string>
#include <variant>

namespace plotane::analysis {

// A formula of x compiled for a tool, or the French sentence (UTF-8) that says
// why it was refused: "Erreur de syntaxe dans la fonction " + name + " = " ...
std::variant<curves::Formula, std::string> CompileNamed(const std::string& expression,
                                                        const std::string& name);

// "La constante " + text + " n'est pas correcte." (UTF-8) for a field that is
// not a constant.
std::string ConstantMessage(const std::string& typed);

// A constant field (Windows-1252): an expression without x such as "pi/2",
// with either decimal mark; nothing when it is not one or not finite.
std::optional<double> ReadFiniteConstant(const std::string& typed);

// Reads a number written by the program in the French notation ("1,5").
std::optional<double> ParseDecimalText(const std::string& text);

} // namespace plotane::analysis
