#pragma once

#include <QString>

#include <string>

namespace plotane::curves {

// Formulas are kept as Windows-1252 bytes, as the engine and the drawing file
// read them. A character the code page lacks becomes `remplacant`: by default
// the ASCII substitute control (0x1A), which no formula accepts, so the formula
// is reported as holding an unknown symbol. ("?" would not do for formulas: the
// engine reads it as the factorial.) Names may ask for "?" instead.
inline constexpr char kCaractereSubstitut = '\x1A';

std::string VersWindows1252(const QString& text, char remplacant = kCaractereSubstitut);
QString DepuisWindows1252(const std::string& bytes);

} // namespace plotane::curves
