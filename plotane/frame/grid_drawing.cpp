/*
 * Draws the frame's grid onto the context's current canvas. DrawGrid builds a GridPainter, whose
 * Paint first computes the pixel positions of the columns and rows. Columns start from the
 * vertical axis and rows from the horizontal one, on fixed millimetre steps or on logarithmic
 * steps when the axis is logarithmic. Paint then hands those positions to the routine for the grid
 * style: full lines, crosses at intersections, dots or dashes. Pen width depends on whether the
 * target is the screen and, on millimetre paper, on each line's weight.
 */
#include "plotane/frame/axis_steps.h"
#include "plotane/frame/frame_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace plotane::frame {

namespace {

constexpr double kPasPapierMillimetreMm = 5.0;

enum class Weight { Thin, Medium, Thick };

// `pixel` is an x for a column and a y for a row.
struct GridLine {
    int pixel;
    Weight weight;
};

// Positions along one direction of the drawing area, in millimetres from its
// left or top edge, every stepMm from the anchor; the edges themselves are
// left to the frame outline unless asked for.
std::vector<double> AreaPositionsMm(double anchorMm, double stepMm, double lengthMm,
                                    bool withLowEdge = false, bool withHighEdge = false) {
    // Bounds how many positions LinearSteps may return: 100 mm at a 5 mm step allows 23.
    const auto limit = static_cast<long long>(lengthMm / stepMm) + 3;
    return LinearSteps(
        anchorMm, stepMm,
        {.low = 0, .high = lengthMm, .closedLow = withLowEdge, .closedHigh = withHighEdge}, -kAnyK,
        kAnyK, limit);
}

// Weight comes from the distance to the anchor, rounded to whole millimetres. Multiples of 10 are
// thick, other multiples of 5 are medium, and the rest are thin. With anchor 12: 32 gives 20,
// thick; 27 gives 15, medium; 13 gives 1, thin.
Weight MillimetreWeight(double positionMm, double anchorMm) {
    const long long mm = std::llabs(std::llround(positionMm - anchorMm));
    if (mm % 5 != 0) return Weight::Thin;
    return (mm / 5) % 2 == 0 ? Weight::Thick : Weight::Medium;
}

class GridPainter {
public:
    // Keeps references to the state and its frame settings, so it must not outlive them. The
    // mapping is held by value.
    GridPainter(const DocumentState& state, platform::Canvas& canvas)
        : state_(state), r_(state.repere), map_(state.Mapping()), canvas_(canvas),
          onScreen_(state.context.Cible == CibleDessin::Ecran) {}

    // Columns and rows are filled before the switch because every style reads them.
    void Paint() {
        const bool millimetre = r_.StyleGrille == GrillePapierMillimetre;
        // The step is 1 mm on millimetre paper, and otherwise the square size, at least 1 mm.
        const double stepMm = millimetre ? 1.0 : std::max(r_.TaillePetitsCarreaux, 1);
        columns_ = Columns(stepMm, millimetre);
        rows_ = Rows(stepMm, millimetre);
        switch (r_.StyleGrille) {
        case GrilleCroix:
            Crosses();
            break;
        case GrillePointillesFins:
            // On screen, fine dots are single pixels; on other targets they are discs 0.125 mm in
            // radius. Medium dots are always discs.
            Dots(0.125, onScreen_);
            break;
        case GrillePointillesMoyens:
            Dots(0.2, false);
            break;
        case GrilleTirets:
            Dashes();
            break;
        case GrillePetitsCarreaux:
            FullLines();
            break;
        case GrillePapierMillimetre:
            FullLines();
            break;
        // Any other style draws nothing; DrawGrid has already returned for "no grid".
        default:
            break;
        }
    }

private:
    std::vector<GridLine> Columns(double stepMm, bool millimetre) const {
        const double anchor = r_.DistanceAxeOyMm;
        if (map_.LogarithmicX()) {
            // The bound allows nine lines for each module length across the width, plus three
            // modules of margin. max(..., 1) keeps a zero module length from dividing by zero.
            const auto limit = 9 * (r_.LargeurMm / std::max(r_.LongueurModuleXMm, 1) + 3);
            return LogLines(
                LogGridSteps(r_.OrigineAxeX,
                             {state_.fenetre.Xmin, state_.fenetre.Xmax, anchor <= 0, false}, limit),
                r_.OrigineAxeX, [&](double x) { return map_.WorldToPixelX(x); });
        }
        std::vector<GridLine> lines;
        // A grid line on the origin counts unless it lies on the far edge (Xmax).
        for (double mm : AreaPositionsMm(anchor, stepMm, r_.LargeurMm, anchor <= 0, false)) {
            lines.push_back({map_.AreaMmToPixelX(mm),
                             millimetre ? MillimetreWeight(mm, anchor) : Weight::Medium});
        }
        return lines;
    }

