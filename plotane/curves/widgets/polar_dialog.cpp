#include "plotane/curves/widgets/polar_dialog.h"

#include "plotane/curves/widgets/curve_format_group.h"
#include "plotane/curves/widgets/decimal_line_edit.h"
#include "plotane/curves/widgets/interval_group.h"
#include "plotane/curves/widgets/other_options_dialog.h"
#include "plotane/curves/widgets/text_codec.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace plotane::curves {

namespace {
constexpr int kPasPolaire = 10;
}

TfmListeCourbesPolaires::TfmListeCourbesPolaires(TfmAutresOptions& autresOptions, QWidget* parent)
    : QDialog(parent), autresOptions_(autresOptions), format_(new CurveFormatGroup(this)),
      intervalle_(new IntervalGroup({QStringLiteral("t minimum :"), QStringLiteral("t maximum :"),
                                     QStringLiteral("Nombre de valeurs de t :"), kPasPolaire},
                                    this)) {
    setWindowTitle(QStringLiteral("Liste des courbes polaires r=f(t)"));
    BuildControls();
}

void TfmListeCourbesPolaires::SetMessageSink(MessageSink sink) {
    intervalle_->SetMessageSink(std::move(sink));
}

void TfmListeCourbesPolaires::BuildControls() {
    const QFont courier(QStringLiteral("Courier New"), 10);
    auto* list = new QGridLayout;
    for (int i = 0; i < kNombreCourbes; ++i) {
        const auto n = static_cast<std::size_t>(i);
        auto* label = new QLabel(QStringLiteral("f%1(t)=").arg(i + 1), this);
        label->setFont(courier);
        edits_[n] = new DecimalLineEdit(this);
        edits_[n]->setObjectName(QStringLiteral("edPolaire%1").arg(i + 1));
        edits_[n]->setFont(courier);
        edits_[n]->setMinimumWidth(260);
        checks_[n] = new QCheckBox(this);
        list->addWidget(label, i, 0);
        list->addWidget(edits_[n], i, 1);
        list->addWidget(checks_[n], i, 2);
        connect(edits_[n], &DecimalLineEdit::entered, this, [this, i] { Entrer(i); });
        connect(edits_[n], &DecimalLineEdit::left, this, [this, i] { Quitter(i); });
        connect(checks_[n], &QCheckBox::toggled, this,
                [this, n](bool on) { copie_[n].Dessinee = on; });
    }
    auto* remarque = new QLabel(
        QStringLiteral("Remarque :  pour les courbes polaires, la variable utilisée (qui désigne \n"
                       "l'angle polaire) doit être t"),
        this);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* annuler = new QPushButton(QStringLiteral("Annuler"), this);
    connect(ok, &QPushButton::clicked, this, &TfmListeCourbesPolaires::btOKClick);
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
    auto* validation = new QHBoxLayout;
    validation->addStretch();
    validation->addWidget(ok);
    validation->addWidget(annuler);

    auto* side = new QVBoxLayout;
    side->addWidget(format_);
    side->addWidget(intervalle_);
    auto* top = new QHBoxLayout;
    top->addLayout(list);
    top->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(remarque);
    layout->addLayout(validation);

    connect(format_, &CurveFormatGroup::couleurChanged, this,
            [this](platform::Colour c) { Courante().Format.Couleur = c; });
    connect(format_, &CurveFormatGroup::epaisseurChanged, this,
            [this](int e) { Courante().Format.Epaisseur = e; });
    connect(format_, &CurveFormatGroup::styleChanged, this,
            [this](int s) { Courante().Format.Style = s; });
    connect(format_, &CurveFormatGroup::autresOptions, this, [this] {
        TCourbesPolaires& c = Courante();
        autresOptions_.Editer(
            QStringLiteral("Autres options de la courbe polaire n° %1").arg(current_ + 1), c.Format,
            c.Points, nullptr);
    });
    connect(intervalle_, &IntervalGroup::tMinChanged, this,
            [this](const std::string& t) { Courante().TMin = t; });
    connect(intervalle_, &IntervalGroup::tMaxChanged, this,
            [this](const std::string& t) { Courante().TMax = t; });
    connect(intervalle_, &IntervalGroup::nbValeursChanged, this,
            [this](int v) { Courante().NbPoints = v; });
}

void TfmListeCourbesPolaires::Charger(const Records& courbes) {
    copie_ = courbes;
    for (std::size_t n = 0; n < edits_.size(); ++n) {
        edits_[n]->setText(DepuisWindows1252(copie_[n].Expression));
        checks_[n]->setChecked(copie_[n].Dessinee);
    }
    Entrer(0);
    edits_[0]->setFocus();
}

bool TfmListeCourbesPolaires::Editer(Records& courbes) {
    Charger(courbes);
    if (exec() != QDialog::Accepted) return false;
    courbes = copie_;
    return true;
}

void TfmListeCourbesPolaires::Entrer(int index) {
    if (index != current_) intervalle_->Valider();
    current_ = index;
    const TCourbesPolaires& c = Courante();
    format_->setTitle(QStringLiteral("Format courbe polaire %1").arg(index + 1));
    format_->Show(c.Format.Couleur, c.Format.Epaisseur, c.Format.Style);
    intervalle_->setTitle(
        QStringLiteral("Intervalle de variation de la variable t (Courbe polaire n° %1)")
            .arg(index + 1));
    intervalle_->Show(c.TMin, c.TMax, c.NbPoints);
}

void TfmListeCourbesPolaires::Quitter(int index) {
    const auto n = static_cast<std::size_t>(index);
    const std::string text = VersWindows1252(edits_[n]->text().trimmed());
    if (text == copie_[n].Expression) return;
    copie_[n].Expression = text;
    if (!text.empty()) checks_[n]->setChecked(true);
}

void TfmListeCourbesPolaires::btOKClick() {
    for (int i = 0; i < kNombreCourbes; ++i) Quitter(i);
    intervalle_->Valider();
    accept();
}

} // namespace plotane::curves
