/*
 * Creates a tool window with a text-less 0..100 gauge, shows it at once, and moves the gauge one
 * step for each Advance.
 */
#include "tovo/editor/progress_bar.h"

#include <QProgressBar>
#include <QVBoxLayout>

namespace tovo::editor {

TProgressBar::TProgressBar(QWidget* owner)
    : QWidget(owner, Qt::Tool), gauge_(new QProgressBar(this)) {
    setObjectName(QStringLiteral("TProgressBar"));
    setWindowTitle(QStringLiteral("Progress indicator"));
    gauge_->setObjectName(QStringLiteral("Gauge"));
    gauge_->setRange(0, 100);
    gauge_->setValue(0);
    gauge_->setTextVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gauge_);
    resize(260, 50);
    show();
}

void TProgressBar::Advance() {
    // At the maximum the gauge restarts: from 0, the 100th Advance shows 100 and the 101st shows 0
    // again.
    gauge_->setValue(gauge_->value() >= gauge_->maximum() ? 0 : gauge_->value() + 1);
}

int TProgressBar::Value() const {
    return gauge_->value();
}

} // namespace tovo::editor