    std::vector<GridLine> Rows(double stepMm, bool millimetre) const {
        const double anchor = r_.DistanceAxeOxMm;
        if (map_.LogarithmicY()) {
            const auto limit = 9 * (r_.HauteurMm / std::max(r_.LongueurModuleYMm, 1) + 3);
            // Rows are measured down from the top, so an Ox axis at or below the bottom edge
            // closes the high end. Then the bottom edge gets its line.
            const bool originAtBottom = anchor >= r_.HauteurMm;
            return LogLines(
                LogGridSteps(r_.OrigineAxeY,
                             {state_.fenetre.Ymin, state_.fenetre.Ymax, originAtBottom, false},
                             limit),
                r_.OrigineAxeY, [&](double y) { return map_.WorldToPixelY(y); });
        }
        std::vector<GridLine> lines;
        for (double mm :
             AreaPositionsMm(anchor, stepMm, r_.HauteurMm, false, anchor >= r_.HauteurMm)) {
            lines.push_back({map_.AreaMmToPixelY(mm),
                             millimetre ? MillimetreWeight(mm, anchor) : Weight::Medium});
        }
        return lines;
    }

    // Decades (the origin times a power of ten) weigh more than the lines between.
    template <class ToPixel>
    static std::vector<GridLine> LogLines(const std::vector<double>& values, double origin,
                                          ToPixel toPixel) {
        std::vector<GridLine> lines;
        for (double v : values) {
            // With origin 1, the value 100 gives 2.0 decades and is thick, while 300 gives 2.48
            // and is thin.
            const double decades = std::log10(v / origin);
            const bool decade = std::fabs(decades - std::round(decades)) < 1e-9;
            lines.push_back({toPixel(v), decade ? Weight::Thick : Weight::Thin});
        }
        return lines;
    }

    // On screen lines are 1 pixel, except medium and thick millimetre lines at 2. On other targets
    // widths are millimetres turned into pixels: 0.1, 0.2 or 0.3 mm on millimetre paper, and 0.2
    // mm otherwise.
    void SetGridPen(Weight weight) {
        int width = onScreen_ ? 1 : map_.MmToPixelsX(0.2);
        if (r_.StyleGrille == GrillePapierMillimetre) {
            switch (weight) {
            case Weight::Thin:
                width = onScreen_ ? 1 : map_.MmToPixelsX(0.1);
                break;
            case Weight::Medium:
                width = onScreen_ ? 2 : map_.MmToPixelsX(0.2);
                break;
            case Weight::Thick:
                width = onScreen_ ? 2 : map_.MmToPixelsX(0.3);
                break;
            }
        }
        const platform::Pen pen{.colour = r_.CouleurGrille, .width = width};
        // The pen is changed only when it differs, which skips redundant changes across thousands
        // of lines.
        if (!(canvas_.CurrentPen() == pen)) canvas_.SetPen(pen);
    }

    int Top() const { return map_.AreaMmToPixelY(0); }
    int Bottom() const { return map_.AreaMmToPixelY(r_.HauteurMm); }
    int Left() const { return map_.AreaMmToPixelX(0); }
    int Right() const { return map_.AreaMmToPixelX(r_.LargeurMm); }

    void FullLines() {
        for (const auto& column : columns_) {
            SetGridPen(column.weight);
            canvas_.Line({column.pixel, Top()}, {column.pixel, Bottom()});
        }
        for (const auto& row : rows_) {
            SetGridPen(row.weight);
            canvas_.Line({Left(), row.pixel}, {Right(), row.pixel});
        }
    }

