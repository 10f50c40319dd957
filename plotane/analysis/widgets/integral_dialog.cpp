/*
 * Edits the integral of a function, either between a curve and the x axis or between two curves,
 * with bounds, expressions, and a region colour and brush style shown in a live preview. Charger
 * and Reglages convert between the widgets and ReglagesIntegrale, using Windows-1252 text.
 * ComputeIntegralValue runs analysis::ComputeIntegralValue on Reglages() whenever a field is
 * finished or the type changes; it writes the value into the label and keeps the solver's message.
 * When neither radio button is checked, the type reads as TypeIntegrale::Aucune. Annuler clears
 * both buttons so that Editer returns the settings with type Aucune, which removes the integral.
 */
#include "plotane/analysis/widgets/integral_dialog.h"

#include "platform/canvas/qt_canvas.h"
#include "plotane/analysis/widgets/colour_panel.h"
#include "plotane/curves/widgets/text_codec.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace plotane::analysis {

namespace {

// Label prefix; the value is appended after it, and ValeurAffichee strips the prefix by its
// length.
const QString kLibelleValeur = QStringLiteral("Valeur algébrique approchée de l'intégrale : ");

// The preview of the region's brush.
class StylePreview : public QWidget {
public:
    // Keeps references to the colour panel and the style spin box and reads both at each paint;
    // both are children of the same dialog.
    StylePreview(const ColourPanel& colour, const QSpinBox& style, QWidget* parent)
        : QWidget(parent), colour_(colour), style_(style) {
        setMinimumSize(60, 40);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        platform::QtCanvas canvas(painter, 96);
        canvas.SetPen({.colour = platform::colours::Black});
        // The spin box value is mapped to a brush style by StyleRegion.
        canvas.SetBrush({.colour = colour_.Colour(), .style = StyleRegion(style_.value())});
        canvas.Rectangle({0, 0, width(), height()});
    }

private:
    const ColourPanel& colour_;
    const QSpinBox& style_;
};

} // namespace

