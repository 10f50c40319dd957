/*
 * Draws a grid of text cells onto a print canvas, turning fixed millimetre positions into pixels
 * with the page's resolution. The pen is set once, while brush and font are set per cell because
 * header cells differ.
 */
#include "plotane/analysis/grid_print.h"

#include <cmath>

namespace plotane::analysis {

void DrawGridForPrint(platform::Canvas& canvas, double pixelsPerMm,
                      const std::vector<std::vector<std::string>>& rows) {
    // Millimetres to pixels, rounded to the nearest whole pixel.
    const auto px = [pixelsPerMm](double mm) {
        return static_cast<int>(std::lround(mm * pixelsPerMm));
    };
    canvas.SetPen({.colour = platform::colours::Black, .width = 1});
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const bool header = r == 0 || c == 0;
            // For example, row 1, column 2 spans 45 to 65 mm across and 21 to 27 mm down. The +1
            // on the right and bottom makes each border meet its neighbour's. Rows of different
            // lengths simply end at different columns.
            const platform::Rect cell{px(5.0 + 20.0 * c), px(15.0 + 6.0 * r),
                                      px(25.0 + 20.0 * c) + 1, px(21.0 + 6.0 * r) + 1};
            canvas.SetBrush(header ? platform::Brush{.colour = platform::colours::Silver}
                                   : platform::Brush{.style = platform::BrushStyle::Clear});
            canvas.Rectangle(cell);
            canvas.SetFont({.face = "Courier New", .size = 10, .bold = header});
            const platform::TextSize size = canvas.MeasureText(rows[r][c]);
            // Centred using the measured text size, so a text wider than the cell spills equally
            // on both sides.
            canvas.TextOut({(cell.left + cell.right - size.width) / 2,
                            (cell.top + cell.bottom - size.height) / 2},
                           rows[r][c]);
        }
    }
    // The brush is left clear so that later drawing on this canvas is not filled silver.
    canvas.SetBrush({.style = platform::BrushStyle::Clear});
}

} // namespace plotane::analysis
