#pragma once

// The floor of the drawing benchmarks: the calls a recording canvas kept,
// painted straight onto a QPainter with no evaluation, no mapping and no
// canvas layer in between.

#include "platform/canvas/qt_canvas.h"
#include "platform/canvas/recording_canvas.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <functional>
#include <span>
#include <string>

namespace bench {

struct ReplayOptions {
    // Antialiased with pixel centres at half pixels, as the Qt canvas draws on
    // images (the screen); aliased, as on printers and PDF, otherwise.
    bool smooth = true;
    // Resolution the font sizes are given for.
    int fontDpi = 96;
    // The calls painted; all of them when empty.
    std::function<bool(platform::CallKind)> keep{};
};

// The pen as the Qt canvas sets it: one-pixel lines end square when
// antialiased and flat otherwise, wider ones round; round joins.
inline QPen ReplayPen(const platform::Pen& pen, bool smooth) {
    QPen q(platform::ToQColor(pen.colour));
    q.setWidth(std::max(1, pen.width));
    q.setCapStyle(pen.width > 1 ? Qt::RoundCap : (smooth ? Qt::SquareCap : Qt::FlatCap));
    q.setJoinStyle(Qt::RoundJoin);
    if (pen.style == platform::PenStyle::Clear) q.setStyle(Qt::NoPen);
    return q;
}

// Paints `calls` with `painter` as the Qt canvas paints them, without the
// canvas: aliased outlines on whole pixels; antialiased ones through pixel
// centres, half a pixel in; fills and pixels on whole pixels either way.
inline void Replay(QPainter& painter, std::span<const platform::RecordedCall> calls,
                   const ReplayOptions& options = {}) {
    const bool smooth = options.smooth;
    if (smooth) painter.setRenderHint(QPainter::Antialiasing);
    const double shift = smooth ? 0.5 : 0.0;
    const auto at = [shift](platform::Point p) { return QPointF(p.x + shift, p.y + shift); };
    const auto polygonF = [&at](const std::vector<platform::Point>& points) {
        QPolygonF result;
        result.reserve(static_cast<qsizetype>(points.size()));
        for (const auto& p : points) result.append(at(p));
        return result;
    };
    const auto polygon = [](const std::vector<platform::Point>& points) {
        QPolygon result;
        result.reserve(static_cast<qsizetype>(points.size()));
        for (const auto& p : points) result.append(QPoint(p.x, p.y));
        return result;
    };
    // The canvas's outlines exclude their right and bottom edges.
    const auto box = [shift](const platform::Rect& r) {
        return QRectF(r.left + shift, r.top + shift, r.right - r.left - 1, r.bottom - r.top - 1);
    };
    // Nothing is in force at the start: the first call sets both.
    platform::Pen pen{.colour = 0xFFFFFFFF};
    platform::Brush brush{.colour = 0xFFFFFFFF};
    for (const platform::RecordedCall& call : calls) {
        if (options.keep && !options.keep(call.kind)) continue;
        if (!(call.pen == pen)) {
            pen = call.pen;
            painter.setPen(ReplayPen(pen, smooth));
        }
        if (!(call.brush == brush)) {
            brush = call.brush;
            painter.setBrush(brush.style == platform::BrushStyle::Clear
                                 ? QBrush(Qt::NoBrush)
                                 : QBrush(platform::ToQColor(brush.colour)));
        }
        const std::vector<platform::Point>& p = call.points;
        const platform::Rect& r = call.rect;
        switch (call.kind) {
        case platform::CallKind::Line:
            if (smooth) {
                painter.drawLine(at(p[0]), at(p[1]));
            } else {
                painter.drawLine(p[0].x, p[0].y, p[1].x, p[1].y);
            }
            break;
        case platform::CallKind::Polyline:
            if (smooth) {
                painter.drawPolyline(polygonF(p));
            } else {
                painter.drawPolyline(polygon(p));
            }
            break;
        case platform::CallKind::Polygon:
            if (smooth) {
                painter.drawPolygon(polygonF(p));
            } else {
                painter.drawPolygon(polygon(p));
            }
            break;
        case platform::CallKind::PolyBezier: {
            QPainterPath path(at(p[0]));
            for (std::size_t i = 1; i + 2 < p.size(); i += 3)
                path.cubicTo(at(p[i]), at(p[i + 1]), at(p[i + 2]));
            painter.strokePath(path, painter.pen());
            break;
        }
        case platform::CallKind::Ellipse:
            painter.drawEllipse(box(r));
            break;
        case platform::CallKind::Rectangle:
            painter.drawRect(box(r));
            break;
        case platform::CallKind::Arc: { // a half ellipse: the same work as the arc asked for
            QPainterPath path;
            path.arcMoveTo(box(r), 0);
            path.arcTo(box(r), 0, 180);
            painter.strokePath(path, painter.pen());
            break;
        }
        case platform::CallKind::FillRect:
            painter.fillRect(r.left, r.top, r.right - r.left, r.bottom - r.top, painter.brush());
            break;
        case platform::CallKind::SetPixel:
            painter.fillRect(p[0].x, p[0].y, 1, 1, platform::ToQColor(call.colour));
            break;
        case platform::CallKind::TextOut: {
            QFont font(QString::fromStdString(call.font.face));
            font.setPixelSize(std::max(1, call.font.size * options.fontDpi / 72));
            painter.setFont(font);
            painter.setPen(platform::ToQColor(call.font.colour));
            pen.colour = 0xFFFFFFFF; // the pen was replaced
            painter.drawText(p[0].x, p[0].y + font.pixelSize(), QString::fromStdString(call.text));
            break;
        }
        default:
            break;
        }
    }
}

// A white square image `side` pixels wide with `calls` painted on it.
inline QImage ReplayOnImage(std::span<const platform::RecordedCall> calls, int side,
                            const ReplayOptions& options = {}) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    Replay(painter, calls, options);
    painter.end();
    return image;
}

} // namespace bench
