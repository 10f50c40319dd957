#pragma once

#include "plotane/document/derived_curves.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class QBoxLayout;
class QLineEdit;
class QRadioButton;

namespace plotane::frame {
class ColourGrid;
}

namespace plotane::curves {

class DecimalLineEdit;

// What the derivative and primitive dialogs share: the formula, "Couleur" and
// "Épaisseur". Each dialog keeps what was typed, also after "Annuler", and
// loads the drawing's record again only when that record changed meanwhile
// (a new drawing, an opened file); only OK changes the drawing.
class DerivedCurveDialog : public QDialog {
    Q_OBJECT
public:
    using MessageSink = std::function<void(const QString&)>;

    // Messages go to a modal box unless redirected (tests collect them).
    void SetMessageSink(MessageSink sink) { message_ = std::move(sink); }

    [[nodiscard]] QLineEdit* Expression() const { return edExpression_; }

    // OK: a formula that does not compile, or a field the curve cannot use,
    // is said and the dialog stays open.
    void btOKClick();

protected:
    DerivedCurveDialog(const QString& title, const QString& expressionLabel, QWidget* parent);

    // Where a dialog adds its own fields, between the formula and the format.
    [[nodiscard]] QBoxLayout* FieldsLayout() const { return fields_; }

    void ShowFormat(platform::Colour couleur, int epaisseur);
    [[nodiscard]] platform::Colour Couleur() const;
    [[nodiscard]] int Epaisseur() const; // index 0..2
    // What keeps OK from closing, besides the formula; empty when nothing.
    [[nodiscard]] virtual QString RefusChamps() const { return {}; }

private:
    MessageSink message_;
    QLineEdit* edExpression_;
    frame::ColourGrid* cgCouleur_;
    std::array<QRadioButton*, 3> rgEpaisseur_{};
    QBoxLayout* fields_;
};

// "Courbe d'une fonction dérivée".
class TfmDerivee : public DerivedCurveDialog {
    Q_OBJECT
public:
    explicit TfmDerivee(QWidget* parent = nullptr);

    void Charger(const document::Derivee& derivee);
    [[nodiscard]] document::Derivee Resultat() const;
    // Shows modally; on OK writes the record. True on OK.
    bool Editer(document::Derivee& derivee);

private:
    std::optional<document::Derivee> charge_;
};

// "Courbe d'une primitive d'une fonction donnée": the formula and the point
// (x, y) the primitive's curve goes through.
class TfmPrimitive : public DerivedCurveDialog {
    Q_OBJECT
public:
    explicit TfmPrimitive(QWidget* parent = nullptr);

    void Charger(const document::Primitive& primitive);
    [[nodiscard]] document::Primitive Resultat() const;
    bool Editer(document::Primitive& primitive);

    [[nodiscard]] DecimalLineEdit* X() const { return edX_; }
    [[nodiscard]] DecimalLineEdit* Y() const { return edY_; }

private:
    [[nodiscard]] QString RefusChamps() const override;

    DecimalLineEdit* edX_;
    DecimalLineEdit* edY_;
    std::optional<document::Primitive> charge_;
};

} // namespace plotane::curves
