/*
 * Draws the shown network on a fixed-size Qt widget and passes left-button mouse events to the
 * NetworkEditor, emitting changed() after each one so listeners can refresh. A paint renders the
 * network into an off-screen image through Render and copies the exposed rectangle. It then draws
 * the editor's rubber band and XOR-inverts the squares of the points set through
 * SetInvertedPoints. A press hook, when set, sees each left press first, and the editor gets the
 * press only when the hook returns false. The constructor gives the editor a label-box function
 * that measures on a one-pixel image, so labels can be sized outside a paint event.
 */
#include "tovo/editor/network_surface.h"

#include "platform/canvas/qt_canvas.h"
#include "tovo/editor/net_painter.h"
#include "tovo/widgets/qt_text.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace tovo::editor {
namespace {

// QPointF::toPoint rounds the floating event position to whole pixels, the units the editor works
// in.
Position PositionOf(const QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    return {p.x(), p.y()};
}

} // namespace

NetworkSurface::NetworkSurface(NetworkEditor& editor, QWidget* parent)
    : QWidget(parent), editor_(editor), measureImage_(1, 1, QImage::Format_RGB32) {
    setObjectName(QStringLiteral("PaintBox1"));
    setFixedSize(kSurfaceSize, kSurfaceSize);
    setMouseTracking(true);
    // paintEvent fills the whole exposed rectangle itself, so Qt is told it need not erase the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Each call opens a new painter on the one-pixel measureImage_ and measures through a canvas
    // at kSurfaceDpi, so label boxes use the same font scaling as the painted network.
    editor_.SetLabelBoxFunction([this](const network::NetRecord& net, int k) {
        QPainter painter(&measureImage_);
        platform::QtCanvas canvas(painter, kSurfaceDpi);
        return PointLabelBox(canvas, net, k);
    });
}

// withSelection switches the selection marks on or off; the background starts white.
QImage NetworkSurface::Render(int width, int height, bool withSelection) {
    platform::ImageCanvas image(width, height, kSurfaceDpi, platform::colours::White);
    PaintSettings settings;
    settings.selectionMarks = withSelection;
    PaintNetwork(image.Surface(), editor_.Shown(), settings);
    return image.Finish();
}

void NetworkSurface::paintEvent(QPaintEvent* event) {
    // Only the exposed part is rendered; the network draws itself whole,
    // so the image spans from the origin to the exposed corner.
    const QRect exposed = event->rect();
    // The image reaches from the origin to the exposed corner: an exposed rect from (100,50) to
    // (199,149) gives a 200x150 image, and drawImage copies only its (100,50)-(199,149) part to
    // the same place.
    const QImage image = Render(exposed.right() + 1, exposed.bottom() + 1);
    QPainter painter(this);
    painter.drawImage(exposed.topLeft(), image, exposed);
    if (const auto band = editor_.RubberBand()) {
        QPen pen(Qt::black, 1, Qt::DotLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(QPoint(band->left, band->top), QPoint(band->right, band->bottom)));
    }
    const auto& net = editor_.Shown();
    // XOR with white inverts every pixel, so painting the same square a second time restores it;
    // numbers that are no longer valid points are skipped.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    for (const int k : invertedPoints_) {
        if (!net.IsPointNumber(k)) continue;
        const auto& point = net.Point(k);
        // The square is 2r+1 pixels wide and centred on the point: r = 10 at (100,100) covers
        // 90..110 on both axes.
        const int r = net.OptionsOf(k).radius;
        painter.fillRect(QRect(point.x - r, point.y - r, 2 * r + 1, 2 * r + 1), Qt::white);
    }
}

void NetworkSurface::SetInvertedPoints(std::vector<int> points) {
    invertedPoints_ = std::move(points);
    update();
}

void NetworkSurface::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // When the hook uses the press, the editor never sees it, but the surface still repaints and
    // emits changed().
    if (pressHook_ && pressHook_(PositionOf(event))) {
        update();
        emit changed();
        return;
    }
    // The Shift state goes to the editor with the press.
    editor_.MousePress(PositionOf(event), event->modifiers().testFlag(Qt::ShiftModifier));
    update();
    emit changed();
}

void NetworkSurface::mouseMoveEvent(QMouseEvent* event) {
    const Position at = PositionOf(event);
    emit mouseMovedTo(at.x, at.y);
    // With mouse tracking on, moves arrive with no button held. The editor is moved only during a
    // left-button drag; any other move shows or hides a hint.
    const bool leftDown = event->buttons().testFlag(Qt::LeftButton);
    if (leftDown && editor_.Dragging()) {
        editor_.MouseMove(at, true);
        update();
        emit changed();
        return;
    }
    const std::string hint = editor_.HintAt(at);
    // An empty hint hides any tooltip still showing.
    if (hint.empty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPosition().toPoint(), widgets::FromUtf8(hint), this);
}

void NetworkSurface::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    editor_.MouseRelease(PositionOf(event));
    update();
    emit changed();
}

void NetworkSurface::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const DoubleClickTarget target =
        editor_.DoubleClick(PositionOf(event), event->modifiers().testFlag(Qt::AltModifier));
    update();
    emit changed();
    // The repaint and changed() happen on every left double click; doubleClicked is emitted only
    // when the editor hit something.
    if (target.kind != DoubleClickTarget::Kind::Nothing) emit doubleClicked(target);
}

void NetworkSurface::contextMenuEvent(QContextMenuEvent* event) {
    // The menu itself is left to whoever handles contextMenuWanted, which gets the global screen
    // position.
    emit contextMenuWanted(event->globalPos());
}

} // namespace tovo::editor
