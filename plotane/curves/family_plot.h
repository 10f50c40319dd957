#pragma once

#include "plotane/curves/curve_painter.h"
#include "plotane/document/family.h"

#include <array>
#include <string>

namespace plotane::curves {

using document::TFamille;

// The members' colours when each value of p has its own: the sixteen standard
// colours without white.
inline constexpr std::array<platform::Colour, 15> kPaletteFamille{
    platform::colours::Black, platform::colours::Maroon,  platform::colours::Green,
    platform::colours::Olive, platform::colours::Navy,    platform::colours::Purple,
    platform::colours::Teal,  platform::colours::Silver,  platform::colours::Gray,
    platform::colours::Red,   platform::colours::Lime,    platform::colours::Yellow,
    platform::colours::Blue,  platform::colours::Fuchsia, platform::colours::Aqua};

// The colour of member `membre` (from 0) with one colour per value of p:
// black for the first, then the fourteen others in turn.
platform::Colour CouleurMembre(int membre);

// p as written beside its member: general format, 4 significant digits.
std::string TexteValeurP(double p);

// Every member f_p, p = PMin + i * DeltaP up to PMax, drawn as a function is
// drawn, in the family's style and in its colour or the member's; with
// AfficherValeursP each is labelled with its value of p. Nothing for an empty
// or uncompilable formula or a refused interval. When the painter shows
// progressions, the image is shown after each member (and after each piece
// with VoirProgressionDetaillee) with the family's speed.
void DrawFamily(const CurvePainter& painter, const TFamille& famille);

} // namespace plotane::curves