    // Each intersection gets a 1 mm cross, 0.5 mm each way, so the count is columns × rows × 2
    // lines.
    void Crosses() {
        SetGridPen(Weight::Medium);
        const int halfX = map_.MmToPixelsX(0.5);
        const int halfY = map_.MmToPixelsY(0.5);
        for (const auto& column : columns_) {
            for (const auto& row : rows_) {
                canvas_.Line({column.pixel, row.pixel - halfY}, {column.pixel, row.pixel + halfY});
                canvas_.Line({column.pixel - halfX, row.pixel}, {column.pixel + halfX, row.pixel});
            }
        }
    }

    void Dot(int x, int y, int radius, bool asPixel) {
        if (asPixel) {
            canvas_.SetPixel({x, y}, r_.CouleurGrille);
        } else {
            // The box reaches from x − radius to one past x + radius, and the same on y.
            canvas_.Ellipse({x - radius, y - radius, x + radius + 1, y + radius + 1});
        }
    }

    // Dots run every 1 mm along each column and each row, measured from the perpendicular axis.
    // Pen and brush are set once only for discs, because single pixels take their colour from
    // SetPixel.
    void Dots(double radiusMm, bool asPixels) {
        const int radius = map_.MmToPixelsX(radiusMm);
        if (!asPixels) {
            canvas_.SetPen({.colour = r_.CouleurGrille, .width = 1});
            canvas_.SetBrush({.colour = r_.CouleurGrille});
        }
        const auto alongColumns = AreaPositionsMm(r_.DistanceAxeOxMm, 1.0, r_.HauteurMm);
        const auto alongRows = AreaPositionsMm(r_.DistanceAxeOyMm, 1.0, r_.LargeurMm);
        for (const auto& column : columns_) {
            for (double mm : alongColumns)
                Dot(column.pixel, map_.AreaMmToPixelY(mm), radius, asPixels);
        }
        for (const auto& row : rows_) {
            for (double mm : alongRows) Dot(map_.AreaMmToPixelX(mm), row.pixel, radius, asPixels);
        }
    }

    void Dashes() {
        SetGridPen(Weight::Medium);
        // The dash length is stored in tenths of a millimetre, at least 1. For example, 15 gives a
        // 1.5 mm dash repeating every 3 mm.
        const double dashMm = std::max(r_.LongueurTirets, 1) / 10.0;
        const auto Starts = [&](double anchor, double length) {
            // Starts may lie down to −dashMm so a dash crossing the area's start still shows its
            // inner part. With anchor 11 and a 1.5 mm dash, the start −1 covers −1..0.5 mm and is
            // clipped to 0..0.5 mm.
            return LinearSteps(anchor, 2 * dashMm, {.low = -dashMm, .high = length}, -kAnyK, kAnyK,
                               static_cast<long long>(length / (2 * dashMm)) + 3);
        };
        const auto Clip = [](double mm, double length) { return std::clamp(mm, 0.0, length); };
        const double height = r_.HauteurMm;
        const double width = r_.LargeurMm;
        for (double start : Starts(r_.DistanceAxeOxMm, height)) {
            const int from = map_.AreaMmToPixelY(Clip(start, height));
            const int to = map_.AreaMmToPixelY(Clip(start + dashMm, height));
            for (const auto& column : columns_)
                canvas_.Line({column.pixel, from}, {column.pixel, to});
        }
        for (double start : Starts(r_.DistanceAxeOyMm, width)) {
            const int from = map_.AreaMmToPixelX(Clip(start, width));
            const int to = map_.AreaMmToPixelX(Clip(start + dashMm, width));
            for (const auto& row : rows_) canvas_.Line({from, row.pixel}, {to, row.pixel});
        }
    }

    const DocumentState& state_;
    const Repere& r_;
    FrameMapping map_;
    platform::Canvas& canvas_;
    bool onScreen_;
    std::vector<GridLine> columns_;
    std::vector<GridLine> rows_;
};

} // namespace

// Nothing is drawn when no canvas is set or the style is "no grid".
void DrawGrid(const DocumentState& state) {
    platform::Canvas* canvas = state.context.CanvasCourant;
    if (canvas == nullptr || state.repere.StyleGrille == GrilleAucune) return;
    GridPainter(state, *canvas).Paint();
}

} // namespace plotane::frame
