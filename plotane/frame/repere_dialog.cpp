/*
 * Edits a Repere in a modal dialog: Editer fills the controls through Remplir, runs the dialog,
 * and copies resultat_ back only when OK is accepted. Each of the four constant fields (origins
 * and units) keeps its last accepted text and value in a ConstantField. CheckConstant parses an
 * edit when it finishes and, on failure, restores the old text and refocuses the field. Ticking a
 * logarithmic scale converts the origin between a value and its base-10 exponent. Changes
 * recompute the information labels and the grid preview from CurrentValues, which lays the
 * controls over base_.
 */
#include "plotane/frame/repere_dialog.h"

#include "platform/canvas/qt_canvas.h"
#include "platform/text/windows1252.h"
#include "plotane/frame/colour_grid.h"
#include "plotane/frame/frame_constants.h"
#include "plotane/frame/grid_preview.h"
#include "plotane/frame/length_edit.h"
#include "plotane/frame/length_text.h"
#include "plotane/frame/number_text.h"
#include "plotane/frame/tenths_spin_box.h"
#include "plotane/frame/world_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace plotane::frame {

namespace {

// Side in pixels of the grid preview, used both for the label's fixed size and for rendering.
constexpr int kApercuPx = 72;
// The information labels use 10 significant digits, whatever the axes' settings.
constexpr int kChiffresInformation = 10;

// The engine reads Windows-1252; a character the code page lacks makes the
// constant unreadable, like any other stray sign.
std::optional<FrameConstant> ReadField(const QString& text) {
    // The QString is handed over as UTF-8 and must convert to Windows-1252 before it is parsed.
    const auto bytes = platform::EncodeWindows1252(text.toStdString());
    if (!bytes) return std::nullopt;
    return ReadFrameConstant(*bytes);
}

QString General(double value, int digits) {
    return QString::fromStdString(FormatGeneral(value, digits));
}

QString Constante(const QString& text, const char* suffix) {
    // Builds the warning "La constante <text><suffix>"; suffixes are read as UTF-8 because they
    // carry accents.
    return QStringLiteral("La constante ") + text + QString::fromUtf8(suffix);
}

void PaintButton(QPushButton* button, platform::Colour colour) {
    const QColor qtColour = platform::ToQColor(colour);
    // The colour is shown as the button's background through a style sheet, using QColor's #rrggbb
    // name.
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; }").arg(qtColour.name()));
}

QLineEdit* NamedEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

// Sets the object name and returns the same pointer, so a widget can be created, named and stored
// in one expression.
template <class Widget> Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

TfmRepere::TfmRepere(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("fmRepere"));
    setWindowTitle(QString::fromUtf8("Définir le repère"));
    // Warnings and colour choices go through these members, so Signaler and ChooseColour never
    // open the Qt dialogs themselves.
    message_ = [this](const QString& text) {
        QMessageBox::warning(this, QStringLiteral("Plotane"), text);
    };
    chooseColour_ = [this](platform::Colour current) -> std::optional<platform::Colour> {
        const QColor chosen = QColorDialog::getColor(platform::ToQColor(current), this);
        if (!chosen.isValid()) return std::nullopt;
        return platform::FromQColor(chosen);
    };
    // Controls must exist before they are connected, and Remplir runs last so every control, the
    // information and the preview start from a default frame.
    BuildControls();
    ConnectControls();
    Remplir(Repere{});
}

