/*
 * Builds a titled group of radio buttons from (object name, caption) pairs and reports the checked
 * one by its index. Buttons are laid out column by column. Each is registered in a QButtonGroup
 * under that index, so a toggle yields the index directly. Value, SetValue and Button address
 * buttons by the same index.
 */
#include "plotane/analysis/widgets/choice_group.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace plotane::analysis {

ChoiceGroup::ChoiceGroup(const QString& title,
                         std::initializer_list<std::pair<const char*, const char*>> namedCaptions,
                         QWidget* parent, int columns)
    : QGroupBox(title, parent) {
    auto* layout = new QGridLayout(this);
    auto* group = new QButtonGroup(this);
    int index = 0;
    // Rows per column, rounded up: 7 choices in 2 columns give 4, so indices 0–3 fill the first
    // column and 4–6 the second.
    const int perColumn = (static_cast<int>(namedCaptions.size()) + columns - 1) / columns;
    for (const auto& [name, caption] : namedCaptions) {
        auto* button = new QRadioButton(QString::fromUtf8(caption), this);
        // Object names are converted as Latin-1 and captions as UTF-8, which carries accents such
        // as É.
        button->setObjectName(QString::fromLatin1(name));
        group->addButton(button, index);
        layout->addWidget(button, index % perColumn, index / perColumn);
        buttons_.push_back(button);
        ++index;
    }
    // Checked before the signal is connected, so building the group emits nothing.
    if (!buttons_.empty()) buttons_.front()->setChecked(true);
    // idToggled also fires for the button being turned off; only the one turned on emits
    // valueChanged, so each change emits once.
    connect(group, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on) emit valueChanged(id);
    });
}

int ChoiceGroup::Value() const {
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i]->isChecked()) return static_cast<int>(i);
    // 0 when no button is checked.
    return 0;
}

void ChoiceGroup::SetValue(int value) {
    // Out-of-range values fall back to the first choice.
    if (value < 0 || value >= static_cast<int>(buttons_.size())) value = 0;
    buttons_[static_cast<std::size_t>(value)]->setChecked(true);
}

QRadioButton* ChoiceGroup::Button(int value) const {
    // at() throws for an index that has no button.
    return buttons_.at(static_cast<std::size_t>(value));
}

ChoiceGroup* NewMarkGroup(const QString& title, QWidget* parent) {
    return new ChoiceGroup(title,
                           {{"rbAucuneMarque", "Aucune marque"},
                            {"rbPoint", "Point"},
                            {"rbPlus", "Plus"},
                            {"rbCroix", "Croix"},
                            {"rbEtoile", "Étoile"},
                            {"rbCarre", "Carré"},
                            {"rbLosange", "Losange"}},
                           parent, 2);
}

} // namespace plotane::analysis
