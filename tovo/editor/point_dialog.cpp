/*
 * Implements the "Point Attributes" dialog. Load stores a copy of the point and the network's
 * default point options and fills the controls. Result builds a new record from that copy plus the
 * controls, so fields without a control, such as the coordinates, carry over unchanged. In
 * read-only mode the inputs are disabled and OK acts as Cancel. The mark text is checked when its
 * field loses focus and again on OK. The tokens label reads "Level:" or "Tokens:" depending on the
 * checked shape.
 */
#include "tovo/editor/point_dialog.h"

#include "tovo/editor/colour_button.h"
#include "tovo/editor/number_text.h"
#include "tovo/editor/point_options_box.h"
#include "tovo/network/text_format.h"
#include "tovo/simulation/freeman_marks.h"
#include "tovo/widgets/qt_text.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tovo::editor {

TPointFormDlg::TPointFormDlg(widgets::UserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs) {
    setObjectName(QStringLiteral("TPointFormDlg"));
    setWindowTitle(QStringLiteral("Point Attributes"));
    auto* form = new QFormLayout;
    number_ = new QLabel(this);
    coordinates_ = new QLabel(this);
    markEdit = new QLineEdit(this);
    nameEdit = new QLineEdit(this);
    // The same length limit that Result passes to ToStored, so the field cannot hold more than is
    // kept.
    nameEdit->setMaxLength(static_cast<int>(network::kMaxElementNameLength));
    colour_ = new ColourChooser(QStringLiteral("Point Color"), this);
    form->addRow(QStringLiteral("Point Number:"), number_);
    form->addRow(QString(), coordinates_);
    form->addRow(QStringLiteral("Value of the Mark:"), markEdit);
    form->addRow(QStringLiteral("Name of the Point:"), nameEdit);
    form->addRow(colour_);

    auto* shapeBox = new QGroupBox(QStringLiteral("Point Type"), this);
    auto* shapeGrid = new QGridLayout(shapeBox);
    shapes = new QButtonGroup(this);
    const char* names[] = {"Circle",  "Square ",     "Transition V", "Transition H",
                           "Diamond", "Rnd. Square", "Triangle Up",  "Triangle Down"};
    for (int i = 0; i < 8; ++i) {
        auto* button = new QRadioButton(QString::fromLatin1(names[i]), shapeBox);
        shapes->addButton(button, i);
        // Row i % 4 and column i / 4 give two columns of four: "Diamond" (4) sits at row 0, column
        // 1.
        shapeGrid->addWidget(button, i % 4, i / 4);
    }
    tokensLabel_ = new QLabel(QStringLiteral("Tokens:"), this);
    tokens = new QSpinBox(this);
    // The range stays inside the std::uint16_t that Result stores.
    tokens->setRange(0, 10000);
    custom = new QCheckBox(QStringLiteral("Custom Point Options"), this);
    options = new PointOptionsBox(QString(), false, this);

    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(shapeBox);
    auto* tokenRow = new QHBoxLayout;
    tokenRow->addWidget(tokensLabel_);
    tokenRow->addWidget(tokens);
    layout->addLayout(tokenRow);
    layout->addWidget(custom);
    layout->addWidget(options);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TPointFormDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TPointFormDlg::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this,
            [this] { emit helpRequested(QStringLiteral("Ystanovutq_atrubytw")); });
    connect(shapes, &QButtonGroup::idToggled, this, [this] { UpdateTokensLabel(); });
    connect(custom, &QCheckBox::toggled, this, [this] { UpdateCustom(); });
    // Return also emits editingFinished, but focus then stays in the field, so the check runs only
    // after focus has left a visible dialog; accept checks again anyway.
    connect(markEdit, &QLineEdit::editingFinished, this, [this] {
        if (!readOnly_ && isVisible() && markEdit->hasFocus() == false) MarkIsValid();
    });
}

void TPointFormDlg::Load(int k, const network::PointRecord& point,
                         const network::PointOptions& defaults, bool readOnly) {
    point_ = point;
    defaults_ = defaults;
    readOnly_ = readOnly;
    number_->setText(QString::number(k));
    coordinates_->setText(QStringLiteral("X = %1   Y = %2").arg(point.x).arg(point.y));
    markEdit->setText(widgets::FromUtf8(network::FormatReal(point.mark)));
    nameEdit->setText(widgets::FromStored(point.name));
    colour_->SetColour(point.colour);
    // A stored shape of 8 or more is shown as the first shape, Circle.
    if (auto* button = shapes->button(point.shape < 8 ? point.shape : 0)) button->setChecked(true);
    tokens->setValue(point.tokens);
    custom->setChecked(point.hasCustomOptions);
    UpdateCustom();
    UpdateTokensLabel();
    // Labels and push buttons stay enabled, so OK, Cancel, Help and the colour button still work
    // on a read-only point. This pass also re-enables the options box's controls.
    for (QWidget* w : findChildren<QWidget*>())
        if (!qobject_cast<QDialogButtonBox*>(w) && !qobject_cast<QPushButton*>(w) &&
            !qobject_cast<QLabel*>(w))
            w->setEnabled(!readOnly);
    // Runs again after the enabling pass, which had switched on the options box's controls even
    // when "Custom Point Options" is unchecked.
    if (!readOnly) UpdateCustom();
}

void TPointFormDlg::UpdateTokensLabel() {
    tokensLabel_->setText(
        network::IsTransitionShape(static_cast<std::uint16_t>(shapes->checkedId()))
            ? QStringLiteral("Level:")
            : QStringLiteral("Tokens:"));
}

void TPointFormDlg::UpdateCustom() {
    // Unchecked, the box shows the network's defaults and cannot be changed.
    const bool own = custom->isChecked();
    // If the box is checked but the point had no custom options, the defaults are shown as the
    // starting values to edit.
    options->SetOptions(own && point_.hasCustomOptions ? point_.customOptions : defaults_);
    options->SetControlsEnabled(own && !readOnly_);
}

bool TPointFormDlg::MarkIsValid() {
    // Scaling stores negative marks, so a mark may be negative.
    if (simulation::ParseMarkText(widgets::ToUtf8(markEdit->text()))) return true;
    dialogs_.Information(simulation::kInvalidMarkMessage);
    markEdit->setFocus();
    return false;
}

void TPointFormDlg::accept() {
    // In read-only mode OK rejects, so the caller sees the same result as Cancel and applies
    // nothing.
    if (readOnly_) {
        reject();
        return;
    }
    if (!MarkIsValid()) return;
    QDialog::accept();
}

network::PointRecord TPointFormDlg::Result() const {
    network::PointRecord point = point_;
    // If the text does not parse, the mark loaded from the point is kept.
    point.mark = simulation::ParseMarkText(widgets::ToUtf8(markEdit->text())).value_or(point_.mark);
    point.name = widgets::ToStored(nameEdit->text(), network::kMaxElementNameLength);
    point.colour = colour_->Colour();
    point.shape = static_cast<std::uint16_t>(std::max(shapes->checkedId(), 0));
    point.tokens = static_cast<std::uint16_t>(tokens->value());
    point.hasCustomOptions = custom->isChecked();
    // With the box unchecked, the network defaults are stored as the point's custom options.
    point.customOptions = point.hasCustomOptions ? options->Options() : defaults_;
    return point;
}

} // namespace tovo::editor
