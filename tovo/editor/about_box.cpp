/*
 * Shows the About dialog. It has a picture of a four-point directed network, painted by
 * PaintNetwork onto an off-screen image canvas, above three text lines and an OK button that
 * accepts the dialog.
 */
#include "tovo/editor/about_box.h"

#include "platform/canvas/qt_canvas.h"
#include "tovo/editor/net_painter.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace tovo::editor {
namespace {

// The picture: a small directed network drawn by the program itself.
QPixmap Picture() {
    network::NetRecord net;
    net.SetType(network::NetType::DirNet);
    const int points[][2] = {{30, 60}, {90, 20}, {150, 60}, {90, 100}};
    for (const auto& p : points) net.AddPointAt(p[0], p[1], {});
    // The points are numbered from 1 in the order they were added, so the arcs run 1→2→3 and
    // 1→4→3, two routes from the leftmost point to the rightmost one.
    net.AddEdgeBetween(1, 2, {});
    net.AddEdgeBetween(2, 3, {});
    net.AddEdgeBetween(1, 4, {});
    net.AddEdgeBetween(4, 3, {});
    // The 180 by 120 canvas holds all four points, whose coordinates span 30–150 across and 20–100
    // down.
    platform::ImageCanvas image(180, 120, 96, platform::colours::White);
    PaintNetwork(image.Surface(), net);
    return QPixmap::fromImage(image.Finish());
}

} // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("About"));
    auto* layout = new QVBoxLayout(this);
    auto* picture = new QLabel(this);
    picture->setPixmap(Picture());
    layout->addWidget(picture);
    for (const char* line : {"Tovo", "Rarudevirivo Zurodare", "Release 4.0"})
        layout->addWidget(new QLabel(QString::fromLatin1(line), this));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

} // namespace tovo::editor
