#pragma once

#include "plotane/figures/figure_records.h"
#include "plotane/figures/widgets/figure_widgets.h"

#include <array>

class QLabel;
class QSpinBox;

namespace plotane::figures {

// "Polygones prédéfinis": a triangle or quadrilateral of a chosen nature
// from its dimensions, its first vertex A at the bottom left.
class TfmPolygonePredefini : public FigureDialog {
    Q_OBJECT
public:
    explicit TfmPolygonePredefini(QWidget* parent = nullptr);

    [[nodiscard]] TObjPolygonePredefini Donnees() const;
    [[nodiscard]] RadioGroup* rgNature() const { return rgNature_; }
    [[nodiscard]] QLineEdit* Edit(int index) const {
        return edits_[static_cast<std::size_t>(index)];
    }

private:
    // Names, labels, defaults and options of the chosen nature.
    void ChooseNature(int nature);
    void ShowLabels();

    RadioGroup* rgNature_;
    NamesEdit* edNomsSommets_;
    std::array<QLabel*, kNombreDimensions> labels_{};
    std::array<QLineEdit*, kNombreDimensions> edits_{};
    RadioGroup* rgOptions_;
    FormatGroup* format_;
};

// "Autres polygones": an equilateral triangle or a parallelogram completed
// from its first vertices, a regular polygon, or any polygon.
class TfmPolygone : public FigureDialog {
    Q_OBJECT
public:
    explicit TfmPolygone(QWidget* parent = nullptr);

    [[nodiscard]] TObjPolygone Donnees() const;
    [[nodiscard]] RadioGroup* rgDefinition() const { return rgDefinition_; }
    [[nodiscard]] QLineEdit* edSommets(int type) const {
        return edSommets_[static_cast<std::size_t>(type)];
    }

private:
    void ShowType(int type);

    RadioGroup* rgDefinition_;
    std::array<NamesEdit*, 4> edSommets_{};
    QSpinBox* udStyle_;
    QLabel* preview_;
    FormatGroup* format_;
};

// "Courbe de Bézier": through the first and last of its points, or a
// piecewise cubic through points 1, 4, 7 ...
class TfmBezier : public FigureDialog {
    Q_OBJECT
public:
    explicit TfmBezier(QWidget* parent = nullptr);

    [[nodiscard]] TObjBezier Donnees() const;
    [[nodiscard]] QLineEdit* edSommets() const { return edSommets_; }

private:
    RadioGroup* rgType_;
    NamesEdit* edSommets_;
    FormatGroup* format_;
};

} // namespace plotane::figures
