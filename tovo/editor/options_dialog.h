#pragma once

// "Tovo Options": the run-time options shared by all windows.

#include "tovo/editor/shared_state.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QFont;
class QWidget;

namespace tovo::editor {

class ColourChooser;
class PointOptionsBox;

/// Where OK applies the current point options.
enum class ApplyTarget { NoActions = 0, CurrentGraph = 1, AllGraphs = 2 };

class TOptionsDlg : public QDialog {
    Q_OBJECT
public:
    explicit TOptionsDlg(QWidget* parent = nullptr);

    /// Fills the controls; the apply group starts at "Current Graph " when a
    /// document window exists, else at "No Actions".
    void Load(const OptionType& options, bool hasDocument);
    /// The options as the controls show them.
    [[nodiscard]] OptionType Options() const;
    [[nodiscard]] ApplyTarget Target() const;
    /// "Set Default".
    void SetDefault();

    QCheckBox* edgeLabels;
    QCheckBox* editConfirmation;
    QCheckBox* selectConfirmation;
    QCheckBox* popUpInfo;
    QButtonGroup* loadMode;
    QButtonGroup* applyTo;
    PointOptionsBox* pointOptions;

signals:
    void helpRequested(const QString& topic);

private:
    void ChooseFont(FontChoice& font);

    OptionType loaded_;
    FontChoice reportFont_;
    FontChoice resultFont_;
    ColourChooser* foreColour_;
    QWidget* popUpPage_;
    QCheckBox* popUpPoint_[5];
    QCheckBox* popUpEdge_[3];
};

} // namespace tovo::editor
