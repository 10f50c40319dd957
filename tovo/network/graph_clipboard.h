#pragma once

// The graph clipboard: a network the program holds for copy and paste
// between windows (not the system clipboard).

#include "tovo/network/net_record.h"

#include <cstdint>
#include <string>

namespace tovo::network {

/// What the clipboard takes from a window: a deep copy without selection
/// marks; with an active selection, only the selected points and their arcs.
[[nodiscard]] NetRecord CopyForGraphClipboard(const NetRecord& window, bool selectionActive);

struct PasteResult {
    bool done = false;
    /// Why nothing was pasted.
    std::string message;
};

inline constexpr std::string_view kPasteTypeMismatchMessage =
    "The graph clipboard holds a network of another type.";
inline constexpr std::string_view kPasteEmptyMessage = "The graph clipboard is empty.";
inline constexpr std::string_view kPasteTooManyPointsMessage =
    "A network holds at most 255 points: the graph clipboard does not fit.";

/// Appends the clipboard's points after the window's, with their arcs and
/// sub-networks, so that the clipboard's smallest x and smallest y land on
/// (x, y). Refused when the types differ or the result would exceed 255 points.
PasteResult PasteGraphClipboard(const NetRecord& clipboard, NetRecord& window, std::int32_t x,
                                std::int32_t y);

} // namespace tovo::network