// Creates every control with an object name and lays them out; all widgets are parented to the
// dialog, which owns them.
void TfmRepere::BuildControls() {
    origineX_.edit = NamedEdit(this, "edOrigineAxeX");
    origineY_.edit = NamedEdit(this, "edOrigineAxeY");
    uniteX_.edit = NamedEdit(this, "edUniteX");
    uniteY_.edit = NamedEdit(this, "edUniteY");
    udUx_ = Named(new LengthEdit(1, 100, this), "udUx");
    udUy_ = Named(new LengthEdit(1, 100, this), "udUy");
    udPosAxeX_ = Named(new LengthEdit(0, 300, this), "udPosAxeX");
    udPosAxeY_ = Named(new LengthEdit(0, 300, this), "udPosAxeY");
    udLongueurModuleX_ = Named(new LengthEdit(1, 200, this), "udLongueurModuleX");
    udLongueurModuleY_ = Named(new LengthEdit(1, 200, this), "udLongueurModuleY");
    cbLogX_ = Named(new QCheckBox(QString::fromUtf8("Échelle logarithmique"), this), "cbLogX");
    cbLogY_ = Named(new QCheckBox(QString::fromUtf8("Échelle logarithmique"), this), "cbLogY");
    edNomAxeOx_ = NamedEdit(this, "edNomAxeOx");
    edNomAxeOy_ = NamedEdit(this, "edNomAxeOy");
    udChiffresSignificatifsX_ = Named(new QSpinBox(this), "udChiffresSignificatifsX");
    udChiffresSignificatifsY_ = Named(new QSpinBox(this), "udChiffresSignificatifsY");
    for (QSpinBox* digits : {udChiffresSignificatifsX_, udChiffresSignificatifsY_}) {
        // The significant digits of each axis range from 3 to 10.
        digits->setRange(3, 10);
    }

    auto* axes = new QGroupBox(QStringLiteral(" Axes "), this);
    auto* axesLayout = new QGridLayout(axes);
    axesLayout->addWidget(new QLabel(QStringLiteral("Axe Ox"), axes), 0, 1);
    axesLayout->addWidget(new QLabel(QStringLiteral("Axe Oy"), axes), 0, 2);
    const auto row = [&](int at, const QString& caption, QWidget* x, QWidget* y) {
        axesLayout->addWidget(new QLabel(caption, axes), at, 0);
        axesLayout->addWidget(x, at, 1);
        axesLayout->addWidget(y, at, 2);
    };
    row(1, QString::fromUtf8("Origine"), origineX_.edit, origineY_.edit);
    row(2, QString::fromUtf8("Unité de graduation"), uniteX_.edit, uniteY_.edit);
    row(3, QString::fromUtf8("Longueur de l'unité"), udUx_, udUy_);
    // The x axis is placed from the top edge, the y axis from the left edge.
    row(4, QString::fromUtf8("Distance au bord (haut / gauche)"), udPosAxeX_, udPosAxeY_);
    row(5, QString(), cbLogX_, cbLogY_);
    row(6, QString::fromUtf8("Longueur d'un module"), udLongueurModuleX_, udLongueurModuleY_);
    row(7, QString::fromUtf8("Nom de l'axe"), edNomAxeOx_, edNomAxeOy_);
    row(8, QString::fromUtf8("Chiffres significatifs"), udChiffresSignificatifsX_,
        udChiffresSignificatifsY_);

    cbRepereVisible_ =
        Named(new QCheckBox(QStringLiteral("Axes visibles"), this), "cbRepereVisible");
    cbAxeOx_ = Named(new QCheckBox(QStringLiteral("Axe Ox"), this), "cbAxeOx");
    cbAxeOy_ = Named(new QCheckBox(QStringLiteral("Axe Oy"), this), "cbAxeOy");
    // The single-axis boxes are never shown, but Remplir and CurrentValues still copy their state,
    // so AxeOxVisible and AxeOyVisible pass through unchanged.
    cbAxeOx_->hide();
    cbAxeOy_->hide();
    cbGraduationsCompletes_ = Named(new QCheckBox(QString::fromUtf8("Graduations complètes"), this),
                                    "cbGraduationsCompletes");
    cbAucuneGraduation_ =
        Named(new QCheckBox(QStringLiteral("Aucune graduation"), this), "cbAucuneGraduation");
    cbGraduationsPar5mm_ =
        Named(new QCheckBox(QString::fromUtf8("Graduations basées sur les petits carreaux"), this),
              "cbGraduationsPar5mm");

    auto* grille = new QGroupBox(QStringLiteral(" Grille "), this);
    auto* grilleLayout = new QGridLayout(grille);
    // The order matches StyleGrilleCode, so a button's index in rbGrille_ and in the button group
    // is its StyleGrille value; UpdateDashCaption relies on rbGrille_[GrilleTirets].
    const std::array<std::pair<const char*, const char*>, 7> styles{{
        {"rbAucune", "Aucune"},
        {"rbCroix", "Petites croix"},
        {"rbPointillesFins", "Pointillés fins"},
        {"rbPointillesMoyens", "Pointillés moyens"},
        {"rbTirets", "Petits tirets"},
        {"rbPetitsCarreaux", "Petits carreaux"},
        {"rbPapierMillimetre", "Papier millimétré"},
    }};
    // A QButtonGroup is exclusive by default, so only one style is checked at a time.
    auto* group = new QButtonGroup(this);
    for (std::size_t i = 0; i < styles.size(); ++i) {
        rbGrille_[i] =
            Named(new QRadioButton(QString::fromUtf8(styles[i].second), grille), styles[i].first);
        group->addButton(rbGrille_[i], static_cast<int>(i));
        grilleLayout->addWidget(rbGrille_[i], static_cast<int>(i), 0);
    }
    udTaillePetitsCarreaux_ = Named(new QSpinBox(grille), "udTaillePetitsCarreaux");
    udTaillePetitsCarreaux_->setRange(5, 20);
    udTaillePetitsCarreaux_->setSuffix(QStringLiteral(" mm"));
    udLongueurTirets_ = Named(new TenthsSpinBox(grille), "udLongueurTirets");
    // The value is in tenths of a millimetre, as LongueurTirets is stored.
    udLongueurTirets_->setRange(1, 100);
    imApercuGrille_ = Named(new QLabel(grille), "imApercuGrille");
    imApercuGrille_->setFixedSize(kApercuPx, kApercuPx);
    grilleLayout->addWidget(new QLabel(QStringLiteral("Taille des petits carreaux"), grille), 0, 1);
    grilleLayout->addWidget(udTaillePetitsCarreaux_, 1, 1);
    grilleLayout->addWidget(new QLabel(QStringLiteral("Longueur des tirets"), grille), 2, 1);
    grilleLayout->addWidget(udLongueurTirets_, 3, 1);
    // The preview spans three rows of the second column.
    grilleLayout->addWidget(imApercuGrille_, 4, 1, 3, 1);

    auto* couleurs = new QGroupBox(QStringLiteral(" Couleurs "), this);
    auto* couleursLayout = new QFormLayout(couleurs);
    cgAxes_ = Named(new ColourGrid(couleurs), "cgAxes");
    btCouleurFond_ = Named(new QPushButton(QStringLiteral("Fond"), couleurs), "btCouleurFond");
    btCouleurGrille_ =
        Named(new QPushButton(QStringLiteral("Grille"), couleurs), "btCouleurGrille");
    couleursLayout->addRow(QString::fromUtf8("Repère"), cgAxes_);
    couleursLayout->addRow(btCouleurFond_);
    couleursLayout->addRow(btCouleurGrille_);

    auto* information = new QGroupBox(QStringLiteral(" Pour information "), this);
    auto* informationLayout = new QVBoxLayout(information);
    lbXMinimum_ = Named(new QLabel(information), "lbXMinimum");
    lbXMaximum_ = Named(new QLabel(information), "lbXMaximum");
    lbYMinimum_ = Named(new QLabel(information), "lbYMinimum");
    lbYMaximum_ = Named(new QLabel(information), "lbYMaximum");
    for (QLabel* label : {lbXMinimum_, lbXMaximum_, lbYMinimum_, lbYMaximum_}) {
        informationLayout->addWidget(label);
    }

    btOK_ = Named(new QPushButton(QStringLiteral("OK"), this), "btOK");
    btAnnuler_ = Named(new QPushButton(QStringLiteral("Annuler"), this), "btAnnuler");
    btOK_->setDefault(true);

    auto* options = new QVBoxLayout;
    for (QCheckBox* box :
         {cbRepereVisible_, cbGraduationsCompletes_, cbAucuneGraduation_, cbGraduationsPar5mm_}) {
        options->addWidget(box);
    }
    options->addWidget(information);
    options->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btOK_);
    buttons->addWidget(btAnnuler_);

    // The axes span two columns of the top row with the options beside them; grid and colours
    // share the second row, and the buttons run across the bottom.
    auto* layout = new QGridLayout(this);
    layout->addWidget(axes, 0, 0, 1, 2);
    layout->addLayout(options, 0, 2);
    layout->addWidget(grille, 1, 0);
    layout->addWidget(couleurs, 1, 1);
    layout->addLayout(buttons, 2, 0, 1, 3);
}

