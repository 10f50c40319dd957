/*
 * Builds the two-tab "Tovo Options" dialog and moves an OptionType in and out of its controls.
 * Load keeps a full copy of the options in loaded_, and Options starts from that copy, so fields
 * without a control pass through unchanged. The font buttons edit private FontChoice copies, which
 * reach the result only when Options is read. The "Pop Up Info" tab is visible only while "Show
 * Pop Up info" is checked. In each radio group a button's id is its position, and the casts to and
 * from LoadMode and ApplyTarget use that id.
 */
#include "tovo/editor/options_dialog.h"

#include "tovo/editor/colour_button.h"
#include "tovo/editor/point_options_box.h"
#include "tovo/widgets/qt_text.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tovo::editor {
namespace {

// Button i gets id i, so checkedId() gives the item's position in the list: the third item gets id
// 2.
QGroupBox* RadioGroup(const QString& title, const QStringList& items, QButtonGroup* group,
                      QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(box);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], box);
        group->addButton(button, i);
        layout->addWidget(button);
    }
    return box;
}

} // namespace

TOptionsDlg::TOptionsDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TOptionsDlg"));
    setWindowTitle(QStringLiteral("Tovo Options"));
    auto* tabs = new QTabWidget(this);

    auto* general = new QWidget(tabs);
    auto* generalLayout = new QHBoxLayout(general);
    auto* left = new QVBoxLayout;
    edgeLabels = new QCheckBox(QStringLiteral("Show Edge Labels"), general);
    edgeLabels->setObjectName(QStringLiteral("EdgeMarkCheck"));
    editConfirmation = new QCheckBox(QStringLiteral("Edit Confirmation"), general);
    selectConfirmation = new QCheckBox(QStringLiteral("Select Confirmation"), general);
    popUpInfo = new QCheckBox(QStringLiteral("Show Pop Up info"), general);
    for (QCheckBox* box : {edgeLabels, editConfirmation, selectConfirmation, popUpInfo})
        left->addWidget(box);
    // The order Default, Own, Current sets the ids that Load and Options cast to and from
    // network::LoadMode.
    loadMode = new QButtonGroup(this);
    left->addWidget(RadioGroup(QStringLiteral("Load"),
                               {QStringLiteral("Default (R=10, Size=8)"), QStringLiteral("Own"),
                                QStringLiteral("Current")},
                               loadMode, general));
    // The order No Actions, Current Graph, All Graphs matches the ApplyTarget values 0, 1 and 2.
    applyTo = new QButtonGroup(this);
    left->addWidget(RadioGroup(QStringLiteral("Apply current Settings to:"),
                               {QStringLiteral("No Actions"), QStringLiteral("Current Graph "),
                                QStringLiteral("All Graphs ")},
                               applyTo, general));
    foreColour_ = new ColourChooser(QStringLiteral("Fore Default Color"), general);
    left->addWidget(foreColour_);
    auto* fonts = new QHBoxLayout;
    auto* reportFont = new QPushButton(QStringLiteral("Report Font"), general);
    auto* resultFont = new QPushButton(QStringLiteral("Result Font"), general);
    fonts->addWidget(reportFont);
    fonts->addWidget(resultFont);
    left->addLayout(fonts);
    generalLayout->addLayout(left);
    pointOptions = new PointOptionsBox(QStringLiteral("Point Options"), true, general);
    generalLayout->addWidget(pointOptions);
    tabs->addTab(general, QStringLiteral("Options"));

    popUpPage_ = new QWidget(tabs);
    auto* popUpLayout = new QHBoxLayout(popUpPage_);
    auto* pointBox = new QGroupBox(QStringLiteral("Points"), popUpPage_);
    auto* pointLayout = new QVBoxLayout(pointBox);
    const char* pointLines[] = {"Name", "Token/Level", "(X,Y)", "Weight", "Number"};
    for (int i = 0; i < 5; ++i) {
        popUpPoint_[i] = new QCheckBox(QString::fromLatin1(pointLines[i]), pointBox);
        pointLayout->addWidget(popUpPoint_[i]);
    }
    auto* edgeBox = new QGroupBox(QStringLiteral("Edges"), popUpPage_);
    auto* edgeLayout = new QVBoxLayout(edgeBox);
    const char* edgeLines[] = {"Name", "Weight", "Flow/Reserve"};
    for (int i = 0; i < 3; ++i) {
        popUpEdge_[i] = new QCheckBox(QString::fromLatin1(edgeLines[i]), edgeBox);
        edgeLayout->addWidget(popUpEdge_[i]);
    }
    popUpLayout->addWidget(pointBox);
    popUpLayout->addWidget(edgeBox);
    tabs->addTab(popUpPage_, QStringLiteral("Pop Up Info"));
    // The tab's index is looked up on each toggle, and the tab is hidden rather than removed, so
    // its check boxes keep their state.
    connect(popUpInfo, &QCheckBox::toggled, this,
            [tabs, this](bool on) { tabs->setTabVisible(tabs->indexOf(popUpPage_), on); });

    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                 QDialogButtonBox::Help | QDialogButtonBox::RestoreDefaults,
                             this);
    // The restore-defaults button is labelled "Set Default" and runs SetDefault; it does not close
    // the dialog.
    buttons->button(QDialogButtonBox::RestoreDefaults)->setText(QStringLiteral("Set Default"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, this,
            [this] { SetDefault(); });
    // The dialog shows no help itself; it emits a fixed topic key for the owner to open.
    connect(buttons, &QDialogButtonBox::helpRequested, this,
            [this] { emit helpRequested(QStringLiteral("Ystanovutq_opcuu")); });
    // Each button edits only its own FontChoice; a cancelled font dialog leaves that choice as it
    // was.
    connect(reportFont, &QPushButton::clicked, this, [this] { ChooseFont(reportFont_); });
    connect(resultFont, &QPushButton::clicked, this, [this] { ChooseFont(resultFont_); });
}

