#pragma once

// How a picture of the window is scaled onto a printed page.

namespace tovo::editor {

/// The scale that puts a width x height picture on the page from its
/// top-left corner, keeping its ratio: a picture smaller than the page both
/// ways is first enlarged to the full page width (when wider than high) or
/// height; then it is reduced until it fits both ways.
[[nodiscard]] double PrintScale(int width, int height, int pageWidth, int pageHeight);

} // namespace tovo::editor