void TfmRepere::ConnectControls() {
    for (Sorte sorte : {Sorte::OrigineX, Sorte::OrigineY, Sorte::UniteX, Sorte::UniteY}) {
        // A constant is checked only when its editing ends, and the information is refreshed only
        // for an accepted value.
        connect(Field(sorte).edit, &QLineEdit::editingFinished, this, [this, sorte] {
            if (CheckConstant(sorte)) UpdateInformation();
        });
    }
    for (LengthEdit* length :
         {udUx_, udUy_, udPosAxeX_, udPosAxeY_, udLongueurModuleX_, udLongueurModuleY_}) {
        // Any length change recomputes the world window shown in the information labels.
        connect(length, &LengthEdit::lengthChanged, this, &TfmRepere::UpdateInformation);
    }
    // clicked, unlike toggled, fires only for a user's click, so the setChecked calls in Remplir
    // and ToggleLogarithmic convert no origin.
    connect(cbLogX_, &QCheckBox::clicked, this,
            [this](bool on) { ToggleLogarithmic(Sorte::OrigineX, on); });
    connect(cbLogY_, &QCheckBox::clicked, this,
            [this](bool on) { ToggleLogarithmic(Sorte::OrigineY, on); });
    // With graduations on the small squares, the unit lengths step by the square size.
    connect(cbGraduationsPar5mm_, &QCheckBox::toggled, this, &TfmRepere::UpdateUnitLengthStep);
    // The square size feeds both the unit-length step and the preview.
    connect(udTaillePetitsCarreaux_, &QSpinBox::valueChanged, this, [this] {
        UpdateUnitLengthStep();
        UpdatePreview();
    });
    connect(udLongueurTirets_, &QSpinBox::valueChanged, this, [this] {
        UpdateDashCaption();
        UpdatePreview();
    });
    for (QRadioButton* button : rbGrille_) {
        // toggled fires for the button turned off as well as for the one turned on, so each style
        // change renders the preview twice.
        connect(button, &QRadioButton::toggled, this, &TfmRepere::UpdatePreview);
    }
    connect(btCouleurFond_, &QPushButton::clicked, this,
            [this] { ChooseColour(couleurFond_, btCouleurFond_); });
    connect(btCouleurGrille_, &QPushButton::clicked, this,
            [this] { ChooseColour(couleurGrille_, btCouleurGrille_); });
    connect(btOK_, &QPushButton::clicked, this, &TfmRepere::btOKClick);
    // Cancel rejects without touching resultat_, so Editer leaves the caller's frame as it was.
    connect(btAnnuler_, &QPushButton::clicked, this, &QDialog::reject);
}

