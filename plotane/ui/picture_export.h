#pragma once

#include "platform/canvas/canvas.h"
#include "plotane/ui/picture_formats.h"
#include "plotane/ui/redraw_pipeline.h"

#include <QImage>

#include <filesystem>
#include <optional>
#include <string>

namespace plotane::ui {

// The rectangle of the screen image that the drawing area covers, in the
// pixels of the drawing's screen target and zoom.
platform::Rect ZoneDessinEcran(const Dessin& dessin);

// What the bitmap formats save: the drawing area of the painted screen image,
// from one pixel inside its left and top edges to one pixel inside its right
// and bottom edges; a rectangle of the screen when one is given.
QImage CaptureEcran(const QImage& ecran, const Dessin& dessin,
                    std::optional<platform::Rect> rectangle = std::nullopt);

// A bitmap encoded in memory: JPEG at quality 90, BMP, GIF in 16 colours, PNG.
std::optional<std::string> EncoderBitmap(const QImage& image, FormatImage format);

// The drawing painted again as vectors (EMF, WMF, EPS or SVG) for the
// rectangle of the screen (device pixels of the screen target), or the whole
// drawing area: that rectangle becomes the drawing area for the time of the
// rendering, and the layout values are restored afterwards, whatever happens.
// The LaTeX labels come from `latex`, left out without one.
std::optional<std::string> RenduVectoriel(Dessin& dessin, const RedrawPipeline& pipeline,
                                          DrawingMessages& messages, document::SourceLatex* latex,
                                          FormatImage format,
                                          std::optional<platform::Rect> rectangle = std::nullopt);

// The file's bytes in any format: bitmaps are taken from the painted screen
// image, vectors drawn again.
std::optional<std::string> OctetsImage(Dessin& dessin, const RedrawPipeline& pipeline,
                                       DrawingMessages& messages, document::SourceLatex* latex,
                                       FormatImage format, const QImage& ecran);

// Writes the picture through a temporary file renamed over the target; the
// French sentence that says what failed, or nothing.
std::optional<std::string> EcrireImage(const std::filesystem::path& fichier,
                                       const std::optional<std::string>& octets);

} // namespace plotane::ui