TfmIntegrale::TfmIntegrale(QWidget* parent)
    : QDialog(parent), rbIntegrale1_(new QRadioButton(
                           QStringLiteral("Domaine compris entre la courbe et l'axe Ox :"), this)),
      rbIntegrale2_(new QRadioButton(QStringLiteral("Domaine compris entre deux courbes :"), this)),
      edA_(new QLineEdit(this)), edB_(new QLineEdit(this)), edF_(new QLineEdit(this)),
      edG_(new QLineEdit(this)),
      pnCouleurIntegrale_(new ColourPanel(QStringLiteral("Cliquer pour changer la couleur"), this)),
      udStyle_(new QSpinBox(this)), lblValeurIntegrale_(new QLabel(kLibelleValeur, this)),
      cbAfficherIntegrale_(new QCheckBox(
          QStringLiteral("Afficher la valeur de l'intégrale sur le graphique"), this)) {
    setWindowTitle(QStringLiteral("Intégrale d'une fonction"));
    // Built in the body because it needs the colour panel and spin box, which are created in the
    // initializer list.
    shStyleDomaine_ = new StylePreview(*pnCouleurIntegrale_, *udStyle_, this);
    rbIntegrale1_->setObjectName(QStringLiteral("rbIntegrale1"));
    rbIntegrale2_->setObjectName(QStringLiteral("rbIntegrale2"));
    edA_->setObjectName(QStringLiteral("edA"));
    edB_->setObjectName(QStringLiteral("edB"));
    edF_->setObjectName(QStringLiteral("edF"));
    edG_->setObjectName(QStringLiteral("edG"));
    udStyle_->setObjectName(QStringLiteral("udStyle"));
    udStyle_->setRange(0, 7);
    lblValeurIntegrale_->setObjectName(QStringLiteral("lblValeurIntegrale"));
    cbAfficherIntegrale_->setObjectName(QStringLiteral("cbAfficherIntegrale"));
    // An exclusive QButtonGroup does not let its checked button be unchecked, so Annuler and
    // Charger turn exclusivity off around the change.
    auto* types = new QButtonGroup(this);
    types->addButton(rbIntegrale1_);
    types->addButton(rbIntegrale2_);

    auto* fields = new QFormLayout;
    fields->addRow(rbIntegrale1_);
    fields->addRow(rbIntegrale2_);
    fields->addRow(QStringLiteral("a ="), edA_);
    fields->addRow(QStringLiteral("b ="), edB_);
    fields->addRow(QStringLiteral("f(x) ="), edF_);
    fields->addRow(QStringLiteral("g(x) ="), edG_);
    auto* look = new QHBoxLayout;
    look->addWidget(new QLabel(QStringLiteral("Couleur :"), this));
    look->addWidget(pnCouleurIntegrale_);
    look->addWidget(new QLabel(QStringLiteral("Style :"), this));
    look->addWidget(udStyle_);
    look->addWidget(shStyleDomaine_);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    auto* annuler = new QPushButton(QStringLiteral("&Annuler"), this);
    annuler->setObjectName(QStringLiteral("btAnnuler"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(annuler);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(look);
    layout->addWidget(lblValeurIntegrale_);
    layout->addWidget(cbAfficherIntegrale_);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(annuler, &QPushButton::clicked, this, &TfmIntegrale::Annuler);
    // Switching types toggles both buttons, so TypeChange, and with it the computation, runs
    // twice.
    connect(rbIntegrale1_, &QRadioButton::toggled, this, &TfmIntegrale::TypeChange);
    connect(rbIntegrale2_, &QRadioButton::toggled, this, &TfmIntegrale::TypeChange);
    // editingFinished fires on Return or when the field loses focus, not on every keystroke.
    for (QLineEdit* edit : {edA_, edB_, edF_, edG_})
        connect(edit, &QLineEdit::editingFinished, this, &TfmIntegrale::ComputeIntegralValue);
    // Only a repaint is needed, because the preview reads the colour and style directly while
    // painting.
    connect(udStyle_, &QSpinBox::valueChanged, shStyleDomaine_, qOverload<>(&QWidget::update));
    connect(pnCouleurIntegrale_, &ColourPanel::colourChanged, shStyleDomaine_,
            qOverload<>(&QWidget::update));
    Charger(ReglagesIntegrale{});
}

void TfmIntegrale::TypeChange() {
    // g(x) is editable only for the area between two curves.
    edG_->setEnabled(rbIntegrale2_->isChecked());
    ComputeIntegralValue();
}

void TfmIntegrale::ComputeIntegralValue() {
    const ResultatIntegrale result = analysis::ComputeIntegralValue(Reglages().definition);
    // The message is kept even when a value comes back; Editer passes it on after OK.
    message_ = result.message;
    // Without a value the label shows only the prefix.
    lblValeurIntegrale_->setText(
        kLibelleValeur +
        (result.valeur ? QString::fromStdString(TexteValeurIntegrale(*result.valeur)) : QString()));
}

QString TfmIntegrale::ValeurAffichee() const {
    return lblValeurIntegrale_->text().mid(kLibelleValeur.size());
}

void TfmIntegrale::Annuler() {
    // Exclusivity is lifted just long enough to uncheck each button, then restored.
    for (QRadioButton* button : {rbIntegrale1_, rbIntegrale2_}) {
        button->group()->setExclusive(false);
        button->setChecked(false);
        button->group()->setExclusive(true);
    }
    lblValeurIntegrale_->setText(kLibelleValeur);
    reject();
}

void TfmIntegrale::Charger(const ReglagesIntegrale& r) {
    // Blocking the radio buttons stops TypeChange from computing while the fields still hold the
    // previous settings; one computation runs at the end instead.
    const QSignalBlocker b1(rbIntegrale1_), b2(rbIntegrale2_);
    // Non-exclusive so that type Aucune can leave both buttons unchecked.
    rbIntegrale1_->group()->setExclusive(false);
    rbIntegrale1_->setChecked(r.definition.type == TypeIntegrale::CourbeEtAxe);
    rbIntegrale2_->setChecked(r.definition.type == TypeIntegrale::DeuxCourbes);
    rbIntegrale1_->group()->setExclusive(true);
    edA_->setText(curves::DepuisWindows1252(r.definition.a));
    edB_->setText(curves::DepuisWindows1252(r.definition.b));
    edF_->setText(curves::DepuisWindows1252(r.definition.f));
    edG_->setText(curves::DepuisWindows1252(r.definition.g));
    edG_->setEnabled(r.definition.type == TypeIntegrale::DeuxCourbes);
    pnCouleurIntegrale_->SetColour(r.couleur);
    // QSpinBox clamps the style into its 0..7 range, and the change repaints the preview.
    udStyle_->setValue(r.style);
    cbAfficherIntegrale_->setChecked(r.afficherValeur);
    ComputeIntegralValue();
}

ReglagesIntegrale TfmIntegrale::Reglages() const {
    ReglagesIntegrale r;
    // With neither button checked, the type is Aucune.
    r.definition.type = rbIntegrale1_->isChecked()   ? TypeIntegrale::CourbeEtAxe
                        : rbIntegrale2_->isChecked() ? TypeIntegrale::DeuxCourbes
                                                     : TypeIntegrale::Aucune;
    r.definition.a = curves::VersWindows1252(edA_->text());
    r.definition.b = curves::VersWindows1252(edB_->text());
    r.definition.f = curves::VersWindows1252(edF_->text());
    r.definition.g = curves::VersWindows1252(edG_->text());
    r.couleur = pnCouleurIntegrale_->Colour();
    r.style = udStyle_->value();
    r.afficherValeur = cbAfficherIntegrale_->isChecked();
    return r;
}

bool TfmIntegrale::Editer(ReglagesIntegrale& reglages, std::string& message) {
    // As in the equation dialog, reloading only for new or changed settings keeps text typed
    // before an Escape.
    if (!charge_ || !(*charge_ == reglages)) Charger(reglages);
    charge_ = reglages;
    // A drawing without an integral opens with the first type already chosen.
    if (reglages.definition.type == TypeIntegrale::Aucune) rbIntegrale1_->setChecked(true);
    const bool accepted = exec() == QDialog::Accepted;
    // Recomputed from the fields as they stand when the dialog is accepted, so the message matches
    // what is returned.
    if (accepted) ComputeIntegralValue();
    // "&Annuler" removes the integral; Escape keeps the drawing's.
    if (accepted || Reglages().definition.type == TypeIntegrale::Aucune) reglages = Reglages();
    // Only an accepted dialog passes on a message; any other close clears it.
    message = accepted ? message_ : std::string();
    // After Escape, charge_ holds the unchanged settings, so the next Editer with them keeps what
    // was typed.
    charge_ = reglages;
    return accepted;
}

} // namespace plotane::analysis
