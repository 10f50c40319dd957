/*
 * Implements a base dialog for curves built from a formula, which holds the expression edit, a
 * colour grid and three thickness radio buttons. It has two subclasses, one for the derivative and
 * one for the primitive. Subclasses add rows through FieldsLayout() and extra refusals through the
 * virtual RefusChamps(). Each Editer() reloads the controls only when the record differs from the
 * one last loaded or accepted, runs the dialog modally, and on OK builds the record back from the
 * controls. Text passes through the Windows-1252 helpers in both directions.
 */
#include "plotane/curves/widgets/derived_dialogs.h"

#include "plotane/curves/widgets/decimal_line_edit.h"
#include "plotane/curves/widgets/formula_check.h"
#include "plotane/curves/widgets/text_codec.h"
#include "plotane/document/file_numbers.h"
#include "plotane/frame/colour_grid.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace plotane::curves {

DerivedCurveDialog::DerivedCurveDialog(const QString& title, const QString& expressionLabel,
                                       QWidget* parent)
    : QDialog(parent), edExpression_(new QLineEdit(this)), cgCouleur_(new frame::ColourGrid(this)),
      fields_(new QVBoxLayout) {
    setWindowTitle(title);
    edExpression_->setObjectName(QStringLiteral("edExpression"));
    edExpression_->setMinimumWidth(360);
    cgCouleur_->setObjectName(QStringLiteral("cgCouleur"));
    auto* label = new QLabel(expressionLabel, this);
    label->setBuddy(edExpression_);

    auto* couleur = new QGroupBox(QStringLiteral("Couleur"), this);
    (new QVBoxLayout(couleur))->addWidget(cgCouleur_);
    auto* epaisseur = new QGroupBox(QStringLiteral("Épaisseur"), this);
    epaisseur->setObjectName(QStringLiteral("rgEpaisseur"));
    auto* epaisseurLayout = new QVBoxLayout(epaisseur);
    // The explicit button group keeps the three thickness buttons mutually exclusive within the
    // dialog.
    auto* group = new QButtonGroup(this);
    const std::array<QString, 3> textes{QStringLiteral("1 point"), QStringLiteral("2 points"),
                                        QStringLiteral("3 points")};
    for (std::size_t i = 0; i < rgEpaisseur_.size(); ++i) {
        rgEpaisseur_[i] = new QRadioButton(textes[i], epaisseur);
        // The names run rbEpaisseur0..2, matching the thickness index that ShowFormat and
        // Epaisseur use.
        rgEpaisseur_[i]->setObjectName(QStringLiteral("rbEpaisseur%1").arg(i));
        group->addButton(rgEpaisseur_[i]);
        epaisseurLayout->addWidget(rgEpaisseur_[i]);
    }
    auto* format = new QHBoxLayout;
    format->addWidget(couleur);
    format->addWidget(epaisseur);
    format->addStretch();

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("btOK"));
    ok->setDefault(true);
    auto* annuler = new QPushButton(QStringLiteral("Annuler"), this);
    annuler->setObjectName(QStringLiteral("btAnnuler"));
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(ok);
    boutons->addWidget(annuler);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(edExpression_);
    layout->addLayout(fields_);
    layout->addLayout(format);
    layout->addLayout(boutons);
    connect(ok, &QPushButton::clicked, this, &DerivedCurveDialog::btOKClick);
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
}

void DerivedCurveDialog::btOKClick() {
    QString refus = SyntaxErrorMessage(QStringLiteral("f(x)"), edExpression_->text());
    // The subclass fields are checked only when the formula passed and is not blank, so a blank
    // expression never reaches RefusChamps().
    if (refus.isEmpty() && !edExpression_->text().trimmed().isEmpty()) refus = RefusChamps();
    if (refus.isEmpty()) {
        accept();
        return;
    }
    // A sink set by SetMessageSink receives the refusal instead of the modal box; either way the
    // dialog stays open.
    if (message_) {
        message_(refus);
    } else {
        QMessageBox::warning(this, QStringLiteral("Plotane"), refus);
    }
}

void DerivedCurveDialog::ShowFormat(platform::Colour couleur, int epaisseur) {
    cgCouleur_->SetSelectedColour(couleur);
    // The thickness here is an index, clamped to 0..2: 5 checks the third button and -1 checks the
    // first.
    rgEpaisseur_[static_cast<std::size_t>(std::clamp(epaisseur, 0, 2))]->setChecked(true);
}

platform::Colour DerivedCurveDialog::Couleur() const {
    return cgCouleur_->SelectedColour();
}

