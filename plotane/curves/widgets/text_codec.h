#pragma once

#include <QString>

#include <string>

namespace plotane::curves {

// Formulas are kept as Windows-1252 bytes, as the engine and the drawing file
// read them. A character the code page lacks becomes "?", which no formula
// accepts, so it is reported instead of being dropped silently.
std::string VersWindows1252(const QString& text);
QString DepuisWindows1252(const std::string& bytes);

} // namespace plotane::curves