TfmRepere::ConstantField& TfmRepere::Field(Sorte sorte) {
    switch (sorte) {
    case Sorte::OrigineX:
        return origineX_;
    case Sorte::OrigineY:
        return origineY_;
    case Sorte::UniteX:
        return uniteX_;
    case Sorte::UniteY:
        return uniteY_;
    }
    // Reached only for a value outside the enumeration.
    return origineX_;
}

// Only the origins depend on a logarithmic axis; the units are always checked as on a linear one.
bool TfmRepere::LogarithmicFor(Sorte sorte) const {
    if (sorte == Sorte::OrigineX) return cbLogX_->isChecked();
    if (sorte == Sorte::OrigineY) return cbLogY_->isChecked();
    return false;
}

// Puts a value in a constant field and records it as accepted. shownText, value and containsPi are
// set together, so CheckConstant later treats the unchanged text as valid without parsing it
// again.
void TfmRepere::ShowConstant(ConstantField& field, double value, bool asPiMultiple, int digits) {
    // A text that still reads as the value stays as typed ("pi/2", "1/3").
    const QString current = field.edit->text();
    const auto typed = current.isEmpty() ? std::nullopt : ReadField(current);
    QString text;
    if (typed && typed->value == value) {
        text = current;
    } else if (const auto pi = asPiMultiple ? PiMultipleText(value, "pi") : std::nullopt) {
        text = QString::fromStdString(*pi);
    } else {
        text = General(value, digits);
    }
    field.edit->setText(text);
    field.shownText = text;
    field.value = value;
    // containsPi follows the requested format, not the text, so a trigonometric unit that had to
    // be written in decimals keeps its format.
    field.containsPi = asPiMultiple;
}

