/*
 * Declares the "Point Attributes" dialog. Its main controls are public, so the owner can reach
 * them directly. The private fields hold the point copy and the defaults loaded by Load, the
 * labels and the colour chooser, the read-only flag, and the dialogs object that shows the
 * invalid-mark message.
 */
#pragma once

// "Point Attributes": edits a copy of one point.

#include "tovo/network/network_types.h"
#include "tovo/widgets/user_dialogs.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace tovo::editor {

class ColourChooser;
class PointOptionsBox;

class TPointFormDlg : public QDialog {
    Q_OBJECT
public:
    TPointFormDlg(widgets::UserDialogs& dialogs, QWidget* parent = nullptr);

    /// Shows point k; read-only while the window shows algorithm highlights.
    void Load(int k, const network::PointRecord& point, const network::PointOptions& defaults,
              bool readOnly);
    [[nodiscard]] network::PointRecord Result() const;

    QLineEdit* markEdit;
    QLineEdit* nameEdit;
    QButtonGroup* shapes;
    QSpinBox* tokens;
    QCheckBox* custom;
    PointOptionsBox* options;

public slots:
    void accept() override;

signals:
    void helpRequested(const QString& topic);

private:
    bool MarkIsValid();
    void UpdateTokensLabel();
    void UpdateCustom();

    widgets::UserDialogs& dialogs_;
    // Set by Load; every field without a control is copied from it into Result.
    network::PointRecord point_;
    network::PointOptions defaults_;
    QLabel* number_;
    QLabel* coordinates_;
    QLabel* tokensLabel_;
    ColourChooser* colour_;
    // Set by Load; decides whether OK applies or acts as Cancel.
    bool readOnly_ = false;
};

} // namespace tovo::editor
