#pragma once

// "Options for Scaling": iteration limit and precision of the dominance
// scaling. The dialog lives for the whole run and keeps the last choice.

#include "tovo/simulation/freeman_scaling.h"

#include <QDialog>

class QComboBox;
class QSpinBox;

namespace tovo::simulation {

class TFormOptFreeman : public QDialog {
    Q_OBJECT
public:
    explicit TFormOptFreeman(QWidget* parent = nullptr);

    /// Shows the options; values out of range are brought into it.
    void Load(const FreemanOptions& options);
    /// The options as the controls show them.
    [[nodiscard]] FreemanOptions Options() const;

    QSpinBox* iterations;
    /// One item per precision level, "0.1" first.
    QComboBox* precision;
};

} // namespace tovo::simulation
