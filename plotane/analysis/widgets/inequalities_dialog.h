#pragma once

#include "plotane/analysis/analysis_tools.h"

#include <QDialog>

class QComboBox;
class QSpinBox;
class QTabBar;

namespace platform {
class DataGrid;
}

namespace plotane::analysis {

class ChoiceGroup;
class ColourPanel;

// "Inéquations (à 2 inconnues)": ten systems of up to ten inequalities
// a·x + b·y + c compared with 0, each with its colour, hatching and spacing.
// The visible grid edits the system of the tab shown; the store keeps all ten.
class TfmInequations : public QDialog {
    Q_OBJECT
public:
    explicit TfmInequations(QWidget* parent = nullptr);

    void Charger(const ReglagesInequations& reglages);
    [[nodiscard]] const ReglagesInequations& Store() const { return store_; }
    // Shows modally; OK keeps the current tab's rows, "&Annuler" only what was
    // stored when the last tab was left. The store is written back either way.
    void Editer(ReglagesInequations& reglages);

    [[nodiscard]] platform::DataGrid& Grille() const { return *asgInequations_; }
    void ChangeSystem(int system);
    // Writes the row's sign, colour, hatching or spacing from the controls.
    void SetSign(int row, int index);
    void SetColour(int row, platform::Colour colour);
    void SetHatching(int row, int code);
    void SetDistance(int row, int millimetres);

private:
    void SaveTab();
    void LoadTab();
    void ShowRowControls(int row);
    [[nodiscard]] int CurrentRow() const;

    ReglagesInequations store_;
    int system_ = 0;
    QTabBar* tabs_;
    platform::DataGrid* asgInequations_;
    QComboBox* cbInegalite_;
    ColourPanel* couleur_;
    QComboBox* cbStyle_;
    QSpinBox* udDistance_;
    ChoiceGroup* radioGroup1_;
    std::array<platform::Colour, kInequationsParSysteme> colours_{};
};

} // namespace plotane::analysis
