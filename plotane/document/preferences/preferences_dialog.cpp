/*
 * A Qt dialog that edits the defaults used for new drawings, across four tabs: axes, page layout,
 * other settings and curve formats. Editer calls Charger, which reads the file into p_, and
 * Afficher copies p_ into the widgets. Typed constants, fonts and the grid and background colours
 * are written straight into p_, while everything else stays in its widget until Valeurs merges the
 * two for SavePreferences. The page tab computes its limits from page_, which ReadPage gets from
 * the printer metrics. The flags showing_ and updatingPage_ stop the change handlers from reacting
 * while the dialog itself is setting values.
 */
#include "plotane/document/preferences/preferences_dialog.h"

#include "platform/canvas/qt_canvas.h"
#include "platform/canvas/qt_printer_metrics.h"
#include "platform/text/windows1252.h"
#include "plotane/document/curve_records.h"
#include "plotane/document/preferences/load_preferences.h"
#include "plotane/document/preferences/other_settings_panel.h"
#include "plotane/engine/constant.h"
#include "plotane/frame/colour_grid.h"
#include "plotane/frame/grid_preview.h"
#include "plotane/frame/length_edit.h"
#include "plotane/frame/number_text.h"
#include "plotane/frame/page_limits.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace plotane::document {

namespace {

// The preview label is made this size, and RenderGridPreview is asked for an image with the same
// side, so the picture fills the label exactly.
constexpr int kApercu = 105;          // side of the grid preview, in pixels
// This is the lower bound of the width and height fields, both when they are built and each time
// SetRanges narrows their ranges.
constexpr int kTailleMinimaleMm = 20; // smallest drawing width or height

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Used for origins, units and the computed X/Y limits. A stored value that has no typed text is
// shown with at most 4 significant digits.
QString General4(double value) {
    return Q(frame::FormatGeneral(value, 4));
}

// A stored origin or unit as its field shows it: the typed text while it
// still has that value ("pi/2" stays), otherwise 4 significant digits.
QString ConstantText(const QString& current, double stored) {
    // The field text is re-encoded to Windows-1252 before parsing, because ReadConstant takes the
    // same byte form the preferences file uses.
    const std::optional<double> typed =
        engine::ReadConstant(platform::EncodeWindows1252Lossy(current.toStdString()));
    // Example: the field holds "pi/2" and stored is π/2, so the text parses to the same double and
    // "pi/2" is kept. An empty field, or a value changed by a file load or by defaults, falls
    // through to the 4-digit form.
    if (!current.isEmpty() && typed && *typed == stored) return current;
    return General4(stored);
}

// Each button's id is its index in items, so checkedId and Choisir work with the same 0-based item
// numbers the Preferences fields store. The buttons are added to layout in list order.
QButtonGroup* Radios(QWidget* parent, QLayout* layout, const QStringList& items) {
    auto* group = new QButtonGroup(parent);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], parent);
        group->addButton(button, i);
        layout->addWidget(button);
    }
    return group;
}

// An item with no button leaves the current choice unchanged, for example a grid style of 9 from a
// bad value. button() then returns null and nothing is checked.
void Choisir(QButtonGroup* group, int item) {
    if (QAbstractButton* button = group->button(item)) button->setChecked(true);
}

int Choix(const QButtonGroup* group) {
    // checkedId is -1 while no button is checked. Clamping to 0 makes such a group read as its
    // first item.
    return std::max(group->checkedId(), 0);
}

void ShowColour(QPushButton* panel, platform::Colour colour) {
    panel->setStyleSheet(
        QStringLiteral("background-color: %1").arg(platform::ToQColor(colour).name()));
}

// Centimetres as the page labels show them: "18,6".
QString Centimetres(double cm) {
    // Uses a fixed single decimal followed by a French comma, so 18.64 becomes "18,6" and 5
    // becomes "5,0".
    return QString::number(cm, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
}

// A length field with its label of limits beside it.
QHBoxLayout* WithLabel(QWidget* field, QLabel* label) {
    // The trailing stretch keeps the field and its label packed to the left of the form row
    // instead of spread across it.
    auto* row = new QHBoxLayout;
    row->addWidget(field);
    row->addWidget(label);
    row->addStretch(1);
    return row;
}

QString FontCaption(const platform::Font& font, bool withSize) {
    QString caption = Q(font.face);
    // Example: Courier New at size 10 with withSize gives "Courier New - 10". Every call in this
    // file passes true.
    if (withSize) caption += QStringLiteral(" - ") + QString::number(font.size);
    return caption;
}

} // namespace

