#pragma once

// The point-option check boxes shared by the options and point dialogs,
// with their rules: "Fill point" only with a border and without a number,
// "Double Border" and "Border by Color" only with a border.

#include "tovo/network/network_types.h"

#include <QGroupBox>

class QCheckBox;
class QSpinBox;

namespace tovo::editor {

class PointOptionsBox : public QGroupBox {
    Q_OBJECT
public:
    PointOptionsBox(const QString& title, bool withNumberSize, QWidget* parent = nullptr);
    void SetOptions(const network::PointOptions& options);
    [[nodiscard]] network::PointOptions Options() const;
    /// Enables or disables every control, keeping the rules when enabled.
    void SetControlsEnabled(bool enabled);

    QCheckBox* showNumber;
    QCheckBox* showBorder;
    QCheckBox* fillPoint;
    QCheckBox* borderByColour;
    QCheckBox* doubleBorder;
    QSpinBox* radius;
    QSpinBox* numberSize = nullptr;

private:
    void ApplyRules();
    /// What the controls do not show (border colour, number size) comes from here.
    network::PointOptions base_;
    bool enabled_ = true;
};

} // namespace tovo::editor
