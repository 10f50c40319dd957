#include "plotane/curves/widgets/parametric_dialog.h"

#include "plotane/curves/widgets/curve_format_group.h"
#include "plotane/curves/widgets/decimal_line_edit.h"
#include "plotane/curves/widgets/interval_group.h"
#include "plotane/curves/widgets/other_options_dialog.h"
#include "plotane/curves/widgets/text_codec.h"
#include "plotane/engine/compiler.h"
#include "plotane/engine/evaluation_context.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace plotane::curves {

TfmListeCourbesParametrees::TfmListeCourbesParametrees(TfmAutresOptions& autresOptions,
                                                       QWidget* parent)
    : QDialog(parent), autresOptions_(autresOptions), format_(new CurveFormatGroup(this)),
      intervalle_(new IntervalGroup({QStringLiteral("T minimum :"), QStringLiteral("T maximum :"),
                                     QStringLiteral("Nombre de valeurs de T :")},
                                    this)) {
    setWindowTitle(QStringLiteral("Liste des courbes paramétrées"));
    BuildControls();
}

void TfmListeCourbesParametrees::SetMessageSink(MessageSink sink) {
    message_ = sink;
    intervalle_->SetMessageSink(std::move(sink));
}

void TfmListeCourbesParametrees::BuildControls() {
    const QFont courier(QStringLiteral("Courier New"), 10);
    auto* list = new QGridLayout;
    for (int i = 0; i < kNombreCourbes; ++i) {
        const auto n = static_cast<std::size_t>(i);
        auto* labelX = new QLabel(QStringLiteral("x%1(t)=").arg(i + 1), this);
        auto* labelY = new QLabel(QStringLiteral("y%1(t)=").arg(i + 1), this);
        labelX->setFont(courier);
        labelY->setFont(courier);
        editsX_[n] = new DecimalLineEdit(this);
        editsY_[n] = new DecimalLineEdit(this);
        editsX_[n]->setObjectName(QStringLiteral("edX%1").arg(i + 1));
        editsY_[n]->setObjectName(QStringLiteral("edY%1").arg(i + 1));
        for (DecimalLineEdit* e : {editsX_[n], editsY_[n]}) {
            e->setFont(courier);
            e->setMinimumWidth(190);
        }
        checks_[n] = new QCheckBox(this);
        intervals_[n] = new QLabel(this);
        list->addWidget(labelX, i, 0);
        list->addWidget(editsX_[n], i, 1);
        list->addWidget(labelY, i, 2);
        list->addWidget(editsY_[n], i, 3);
        list->addWidget(checks_[n], i, 4);
        list->addWidget(intervals_[n], i, 5);
        if (i > 0) setTabOrder(editsY_[n - 1], editsX_[n]);
        setTabOrder(editsX_[n], editsY_[n]);
        connect(editsX_[n], &DecimalLineEdit::entered, this, [this, i] { Entrer(i); });
        connect(editsY_[n], &DecimalLineEdit::entered, this, [this, i] { Entrer(i); });
        connect(editsX_[n], &DecimalLineEdit::left, this, [this, i] { Quitter(i, true); });
        connect(editsY_[n], &DecimalLineEdit::left, this, [this, i] { Quitter(i, false); });
        connect(checks_[n], &QCheckBox::toggled, this,
                [this, n](bool on) { copie_[n].Dessinee = on; });
    }

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* annuler = new QPushButton(QStringLiteral("Annuler"), this);
    connect(ok, &QPushButton::clicked, this, &TfmListeCourbesParametrees::btOKClick);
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
    layout->addLayout(validation);

    connect(format_, &CurveFormatGroup::couleurChanged, this,
            [this](platform::Colour c) { Courante().Format.Couleur = c; });
    connect(format_, &CurveFormatGroup::epaisseurChanged, this,
            [this](int e) { Courante().Format.Epaisseur = e; });
    connect(format_, &CurveFormatGroup::styleChanged, this,
            [this](int s) { Courante().Format.Style = s; });
    connect(format_, &CurveFormatGroup::autresOptions, this, [this] {
        TCourbesParametrees& c = Courante();
        autresOptions_.Editer(
            QStringLiteral("Autres options de la courbe paramétrée n° %1").arg(current_ + 1),
            c.Format, c.Points, nullptr);
    });
    connect(intervalle_, &IntervalGroup::tMinChanged, this, [this](const std::string& t) {
        Courante().TMin = t;
        UpdateRow(current_);
    });
    connect(intervalle_, &IntervalGroup::tMaxChanged, this, [this](const std::string& t) {
        Courante().TMax = t;
        UpdateRow(current_);
    });
    connect(intervalle_, &IntervalGroup::nbValeursChanged, this,
            [this](int v) { Courante().NbPoints = v; });
}

