/*
 * Builds a modal dialog of three spin boxes for the K shortest paths search and reads them into a
 * KShortestRequest. Ask runs the dialog and returns Request only when OK is pressed. The number of
 * the path to show is kept within 1 to K, both by the widget and again in Request.
 */
#include "tovo/editor/k_shortest_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace tovo::editor {

namespace {
constexpr int kIterationStep = 50;
}

TGetKForm::TGetKForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TGetKForm"));
    setWindowTitle(QStringLiteral("K shortest distinct paths"));

    k_ = new QSpinBox(this);
    k_->setObjectName(QStringLiteral("SEGetKShort"));
    // K ranges from 1 to the algorithm's kMaxK.
    k_->setRange(1, algorithms::kMaxK);
    iterations_ = new QSpinBox(this);
    iterations_->setObjectName(QStringLiteral("SEGetNumIter"));
    iterations_->setRange(algorithms::kMinIterations, algorithms::kMaxIterations);
    // The iteration count starts at its minimum and moves in steps of 50.
    iterations_->setSingleStep(kIterationStep);
    iterations_->setValue(algorithms::kMinIterations);

    auto* showBox = new QGroupBox(QStringLiteral("Show Shortest Path"), this);
    showPath_ = new QSpinBox(showBox);
    showPath_->setObjectName(QStringLiteral("SEShowPathN"));
    // The range starts at 1 to 1 to match K's starting value of 1; the connection below raises the
    // maximum as K grows.
    showPath_->setRange(1, 1);
    auto* showLayout = new QFormLayout(showBox);
    showLayout->addRow(QStringLiteral("Number:"), showPath_);
    // The path shown is one of the K found.
    connect(k_, &QSpinBox::valueChanged, showPath_, [this](int k) { showPath_->setMaximum(k); });

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Value of K: "), k_);
    form->addRow(QStringLiteral("Max Number of Iterations:"), iterations_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(showBox);
    layout->addWidget(buttons);
}

algorithms::KShortestRequest TGetKForm::Request() const {
    algorithms::KShortestRequest request;
    request.k = k_->value();
    request.maxIterations = iterations_->value();
    // std::min keeps showPath no greater than k even if the spin box's maximum was changed from
    // outside: k 3 with 5 shown gives 3.
    request.showPath = std::min(showPath_->value(), request.k);
    return request;
}

std::optional<algorithms::KShortestRequest> TGetKForm::Ask() {
    // Any result other than Accepted, including closing the window, counts as cancelled.
    if (exec() != QDialog::Accepted) return std::nullopt;
    return Request();
}

} // namespace tovo::editor
