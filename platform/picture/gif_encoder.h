#pragma once

#include <QImage>

#include <optional>
#include <string>

namespace platform {

// A GIF file of the image in 16 colours. A picture that holds 16 colours or
// fewer keeps them exactly; any other has each pixel replaced by the nearest
// colour of the standard 16-colour grid. Nothing when giflib fails.
std::optional<std::string> EncodeGif16(const QImage& image);

} // namespace platform
