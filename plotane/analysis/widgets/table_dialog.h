#pragma once

#include "plotane/analysis/analysis_tools.h"

#include <QDialog>

#include <optional>

#include <array>

class QCheckBox;
class QTabWidget;

namespace plotane::analysis {

class TableTab;

// "Table de valeurs": the functions f1..f10 (tab "Fonctions") and the
// parametric curves (tab "Courbes paramétrées") tabulated on a progression or
// on values typed by the user, with their marks on the drawing.
class TfmTableValeurs : public QDialog {
    Q_OBJECT
public:
    explicit TfmTableValeurs(QWidget* parent = nullptr);

    // The functions and curves tabulated: the document's.
    void SetCourbes(const curves::Courbes& courbes);
    void Charger(const TablesValeurs& tables);
    [[nodiscard]] TablesValeurs Reglages() const;
    bool Editer(TablesValeurs& tables, const curves::Courbes& courbes);

    [[nodiscard]] TableTab& Onglet(bool parametric) const { return *tabs_[parametric ? 1 : 0]; }
    // "Copier la table": the grid of the tab shown, as tab-separated lines.
    void btCopierClick() const;

private:
    QTabWidget* pages_;
    std::array<TableTab*, 2> tabs_{};
    QCheckBox* cbImprimerTable_;
    QCheckBox* cbFractions_;
    // What was last loaded or confirmed: showing the dialog again for the same
    // settings keeps what was typed before a Cancel.
    std::optional<TablesValeurs> charge_;
};

} // namespace plotane::analysis