TfmPreferences::TfmPreferences(QWidget* parent)
    : QDialog(parent), printerQuery_(platform::QueryDefaultPrinterMetrics) {
    setObjectName(QStringLiteral("TfmPreferences"));
    setWindowTitle(QStringLiteral("Préférences utilisées pour la création d'un nouveau dessin"));
    auto* note = new QLabel(
        QStringLiteral("Ces paramètres ne concernent pas le dessin en cours.\n"
                       "Ils sont utilisés lors de la création d'un nouveau dessin.\n"
                       "Ils pourront être appliqués au dessin en cours à la fermeture de cette "
                       "fenêtre.\n"
                       "« Fichier/Mise en page » et « Définir/Repère » modifient le dessin en "
                       "cours."),
        this);
    note->setObjectName(QStringLiteral("lbNote"));
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("PageControl"));
    auto* repere = new QWidget(tabs);
    auto* page = new QWidget(tabs);
    autres_ = new OtherSettingsPanel(tabs);
    auto* formats = new QWidget(tabs);
    tabs->addTab(repere, QStringLiteral("Repère"));
    tabs->addTab(page, QStringLiteral("Mise en page"));
    tabs->addTab(autres_, QStringLiteral("Autres paramètres"));
    tabs->addTab(formats, QStringLiteral("Formats des courbes"));
    // Each builder creates the widgets of its tab and connects their handlers. The handlers stay
    // inert until Afficher clears showing_.
    BuildRepere(repere);
    BuildMiseEnPage(page);
    BuildFormats(formats);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Annuler"));
    // ResetRole keeps this button out of accept and reject, so clicking it only refills the
    // widgets through btValeursParDefautClick.
    QPushButton* defaults =
        buttons->addButton(QStringLiteral("&Valeurs par défaut"), QDialogButtonBox::ResetRole);
    defaults->setObjectName(QStringLiteral("btValeursParDefaut"));
    connect(defaults, &QPushButton::clicked, this, &TfmPreferences::btValeursParDefautClick);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(tabs, &QTabWidget::currentChanged, this, [] {});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
    tabs->setCurrentIndex(0);
}

void TfmPreferences::BuildRepere(QWidget* tab) {
    // The unit lengths and the axis distances are whole millimetres read back through
    // Millimetres(). UpdateInformation divides by the unit lengths.
    udUx_ = new frame::LengthEdit(1, 100, tab);
    udUy_ = new frame::LengthEdit(1, 100, tab);
    udPosAxeX_ = new frame::LengthEdit(0, 300, tab);
    udPosAxeY_ = new frame::LengthEdit(0, 300, tab);
    edOrigineAxeX_ = new QLineEdit(tab);
    edOrigineAxeY_ = new QLineEdit(tab);
    edUniteX_ = new QLineEdit(tab);
    edUniteY_ = new QLineEdit(tab);
    edNomAxeOx_ = new QLineEdit(tab);
    edNomAxeOy_ = new QLineEdit(tab);
    edOrigineAxeX_->setObjectName(QStringLiteral("edOrigineAxeX"));
    edUniteX_->setObjectName(QStringLiteral("edUniteX"));
    edNomAxeOx_->setObjectName(QStringLiteral("edNomAxeOx"));
    udChiffresX_ = new QSpinBox(tab);
    udChiffresY_ = new QSpinBox(tab);
    // Both significant-digit spinners share the range 3 to 10. A value outside it is clamped by
    // QSpinBox when Afficher sets it.
    for (QSpinBox* spin : {udChiffresX_, udChiffresY_}) spin->setRange(3, 10);

    auto* axes = new QGridLayout;
    axes->addWidget(new QLabel(QStringLiteral("Axe Ox"), tab), 0, 1);
    axes->addWidget(new QLabel(QStringLiteral("Axe Oy"), tab), 0, 2);
    const auto row = [&](int r, const char* label, QWidget* x, QWidget* y) {
        axes->addWidget(new QLabel(QString::fromUtf8(label), tab), r, 0);
        axes->addWidget(x, r, 1);
        axes->addWidget(y, r, 2);
    };
    row(1, "Longueur de l'unité :", udUx_, udUy_);
    row(2, "Distance de l'axe au bord (haut, gauche) :", udPosAxeX_, udPosAxeY_);
    row(3, "Origine :", edOrigineAxeX_, edOrigineAxeY_);
    row(4, "Unité de graduation :", edUniteX_, edUniteY_);
    row(5, "Nom de l'axe :", edNomAxeOx_, edNomAxeOy_);
    row(6, "Chiffres significatifs :", udChiffresX_, udChiffresY_);

    auto* grille = new QGroupBox(QStringLiteral("Grille"), tab);
    auto* styles = new QVBoxLayout;
    // The item order must match the grid style numbers stored in StyleGrille, because the button
    // ids are those numbers.
    rgStyleGrille_ = Radios(grille, styles,
                            {QStringLiteral("&Aucune grille"), QStringLiteral("Petites croix "),
                             QStringLiteral("Pointillés fins"), QStringLiteral("Pointillés moyens"),
                             QStringLiteral("Petits tirets"), QStringLiteral("Petits carreaux"),
                             QStringLiteral("Papier millimétré")});
    btCouleurGrille_ = new QPushButton(QStringLiteral("Couleur de la grille ..."), grille);
    udTaillePetitsCarreaux_ = new QSpinBox(grille);
    // The square size is both a grid setting and, through UpdateUnitSteps, the step of the unit
    // lengths when graduation follows the squares.
    udTaillePetitsCarreaux_->setRange(5, 20);
    udTaillePetitsCarreaux_->setSuffix(QStringLiteral(" mm"));
    imGrille_ = new QLabel(grille);
    imGrille_->setObjectName(QStringLiteral("imGrille"));
    imGrille_->setFixedSize(kApercu, kApercu);
    auto* side = new QVBoxLayout;
    side->addWidget(imGrille_);
    side->addWidget(btCouleurGrille_);
    auto* carreaux = new QHBoxLayout;
    carreaux->addWidget(new QLabel(QStringLiteral("Petits carreaux :"), grille));
    carreaux->addWidget(udTaillePetitsCarreaux_);
    side->addLayout(carreaux);
    auto* grilleLayout = new QHBoxLayout(grille);
    grilleLayout->addLayout(styles);
    grilleLayout->addLayout(side);

    cgAxes_ = new frame::ColourGrid(tab);
    auto* couleurAxes = new QGroupBox(QStringLiteral("Couleur des axes"), tab);
    (new QVBoxLayout(couleurAxes))->addWidget(cgAxes_);
    cbAxesVisibles_ = new QCheckBox(QStringLiteral("Axes visibles"), tab);
    cbGraduationsPar5mm_ =
        new QCheckBox(QStringLiteral("Graduation basée sur les petits carreaux"), tab);
    cbGraduationsCompletes_ = new QCheckBox(QStringLiteral("Graduations complètes"), tab);
    btPoliceGraduations_ = new QPushButton(tab);
    btPoliceGraduations_->setObjectName(QStringLiteral("btPoliceGraduations"));

    auto* information = new QGroupBox(QStringLiteral(" Pour information "), tab);
    auto* infoLayout = new QVBoxLayout(information);
    // Four labels in this order: X minimum, X maximum, Y minimum, Y maximum. UpdateInformation
    // writes them by index.
    for (QLabel*& label : lbInformation_) {
        label = new QLabel(information);
        infoLayout->addWidget(label);
    }
    lbInformation_[0]->setObjectName(QStringLiteral("lbXMinimum"));

    auto* layout = new QGridLayout(tab);
    layout->addLayout(axes, 0, 0, 1, 2);
    layout->addWidget(grille, 1, 0);
    layout->addWidget(couleurAxes, 1, 1);
    auto* boxes = new QVBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{cbAxesVisibles_, cbGraduationsPar5mm_,
                                                      cbGraduationsCompletes_})
        boxes->addWidget(w);
    auto* police = new QHBoxLayout;
    police->addWidget(new QLabel(QStringLiteral("Police des graduations :"), tab));
    police->addWidget(btPoliceGraduations_);
    boxes->addLayout(police);
    layout->addLayout(boxes, 2, 0);
    layout->addWidget(information, 2, 1);

    for (frame::LengthEdit* length : {udUx_, udUy_, udPosAxeX_, udPosAxeY_})
        connect(length, &frame::LengthEdit::lengthChanged, this, [this] { UpdateInformation(); });
    // Origins may be zero or negative, so positive is false. A bad entry is reverted to the value
    // still held in p_.
    connect(edOrigineAxeX_, &QLineEdit::editingFinished, this,
            [this] { CheckConstant(edOrigineAxeX_, p_.OrigineAxeX, false); });
    connect(edOrigineAxeY_, &QLineEdit::editingFinished, this,
            [this] { CheckConstant(edOrigineAxeY_, p_.OrigineAxeY, false); });
    connect(edUniteX_, &QLineEdit::editingFinished, this, [this] {
        // A unit must be strictly positive. After a valid entry, any text containing "pi" sets
        // format 2 and any other sets format 1; for example "pi/4" gives 2 and "0,5" gives 1.
        if (CheckConstant(edUniteX_, p_.UniteX, true))
            p_.FormatUnitesX = edUniteX_->text().contains(QStringLiteral("pi")) ? 2 : 1;
    });
    connect(edUniteY_, &QLineEdit::editingFinished, this, [this] {
        if (CheckConstant(edUniteY_, p_.UniteY, true))
            p_.FormatUnitesY = edUniteY_->text().contains(QStringLiteral("pi")) ? 2 : 1;
    });
    connect(cbGraduationsPar5mm_, &QCheckBox::toggled, this, [this] { UpdateUnitSteps(); });
    connect(rgStyleGrille_, &QButtonGroup::idClicked, this, [this] { UpdatePreview(); });
    // A new square size changes both the unit-length step and the grid picture, so both are
    // refreshed.
    connect(udTaillePetitsCarreaux_, &QSpinBox::valueChanged, this, [this] {
        UpdateUnitSteps();
        UpdatePreview();
    });
    connect(btCouleurGrille_, &QPushButton::clicked, this, [this] {
        const QColor chosen =
            QColorDialog::getColor(platform::ToQColor(p_.CouleurGrille), this,
                                   QStringLiteral("Sélection d'une couleur pour la grille"));
        // A cancelled colour dialog returns an invalid QColor, which leaves the stored colour and
        // the preview as they were.
        if (!chosen.isValid()) return;
        p_.CouleurGrille = platform::FromQColor(chosen);
        UpdatePreview();
    });
    connect(btPoliceGraduations_, &QPushButton::clicked, this,
            [this] { ChooseFont(btPoliceGraduations_, p_.PoliceGraduations, true); });
}

