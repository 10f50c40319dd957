#pragma once

#include "plotane/figures/figure_records.h"
#include "plotane/figures/widgets/figure_widgets.h"

namespace plotane::figures {

// "Cercle": by centre and radius, centre and a point, a diameter, around or
// inside a triangle, or by its centre and a tangent line.
class TfmCercle : public FigureDialog {
    Q_OBJECT
public:
    explicit TfmCercle(QWidget* parent = nullptr);

    [[nodiscard]] TObjCercle Donnees() const;
    void Charger(const TObjCercle& cercle);
    [[nodiscard]] RadioGroup* rgDefinition() const { return rgDefinition_; }

private:
    void ShowDefinition(int definition);

    RadioGroup* rgDefinition_;
    NamesEdit* edCentre_;
    QLineEdit* edRayon_;
    NamesEdit* edPoint_;
    NamesEdit* edPoint1_;
    NamesEdit* edPoint2_;
    NamesEdit* edTriangle_;
    NamesEdit* edDroite_;
    FormatGroup* format_;
};

// "Ellipse": by its centre and its two semi-axes, or inscribed in a rectangle.
class TfmEllipse : public FigureDialog {
    Q_OBJECT
public:
    explicit TfmEllipse(QWidget* parent = nullptr);

    [[nodiscard]] TObjEllipse Donnees() const;
    void Charger(const TObjEllipse& ellipse);
    [[nodiscard]] RadioGroup* rgDefinition() const { return rgDefinition_; }

private:
    void ShowDefinition(int definition);

    RadioGroup* rgDefinition_;
    NamesEdit* edCentre_;
    QLineEdit* edDemiAxeH_;
    QLineEdit* edDemiAxeV_;
    NamesEdit* edSommet1_;
    NamesEdit* edSommet2_;
    FormatGroup* format_;
};

// "Carré": by centre and side or circumradius (sides parallel to the axes),
// by two opposite vertices, or built counter-clockwise on a segment.
class TfmCarre : public FigureDialog {
    Q_OBJECT
public:
    explicit TfmCarre(QWidget* parent = nullptr);

    [[nodiscard]] TObjCarre Donnees() const;
    void Charger(const TObjCarre& carre);
    [[nodiscard]] RadioGroup* rgDefinition() const { return rgDefinition_; }

private:
    void ShowDefinition(int definition);

    RadioGroup* rgDefinition_;
    NamesEdit* edCentre_;
    QLineEdit* edCote_;
    QLineEdit* edRayon_;
    NamesEdit* edSommet1_;
    NamesEdit* edSommet2_;
    FormatGroup* format_;
};

} // namespace plotane::figures
