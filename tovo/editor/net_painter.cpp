/*
 * Paints a network on a platform canvas in layers: point shapes with borders and numbers, arcs
 * with arrowheads, edge labels, point labels and, optionally, selection marks, each later layer
 * drawn over the earlier ones. Painting the arcs also writes each arc's label position into the
 * network while keeping its modified flag, and PaintEdgeLabels, run right after, reads those
 * positions. EdgeLabelText, PointLabelText and PointLabelBox give the label texts and boxes to
 * other code too, and UpdateLabelPositions stores label positions without painting.
 */
#include "tovo/editor/net_painter.h"

#include "platform/text/windows1252.h"
#include "tovo/editor/arc_geometry.h"
#include "tovo/network/text_format.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace tovo::editor {
namespace {

using network::NetRecord;
using network::PointShape;
using platform::Point;
using platform::Rect;
namespace colours = platform::colours;

platform::Font SurfaceFont(int size, platform::Colour colour = colours::Black) {
    platform::Font font;
    font.face = kSurfaceFontFace;
    font.size = size;
    font.colour = colour;
    return font;
}

platform::PenStyle StyleOf(std::uint32_t lineStyle) {
    static constexpr std::array<platform::PenStyle, 5> kStyles = {
        platform::PenStyle::Solid, platform::PenStyle::Dash, platform::PenStyle::Dot,
        platform::PenStyle::DashDot, platform::PenStyle::DashDotDot};
    // Styles 0 to 4 map in order (2 gives Dot); any larger value is drawn solid.
    return lineStyle < kStyles.size() ? kStyles[lineStyle] : platform::PenStyle::Solid;
}

int RoundedCorner(int r) {
    // r below 6 gives 4, 6 to 8 gives 6, and above 8 gives 8; DrawShape halves it, so r=7 cuts
    // 3-pixel corners.
    return r < 6 ? 4 : r <= 8 ? 6 : 8;
}

// Draws the outline (and fill) of a shape whose box is inset by `inset`.
void DrawShape(platform::Canvas& canvas, PointShape shape, int x, int y, int r, int inset) {
    // The half size never drops below 1, so r=3 with inset 3 still draws a 1-pixel shape; the
    // transition bars ignore the inset.
    const int q = std::max(r - inset, 1);
    switch (shape) {
    case PointShape::Circle:
        canvas.Ellipse({x - q, y - q, x + q, y + q});
        break;
    case PointShape::Square:
        canvas.Rectangle({x - q, y - q, x + q, y + q});
        break;
    case PointShape::TransitionVert:
        canvas.Rectangle({x - 1, y - r, x + 2, y + r});
        break;
    case PointShape::TransitionHor:
        canvas.Rectangle({x - r, y - 1, x + r, y + 2});
        break;
    case PointShape::Diamond: {
        const std::array<Point, 4> diamond{{{x - q, y}, {x, y - q}, {x + q, y}, {x, y + q}}};
        canvas.Polygon(diamond);
        break;
    }
    case PointShape::RoundedSquare: {
        // No rounded-rectangle primitive: a polygon with cut corners.
        const int c = std::min(RoundedCorner(r) / 2, q);
        const std::array<Point, 8> rounded{{{x - q + c, y - q},
                                            {x + q - c, y - q},
                                            {x + q, y - q + c},
                                            {x + q, y + q - c},
                                            {x + q - c, y + q},
                                            {x - q + c, y + q},
                                            {x - q, y + q - c},
                                            {x - q, y - q + c}}};
        canvas.Polygon(rounded);
        break;
    }
    case PointShape::TriangleUp:
    case PointShape::TriangleDown: {
        // Half the base is a third wider than the height: q=9 gives 12, with the apex at y-9 for
        // TriangleUp and the base at y+9.
        const int w = q + q / 3;
        const int apex = shape == PointShape::TriangleUp ? -q : q;
        const std::array<Point, 3> triangle{{{x, y + apex}, {x - w, y - apex}, {x + w, y - apex}}};
        canvas.Polygon(triangle);
        break;
    }
    }
}

void PaintPoint(platform::Canvas& canvas, const NetRecord& net, int k) {
    const auto& p = net.Point(k);
    const auto& options = net.OptionsOf(k);
    // A shape number beyond kShapeCount is drawn as shape 0.
    const auto shape = static_cast<PointShape>(p.shape < network::kShapeCount ? p.shape : 0);
    const int r = options.radius;
    // In a sub-network, points 1 and 2 get a dotted border.
    const bool subNetTerminal = net.Parent() != nullptr && k <= 2;
    platform::Pen pen;
    pen.colour = options.borderByColour ? options.borderColour : p.colour;
    pen.style = !options.showBorder ? platform::PenStyle::Clear
                : subNetTerminal    ? platform::PenStyle::Dot
                                    : platform::PenStyle::Solid;
    canvas.SetPen(pen);
    // The point colour fills only a bordered point that shows no number, so a number is always
    // drawn on white.
    const bool fill = options.fillPoint && options.showBorder && !options.showNumber;
    canvas.SetBrush({fill ? p.colour : colours::White, platform::BrushStyle::Solid});
    DrawShape(canvas, shape, p.x, p.y, r, 0);
    // The second outline is inset by 2, or by 3 for triangles, and has a clear brush so that the
    // first fill stays visible.
    if (options.showBorder && options.doubleBorder && r > 4 &&
        !network::IsTransitionShape(p.shape)) {
        const bool triangle = shape == PointShape::TriangleUp || shape == PointShape::TriangleDown;
        canvas.SetBrush({colours::White, platform::BrushStyle::Clear});
        DrawShape(canvas, shape, p.x, p.y, r, triangle ? 3 : 2);
    }
    if (options.showNumber && !network::IsTransitionShape(p.shape)) {
        canvas.SetFont(SurfaceFont(options.numberSize, p.colour));
        canvas.SetBrush({colours::White, platform::BrushStyle::Clear});
        const std::string number = std::to_string(k);
        const auto size = canvas.MeasureText(number);
        int top = p.y - size.height / 2;
        // On triangles the number moves to the base: TriangleUp ends its text at y+r and
        // TriangleDown starts it at y-r.
        if (shape == PointShape::TriangleUp) top = p.y + r - size.height;
        if (shape == PointShape::TriangleDown) top = p.y - r;
        canvas.TextOut({p.x - size.width / 2, top}, number);
    }
}

void PaintSelectionMark(platform::Canvas& canvas, const NetRecord& net, int k) {
    const auto& p = net.Point(k);
    const int r = net.OptionsOf(k).radius;
    // The corner offsets follow the shape: a circle with r=9 puts its handles at ±6, and
    // transitions use 3 across their thin side.
    int hx = r, hy = r;
    switch (static_cast<PointShape>(p.shape)) {
    case PointShape::TransitionVert:
        hx = 3;
        break;
    case PointShape::TransitionHor:
        hy = 3;
        break;
    case PointShape::RoundedSquare:
        hx = hy = r - 2;
        break;
    case PointShape::Circle:
    case PointShape::Diamond:
        hx = hy = r - r / 3;
        break;
    default:
        break;
    }
    hx = std::max(hx, 1);
    hy = std::max(hy, 1);
    canvas.SetPen({colours::Black, 1, platform::PenStyle::Solid, platform::PenMode::Copy});
    canvas.SetBrush({colours::Silver, platform::BrushStyle::Solid});
    for (const int sx : {-1, 1})
        for (const int sy : {-1, 1}) {
            const int cx = p.x + sx * hx, cy = p.y + sy * hy;
            // Each handle spans 6 pixels outward from its corner point, whatever the sign of sx
            // and sy.
            canvas.Rectangle({std::min(cx, cx + sx * 6), std::min(cy, cy + sy * 6),
                              std::max(cx, cx + sx * 6), std::max(cy, cy + sy * 6)});
        }
}

bool ShowsArc(const NetRecord& net, int from, const network::EdgeRecord& arc) {
    // In an undirected net only arcs whose target is not below the source are shown, so an edge
    // recorded at both of its ends is painted once; arcs to a number that is no point are always
    // skipped.
    return !(net.IsUndirNet() && arc.target < from) && net.IsPointNumber(arc.target);
}

// Label positions follow the drawing; they are not an edit of the network.
void StoreLabel(NetRecord& net, int a, int b, Point label) {
    // Restoring the flag keeps a repaint from making MayClose ask to save.
    const bool wasModified = net.modified;
    net.SetEdgeAttribute(network::EdgeAttribute::LabelX, a, b, label.x);
    net.SetEdgeAttribute(network::EdgeAttribute::LabelY, a, b, label.y);
    net.modified = wasModified;
}

void PaintArcs(platform::Canvas& canvas, NetRecord& net) {
    const bool arrows = IsDirectedType(net);
    for (int a = 1; a <= net.PointCount(); ++a) {
        // Copy the arcs: storing label positions writes through the network.
        const std::vector<network::EdgeRecord> arcs(net.Edges(a).begin(), net.Edges(a).end());
        for (const auto& arc : arcs) {
            if (!ShowsArc(net, a, arc)) continue;
            const ArcPath path = PathOfArc(net, a, arc.target, arc.edgeType, arrows);
            // Widths are limited to 1 to 4, and wider pens are always solid.
            const int width = std::clamp<int>(arc.width, 1, 4);
            canvas.SetPen({arc.colour, width,
                           width == 1 ? StyleOf(arc.lineStyle) : platform::PenStyle::Solid,
                           platform::PenMode::Copy});
            canvas.Polyline(path.points);
            if (!path.arrowLeft.empty()) {
                // Arrowheads are always solid, so a dashed arc still gets whole arrows.
                canvas.SetPen(
                    {arc.colour, width, platform::PenStyle::Solid, platform::PenMode::Copy});
                canvas.Polyline(path.arrowLeft);
                canvas.Polyline(path.arrowRight);
            }
            StoreLabel(net, a, arc.target, path.label);
        }
    }
}

bool AnyEdgeText(const network::ViewFlags& v) {
    return v.edgeName || v.edgeWeight || v.edgeFlow;
}

void PaintEdgeLabels(platform::Canvas& canvas, const NetRecord& net) {
    const auto& view = net.viewFlags;
    // Nothing is drawn unless some edge text or edge label markers are shown.
    if (!AnyEdgeText(view) && !view.edgeLabels) return;
    canvas.SetFont(SurfaceFont(kSurfaceFontSize));
    for (int a = 1; a <= net.PointCount(); ++a)
        for (const auto& arc : net.Edges(a)) {
            if (!ShowsArc(net, a, arc)) continue;
            // Without text, edge labels show as 6-pixel circles filled with the arc colour for
            // sub-network arcs.
            if (!AnyEdgeText(view)) {
                canvas.SetPen({arc.colour, 1, platform::PenStyle::Solid, platform::PenMode::Copy});
                canvas.SetBrush(
                    {arc.subNet ? arc.colour : colours::White, platform::BrushStyle::Solid});
                canvas.Ellipse({arc.labelX - 3, arc.labelY - 3, arc.labelX + 3, arc.labelY + 3});
                continue;
            }
            const std::string text = EdgeLabelText(net, arc);
            const auto size = canvas.MeasureText(text);
            int top = arc.labelY - size.height / 2;
            // The two directions of a pair would print over each other.
            if (net.IsDirNet() && arc.target < a) {
                const auto* reverse = net.FindEdge(arc.target, a);
                if (reverse && std::abs(reverse->labelX - arc.labelX) <= 3 &&
                    std::abs(reverse->labelY - arc.labelY) <= 3)
                    top += size.height;
            }
            auto font = SurfaceFont(kSurfaceFontSize, arc.colour);
            canvas.SetFont(font);
            canvas.SetBrush({colours::White, platform::BrushStyle::Clear});
            canvas.TextOut({arc.labelX - size.width / 2, top}, text);
        }
}

} // namespace

