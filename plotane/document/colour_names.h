#pragma once

#include "platform/canvas/colour.h"

#include <optional>
#include <string>
#include <string_view>

namespace plotane::document {

// The "no colour" value of a grid cell.
inline constexpr platform::Colour kAucuneCouleur = 0x1FFFFFFF;

// A colour as the inequality grid stores it: the name of a standard colour
// ("clRed"), else "$" and eight hexadecimal digits ("$00FF8000").
std::string TexteCouleur(platform::Colour colour);

// The colour of such a text; decimal values are read too. Nothing for a text
// that names no colour.
std::optional<platform::Colour> CouleurDepuisTexte(std::string_view text);

} // namespace plotane::document