// base_ keeps the fields the dialog has no control for (frame line, size, margins, fonts, zoom),
// and CurrentValues starts from it; resultat_ starts equal to the record.
void TfmRepere::Remplir(const Repere& r) {
    base_ = r;
    resultat_ = r;
    udChiffresSignificatifsX_->setValue(r.ChiffresSignificatifsX);
    udChiffresSignificatifsY_->setValue(r.ChiffresSignificatifsY);
    // Origins are never shown as multiples of pi.
    ShowConstant(origineX_, r.OrigineAxeX, false, r.ChiffresSignificatifsX);
    ShowConstant(origineY_, r.OrigineAxeY, false, r.ChiffresSignificatifsY);
    ShowConstant(uniteX_, r.UniteX, r.FormatUnitesX == FormatTrigonometrique,
                 r.ChiffresSignificatifsX);
    ShowConstant(uniteY_, r.UniteY, r.FormatUnitesY == FormatTrigonometrique,
                 r.ChiffresSignificatifsY);
    udUx_->SetMillimetres(r.LongueurUniteXMm);
    udUy_->SetMillimetres(r.LongueurUniteYMm);
    udPosAxeX_->SetMillimetres(r.DistanceAxeOxMm);
    udPosAxeY_->SetMillimetres(r.DistanceAxeOyMm);
    udLongueurModuleX_->SetMillimetres(r.LongueurModuleXMm);
    udLongueurModuleY_->SetMillimetres(r.LongueurModuleYMm);
    cbLogX_->setChecked(r.EchelleLogX);
    cbLogY_->setChecked(r.EchelleLogY);
    edNomAxeOx_->setText(QString::fromStdString(r.NomAxeOx));
    edNomAxeOy_->setText(QString::fromStdString(r.NomAxeOy));
    cbRepereVisible_->setChecked(r.AxesVisibles);
    cbAxeOx_->setChecked(r.AxeOxVisible);
    cbAxeOy_->setChecked(r.AxeOyVisible);
    cbGraduationsCompletes_->setChecked(r.GraduationsCompletes);
    cbAucuneGraduation_->setChecked(r.AucuneGraduation);
    cbGraduationsPar5mm_->setChecked(r.GraduationsSurGrille);
    // The style is clamped to the seven radio buttons, so an out-of-range style from a file still
    // checks one of them.
    const auto style = static_cast<std::size_t>(std::clamp(r.StyleGrille, 0, 6));
    rbGrille_[style]->setChecked(true);
    udTaillePetitsCarreaux_->setValue(r.TaillePetitsCarreaux);
    udLongueurTirets_->setValue(r.LongueurTirets);
    cgAxes_->SetSelectedColour(r.CouleurRepere);
    couleurFond_ = r.CouleurFond;
    couleurGrille_ = r.CouleurGrille;
    PaintButton(btCouleurFond_, couleurFond_);
    PaintButton(btCouleurGrille_, couleurGrille_);
    // Spin boxes and check boxes emit change signals while they are set above; these calls run
    // once everything is filled, so steps, enabled states, caption, information and preview match
    // the whole record.
    UpdateUnitLengthStep();
    UpdateLogControls();
    UpdateDashCaption();
    UpdateInformation();
    UpdatePreview();
}

// Checks against the logarithmic box as it stands now.
bool TfmRepere::CheckConstant(Sorte sorte) {
    return CheckConstant(sorte, LogarithmicFor(sorte));
}

bool TfmRepere::CheckConstant(Sorte sorte, bool logarithmic) {
    ConstantField& field = Field(sorte);
    const QString text = field.edit->text();
    // checking_ turns a nested call into an immediate success, for example editingFinished fired
    // while the message box takes the focus. Text equal to the last accepted text needs no
    // parsing.
    if (checking_ || text == field.shownText) return true;
    checking_ = true;
    const bool isUnit = sorte == Sorte::UniteX || sorte == Sorte::UniteY;
    const auto constant = ReadField(text);
    QString problem;
    if (!constant) {
        problem = Constante(text, sorte == Sorte::UniteY
                                      ? " (unité de graduation en Y) n'est pas correcte"
                                      : " n'est pas correcte");
    } else if (isUnit && !(constant->value > 0)) {
        problem = Constante(text, sorte == Sorte::UniteX
                                      ? " (unité de graduation en X) n'est pas strictement positive"
                                      : " n'est pas strictement positive");
    } else if (logarithmic && !LogarithmicOriginValid(constant->value)) {
        // A logarithmic axis starts from a positive origin.
        problem = Constante(text, " n'est pas strictement positive");
    }
    if (!problem.isEmpty()) {
        // Put the previous value back first: the message box takes the focus.
        field.edit->setText(field.shownText);
        Signaler(problem);
        // The refused field keeps the focus, whichever control the user was
        // moving to, so that the correction starts there.
        field.edit->setFocus(Qt::OtherFocusReason);
        field.edit->selectAll();
        // The guard is cleared on both paths so that the next edit is checked.
        checking_ = false;
        return false;
    }
    field.value = constant->value;
    // Only a unit keeps a pi flag; an origin typed with pi is stored as its plain value.
    field.containsPi = isUnit && constant->containsPi;
    // The accepted text becomes the reference that later edits are compared with and restored to.
    field.shownText = text;
    checking_ = false;
    return true;
}

