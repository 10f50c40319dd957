#pragma once

// The white "Network" drawing surface: paints the shown network through the
// canvas into an off-screen image and turns mouse events into editor calls.

#include "tovo/editor/network_editor.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <vector>

namespace tovo::editor {

inline constexpr int kSurfaceSize = 2000;
/// Canvas resolution: font points become pixels as on the original screens.
inline constexpr int kSurfaceDpi = 96;

class NetworkSurface : public QWidget {
    Q_OBJECT
public:
    NetworkSurface(NetworkEditor& editor, QWidget* parent = nullptr);

    /// Takes a press before the editor does; true when it used the press.
    using PressHook = std::function<bool(Position)>;
    void SetPressHook(PressHook hook) { pressHook_ = std::move(hook); }
    /// Points drawn inverted over the network (the blink of a simulation).
    void SetInvertedPoints(std::vector<int> points);

    /// The network as the surface shows it, at the given size.
    [[nodiscard]] QImage Render(int width, int height, bool withSelection = true);

signals:
    void mouseMovedTo(int x, int y);
    void changed();
    void doubleClicked(tovo::editor::DoubleClickTarget target);
    void contextMenuWanted(const QPoint& globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    NetworkEditor& editor_;
    QImage measureImage_;
    PressHook pressHook_;
    std::vector<int> invertedPoints_;
};

} // namespace tovo::editor