void TfmPreferences::BuildMiseEnPage(QWidget* tab) {
    auto* orientation = new QGroupBox(QStringLiteral("Orientation"), tab);
    // The orientation ids are 0 for portrait and 1 for landscape. Afficher, Valeurs and the toggle
    // handler all rely on this.
    rgOrientation_ = Radios(orientation, new QVBoxLayout(orientation),
                            {QStringLiteral("Portrait"), QStringLiteral("Paysage")});
    cbCentrerH_ = new QCheckBox(QStringLiteral("Centrer horizontalement"), tab);
    cbCentrerV_ = new QCheckBox(QStringLiteral("Centrer verticalement"), tab);
    udLargeur_ = new frame::LengthEdit(kTailleMinimaleMm, 300, tab);
    udHauteur_ = new frame::LengthEdit(kTailleMinimaleMm, 300, tab);
    udMargeGauche_ = new frame::LengthEdit(0, 300, tab);
    udMargeHaute_ = new frame::LengthEdit(0, 300, tab);
    udLargeur_->setObjectName(QStringLiteral("udLargeur"));
    udHauteur_->setObjectName(QStringLiteral("udHauteur"));
    udMargeGauche_->setObjectName(QStringLiteral("udMargeGauche"));
    udMargeHaute_->setObjectName(QStringLiteral("udMargeHaute"));
    cbCentrerH_->setObjectName(QStringLiteral("cbCentrerH"));
    cbCadre_ = new QCheckBox(QStringLiteral("Cadre autour du dessin"), tab);
    cgCadre_ = new frame::ColourGrid(tab);
    pnFond_ = new QPushButton(QStringLiteral("Couleur du fond ..."), tab);
    pnFond_->setObjectName(QStringLiteral("pnFond"));
    btPoliceTextes_ = new QPushButton(tab);
    btPoliceTextes_->setObjectName(QStringLiteral("btPoliceTextes"));

    auto* form = new QFormLayout;
    // The four limit labels are filled in by UpdatePageLimits, which is called after every layout
    // change.
    for (QLabel** label : {&lbLargeurMax_, &lbHauteurMax_, &lbMargeGaucheMin_, &lbMargeHauteMin_})
        *label = new QLabel(tab);
    lbLargeurMax_->setObjectName(QStringLiteral("lbLargeurMax"));
    lbHauteurMax_->setObjectName(QStringLiteral("lbHauteurMax"));
    lbMargeGaucheMin_->setObjectName(QStringLiteral("lbMargeGaucheMin"));
    lbMargeHauteMin_->setObjectName(QStringLiteral("lbMargeHauteMin"));
    form->addRow(QStringLiteral("Largeur du dessin :"), WithLabel(udLargeur_, lbLargeurMax_));
    form->addRow(QStringLiteral("Hauteur du dessin :"), WithLabel(udHauteur_, lbHauteurMax_));
    form->addRow(QStringLiteral("Marge gauche :"), WithLabel(udMargeGauche_, lbMargeGaucheMin_));
    form->addRow(QStringLiteral("Marge haute :"), WithLabel(udMargeHaute_, lbMargeHauteMin_));
    form->addRow(QString(), cbCentrerH_);
    form->addRow(QString(), cbCentrerV_);
    form->addRow(QStringLiteral("Police des textes :"), btPoliceTextes_);
    auto* cadre = new QGroupBox(QStringLiteral("Cadre et fond"), tab);
    auto* cadreLayout = new QVBoxLayout(cadre);
    cadreLayout->addWidget(cbCadre_);
    cadreLayout->addWidget(cgCadre_);
    cadreLayout->addWidget(pnFond_);
    auto* layout = new QHBoxLayout(tab);
    auto* left = new QVBoxLayout;
    left->addWidget(orientation);
    left->addLayout(form);
    left->addStretch(1);
    layout->addLayout(left);
    layout->addWidget(cadre);

    // The margin follows the size while the drawing is centred; sizes and
    // margins keep the drawing on the printable part of the page.
    connect(cbCentrerH_, &QCheckBox::toggled, this, [this](bool on) {
        // A centred axis has its margin computed, so the margin field is locked while centring is
        // on and CentreMargins sets it.
        udMargeGauche_->setEnabled(!on);
        CentreMargins();
    });
    connect(cbCentrerV_, &QCheckBox::toggled, this, [this](bool on) {
        udMargeHaute_->setEnabled(!on);
        CentreMargins();
    });
    for (frame::LengthEdit* length : {udLargeur_, udHauteur_})
        connect(length, &frame::LengthEdit::lengthChanged, this, [this] { CentreMargins(); });
    for (frame::LengthEdit* length : {udMargeGauche_, udMargeHaute_})
        connect(length, &frame::LengthEdit::lengthChanged, this, [this] { UpdatePageLimits(); });
    connect(rgOrientation_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        // idToggled fires for the button being unchecked as well as for the one being checked.
        // Only the checked one re-reads the page, and never while Afficher is setting the
        // orientation.
        if (!checked || showing_) return;
        // A different orientation needs the printer metrics for that orientation, so page_ is
        // re-queried before the margins and ranges are recomputed.
        ReadPage(Choix(rgOrientation_) == 0);
        CentreMargins();
    });
    for (frame::LengthEdit* length : {udLargeur_, udHauteur_})
        connect(length, &frame::LengthEdit::lengthChanged, this, [this] { UpdateInformation(); });
    connect(pnFond_, &QPushButton::clicked, this, [this] {
        const QColor chosen =
            QColorDialog::getColor(platform::ToQColor(p_.CouleurFond), this,
                                   QStringLiteral("Sélection d'une couleur pour le fond"));
        if (!chosen.isValid()) return;
        p_.CouleurFond = platform::FromQColor(chosen);
        // Unlike the grid colour, the background colour is also shown on its own button as well as
        // in the preview.
        ShowColour(pnFond_, p_.CouleurFond);
        UpdatePreview();
    });
    connect(btPoliceTextes_, &QPushButton::clicked, this,
            [this] { ChooseFont(btPoliceTextes_, p_.PoliceTextes, true); });
}

