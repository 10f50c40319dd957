#pragma once

// TGetKForm: how many distinct path lengths to look for, how long to search
// and which of the paths to spell out.

#include "tovo/algorithms/k_shortest_paths.h"

#include <QDialog>

#include <optional>

class QSpinBox;

namespace tovo::editor {

class TGetKForm : public QDialog {
    Q_OBJECT
public:
    explicit TGetKForm(QWidget* parent = nullptr);

    /// The values shown (terminals left at 0).
    [[nodiscard]] algorithms::KShortestRequest Request() const;
    /// Runs the dialog; nothing when cancelled.
    std::optional<algorithms::KShortestRequest> Ask();

    [[nodiscard]] QSpinBox* KSpin() const { return k_; }
    [[nodiscard]] QSpinBox* IterationsSpin() const { return iterations_; }
    [[nodiscard]] QSpinBox* ShowPathSpin() const { return showPath_; }

private:
    QSpinBox* k_;
    QSpinBox* iterations_;
    QSpinBox* showPath_;
};

} // namespace tovo::editor