// Runs after the click has already changed the box, so `logarithmic` is the new state.
void TfmRepere::ToggleLogarithmic(Sorte origine, bool logarithmic) {
    QCheckBox* box = origine == Sorte::OrigineX ? cbLogX_ : cbLogY_;
    ConstantField& field = Field(origine);
    // The text typed so far is checked as the axis was before the click.
    if (!CheckConstant(origine, !logarithmic)) {
        // The box is put back, so the axis keeps the mode for which its origin is valid.
        box->setChecked(!logarithmic);
        return;
    }
    const int digits =
        (origine == Sorte::OrigineX ? udChiffresSignificatifsX_ : udChiffresSignificatifsY_)
            ->value();
    if (logarithmic) {
        // Turning the scale on reads the linear origin as a decade exponent: 2 becomes 10^2 = 100.
        const double power = std::pow(10.0, field.value);
        if (!LogarithmicOriginValid(power)) {
            // The click is undone and the origin left as it was.
            box->setChecked(false);
            Signaler(Constante(QStringLiteral("10^") + field.edit->text(), " n'est pas correcte"));
            return;
        }
        // Clearing first makes ShowConstant format the new value instead of comparing it with the
        // old text.
        field.edit->clear();
        ShowConstant(field, power, false, digits);
    } else if (LogarithmicOriginValid(field.value)) {
        field.edit->clear();
        ShowConstant(field, std::log10(field.value), false, digits);
    }
    // An origin that has no logarithm (read from a damaged file) stays as it is.
    UpdateLogControls();
    UpdateInformation();
}

// A logarithmic axis uses the module length instead of the unit and its length, so only one of the
// two sets is enabled for each axis.
void TfmRepere::UpdateLogControls() {
    const bool logX = cbLogX_->isChecked();
    const bool logY = cbLogY_->isChecked();
    uniteX_.edit->setEnabled(!logX);
    udUx_->setEnabled(!logX);
    udLongueurModuleX_->setEnabled(logX);
    uniteY_.edit->setEnabled(!logY);
    udUy_->setEnabled(!logY);
    udLongueurModuleY_->setEnabled(logY);
}

void TfmRepere::UpdateUnitLengthStep() {
    // On the grid, unit lengths move by the small-square size (5 to 20); otherwise they move by 1.
    const int step = cbGraduationsPar5mm_->isChecked() ? udTaillePetitsCarreaux_->value() : 1;
    udUx_->SetStep(step);
    udUy_->SetStep(step);
}

void TfmRepere::UpdateDashCaption() {
    // The dash button is the only style caption that carries a value, so only it is rewritten.
    const QString length = QString::fromStdString(FormatTenths(udLongueurTirets_->value()));
    rbGrille_[GrilleTirets]->setText(QStringLiteral("Petits tirets (") + length +
                                     QStringLiteral(" mm)"));
}