void TfmPreferences::BuildFormats(QWidget* tab) {
    auto* layout = new QGridLayout(tab);
    // Box i feeds cgCourbes_[i], rgEpaisseurs_[i] and rgStyles_[i]. Index 0 is functions, 1
    // parametric curves and 2 lines, matching Afficher and Valeurs.
    const char* titles[] = {"Fonctions", "Courbes paramétrées", "Droites"};
    for (int i = 0; i < 3; ++i) {
        auto* box = new QGroupBox(QString::fromUtf8(titles[i]), tab);
        auto* boxLayout = new QVBoxLayout(box);
        cgCourbes_[static_cast<std::size_t>(i)] = new frame::ColourGrid(box);
        boxLayout->addWidget(cgCourbes_[static_cast<std::size_t>(i)]);
        auto* widths = new QHBoxLayout;
        // Width items are numbered 0 to 2 for widths of 1 to 3 points, so Afficher subtracts 1 and
        // Valeurs adds 1.
        rgEpaisseurs_[static_cast<std::size_t>(i)] = Radios(
            box, widths,
            {QStringLiteral("1 point"), QStringLiteral("2 points"), QStringLiteral("3 points")});
        boxLayout->addLayout(widths);
        auto* styles = new QVBoxLayout;
        rgStyles_[static_cast<std::size_t>(i)] =
            Radios(box, styles,
                   {QStringLiteral("Continu"), QStringLiteral("Tirets"),
                    QStringLiteral("Pointillés"), QStringLiteral("Ronds")});
        boxLayout->addLayout(styles);
        layout->addWidget(box, 0, i);
    }
    edTMin_ = new QLineEdit(tab);
    edTMax_ = new QLineEdit(tab);
    edTMin_->setObjectName(QStringLiteral("edTMin"));
    edNbValeurs_ = new QSpinBox(tab);
    // QSpinBox clamps a loaded value outside 10 to 10000 when Afficher sets it.
    edNbValeurs_->setRange(10, 10000);
    auto* parametre = new QFormLayout;
    parametre->addRow(QStringLiteral("T minimum"), edTMin_);
    parametre->addRow(QStringLiteral("T maximum"), edTMax_);
    parametre->addRow(QStringLiteral("Nombre de valeurs"), edNbValeurs_);
    layout->addLayout(parametre, 1, 0, 1, 3);
    // The T bounds may be any real, so positive is false. Only the value in p_ is updated here;
    // Valeurs takes the text from the field itself.
    connect(edTMin_, &QLineEdit::editingFinished, this,
            [this] { CheckConstant(edTMin_, p_.TMinDefaut, false); });
    connect(edTMax_, &QLineEdit::editingFinished, this,
            [this] { CheckConstant(edTMax_, p_.TMaxDefaut, false); });
}