int DerivedCurveDialog::Epaisseur() const {
    const auto checked = std::find_if(rgEpaisseur_.begin(), rgEpaisseur_.end(),
                                      [](const QRadioButton* b) { return b->isChecked(); });
    // Returns the position of the first checked button. When none is checked it returns 0, the
    // same as the first button.
    return checked == rgEpaisseur_.end() ? 0 : static_cast<int>(checked - rgEpaisseur_.begin());
}

TfmDerivee::TfmDerivee(QWidget* parent)
    : DerivedCurveDialog(QStringLiteral("Courbe d'une fonction dérivée"),
                         QStringLiteral("Expression de la fonction à dériver :"), parent) {
    setObjectName(QStringLiteral("fmDerivee"));
    // Loading an empty record sets charge_, so a first Editer with an equal record finds the
    // controls already filled.
    Charger({});
}

void TfmDerivee::Charger(const document::Derivee& derivee) {
    Expression()->setText(DepuisWindows1252(derivee.Expression));
    ShowFormat(derivee.Couleur, derivee.Epaisseur);
    charge_ = derivee;
}

document::Derivee TfmDerivee::Resultat() const {
    return {.Expression = VersWindows1252(Expression()->text().trimmed()),
            .Couleur = Couleur(),
            .Epaisseur = Epaisseur()};
}

bool TfmDerivee::Editer(document::Derivee& derivee) {
    // Reloads only when nothing was loaded yet or the record differs from the one last loaded or
    // accepted. Otherwise, whatever was typed before an earlier Annuler stays in the controls.
    if (!charge_ || !(*charge_ == derivee)) Charger(derivee);
    if (exec() != QDialog::Accepted) return false;
    derivee = Resultat();
    // Remembering the accepted result means the next call with this same record keeps the controls
    // as they stand.
    charge_ = derivee;
    return true;
}

TfmPrimitive::TfmPrimitive(QWidget* parent)
    : DerivedCurveDialog(QStringLiteral("Courbe d'une primitive d'une fonction donnée"),
                         QStringLiteral("Expression de la fonction dont on veut tracer une "
                                        "primitive :"),
                         parent),
      edX_(new DecimalLineEdit(this)), edY_(new DecimalLineEdit(this)) {
    setObjectName(QStringLiteral("fmPrimitive"));
    edX_->setObjectName(QStringLiteral("edX"));
    edY_->setObjectName(QStringLiteral("edY"));
    auto* point = new QHBoxLayout;
    point->addWidget(new QLabel(
        QStringLiteral("Coordonnées du point par lequel passe la courbe de la primitive : x ="),
        this));
    point->addWidget(edX_);
    point->addWidget(new QLabel(QStringLiteral("y ="), this));
    point->addWidget(edY_);
    // The point row goes into fields_, between the formula and the format rows.
    FieldsLayout()->addLayout(point);
    Charger({});
}

void TfmPrimitive::Charger(const document::Primitive& primitive) {
    Expression()->setText(DepuisWindows1252(primitive.Expression));
    edX_->setText(DepuisWindows1252(primitive.X));
    edY_->setText(DepuisWindows1252(primitive.Y));
    ShowFormat(primitive.Couleur, primitive.Epaisseur);
    charge_ = primitive;
}

document::Primitive TfmPrimitive::Resultat() const {
    return {.Expression = VersWindows1252(Expression()->text().trimmed()),
            .X = VersWindows1252(edX_->text().trimmed()),
            .Y = VersWindows1252(edY_->text().trimmed()),
            .Couleur = Couleur(),
            .Epaisseur = Epaisseur()};
}

QString TfmPrimitive::RefusChamps() const {
    // Checks x, then y, and reports only the first coordinate that does not parse as a real with
    // either separator, quoting its trimmed text.
    for (const auto& [nom, edit] :
         {std::pair{QStringLiteral("x"), edX_}, std::pair{QStringLiteral("y"), edY_}}) {
        const QString text = edit->text().trimmed();
        if (!document::ParseRealAnySeparator(VersWindows1252(text))) {
            return QStringLiteral("La coordonnée ") + nom + QStringLiteral(" = ") + text +
                   QStringLiteral(" du point de la primitive n'est pas un nombre.");
        }
    }
    return {};
}

bool TfmPrimitive::Editer(document::Primitive& primitive) {
    // Same reload rule as TfmDerivee::Editer: the controls keep earlier input unless the record
    // changed.
    if (!charge_ || !(*charge_ == primitive)) Charger(primitive);
    if (exec() != QDialog::Accepted) return false;
    primitive = Resultat();
    charge_ = primitive;
    return true;
}

} // namespace plotane::curves
