/*
 * Copies a window's network, or only its selected points, into the program's clipboard, and pastes
 * that network into a window of the same type, shifted so that its top-left lands on a chosen
 * position.
 */
#include "tovo/network/graph_clipboard.h"

#include <algorithm>
#include <limits>

namespace tovo::network {

NetRecord CopyForGraphClipboard(const NetRecord& window, bool selectionActive) {
    NetRecord copy(window);
    if (selectionActive) {
        // From the highest number down, so that the numbers still to be
        // checked are not moved by the deletions.
        for (int k = window.PointCount(); k >= 1; --k)
            if (!window.Point(k).selected) copy.DeletePointNumber(k);
    }
    copy.ClearSelection();
    return copy;
}

PasteResult PasteGraphClipboard(const NetRecord& clipboard, NetRecord& window, std::int32_t x,
                                std::int32_t y) {
    // The empty check comes first, so an empty clipboard reports that it is empty even when the
    // types also differ.
    if (clipboard.PointCount() == 0) return {false, std::string(kPasteEmptyMessage)};
    if (clipboard.TypeName() != window.TypeName())
        return {false, std::string(kPasteTypeMismatchMessage)};
    std::int32_t minX = std::numeric_limits<std::int32_t>::max();
    std::int32_t minY = std::numeric_limits<std::int32_t>::max();
    for (const PointRecord& p : clipboard.Points()) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
    }
    // The shift is computed in 64 bits and clamped to the 32-bit range; for example, points with
    // smallest x 40 and smallest y 70 pasted at (100, 100) move by (60, 30).
    const auto offset = [](std::int32_t to, std::int32_t from) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(
            std::int64_t{to} - from, std::numeric_limits<std::int32_t>::min(),
            std::numeric_limits<std::int32_t>::max()));
    };
    if (!window.AppendCopyOf(clipboard, offset(x, minX), offset(y, minY)))
        return {false, std::string(kPasteTooManyPointsMessage)};
    return {true, {}};
}

} // namespace tovo::network