// Returns true only when the text was accepted and stored. The unit handlers use this result to
// decide whether to change the unit format.
bool TfmPreferences::CheckConstant(QLineEdit* field, double& stored, bool positive) {
    // Afficher setting the text must not be taken as a user entry.
    if (showing_) return false;
    QString text = field->text();
    // For the two unit fields, a dot is turned into a comma before reading, and the converted text
    // is what the field shows afterwards.
    if (field == edUniteX_ || field == edUniteY_) text.replace(QLatin1Char('.'), QLatin1Char(','));
    const std::optional<double> value =
        engine::ReadConstant(platform::EncodeWindows1252Lossy(text.toStdString()));
    // A value that cannot be read, or a non-positive unit, keeps stored unchanged. The field is
    // then refilled from stored.
    if (!value || (positive && *value <= 0)) {
        Informer(QStringLiteral("La constante ") + text + QStringLiteral(" n'est pas correcte"));
        // The signal blocker stops the field's signals while it is reset, so the reset text is not
        // handled as a new edit.
        const QSignalBlocker blocker(field);
        // The T fields are refilled through TexteBorneT. Other fields get the 4-digit form of the
        // stored value.
        field->setText(field == edTMin_ || field == edTMax_ ? Q(TexteBorneT(stored))
                                                            : General4(stored));
        return false;
    }
    stored = *value;
    field->setText(text);
    // A new origin or unit moves the X/Y limits, which are computed from p_.
    UpdateInformation();
    return true;
}

void TfmPreferences::ChooseFont(QPushButton* button, platform::Font& font, bool withSize) {
    bool ok = false;
    // The dialog starts from the stored face, size, bold and italic, so a cancel leaves font
    // exactly as it was.
    QFont initial(Q(font.face), font.size);
    initial.setBold(font.bold);
    initial.setItalic(font.italic);
    const QFont chosen = QFontDialog::getFont(&ok, initial, this);
    if (!ok) return;
    font.face = chosen.family().toStdString();
    // pointSize is -1 for a font sized in pixels. In that case the previous size is kept rather
    // than storing a negative one.
    if (chosen.pointSize() > 0) font.size = chosen.pointSize();
    font.bold = chosen.bold();
    font.italic = chosen.italic();
    button->setText(FontCaption(font, withSize));
}

void TfmPreferences::Informer(const QString& text) {
    // When sink_ is set, messages go to it and no message box is opened.
    if (sink_) {
        sink_(text);
    } else {
        QMessageBox::information(this, QStringLiteral("Plotane"), text);
    }
}

void TfmPreferences::Charger(const std::filesystem::path& file) {
    file_ = file;
    // p_ is replaced as a whole, so values from an earlier Afficher or from edits are dropped. A
    // message from the read is shown only after the widgets are filled.
    const DialogPreferences read = ReadPreferencesIntoDialog(file);
    p_ = read.values;
    Afficher(p_);
    if (!read.message.empty()) Informer(Q(read.message));
}

bool TfmPreferences::Editer(const std::filesystem::path& file) {
    Charger(file);
    // Cancel leaves the file untouched. Only an accepted dialog writes, and it writes to the path
    // Charger stored.
    if (exec() != QDialog::Accepted) return false;
    const std::string error = SavePreferences(file_, Valeurs());
    if (!error.empty()) {
        Informer(Q(error));
        return false;
    }
    return true;
}

