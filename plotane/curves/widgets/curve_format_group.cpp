/*
 * Builds a group box with a colour grid, a thickness combo, a style combo and a button, and
 * re-emits user changes as the group's own signals. Show() loads values into the controls while
 * showing_ is set. The change signals that this loading raises are dropped, so only user edits
 * reach listeners.
 */
#include "plotane/curves/widgets/curve_format_group.h"

#include "plotane/frame/colour_grid.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>

#include <algorithm>

namespace plotane::curves {

CurveFormatGroup::CurveFormatGroup(QWidget* parent)
    : QGroupBox(parent), cgCouleur_(new frame::ColourGrid(this)), cbEpaisseur_(new QComboBox(this)),
      cbStyle_(new QComboBox(this)),
      btAutresOptions_(new QPushButton(QStringLiteral("Autres options ..."), this)) {
    cbEpaisseur_->setObjectName(QStringLiteral("cbEpaisseur"));
    cbStyle_->setObjectName(QStringLiteral("cbStyle"));
    btAutresOptions_->setObjectName(QStringLiteral("btAutresOptions"));
    cbEpaisseur_->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    cbStyle_->addItems({QStringLiteral("Continu"), QStringLiteral("Tirets"),
                        QStringLiteral("Pointillés"), QStringLiteral("Ronds"),
                        QStringLiteral("Points")});
    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Couleur :"), cgCouleur_);
    layout->addRow(QStringLiteral("Épaisseur :"), cbEpaisseur_);
    layout->addRow(QStringLiteral("Style :"), cbStyle_);
    layout->addRow(btAutresOptions_);

    connect(cgCouleur_, &frame::ColourGrid::colourChanged, this, [this](platform::Colour c) {
        if (!showing_) emit couleurChanged(c);
    });
    // Thickness is 1-based while the combo index is 0-based: index 1 ("2") emits 2. The index >= 0
    // test drops the -1 that Qt reports when the combo has no current item.
    connect(cbEpaisseur_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!showing_ && index >= 0) emit epaisseurChanged(index + 1);
    });
    connect(cbStyle_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!showing_ && index >= 0) emit styleChanged(index);
    });
    connect(btAutresOptions_, &QPushButton::clicked, this, &CurveFormatGroup::autresOptions);
}

void CurveFormatGroup::Show(platform::Colour couleur, int epaisseur, int style) {
    showing_ = true;
    cgCouleur_->SetSelectedColour(couleur);
    // Out-of-range values are clamped before use: a thickness of 0 selects "1" and 7 selects "3".
    // The style is clamped to the five items 0..4.
    cbEpaisseur_->setCurrentIndex(std::clamp(epaisseur, 1, 3) - 1);
    cbStyle_->setCurrentIndex(std::clamp(style, 0, 4));
    showing_ = false;
}

} // namespace plotane::curves