void TfmListeCourbesParametrees::Charger(const Records& courbes) {
    copie_ = courbes;
    for (int i = 0; i < kNombreCourbes; ++i) {
        const auto n = static_cast<std::size_t>(i);
        editsX_[n]->setText(DepuisWindows1252(copie_[n].ExpressionX));
        editsY_[n]->setText(DepuisWindows1252(copie_[n].ExpressionY));
        checks_[n]->setChecked(copie_[n].Dessinee);
        UpdateRow(i);
    }
    Entrer(0);
    editsX_[0]->setFocus();
}

bool TfmListeCourbesParametrees::Editer(Records& courbes) {
    Charger(courbes);
    if (exec() != QDialog::Accepted) return false;
    courbes = copie_;
    return true;
}

void TfmListeCourbesParametrees::UpdateRow(int index) {
    const TCourbesParametrees& c = copie_[static_cast<std::size_t>(index)];
    const bool complete = !c.ExpressionX.empty() && !c.ExpressionY.empty();
    intervals_[static_cast<std::size_t>(index)]->setText(
        complete ? QStringLiteral("[") + DepuisWindows1252(c.TMin) + QStringLiteral(";") +
                       DepuisWindows1252(c.TMax) + QStringLiteral("]")
                 : QString());
}

void TfmListeCourbesParametrees::Entrer(int index) {
    if (index != current_) intervalle_->Valider();
    current_ = index;
    const TCourbesParametrees& c = Courante();
    format_->setTitle(QStringLiteral("Format courbe paramétrée %1").arg(index + 1));
    format_->Show(c.Format.Couleur, c.Format.Epaisseur, c.Format.Style);
    intervalle_->setTitle(
        QStringLiteral("Intervalle de variation du paramètre T (Courbe paramétrée n° %1)")
            .arg(index + 1));
    intervalle_->Show(c.TMin, c.TMax, c.NbPoints);
}

void TfmListeCourbesParametrees::Quitter(int index, bool isX) {
    const auto n = static_cast<std::size_t>(index);
    DecimalLineEdit* edit = isX ? editsX_[n] : editsY_[n];
    const std::string text = VersWindows1252(edit->text().trimmed());
    std::string& stored = isX ? copie_[n].ExpressionX : copie_[n].ExpressionY;
    if (text == stored) return;
    stored = text;
    if (!text.empty()) {
        const engine::VariableLetterScope letter('T');
        const engine::CompileResult result = engine::CompileExpression(text);
        if (result.code != engine::CompileOk) {
            Signaler(QStringLiteral("Erreur de syntaxe dans la fonction f(t) = ") +
                     edit->text().trimmed() + QStringLiteral(" : ") +
                     DepuisWindows1252(std::string(engine::CompileMessage(result.code))));
        }
    }
    checks_[n]->setChecked(!copie_[n].ExpressionX.empty() && !copie_[n].ExpressionY.empty());
    UpdateRow(index);
}

void TfmListeCourbesParametrees::btOKClick() {
    for (int i = 0; i < kNombreCourbes; ++i) {
        Quitter(i, true);
        Quitter(i, false);
    }
    intervalle_->Valider();
    accept();
}

void TfmListeCourbesParametrees::Signaler(const QString& text) {
    if (message_) {
        message_(text);
    } else {
        QMessageBox::warning(this, QStringLiteral("Plotane"), text);
    }
}

} // namespace plotane::curves