void TfmPreferences::Afficher(const Preferences& p) {
    // All handlers return early while showing_ is set. The updates they would have made are run
    // once at the end, after every widget has its value.
    showing_ = true;
    Choisir(rgOrientation_, p.Portrait ? 0 : 1);
    // page_ must match the orientation before SetPageRanges computes limits from it.
    ReadPage(p.Portrait);
    // The ranges are widened to those of the new values before the values are set, so a value is
    // not clamped into the ranges left by the previous layout.
    SetPageRanges(p);
    cbCentrerH_->setChecked(p.CentrerHorizontalement);
    cbCentrerV_->setChecked(p.CentrerVerticalement);
    udMargeGauche_->setEnabled(!p.CentrerHorizontalement);
    udMargeHaute_->setEnabled(!p.CentrerVerticalement);
    udLargeur_->SetMillimetres(p.LargeurMm);
    udHauteur_->SetMillimetres(p.HauteurMm);
    udMargeGauche_->SetMillimetres(p.MargeGaucheMm);
    udMargeHaute_->SetMillimetres(p.MargeHauteMm);
    cbCadre_->setChecked(p.Cadre);
    cgCadre_->SetSelectedColour(p.CouleurCadre);
    ShowColour(pnFond_, p.CouleurFond);
    btPoliceTextes_->setText(FontCaption(p.PoliceTextes, true));

    udUx_->SetMillimetres(p.LongueurUniteXMm);
    udUy_->SetMillimetres(p.LongueurUniteYMm);
    udPosAxeX_->SetMillimetres(p.DistanceAxeOxMm);
    udPosAxeY_->SetMillimetres(p.DistanceAxeOyMm);
    // The current field text is passed in so that a typed form such as "pi/2" survives a redisplay
    // of the same value.
    edOrigineAxeX_->setText(ConstantText(edOrigineAxeX_->text(), p.OrigineAxeX));
    edOrigineAxeY_->setText(ConstantText(edOrigineAxeY_->text(), p.OrigineAxeY));
    edUniteX_->setText(ConstantText(edUniteX_->text(), p.UniteX));
    edUniteY_->setText(ConstantText(edUniteY_->text(), p.UniteY));
    edNomAxeOx_->setText(Q(p.NomAxeOx));
    edNomAxeOy_->setText(Q(p.NomAxeOy));
    udChiffresX_->setValue(p.ChiffresSignificatifsX);
    udChiffresY_->setValue(p.ChiffresSignificatifsY);
    Choisir(rgStyleGrille_, p.StyleGrille);
    cgAxes_->SetSelectedColour(p.CouleurRepere);
    udTaillePetitsCarreaux_->setValue(p.TaillePetitsCarreaux);
    cbAxesVisibles_->setChecked(p.AxesVisibles);
    cbGraduationsPar5mm_->setChecked(p.GraduationsSurGrille);
    cbGraduationsCompletes_->setChecked(p.GraduationsCompletes);
    btPoliceGraduations_->setText(FontCaption(p.PoliceGraduations, true));

    autres_->Afficher({p.TaillePointsArretMm, p.EpaisseurLignesCote, p.EpaisseurTangentes,
                       p.EpaisseurNormales, p.EpaisseurFleches, p.EpaisseurAxes, p.DiametrePoints,
                       p.LongueurTirets});

    const platform::Colour couleurs[] = {p.CouleurFonctions, p.CouleurCourbesParametrees,
                                         p.CouleurDroites};
    const int epaisseurs[] = {p.EpaisseurFonctions, p.EpaisseurCourbesParametrees,
                              p.EpaisseurDroites};
    const int styles[] = {p.StyleFonctions, p.StyleCourbesParametrees, p.StyleDroites};
    for (std::size_t i = 0; i < 3; ++i) {
        cgCourbes_[i]->SetSelectedColour(couleurs[i]);
        // Stored widths 1 to 3 map to items 0 to 2. A width of 0 or 4 has no button and leaves the
        // previous choice.
        Choisir(rgEpaisseurs_[i], epaisseurs[i] - 1);
        Choisir(rgStyles_[i], styles[i]);
    }
    edTMin_->setText(Q(TexteBorneT(p.TMinDefaut)));
    edTMax_->setText(Q(TexteBorneT(p.TMaxDefaut)));
    edNbValeurs_->setValue(p.NbValeursT);
    // The flag is cleared before the refresh calls, since each of them returns at once while it is
    // set.
    showing_ = false;
    UpdatePageLimits();
    UpdateUnitSteps();
    UpdateInformation();
    UpdatePreview();
}

