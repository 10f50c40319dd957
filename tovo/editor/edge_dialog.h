#pragma once

// "Edge Attributes": edits one arc and, in a "dirNet", can swap it with its
// reverse arc.

#include "tovo/network/network_types.h"
#include "tovo/widgets/user_dialogs.h"

#include <QDialog>

#include <optional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace tovo::editor {

class ColourChooser;

class TEdgeFormDlg : public QDialog {
    Q_OBJECT
public:
    TEdgeFormDlg(widgets::UserDialogs& dialogs, QWidget* parent = nullptr);

    /// The arc a to b; `reverse` is the arc b to a of a "dirNet", offered
    /// through "Reverse Edge".
    void Load(int a, int b, const QString& nameA, const QString& nameB,
              const network::EdgeRecord& arc, const std::optional<network::EdgeRecord>& reverse);
    /// The arc a to b as edited, and its reverse (swapped when asked).
    [[nodiscard]] network::EdgeRecord Result() const;
    [[nodiscard]] std::optional<network::EdgeRecord> ReverseResult() const;

    QLineEdit* weightEdit;
    QLineEdit* nameEdit;
    QSpinBox* width;
    QComboBox* lineStyle;
    QButtonGroup* edgeTypes;
    QPushButton* reverseButton;

public slots:
    void accept() override;

signals:
    void helpRequested(const QString& topic);

private:
    void Show(const network::EdgeRecord& arc);
    [[nodiscard]] network::EdgeRecord FromControls() const;
    bool WeightIsValid();

    widgets::UserDialogs& dialogs_;
    QLabel* title_;
    ColourChooser* colour_;
    network::EdgeRecord arc_;
    std::optional<network::EdgeRecord> reverse_;
};

} // namespace tovo::editor
