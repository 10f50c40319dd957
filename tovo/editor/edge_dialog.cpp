/*
 * Implements the edge attributes dialog. Load stores the arc and its optional reverse, and Show
 * fills the controls from an arc. FromControls reads the controls back into a copy of the stored
 * arc, so fields without a control keep their loaded values. Reverse Edge swaps the shown arc, as
 * edited, with the stored reverse. Accept and Reverse both refuse to go on until the weight parses
 * as a non-negative real, showing a message and focusing the field.
 */
#include "tovo/editor/edge_dialog.h"

#include "tovo/editor/colour_button.h"
#include "tovo/editor/number_text.h"
#include "tovo/network/text_format.h"
#include "tovo/widgets/qt_text.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tovo::editor {

TEdgeFormDlg::TEdgeFormDlg(widgets::UserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs) {
    setObjectName(QStringLiteral("TEdgeFormDlg"));
    setWindowTitle(QStringLiteral("Edge Attributes"));
    title_ = new QLabel(this);
    weightEdit = new QLineEdit(this);
    weightEdit->setMaxLength(15);
    nameEdit = new QLineEdit(this);
    nameEdit->setMaxLength(static_cast<int>(network::kMaxElementNameLength));
    colour_ = new ColourChooser(QStringLiteral("Edge Color"), this);
    width = new QSpinBox(this);
    // Widths run from 1 to 4; only width 1 allows a line style, a rule kept by the valueChanged
    // handler below and by Show and FromControls.
    width->setRange(1, 4);
    lineStyle = new QComboBox(this);
    lineStyle->addItems({QStringLiteral("Solid"), QStringLiteral("Dash"), QStringLiteral("Dot"),
                         QStringLiteral("Dash-Dot"), QStringLiteral("Dash-Dot-Dot")});
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Edge:"), title_);
    form->addRow(QStringLiteral("Weight"), weightEdit);
    form->addRow(QStringLiteral("Name of the Edge:"), nameEdit);
    form->addRow(colour_);
    form->addRow(QStringLiteral("Width"), width);
    form->addRow(QStringLiteral("Line Style"), lineStyle);
    auto* typeBox = new QGroupBox(QStringLiteral("Edge Type"), this);
    auto* typeLayout = new QVBoxLayout(typeBox);
    edgeTypes = new QButtonGroup(this);
    // Each radio button's id in the group is its edge type code, so checkedId and button() map
    // straight to and from edgeType; codes 1 and 2 have no button.
    const std::pair<int, const char*> types[] = {{0, "Line"},
                                                 {3, "Triangle 1"},
                                                 {4, "Triangle 2"},
                                                 {5, "Vert-Hor-Vert"},
                                                 {6, "Hor-Vert-Hor"}};
    for (const auto& [code, name] : types) {
        auto* button = new QRadioButton(QString::fromLatin1(name), typeBox);
        edgeTypes->addButton(button, code);
        typeLayout->addWidget(button);
    }
    reverseButton = new QPushButton(QStringLiteral("Reverse Edge"), this);
    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(typeBox);
    layout->addWidget(reverseButton);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TEdgeFormDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TEdgeFormDlg::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this,
            [this] { emit helpRequested(QStringLiteral("Ystanovutq_atrubytw_rebra")); });
    connect(width, &QSpinBox::valueChanged, this, [this](int value) {
        lineStyle->setEnabled(value == 1);
        // A wider line falls back to Solid, index 0.
        if (value != 1) lineStyle->setCurrentIndex(0);
    });
    connect(reverseButton, &QPushButton::clicked, this, [this] {
        // Does nothing without a reverse arc or while the weight is invalid, so an unparsable
        // weight is never carried into the swap.
        if (!reverse_ || !WeightIsValid()) return;
        // The arc being edited and its reverse exchange their attributes.
        const network::EdgeRecord shown = FromControls();
        arc_ = *reverse_;
        // reverse_ takes the edited values, so edits made before swapping survive and come back on
        // a second swap.
        reverse_ = shown;
        Show(arc_);
    });
}

void TEdgeFormDlg::Load(int a, int b, const QString& nameA, const QString& nameB,
                        const network::EdgeRecord& arc,
                        const std::optional<network::EdgeRecord>& reverse) {
    arc_ = arc;
    reverse_ = reverse;
    // For arc 2 to 5 between points named A and B, the title reads "( 2,5 )   A - B".
    title_->setText(QStringLiteral("( %1,%2 )   %3 - %4").arg(a).arg(b).arg(nameA, nameB));
    // Reverse Edge appears only when a reverse arc was given.
    reverseButton->setVisible(reverse.has_value());
    Show(arc);
}

void TEdgeFormDlg::Show(const network::EdgeRecord& arc) {
    weightEdit->setText(widgets::FromUtf8(network::FormatReal(arc.weight)));
    nameEdit->setText(widgets::FromStored(arc.name));
    colour_->SetColour(arc.colour);
    // Stored widths outside 1 to 4 show clamped, and a style code of 5 or more, or any width but
    // 1, shows as Solid.
    width->setValue(std::clamp<int>(arc.width, 1, 4));
    lineStyle->setCurrentIndex(arc.width == 1 && arc.lineStyle < 5 ? static_cast<int>(arc.lineStyle)
                                                                   : 0);
    lineStyle->setEnabled(arc.width == 1);
    QAbstractButton* type = edgeTypes->button(static_cast<int>(arc.edgeType));
    if (!type) type = edgeTypes->button(0); // types 1 and 2 draw as lines
    type->setChecked(true);
}

network::EdgeRecord TEdgeFormDlg::FromControls() const {
    network::EdgeRecord arc = arc_;
    // An unparsable weight keeps the loaded weight; accept rejects that case before closing.
    arc.weight = ParseNonNegativeReal(widgets::ToUtf8(weightEdit->text())).value_or(arc_.weight);
    arc.name = widgets::ToStored(nameEdit->text(), network::kMaxElementNameLength);
    arc.colour = colour_->Colour();
    arc.width = static_cast<std::uint8_t>(width->value());
    // A line style is stored only for width 1; other widths store 0.
    arc.lineStyle = arc.width == 1 ? static_cast<std::uint32_t>(lineStyle->currentIndex()) : 0;
    // checkedId is -1 when no button is checked, which the max below turns into type 0.
    const int type = edgeTypes->checkedId();
    // Keep a file's "El." types unless the user picked another type.
    if (!(type == 0 && (arc_.edgeType == 1 || arc_.edgeType == 2)))
        arc.edgeType = static_cast<std::uint32_t>(std::max(type, 0));
    return arc;
}

bool TEdgeFormDlg::WeightIsValid() {
    if (ParseNonNegativeReal(widgets::ToUtf8(weightEdit->text()))) return true;
    dialogs_.Information(kInvalidNumberMessage);
    weightEdit->setFocus();
    return false;
}

void TEdgeFormDlg::accept() {
    if (!WeightIsValid()) return;
    QDialog::accept();
}

// Reads the controls afresh on every call, so the result reflects whatever they show at that
// moment.
network::EdgeRecord TEdgeFormDlg::Result() const {
    return FromControls();
}

// Either the loaded reverse arc or, after Reverse Edge, the arc as it was edited before the swap.
std::optional<network::EdgeRecord> TEdgeFormDlg::ReverseResult() const {
    return reverse_;
}

} // namespace tovo::editor