Preferences TfmPreferences::Valeurs() const {
    // p_ supplies the fields no widget holds. Every other field is overwritten below from its
    // widget.
    Preferences p = p_; // origins, units, T values, fonts and chosen colours
    p.Portrait = Choix(rgOrientation_) == 0;
    p.CentrerHorizontalement = cbCentrerH_->isChecked();
    p.CentrerVerticalement = cbCentrerV_->isChecked();
    p.LargeurMm = udLargeur_->Millimetres();
    p.HauteurMm = udHauteur_->Millimetres();
    p.MargeGaucheMm = udMargeGauche_->Millimetres();
    p.MargeHauteMm = udMargeHaute_->Millimetres();
    p.Cadre = cbCadre_->isChecked();
    p.CouleurCadre = cgCadre_->SelectedColour();
    p.LongueurUniteXMm = udUx_->Millimetres();
    p.LongueurUniteYMm = udUy_->Millimetres();
    p.DistanceAxeOxMm = udPosAxeX_->Millimetres();
    p.DistanceAxeOyMm = udPosAxeY_->Millimetres();
    p.NomAxeOx = edNomAxeOx_->text().toStdString();
    p.NomAxeOy = edNomAxeOy_->text().toStdString();
    p.ChiffresSignificatifsX = udChiffresX_->value();
    p.ChiffresSignificatifsY = udChiffresY_->value();
    p.StyleGrille = Choix(rgStyleGrille_);
    p.CouleurRepere = cgAxes_->SelectedColour();
    p.TaillePetitsCarreaux = udTaillePetitsCarreaux_->value();
    p.AxesVisibles = cbAxesVisibles_->isChecked();
    p.GraduationsSurGrille = cbGraduationsPar5mm_->isChecked();
    p.GraduationsCompletes = cbGraduationsCompletes_->isChecked();
    const AutresParametres autres = autres_->Valeurs();
    p.TaillePointsArretMm = autres.TaillePointsArretMm;
    p.EpaisseurLignesCote = autres.EpaisseurLignesCote;
    p.EpaisseurTangentes = autres.EpaisseurTangentes;
    p.EpaisseurNormales = autres.EpaisseurNormales;
    p.EpaisseurFleches = autres.EpaisseurFleches;
    p.EpaisseurAxes = autres.EpaisseurAxes;
    p.DiametrePoints = autres.DiametrePoints;
    p.LongueurTirets = autres.LongueurTirets;
    p.CouleurFonctions = cgCourbes_[0]->SelectedColour();
    p.CouleurCourbesParametrees = cgCourbes_[1]->SelectedColour();
    p.CouleurDroites = cgCourbes_[2]->SelectedColour();
    // Item 0 is a width of 1 point. With no button checked, Choix gives 0, so the width is 1.
    p.EpaisseurFonctions = Choix(rgEpaisseurs_[0]) + 1;
    p.EpaisseurCourbesParametrees = Choix(rgEpaisseurs_[1]) + 1;
    p.EpaisseurDroites = Choix(rgEpaisseurs_[2]) + 1;
    p.StyleFonctions = Choix(rgStyles_[0]);
    p.StyleCourbesParametrees = Choix(rgStyles_[1]);
    p.StyleDroites = Choix(rgStyles_[2]);
    // The T texts come from the fields, while TMinDefaut and TMaxDefaut keep the values last
    // accepted by CheckConstant.
    p.TMinTexte = edTMin_->text().toStdString();
    p.TMaxTexte = edTMax_->text().toStdString();
    p.NbValeursT = edNbValeurs_->value();
    return p;
}

void TfmPreferences::btValeursParDefautClick() {
    // Everything but the construction-line widths and the curve formats.
    const Preferences current = Valeurs();
    // Starts from the built-in defaults, but the text font size is set to 12 here instead of the
    // built-in 10. The orientation is also kept from the current state.
    Preferences p;
    p.PoliceTextes.size = 12;
    p.EpaisseurLignesCote = current.EpaisseurLignesCote;
    p.EpaisseurTangentes = current.EpaisseurTangentes;
    p.EpaisseurNormales = current.EpaisseurNormales;
    p.EpaisseurFleches = current.EpaisseurFleches;
    p.EpaisseurAxes = current.EpaisseurAxes;
    p.CouleurFonctions = current.CouleurFonctions;
    p.CouleurCourbesParametrees = current.CouleurCourbesParametrees;
    p.CouleurDroites = current.CouleurDroites;
    p.EpaisseurFonctions = current.EpaisseurFonctions;
    p.EpaisseurCourbesParametrees = current.EpaisseurCourbesParametrees;
    p.EpaisseurDroites = current.EpaisseurDroites;
    p.StyleFonctions = current.StyleFonctions;
    p.StyleCourbesParametrees = current.StyleCourbesParametrees;
    p.StyleDroites = current.StyleDroites;
    p.Portrait = current.Portrait;
    p_ = p;
    // Clearing these fields makes ConstantText show the default values in 4-digit form, instead of
    // keeping typed texts that might still parse to them.
    edOrigineAxeX_->clear();
    edOrigineAxeY_->clear();
    edUniteX_->clear();
    edUniteY_->clear();
    Afficher(p_);
}

void TfmPreferences::UpdateUnitSteps() {
    // Example: with graduation on 5 mm squares, the unit lengths move by 5 mm. Without it they
    // move by 1.
    const int step = cbGraduationsPar5mm_->isChecked() ? udTaillePetitsCarreaux_->value() : 1;
    udUx_->SetStep(step);
    udUy_->SetStep(step);
}

void TfmPreferences::ReadPage(bool portrait) {
    frame::DrawingContext context;
    // With no query, or no metrics from it, ApplyPrinterMetrics receives nullopt, and PageInMm
    // then works from the context as it was created.
    frame::ApplyPrinterMetrics(context, printerQuery_ ? printerQuery_(portrait) : std::nullopt);
    page_ = frame::PageInMm(context, portrait);
}

frame::PageLayout TfmPreferences::CurrentLayout() const {
    return {.largeurMm = udLargeur_->Millimetres(),
            .hauteurMm = udHauteur_->Millimetres(),
            .margeGaucheMm = udMargeGauche_->Millimetres(),
            .margeHauteMm = udMargeHaute_->Millimetres(),
            .centrerHorizontalement = cbCentrerH_->isChecked(),
            .centrerVerticalement = cbCentrerV_->isChecked()};
}

// Computes the limits from the record's values rather than the widgets, because Afficher calls it
// before the widgets hold those values.
void TfmPreferences::SetPageRanges(const Preferences& p) {
    const frame::PageLayout layout{.largeurMm = p.LargeurMm,
                                   .hauteurMm = p.HauteurMm,
                                   .margeGaucheMm = p.MargeGaucheMm,
                                   .margeHauteMm = p.MargeHauteMm,
                                   .centrerHorizontalement = p.CentrerHorizontalement,
                                   .centrerVerticalement = p.CentrerVerticalement};
    SetRanges(frame::ComputePageLimits(page_, layout));
}

