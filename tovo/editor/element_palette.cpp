/*
 * Builds the "Options" tool window, a three-tab form that edits the shared palette used for the
 * points and edges added next. The constructor creates the shape radios, point name, edge-type
 * radios, width spinner, line-style combo, edge name and colour chooser. It fills them from the
 * palette with Refresh and only then connects their change signals to Store. Store writes every
 * control back into SharedState's palette, so after each edit the palette matches the controls.
 * Show and hide events are passed on through visibilityChanged.
 */
#include "tovo/editor/element_palette.h"

#include "tovo/editor/colour_button.h"
#include "tovo/widgets/qt_text.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tovo::editor {

TFormOptionsPallete::TFormOptionsPallete(SharedState& shared, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), shared_(shared) {
    setObjectName(QStringLiteral("TFormOptionsPallete"));
    setWindowTitle(QStringLiteral("Options"));
    auto* tabs = new QTabWidget(this);

    auto* pointPage = new QWidget(tabs);
    auto* pointLayout = new QVBoxLayout(pointPage);
    shapes = new QButtonGroup(this);
    const char* shapeNames[] = {"Circle",  "Square",         "Transition Vert", "Transition Hor",
                                "Diamond", "Rounded Square", "Triangle Up",     "Triangle Down"};
    // Each button's id equals its index in shapeNames (0 to 7), so checkedId maps straight onto
    // Palette::pointShape.
    for (int i = 0; i < 8; ++i) {
        auto* button = new QRadioButton(QString::fromLatin1(shapeNames[i]), pointPage);
        shapes->addButton(button, i);
        pointLayout->addWidget(button);
    }
    pointName = new QLineEdit(pointPage);
    // The input limit matches the truncation that Store applies through ToStored, so typed text is
    // never cut silently.
    pointName->setMaxLength(static_cast<int>(network::kMaxElementNameLength));
    pointLayout->addWidget(pointName);
    tabs->addTab(pointPage, QStringLiteral("Point type"));

    auto* edgePage = new QWidget(tabs);
    auto* edgeLayout = new QFormLayout(edgePage);
    edgeTypes = new QButtonGroup(this);
    // Edge-type ids are the palette's type codes, not the button positions. Codes 1 and 2 have no
    // button, so Refresh checks nothing new when the palette holds one of them.
    const std::pair<int, const char*> types[] = {{0, "Line"},
                                                 {3, "Triangle Edge Type 1"},
                                                 {4, "Triangle Edge Type 2"},
                                                 {5, "Vert-Hor-Vert"},
                                                 {6, "Hor-Vert-Hor"}};
    for (const auto& [code, name] : types) {
        auto* button = new QRadioButton(QString::fromLatin1(name), edgePage);
        edgeTypes->addButton(button, code);
        edgeLayout->addRow(button);
    }
    width = new QSpinBox(edgePage);
    // Widths run from 1 to 4. Only width 1 allows a line style other than Solid, as the
    // valueChanged handler below enforces.
    width->setRange(1, 4);
    style = new QComboBox(edgePage);
    // The combo index is the lineStyle code: 0 is Solid and 4 is Dash-Dot-Dot.
    style->addItems({QStringLiteral("Solid"), QStringLiteral("Dash"), QStringLiteral("Dot"),
                     QStringLiteral("Dash-Dot"), QStringLiteral("Dash-Dot-Dot")});
    edgeName = new QLineEdit(edgePage);
    edgeName->setMaxLength(static_cast<int>(network::kMaxElementNameLength));
    edgeLayout->addRow(QStringLiteral("Width"), width);
    edgeLayout->addRow(QStringLiteral("Style"), style);
    edgeLayout->addRow(QStringLiteral("Name"), edgeName);
    tabs->addTab(edgePage, QStringLiteral("EdgeType"));

    auto* colourPage = new QWidget(tabs);
    auto* colourLayout = new QVBoxLayout(colourPage);
    colour_ = new ColourChooser(QStringLiteral("Current Color"), colourPage);
    colourLayout->addWidget(colour_);
    colourLayout->addStretch();
    tabs->addTab(colourPage, QStringLiteral("Color"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    // Refresh runs before the connections, because setting the controls emits change signals.
    // Connected earlier, those signals would make Store write half-filled values back into the
    // palette.
    Refresh();
    const auto store = [this] { Store(); };
    connect(shapes, &QButtonGroup::idClicked, this, store);
    connect(edgeTypes, &QButtonGroup::idClicked, this, store);
    connect(pointName, &QLineEdit::editingFinished, this, store);
    connect(edgeName, &QLineEdit::editingFinished, this, store);
    connect(style, &QComboBox::currentIndexChanged, this, store);
    connect(colour_, &ColourChooser::colourChanged, this, store);
    // For widths above 1 this disables the combo and resets it to Solid. setCurrentIndex can
    // itself emit currentIndexChanged and run Store, so the final Store call records the settled
    // values.
    connect(width, &QSpinBox::valueChanged, this, [this](int value) {
        // Wide pens are always solid.
        style->setEnabled(value == 1);
        if (value != 1) style->setCurrentIndex(0);
        Store();
    });
}

void TFormOptionsPallete::Refresh() {
    const network::Palette& p = shared_.palette;
    // button() returns null for an id that has no button, so an unknown shape or edge type simply
    // leaves no new check.
    if (auto* b = shapes->button(p.pointShape)) b->setChecked(true);
    pointName->setText(widgets::FromStored(p.pointName));
    if (auto* b = edgeTypes->button(static_cast<int>(p.edgeType))) b->setChecked(true);
    width->setValue(p.edgeWidth);
    style->setCurrentIndex(static_cast<int>(p.lineStyle));
    // Applies the width rule on refresh too, so a palette with width above 1 shows the combo
    // disabled.
    style->setEnabled(p.edgeWidth == 1);
    edgeName->setText(widgets::FromStored(p.edgeName));
    colour_->SetColour(p.colour);
}

void TFormOptionsPallete::Store() {
    network::Palette& p = shared_.palette;
    // checkedId is -1 when no button is checked. std::max turns that into 0, which is Circle for
    // shapes and Line for edge types.
    p.pointShape = static_cast<std::uint16_t>(std::max(shapes->checkedId(), 0));
    p.pointName = widgets::ToStored(pointName->text(), network::kMaxElementNameLength);
    p.edgeType = static_cast<std::uint32_t>(std::max(edgeTypes->checkedId(), 0));
    p.edgeWidth = static_cast<std::uint8_t>(width->value());
    // Any width above 1 stores style 0 whatever the combo shows, so wide pens stay solid in the
    // palette.
    p.lineStyle = p.edgeWidth == 1 ? static_cast<std::uint32_t>(style->currentIndex()) : 0;
    p.edgeName = widgets::ToStored(edgeName->text(), network::kMaxElementNameLength);
    p.colour = colour_->Colour();
}

void TFormOptionsPallete::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The signal is emitted after the base handler has run, so listeners receive it once the show
    // has been processed.
    emit visibilityChanged(true);
}

void TFormOptionsPallete::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    emit visibilityChanged(false);
}

} // namespace tovo::editor
