#pragma once

namespace platform {

// What a printer reports about its page, in its own pixels.
struct PrinterPageMetrics {
    int dpiX = 0;
    int dpiY = 0;
    int printableWidth = 0;
    int printableHeight = 0;
    int physicalWidth = 0;
    int physicalHeight = 0;
    int offsetX = 0; // left edge of the printable area on the physical page
    int offsetY = 0; // top edge
    friend bool operator==(const PrinterPageMetrics&, const PrinterPageMetrics&) = default;
};

} // namespace platform