void TfmPreferences::SetRanges(const frame::PageLimits& limits) {
    // A range that shrinks below a value brings the value in.
    const auto setRange = [](frame::LengthEdit* edit, int minimum, int maximum) {
        // The maximum is raised to the minimum when it falls below it, so a range is never
        // inverted. For example, a width maximum of 15 gives 20..20.
        edit->UpDown()->setRange(minimum, std::max(minimum, maximum));
    };
    setRange(udLargeur_, kTailleMinimaleMm, limits.largeurMaxMm);
    setRange(udHauteur_, kTailleMinimaleMm, limits.hauteurMaxMm);
    setRange(udMargeGauche_, limits.margeGaucheMinMm, limits.margeGaucheMaxMm);
    setRange(udMargeHaute_, limits.margeHauteMinMm, limits.margeHauteMaxMm);
}

void TfmPreferences::CentreMargins() {
    if (showing_) return;
    frame::PageLayout layout = CurrentLayout();
    // The centred margin comes from the physical page size and the drawing size, not from the
    // printable limits.
    if (layout.centrerHorizontalement)
        layout.margeGaucheMm = frame::CentredMarginMm(page_.physicalWidth, layout.largeurMm);
    if (layout.centrerVerticalement)
        layout.margeHauteMm = frame::CentredMarginMm(page_.physicalHeight, layout.hauteurMm);
    // The ranges of the new layout first, so that the margins are not held
    // in those of the old one.
    updatingPage_ = true;
    SetRanges(frame::ComputePageLimits(page_, layout));
    // These calls raise lengthChanged on the margins. updatingPage_ makes the UpdatePageLimits
    // they trigger return at once.
    udMargeGauche_->SetMillimetres(layout.margeGaucheMm);
    udMargeHaute_->SetMillimetres(layout.margeHauteMm);
    updatingPage_ = false;
    // A single refresh with the final layout, which rewrites the ranges and the limit labels.
    UpdatePageLimits();
}

void TfmPreferences::UpdatePageLimits() {
    // updatingPage_ also covers the lengthChanged signals that SetRanges itself can raise when it
    // clamps a value, which would otherwise re-enter this method.
    if (showing_ || updatingPage_) return;
    updatingPage_ = true;
    const frame::PageLayout layout = CurrentLayout();
    const frame::PageLimits limits = frame::ComputePageLimits(page_, layout);
    SetRanges(limits);
    lbLargeurMax_->setText(QStringLiteral("( Largeur maximale : ") +
                           Centimetres(limits.largeurMaxCm) + QStringLiteral(" cm )"));
    lbHauteurMax_->setText(QStringLiteral("( Hauteur maximale : ") +
                           Centimetres(limits.hauteurMaxCm) + QStringLiteral(" cm )"));
    lbMargeGaucheMin_->setText(QStringLiteral("( Minimum : ") +
                               Centimetres(limits.margeGaucheMinCm) + QStringLiteral(" cm )"));
    lbMargeHauteMin_->setText(QStringLiteral("( Minimum : ") + Centimetres(limits.margeHauteMinCm) +
                              QStringLiteral(" cm )"));
    updatingPage_ = false;
}

void TfmPreferences::UpdateInformation() {
    if (showing_) return;
    const double largeur = udLargeur_->Millimetres();
    const double hauteur = udHauteur_->Millimetres();
    // udPosAxeY_ is the distance of the Oy axis from the left edge. With the defaults (180 mm
    // wide, 90 mm, 10 mm per unit, unit 1, origin 0): xMax = 90/10 = 9 and xMin = 9 − 180/10 = −9.
    const double xMax =
        (largeur - udPosAxeY_->Millimetres()) / udUx_->Millimetres() * p_.UniteX + p_.OrigineAxeX;
    const double xMin = xMax - largeur / udUx_->Millimetres() * p_.UniteX;
    // udPosAxeX_ is the distance of the Ox axis from the top. With the defaults (65 mm, 130 mm
    // high, 10 mm per unit): yMax = 6.5 and yMin = 6.5 − 13 = −6.5.
    const double yMax =
        static_cast<double>(udPosAxeX_->Millimetres()) / udUy_->Millimetres() * p_.UniteY +
        p_.OrigineAxeY;
    const double yMin = yMax - hauteur / udUy_->Millimetres() * p_.UniteY;
    lbInformation_[0]->setText(QStringLiteral("X minimum : ") + General4(xMin));
    lbInformation_[1]->setText(QStringLiteral("X maximum : ") + General4(xMax));
    lbInformation_[2]->setText(QStringLiteral("Y minimum : ") + General4(yMin));
    lbInformation_[3]->setText(QStringLiteral("Y maximum : ") + General4(yMax));
}

void TfmPreferences::UpdatePreview() {
    if (showing_) return;
    // The preview takes its style and square size from the widgets, its dash length from the
    // other-settings tab, and its colours from p_, which the colour buttons update.
    frame::Repere settings;
    settings.StyleGrille = Choix(rgStyleGrille_);
    settings.TaillePetitsCarreaux = udTaillePetitsCarreaux_->value();
    settings.LongueurTirets = autres_->Valeurs().LongueurTirets;
    settings.CouleurGrille = p_.CouleurGrille;
    settings.CouleurFond = p_.CouleurFond;
    imGrille_->setPixmap(QPixmap::fromImage(frame::RenderGridPreview(settings, kApercu)));
}

} // namespace plotane::document