std::string EdgeLabelText(const NetRecord& net, const network::EdgeRecord& arc) {
    std::vector<std::string> parts;
    if (net.viewFlags.edgeName) parts.push_back(platform::DecodeWindows1252ForDisplay(arc.name));
    if (net.viewFlags.edgeWeight) parts.push_back(network::FormatReal(arc.weight));
    if (net.viewFlags.edgeFlow) parts.push_back(network::FormatReal(arc.flow));
    std::string text;
    for (const auto& part : parts) {
        // A slash is added only after non-empty text, so an empty name followed by a weight gives
        // just the weight.
        if (!text.empty()) text += '/';
        text += part;
    }
    return text;
}

std::string PointLabelText(const NetRecord& net, int k) {
    if (!net.IsPointNumber(k)) return {};
    const auto& p = net.Point(k);
    std::string text;
    if (net.viewFlags.pointName) text = platform::DecodeWindows1252ForDisplay(p.name);
    // Transitions never show tokens; a point named "P1" holding 3 tokens shows "P1/3".
    if (net.viewFlags.tokens && !network::IsTransitionShape(p.shape)) {
        if (!text.empty()) text += '/';
        text += std::to_string(p.tokens);
    }
    return text;
}

std::optional<Rect> PointLabelBox(platform::Canvas& canvas, const NetRecord& net, int k) {
    const std::string text = PointLabelText(net, k);
    if (text.empty()) return std::nullopt;
    // This font has the same size PaintNetwork uses for point labels, so the measured box fits the
    // painted text.
    canvas.SetFont(SurfaceFont(kSurfaceFontSize));
    const auto size = canvas.MeasureText(text);
    const auto& p = net.Point(k);
    const int r = net.OptionsOf(k).radius;
    const int W = size.width, H = size.height, w2 = W / 2, h2 = H / 2, w3 = W / 3, r2 = r / 2;
    const bool up = p.shape == static_cast<std::uint16_t>(PointShape::TriangleUp);
    const bool down = p.shape == static_cast<std::uint16_t>(PointShape::TriangleDown);
    Point corner;
    // Positions 1 to 7 run from top-left through left, bottom-left, below, bottom-right and right
    // to top-right, and any other value puts the label centred above; triangles shift the box
    // along their slanted sides.
    switch (p.labelPosition) {
    case 1:
        corner = {p.x - r - W - 2 + (up ? r2 : 0) - (down ? w3 : 0), p.y - r - h2 - 2};
        break;
    case 2:
        corner = {p.x - r - W - 4, p.y - h2};
        break;
    case 3:
        corner = {p.x - r - W - 2 + (down ? r2 : 0) - (up ? w3 : 0), p.y + r - h2 + 2};
        break;
    case 4:
        corner = {p.x - w2, p.y + r};
        break;
    case 5:
        corner = {(down ? p.x + r - r2 + 2 : p.x + r + 2) + (up ? w3 : 0), p.y + r - h2 + 2};
        break;
    case 6:
        corner = {p.x + r + 4, p.y - h2};
        break;
    case 7:
        corner = {(up ? p.x + r - r2 + 2 : p.x + r + 2) + (down ? w3 : 0), p.y - r - h2 - 2};
        break;
    default:
        corner = {p.x - w2, p.y - r - H};
        break;
    }
    // Position 6 at (100,50) with r=8 and a 20x12 text gives the box (112,44)-(132,56).
    return Rect{corner.x, corner.y, corner.x + W, corner.y + H};
}

