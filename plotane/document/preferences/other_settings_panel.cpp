/*
 * Builds the controls shared by the "Autres paramètres" dialog and tab, and converts between them
 * and an AutresParametres. Radio groups hold item indices: the end-point size maps items 0..3 to
 * steps of 0.3 mm, and each of the five widths maps items 0..2 to widths 1..3. A spin box holds
 * the point diameter in tenths of a millimetre, next to a label in millimetres, and a tenths spin
 * box holds the dash length. Afficher pushes values into the controls, Valeurs reads them back,
 * and any user change emits changed.
 */
#include "plotane/document/preferences/other_settings_panel.h"

#include "plotane/document/preferences/preferences.h"
#include "plotane/frame/number_text.h"
#include "plotane/frame/tenths_spin_box.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace plotane::document {

namespace {

// The step between end-point size items; Afficher divides by it to find the radio item to check.
constexpr double kPasTaillePoints = 0.3;

QGroupBox* RadioGroup(QWidget* parent, const QString& title, const QStringList& items,
                      QButtonGroup*& group) {
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QHBoxLayout(box);
    // Button ids are 0, 1, 2… in item order; Choisir and Valeurs use them as item indices.
    group = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], box);
        group->addButton(button, i);
        layout->addWidget(button);
    }
    return box;
}

void Choisir(QButtonGroup* group, int item) {
    // An item with no button, such as -1 or one past the last, leaves the group's check state as
    // it was.
    if (QAbstractButton* button = group->button(item)) button->setChecked(true);
}

} // namespace

OtherSettingsPanel::OtherSettingsPanel(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RadioGroup(this, QStringLiteral("Taille des points d'arrêt"),
                                 {QStringLiteral("Aucun"), QStringLiteral("0,3 mm"),
                                  QStringLiteral("0,6 mm"), QStringLiteral("0,9 mm")},
                                 taillePoints_));
    const QStringList points{QStringLiteral("1 point"), QStringLiteral("2 points"),
                             QStringLiteral("3 points")};
    const QString titres[] = {
        QStringLiteral("Epaisseur des lignes de cote"), QStringLiteral("Epaisseur des tangentes"),
        QStringLiteral("Epaisseur des normales"), QStringLiteral("Epaisseur des flèches tangentes"),
        QStringLiteral("Epaisseur des axes du repère")};
    // Five groups for the five titles, in the same order as the fields Afficher and Valeurs
    // handle.
    for (std::size_t i = 0; i < epaisseurs_.size(); ++i)
        layout->addWidget(RadioGroup(this, titres[i], points, epaisseurs_[i]));

    auto* tailles = new QGridLayout;
    diametre_ = new QSpinBox(this);
    diametre_->setObjectName(QStringLiteral("udDiametrePoints"));
    // In tenths of a millimetre, the same 1..20 range the preferences file accepts for the point
    // diameter.
    diametre_->setRange(1, 20);
    diametreTexte_ = new QLabel(this);
    tailles->addWidget(
        new QLabel(QStringLiteral("Diamètre des points (courbes pointillées) :"), this), 0, 0);
    tailles->addWidget(diametre_, 0, 1);
    tailles->addWidget(diametreTexte_, 0, 2);
    tirets_ = new frame::TenthsSpinBox(this);
    tirets_->setObjectName(QStringLiteral("udLongueurTirets"));
    tirets_->setRange(1, 100);
    tailles->addWidget(new QLabel(QStringLiteral("Longueur des tirets :"), this), 1, 0);
    tailles->addWidget(tirets_, 1, 1);
    layout->addLayout(tailles);
    layout->addStretch(1);

    // The label shows the value divided by 10, so 15 tenths is shown as 1.5 mm.
    connect(diametre_, &QSpinBox::valueChanged, this, [this](int tenths) {
        diametreTexte_->setText(QString::fromStdString(frame::FormatGeneral(tenths / 10.0, 3)) +
                                QStringLiteral(" mm"));
        emit changed();
    });
    connect(tirets_, &QSpinBox::valueChanged, this, &OtherSettingsPanel::changed);
    connect(taillePoints_, &QButtonGroup::idClicked, this, &OtherSettingsPanel::changed);
    for (QButtonGroup* group : epaisseurs_)
        connect(group, &QButtonGroup::idClicked, this, &OtherSettingsPanel::changed);
    // Starts from the defaults of AutresParametres: 0.3 mm end points, widths 2, 1, 1, 1, 1,
    // diameter 10 and dash length 20.
    Afficher({});
}

void OtherSettingsPanel::Afficher(const AutresParametres& v) {
    // Rounding finds the nearest item: 0.6 / 0.3 gives item 2. A size of 1.2 gives item 4, which
    // has no button, so the check is left unchanged.
    Choisir(taillePoints_, static_cast<int>(std::lround(v.TaillePointsArretMm / kPasTaillePoints)));
    const int epaisseurs[] = {v.EpaisseurLignesCote, v.EpaisseurTangentes, v.EpaisseurNormales,
                              v.EpaisseurFleches, v.EpaisseurAxes};
    // A width of 1..3 becomes item 0..2; a width of 0 gives -1, which has no button.
    for (std::size_t i = 0; i < epaisseurs_.size(); ++i) Choisir(epaisseurs_[i], epaisseurs[i] - 1);
    diametre_->setValue(v.DiametrePoints);
    // Set here as well as in the signal handler, because setValue emits no valueChanged when the
    // value is already the same, and the label would then go stale.
    diametreTexte_->setText(
        QString::fromStdString(frame::FormatGeneral(v.DiametrePoints / 10.0, 3)) +
        QStringLiteral(" mm"));
    tirets_->setValue(v.LongueurTirets);
}

AutresParametres OtherSettingsPanel::Valeurs() const {
    // checkedId is -1 when no button is checked, and max turns that into item 0.
    const auto item = [](const QButtonGroup* group) { return std::max(group->checkedId(), 0); };
    AutresParametres v;
    // The group has four buttons, so the item always indexes the four-entry table of end-point
    // sizes.
    v.TaillePointsArretMm = kTaillesPointsArret[static_cast<std::size_t>(item(taillePoints_))];
    v.EpaisseurLignesCote = item(epaisseurs_[0]) + 1;
    v.EpaisseurTangentes = item(epaisseurs_[1]) + 1;
    v.EpaisseurNormales = item(epaisseurs_[2]) + 1;
    v.EpaisseurFleches = item(epaisseurs_[3]) + 1;
    v.EpaisseurAxes = item(epaisseurs_[4]) + 1;
    v.DiametrePoints = diametre_->value();
    v.LongueurTirets = tirets_->value();
    return v;
}

} // namespace plotane::document
