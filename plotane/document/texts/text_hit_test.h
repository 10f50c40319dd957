#pragma once

#include "plotane/document/texts.h"
#include "plotane/frame/mapping.h"

#include <functional>
#include <optional>

namespace plotane::document {

// The size on the device of a text's edit box.
using TailleBoite = std::function<platform::TextSize(const TexteLibre& texte)>;

// The text whose box, placed at its anchor, holds the device point strictly
// inside; the highest slot wins when boxes overlap. Texts never placed are
// not on the drawing and never hit.
std::optional<int> HitTestText(const TextesLibres& textes, const frame::FrameMapping& map,
                               platform::Point point, const TailleBoite& boite);

} // namespace plotane::document