void TOptionsDlg::ChooseFont(FontChoice& font) {
    bool ok = false;
    // The font dialog opens on the current face and size.
    const QFont chosen =
        QFontDialog::getFont(&ok, QFont(widgets::FromUtf8(font.face), font.size), this);
    if (!ok) return;
    font.face = widgets::ToUtf8(chosen.family());
    // pointSize() is -1 for a font set in pixels; in that case the previous size is kept.
    font.size = chosen.pointSize() > 0 ? chosen.pointSize() : font.size;
}

void TOptionsDlg::Load(const OptionType& options, bool hasDocument) {
    loaded_ = options;
    reportFont_ = options.reportFont;
    resultFont_ = options.resultFont;
    edgeLabels->setChecked(options.showEdgeLabels);
    editConfirmation->setChecked(options.editConfirmation);
    selectConfirmation->setChecked(options.selectConfirmation);
    popUpInfo->setChecked(options.popUpInfo);
    // setChecked emits toggled only when the state changes. Emitting it here makes the tab's
    // visibility match even when the box already had this state.
    popUpInfo->toggled(options.popUpInfo);
    loadMode->button(static_cast<int>(options.loadMode))->setChecked(true);
    // The apply target is not read from the options: it starts at Current Graph when a document
    // window exists, else at No Actions.
    applyTo
        ->button(static_cast<int>(hasDocument ? ApplyTarget::CurrentGraph : ApplyTarget::NoActions))
        ->setChecked(true);
    foreColour_->SetColour(options.foreDefaultColour);
    pointOptions->SetOptions(options.currentOptions);
    // This order must match the check boxes built in the constructor: Name, Token/Level, (X,Y),
    // Weight, Number.
    const bool pointLines[] = {options.popUpPoint.name, options.popUpPoint.tokens,
                               options.popUpPoint.coordinates, options.popUpPoint.weight,
                               options.popUpPoint.number};
    for (int i = 0; i < 5; ++i) popUpPoint_[i]->setChecked(pointLines[i]);
    const bool edgeLines[] = {options.popUpEdge.name, options.popUpEdge.weight,
                              options.popUpEdge.flow};
    for (int i = 0; i < 3; ++i) popUpEdge_[i]->setChecked(edgeLines[i]);
}

OptionType TOptionsDlg::Options() const {
    OptionType options = loaded_;
    options.showEdgeLabels = edgeLabels->isChecked();
    options.editConfirmation = editConfirmation->isChecked();
    options.selectConfirmation = selectConfirmation->isChecked();
    options.popUpInfo = popUpInfo->isChecked();
    // checkedId() is -1 when no button is checked; the clamp turns that into 0, the first item.
    options.loadMode = static_cast<network::LoadMode>(std::max(loadMode->checkedId(), 0));
    options.foreDefaultColour = foreColour_->Colour();
    options.currentOptions = pointOptions->Options();
    // The aggregate fills the popUpPoint fields in the same order Load reads them.
    options.popUpPoint = {popUpPoint_[0]->isChecked(), popUpPoint_[1]->isChecked(),
                          popUpPoint_[2]->isChecked(), popUpPoint_[3]->isChecked(),
                          popUpPoint_[4]->isChecked()};
    options.popUpEdge = {popUpEdge_[0]->isChecked(), popUpEdge_[1]->isChecked(),
                         popUpEdge_[2]->isChecked()};
    options.reportFont = reportFont_;
    options.resultFont = resultFont_;
    return options;
}

ApplyTarget TOptionsDlg::Target() const {
    // As in Options, no checked button counts as the first item, No Actions.
    return static_cast<ApplyTarget>(std::max(applyTo->checkedId(), 0));
}

// SetDefault resets only the point options, the two confirmation boxes, edge labels and load mode.
// The other controls keep their state, and nothing is applied until the owner reads Options.
void TOptionsDlg::SetDefault() {
    pointOptions->SetOptions(network::kDefaultPointOptions);
    editConfirmation->setChecked(false);
    selectConfirmation->setChecked(true);
    edgeLabels->setChecked(false);
    loadMode->button(static_cast<int>(network::LoadMode::Own))->setChecked(true);
}

} // namespace tovo::editor
