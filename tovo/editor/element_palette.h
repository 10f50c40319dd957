#pragma once

// "Options": the new-element palette, a tool window that sets the shape,
// names, edge type, width, style and colour of points and edges added next.

#include "tovo/editor/shared_state.h"

#include <QWidget>

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace tovo::editor {

class ColourChooser;

class TFormOptionsPallete : public QWidget {
    Q_OBJECT
public:
    TFormOptionsPallete(SharedState& shared, QWidget* parent = nullptr);
    /// Shows the shared palette (after the options changed its colour).
    void Refresh();

    QButtonGroup* shapes;
    QLineEdit* pointName;
    QButtonGroup* edgeTypes;
    QSpinBox* width;
    QComboBox* style;
    QLineEdit* edgeName;

signals:
    void visibilityChanged(bool visible);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Store();
    SharedState& shared_;
    ColourChooser* colour_;
};

} // namespace tovo::editor