void UpdateLabelPositions(NetRecord& net) {
    for (int a = 1; a <= net.PointCount(); ++a) {
        const std::vector<network::EdgeRecord> arcs(net.Edges(a).begin(), net.Edges(a).end());
        // Same label storing as PaintArcs, but with arrows off and nothing painted.
        for (const auto& arc : arcs)
            if (ShowsArc(net, a, arc))
                StoreLabel(net, a, arc.target,
                           PathOfArc(net, a, arc.target, arc.edgeType, false).label);
    }
}

void PaintNetwork(platform::Canvas& canvas, NetRecord& net, const PaintSettings& settings) {
    for (int k = 1; k <= net.PointCount(); ++k) PaintPoint(canvas, net, k);
    PaintArcs(canvas, net);
    PaintEdgeLabels(canvas, net);
    // Point labels also need the setting, so callers can leave them out.
    if (settings.pointLabels && (net.viewFlags.pointName || net.viewFlags.tokens)) {
        for (int k = 1; k <= net.PointCount(); ++k) {
            const auto box = PointLabelBox(canvas, net, k);
            if (!box) continue;
            canvas.SetFont(SurfaceFont(kSurfaceFontSize, net.Point(k).colour));
            canvas.SetBrush({colours::White, platform::BrushStyle::Clear});
            canvas.TextOut({box->left, box->top}, PointLabelText(net, k));
        }
    }
    // Selection marks are painted last so that no layer covers them; picture exports and printing
    // turn them off.
    if (settings.selectionMarks)
        for (int k = 1; k <= net.PointCount(); ++k)
            if (net.Point(k).selected) PaintSelectionMark(canvas, net, k);
}

} // namespace tovo::editor