// Starts from base_, so fields without a control keep the filled values. Origins and units come
// from the last accepted values, not from the edit texts, so text still being typed is not read.
Repere TfmRepere::CurrentValues() const {
    Repere r = base_;
    r.OrigineAxeX = origineX_.value;
    r.OrigineAxeY = origineY_.value;
    r.UniteX = uniteX_.value;
    r.UniteY = uniteY_.value;
    // A unit's pi flag becomes the trigonometric format.
    r.FormatUnitesX = uniteX_.containsPi ? FormatTrigonometrique : FormatNormal;
    r.FormatUnitesY = uniteY_.containsPi ? FormatTrigonometrique : FormatNormal;
    r.LongueurUniteXMm = udUx_->Millimetres();
    r.LongueurUniteYMm = udUy_->Millimetres();
    r.DistanceAxeOxMm = udPosAxeX_->Millimetres();
    r.DistanceAxeOyMm = udPosAxeY_->Millimetres();
    r.LongueurModuleXMm = udLongueurModuleX_->Millimetres();
    r.LongueurModuleYMm = udLongueurModuleY_->Millimetres();
    r.EchelleLogX = cbLogX_->isChecked();
    r.EchelleLogY = cbLogY_->isChecked();
    r.NomAxeOx = edNomAxeOx_->text().toStdString();
    r.NomAxeOy = edNomAxeOy_->text().toStdString();
    r.AxesVisibles = cbRepereVisible_->isChecked();
    r.AxeOxVisible = cbAxeOx_->isChecked();
    r.AxeOyVisible = cbAxeOy_->isChecked();
    r.GraduationsCompletes = cbGraduationsCompletes_->isChecked();
    r.AucuneGraduation = cbAucuneGraduation_->isChecked();
    r.GraduationsSurGrille = cbGraduationsPar5mm_->isChecked();
    r.ChiffresSignificatifsX = udChiffresSignificatifsX_->value();
    r.ChiffresSignificatifsY = udChiffresSignificatifsY_->value();
    // The index of the checked button is the style; if none is checked, the style from base_
    // stays.
    for (std::size_t i = 0; i < rbGrille_.size(); ++i) {
        if (rbGrille_[i]->isChecked()) r.StyleGrille = static_cast<int>(i);
    }
    r.TaillePetitsCarreaux = udTaillePetitsCarreaux_->value();
    r.LongueurTirets = udLongueurTirets_->value();
    r.CouleurRepere = cgAxes_->SelectedColour();
    r.CouleurFond = couleurFond_;
    r.CouleurGrille = couleurGrille_;
    return r;
}

void TfmRepere::UpdateInformation() {
    // The window is computed from the dialog's current values, so the labels follow edits before
    // OK.
    const WorldWindow w = ComputeWindow(CurrentValues());
    lbXMinimum_->setText(QStringLiteral("X minimum : ") + General(w.Xmin, kChiffresInformation));
    lbXMaximum_->setText(QStringLiteral("X maximum : ") + General(w.Xmax, kChiffresInformation));
    lbYMinimum_->setText(QStringLiteral("Y minimum : ") + General(w.Ymin, kChiffresInformation));
    lbYMaximum_->setText(QStringLiteral("Y maximum : ") + General(w.Ymax, kChiffresInformation));
}

void TfmRepere::UpdatePreview() {
    imApercuGrille_->setPixmap(QPixmap::fromImage(RenderGridPreview(CurrentValues(), kApercuPx)));
}

void TfmRepere::ChooseColour(platform::Colour& colour, QPushButton* button) {
    // A cancelled colour dialog gives nullopt and leaves the colour, the button and the preview
    // unchanged.
    if (const auto chosen = chooseColour_(colour)) {
        colour = *chosen;
        PaintButton(button, colour);
        UpdatePreview();
    }
}

void TfmRepere::btOKClick() {
    // Every constant is checked again in case its editing never finished; the first refusal stops
    // here with the focus on that field.
    for (Sorte sorte : {Sorte::OrigineX, Sorte::OrigineY, Sorte::UniteX, Sorte::UniteY}) {
        if (!CheckConstant(sorte)) return;
    }
    // A box ticked while the origin was refused cannot reach the record.
    for (Sorte origine : {Sorte::OrigineX, Sorte::OrigineY}) {
        if (LogarithmicFor(origine) && !LogarithmicOriginValid(Field(origine).value)) {
            Signaler(Constante(Field(origine).edit->text(), " n'est pas strictement positive"));
            return;
        }
    }
    // resultat_ is set only after every check has passed.
    resultat_ = CurrentValues();
    accept();
}

// On cancel the caller's record is left as it was; on OK it receives the values built in
// btOKClick.
bool TfmRepere::Editer(Repere& repere) {
    Remplir(repere);
    if (exec() != QDialog::Accepted) return false;
    repere = resultat_;
    return true;
}

void TfmRepere::Signaler(const QString& text) {
    // Every warning goes through message_, which the constructor sets to a Qt warning box.
    message_(text);
}

} // namespace plotane::frame
