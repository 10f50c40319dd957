/*
 * Combines two TableTab pages, functions and parametric curves, with the fraction and
 * show-after-drawing options, and moves a TablesValeurs into and out of them. Editer first gives
 * both tabs the document's expressions, then either loads the settings or refills the tabs. It
 * then runs the modal loop and reads the settings back on OK. Switching pages refills the page
 * shown so it matches the current expressions.
 */
#include "plotane/analysis/widgets/table_dialog.h"

#include "platform/grid/data_grid.h"
#include "plotane/analysis/widgets/table_tab.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace plotane::analysis {

TfmTableValeurs::TfmTableValeurs(QWidget* parent)
    : QDialog(parent), pages_(new QTabWidget(this)),
      cbImprimerTable_(
          new QCheckBox(QStringLiteral("Afficher la table à la suite du dessin"), this)),
      cbFractions_(new QCheckBox(QStringLiteral("Résultats sous forme de fractions"), this)) {
    setWindowTitle(QStringLiteral("Table de valeurs"));
    cbImprimerTable_->setObjectName(QStringLiteral("cbImprimerTable"));
    cbFractions_->setObjectName(QStringLiteral("cbFractions"));
    // Index 0 is the functions tab and 1 the parametric one; pages_ receives them in the same
    // order, so a page index is also an index into tabs_.
    tabs_ = {new TableTab(false, this), new TableTab(true, this)};
    pages_->addTab(tabs_[0], QStringLiteral("Fonctions"));
    pages_->addTab(tabs_[1], QStringLiteral("Courbes paramétrées"));
    auto* copier = new QPushButton(QStringLiteral("Copier la table"), this);
    copier->setObjectName(QStringLiteral("btCopier"));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* annuler = new QPushButton(QStringLiteral("Annuler"), this);
    connect(copier, &QPushButton::clicked, this, &TfmTableValeurs::btCopierClick);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
    // The fraction option is wired only to the functions tab.
    connect(cbFractions_, &QCheckBox::toggled, tabs_[0], &TableTab::SetFractions);
    connect(pages_, &QTabWidget::currentChanged, this,
            [this](int index) { tabs_[static_cast<std::size_t>(index == 1 ? 1 : 0)]->Fill(); });
    auto* options = new QHBoxLayout;
    options->addWidget(cbImprimerTable_);
    options->addWidget(cbFractions_);
    options->addWidget(copier);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(annuler);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_, 1);
    layout->addLayout(options);
    layout->addLayout(buttons);
    resize(900, 560);
}

void TfmTableValeurs::SetCourbes(const curves::Courbes& courbes) {
    for (TableTab* tab : tabs_)
        tab->SetExpressions(ExpressionsOf(courbes.Fonctions), ExpressionsOf(courbes.Parametrees));
}

void TfmTableValeurs::Charger(const TablesValeurs& t) {
    {
        // Blocked so setting the box does not also call SetFractions through the signal; the
        // explicit call below applies it once, whether or not the box changed.
        const QSignalBlocker blocker(cbFractions_);
        cbFractions_->setChecked(t.fractions);
    }
    tabs_[0]->SetFractions(t.fractions);
    cbImprimerTable_->setChecked(t.afficherSousDessin);
    tabs_[0]->Charger(t.fonctions);
    tabs_[1]->Charger(t.parametrees);
    // Blocked so selecting the saved page does not refill it; each tab's Charger has just shown
    // its grid.
    const QSignalBlocker blocker(pages_);
    pages_->setCurrentIndex(t.ongletParametrees ? 1 : 0);
}

TablesValeurs TfmTableValeurs::Reglages() const {
    TablesValeurs t;
    t.fonctions = tabs_[0]->Reglages();
    t.parametrees = tabs_[1]->Reglages();
    t.fractions = cbFractions_->isChecked();
    t.afficherSousDessin = cbImprimerTable_->isChecked();
    t.ongletParametrees = pages_->currentIndex() == 1;
    // Only the parametric tab's first visible column is stored.
    t.premiereColonne = tabs_[1]->FirstVisibleColumn();
    return t;
}

bool TfmTableValeurs::Editer(TablesValeurs& tables, const curves::Courbes& courbes) {
    // The expressions are set first so the Fill calls made by Charger, or by the refill branch,
    // compute with the document's current curves.
    SetCourbes(courbes);
    if (!charge_ || !(*charge_ == tables)) {
        Charger(tables);
    } else {
        // The same settings: what was typed stays, the functions may have changed.
        for (TableTab* tab : tabs_) tab->Fill();
    }
    charge_ = tables;
    if (exec() != QDialog::Accepted) return false;
    tables = Reglages();
    // Recording the returned settings means reopening with them keeps the dialog as the user left
    // it.
    charge_ = tables;
    return true;
}

void TfmTableValeurs::btCopierClick() const {
    tabs_[static_cast<std::size_t>(pages_->currentIndex() == 1 ? 1 : 0)]->Grille().CopyAll();
}

} // namespace plotane::analysis
