/*
 * Edits a curve's format options and its special points on the copies format_ and points_. Charger
 * fills the format controls and selects point 0. ShowPoint fills the point controls from Current()
 * with showing_ set, so that the handlers testing it do not write back. The abscissa text is
 * committed by edAbscisseExit when the field is left, before another point is selected and on OK.
 * UpdateEnabled and UpdatePreview run after each point change. Editer copies the two structures
 * back to the caller only on OK.
 */
#include "plotane/curves/widgets/other_options_dialog.h"

#include "plotane/curves/widgets/decimal_line_edit.h"
#include "plotane/curves/widgets/text_codec.h"
#include "plotane/engine/constant.h"
#include "plotane/frame/colour_grid.h"
#include "plotane/frame/number_text.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace plotane::curves {

namespace {

// Indexed by PositionNom; the last entry means that no name is shown.
const std::array<const char*, 9> kPositions = {
    "à droite",        "en haut à droite", "en haut",         "en haut à gauche",      "à gauche",
    "en bas à gauche", "en bas",           "en bas à droite", "pas d'affichage du nom"};
// Arrows of the position buttons, in the order of the positions.
const std::array<const char*, 9> kFleches = {"→", "↗", "↑", "↖", "←", "↙", "↓", "↘", "∅"};

// Index 0 gives "1er point" and index 1 gives "2ème point".
QString PointCaption(int index) {
    return index == 0 ? QStringLiteral("1er point") : QStringLiteral("%1ème point").arg(index + 1);
}

} // namespace

TfmAutresOptions::TfmAutresOptions(QWidget* parent) : QDialog(parent) {
    BuildControls();
}

void TfmAutresOptions::BuildControls() {
    auto* familles = new QGroupBox(QStringLiteral("Familles de droites"), this);
    cbEnveloppe_ = new QCheckBox(
        QStringLiteral("Enveloppe tangentielle (1 tangente tous les 3 mm)"), familles);
    cbDeveloppee_ = new QCheckBox(
        QStringLiteral("Développée normale  (Droites normales à la courbe )"), familles);
    auto* famillesLayout = new QVBoxLayout(familles);
    famillesLayout->addWidget(cbEnveloppe_);
    famillesLayout->addWidget(cbDeveloppee_);

    cbVoirProgression_ = new QCheckBox(QStringLiteral("Voir la progression du tracé"), this);
    seVitesse_ = new QSpinBox(this);
    seVitesse_->setRange(1, 10);
    seVitesse_->setValue(5);
    auto* progression = new QHBoxLayout;
    progression->addWidget(cbVoirProgression_);
    progression->addWidget(new QLabel(QStringLiteral("Vitesse : "), this));
    progression->addWidget(seVitesse_);

    auto* pointsGroup = new QGroupBox(QStringLiteral("Points particuliers"), this);
    rgPoints_ = new QButtonGroup(this);
    auto* pointsLayout = new QGridLayout(pointsGroup);
    // Button ids equal point indexes, and the buttons are placed five to a column; point 7 goes to
    // row 2, column 1.
    for (int i = 0; i < kNombrePointsParticuliers; ++i) {
        auto* button = new QRadioButton(PointCaption(i), pointsGroup);
        rgPoints_->addButton(button, i);
        pointsLayout->addWidget(button, i % 5, i / 5);
    }
    auto* note = new QLabel(
        QStringLiteral("On peut définir jusqu'à 10 points particuliers pour chaque "
                       "courbe, chacun avec un nom et, si on le souhaite, une tangente."),
        this);
    note->setWordWrap(true);

    gbPoint_ = new QGroupBox(this);
    lbAbscisse_ = new QLabel(QStringLiteral("Abscisse (obligatoire) :"), gbPoint_);
    edAbscisse_ = new DecimalLineEdit(gbPoint_);
    edAbscisse_->setObjectName(QStringLiteral("edAbscisse"));
    edNom_ = new QLineEdit(gbPoint_);
    edNom_->setObjectName(QStringLiteral("edNom"));
    edNom_->setMaxLength(static_cast<int>(kLongueurNomPoint));
    btPolice_ = new QPushButton(QStringLiteral("Police ..."), gbPoint_);
    auto* positions = new QGridLayout;
    // The nine buttons sit around the point as the names would.
    const std::array<std::pair<int, int>, 9> cells = {
        {{1, 2}, {0, 2}, {0, 1}, {0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 1}}};
    // Button i goes to cell i. For example, "à droite" is at row 1, column 2, and "pas d'affichage
    // du nom" is in the centre cell.
    for (std::size_t i = 0; i < btPositions_.size(); ++i) {
        btPositions_[i] = new QPushButton(QString::fromUtf8(kFleches[i]), gbPoint_);
        btPositions_[i]->setFixedSize(26, 22);
        positions->addWidget(btPositions_[i], cells[i].first, cells[i].second);
    }
    lbPosition_ = new QLabel(gbPoint_);
    cgCouleurPoint_ = new frame::ColourGrid(gbPoint_);
    cbLignesCote_ = new QCheckBox(QStringLiteral("Tracer les lignes de cote du point"), gbPoint_);
    cbTangente_ = new QCheckBox(QStringLiteral("Tracer la tangente en ce point"), gbPoint_);
    cbFlecheTangente_ =
        new QCheckBox(QStringLiteral("Tracer une double flèche tangente"), gbPoint_);
    cbNormale_ = new QCheckBox(QStringLiteral("Tracer la normale en ce point"), gbPoint_);
    cbEquationTangente_ =
        new QCheckBox(QStringLiteral("Afficher l'équation de la tangente sur le dessin"), gbPoint_);
    lbEquationTangente_ = new QLabel(gbPoint_);
    lbEquationTangente_->setObjectName(QStringLiteral("lbEquationTangente"));

    auto* pointLayout = new QGridLayout(gbPoint_);
    pointLayout->addWidget(lbAbscisse_, 0, 0);
    pointLayout->addWidget(edAbscisse_, 0, 1);
    pointLayout->addWidget(new QLabel(QStringLiteral("Nom (3 car. max.) :"), gbPoint_), 1, 0);
    pointLayout->addWidget(edNom_, 1, 1);
    pointLayout->addWidget(btPolice_, 1, 2);
    pointLayout->addLayout(positions, 2, 0);
    pointLayout->addWidget(lbPosition_, 2, 1);
    pointLayout->addWidget(cgCouleurPoint_, 2, 2);
    pointLayout->addWidget(cbLignesCote_, 3, 0, 1, 3);
    pointLayout->addWidget(cbTangente_, 4, 0, 1, 3);
    pointLayout->addWidget(cbFlecheTangente_, 5, 0, 1, 3);
    pointLayout->addWidget(cbNormale_, 6, 0, 1, 3);
    pointLayout->addWidget(new QLabel(QStringLiteral("Équation de la tangente :"), gbPoint_), 7, 0);
    pointLayout->addWidget(lbEquationTangente_, 7, 1, 1, 2);
    pointLayout->addWidget(cbEquationTangente_, 8, 0, 1, 3);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    // The abscissa field is committed before accepting; otherwise a value typed without leaving
    // the field would be lost.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        edAbscisseExit();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(familles);
    layout->addLayout(progression);
    layout->addWidget(pointsGroup);
    layout->addWidget(note);
    layout->addWidget(gbPoint_);
    layout->addWidget(buttons);

    connect(cbEnveloppe_, &QCheckBox::toggled, this, [this](bool on) { format_.Enveloppe = on; });
    connect(cbDeveloppee_, &QCheckBox::toggled, this, [this](bool on) { format_.Developpee = on; });
    // The speed can be changed only while progression is shown.
    connect(cbVoirProgression_, &QCheckBox::toggled, this, [this](bool on) {
        format_.VoirProgression = on;
        seVitesse_->setEnabled(on);
    });
    connect(seVitesse_, &QSpinBox::valueChanged, this, [this](int v) { format_.Vitesse = v; });
    // The pending abscissa must be committed to the old point before current_ moves to the new
    // one.
    connect(rgPoints_, &QButtonGroup::idClicked, this, [this](int id) {
        edAbscisseExit();
        SelectPoint(id);
    });
    connect(edAbscisse_, &DecimalLineEdit::left, this, &TfmAutresOptions::edAbscisseExit);
    // textEdited fires only for typing, so the enabled state follows the field while it is edited.
    connect(edAbscisse_, &QLineEdit::textEdited, this, [this] { UpdateEnabled(); });
    connect(edNom_, &QLineEdit::textEdited, this, [this](const QString& text) {
        // The name is cut to kLongueurNomPoint characters before it is stored.
        Current().Nom = VersWindows1252(text.left(static_cast<int>(kLongueurNomPoint)), '?');
    });
    connect(btPolice_, &QPushButton::clicked, this, [this] {
        bool ok = false;
        // The font dialog starts from the point's current font.
        QFont initial(QString::fromStdString(Current().Police.face), Current().Police.size);
        initial.setBold(Current().Police.bold);
        initial.setItalic(Current().Police.italic);
        const QFont chosen = QFontDialog::getFont(&ok, initial, this);
        if (!ok) return;
        platform::Font& police = Current().Police;
        police.face = chosen.family().toStdString();
        // Qt reports a point size of -1 for a font sized in pixels, so in that case the previous
        // size is kept.
        police.size = chosen.pointSize() > 0 ? chosen.pointSize() : police.size;
        police.bold = chosen.bold();
        police.italic = chosen.italic();
        police.underline = chosen.underline();
        ShowPoint();
    });
    for (std::size_t i = 0; i < btPositions_.size(); ++i) {
        // Clicking a position stores its index and shows its text at once.
        connect(btPositions_[i], &QPushButton::clicked, this, [this, i] {
            Current().PositionNom = static_cast<int>(i);
            lbPosition_->setText(QString::fromUtf8(kPositions[i]));
        });
    }
    connect(cgCouleurPoint_, &frame::ColourGrid::colourChanged, this, [this](platform::Colour c) {
        // The colour set by ShowPoint is not written back to the point.
        if (!showing_) Current().CouleurPoint = c;
    });
    // Binds each checkbox to one bool field of the current point through a member pointer. The
    // handler is skipped while showing_ is set, so ShowPoint's setChecked calls do not store
    // values or refresh with half-filled controls.
    const auto box = [this](QCheckBox* check, bool PointParticulier::*field) {
        connect(check, &QCheckBox::toggled, this, [this, field](bool on) {
            if (showing_) return;
            Current().*field = on;
            UpdateEnabled();
            UpdatePreview();
        });
    };
    box(cbLignesCote_, &PointParticulier::LignesCote);
    box(cbTangente_, &PointParticulier::Tangente);
    box(cbFlecheTangente_, &PointParticulier::FlecheTangente);
    box(cbNormale_, &PointParticulier::Normale);
    box(cbEquationTangente_, &PointParticulier::EquationTangente);
}

void TfmAutresOptions::Charger(const QString& caption, const FormatCourbe& format,
                               const PointsParticuliers& points, TangentPreview preview) {
    setWindowTitle(caption);
    // format_ is assigned before the controls are set, so the handlers that fire store the values
    // just loaded, within the spin box's range.
    format_ = format;
    points_ = points;
    preview_ = std::move(preview);
    showing_ = true;
    cbEnveloppe_->setChecked(format.Enveloppe);
    cbDeveloppee_->setChecked(format.Developpee);
    cbVoirProgression_->setChecked(format.VoirProgression);
    seVitesse_->setValue(format.Vitesse);
    seVitesse_->setEnabled(format.VoirProgression);
    showing_ = false;
    // The abscissa label is chosen from the caption text.
    lbAbscisse_->setText(caption.contains(QStringLiteral("paramétrée"))
                             ? QStringLiteral("Paramètre du point :")
                             : QStringLiteral("Abscisse (obligatoire) :"));
    // Every load starts on the first point.
    SelectPoint(0);
}

bool TfmAutresOptions::Editer(const QString& caption, FormatCourbe& format,
                              PointsParticuliers& points, TangentPreview preview) {
    Charger(caption, format, points, std::move(preview));
    // On Annuler the caller's format and points are left unchanged.
    if (exec() != QDialog::Accepted) return false;
    format = format_;
    points = points_;
    return true;
}

void TfmAutresOptions::SelectPoint(int index) {
    // The index is clamped so that button(current_) and Current() stay within the ten slots.
    current_ = std::clamp(index, 0, kNombrePointsParticuliers - 1);
    rgPoints_->button(current_)->setChecked(true);
    gbPoint_->setTitle(QStringLiteral("Caractéristiques du ") + PointCaption(current_));
    ShowPoint();
}

void TfmAutresOptions::ShowPoint() {
    const PointParticulier& p = Current();
    showing_ = true;
    // A free slot shows an empty field; otherwise the value is shown with 4 digits. shownAbscisse_
    // records this rounded text so that edAbscisseExit can recognise an untouched field.
    edAbscisse_->setText(p.Libre() ? QString()
                                   : QString::fromStdString(frame::FormatGeneral(p.Abscisse, 4)));
    shownAbscisse_ = edAbscisse_->text();
    edNom_->setText(DepuisWindows1252(p.Nom));
    // The name field previews the face, bold and italic, but not the size.
    QFont nameFont(QString::fromStdString(p.Police.face));
    nameFont.setBold(p.Police.bold);
    nameFont.setItalic(p.Police.italic);
    edNom_->setFont(nameFont);
    lbPosition_->setText(
        QString::fromUtf8(kPositions[static_cast<std::size_t>(std::clamp(p.PositionNom, 0, 8))]));
    cgCouleurPoint_->SetSelectedColour(p.CouleurPoint);
    cbLignesCote_->setChecked(p.LignesCote);
    cbTangente_->setChecked(p.Tangente);
    cbFlecheTangente_->setChecked(p.FlecheTangente);
    cbNormale_->setChecked(p.Normale);
    cbEquationTangente_->setChecked(p.EquationTangente);
    showing_ = false;
    UpdateEnabled();
    UpdatePreview();
}

void TfmAutresOptions::UpdateEnabled() {
    // "Used" follows the field's text, not the stored abscissa, so typing enables the controls
    // before the value is committed.
    const bool used = !edAbscisse_->text().trimmed().isEmpty();
    for (QWidget* w : std::initializer_list<QWidget*>{edNom_, btPolice_, lbPosition_,
                                                      cgCouleurPoint_, cbLignesCote_, cbTangente_,
                                                      cbFlecheTangente_, cbNormale_}) {
        w->setEnabled(used);
    }
    for (QPushButton* b : btPositions_) b->setEnabled(used);
    const PointParticulier& p = Current();
    // The equation label needs a tangent or a double arrow and a preview function; its checkbox
    // needs only Tangente.
    lbEquationTangente_->setEnabled(used && (p.Tangente || p.FlecheTangente) &&
                                    preview_ != nullptr);
    cbEquationTangente_->setEnabled(used && p.Tangente);
}

void TfmAutresOptions::UpdatePreview() {
    const PointParticulier& p = Current();
    // The preview is cleared when there is no preview function, the slot is free, or neither
    // tangent option is set.
    if (!preview_ || p.Libre() || !(p.Tangente || p.FlecheTangente)) {
        lbEquationTangente_->clear();
        return;
    }
    // The preview receives the stored abscissa together with the field's text.
    lbEquationTangente_->setText(
        DepuisWindows1252(preview_(p.Abscisse, VersWindows1252(edAbscisse_->text()))));
}

void TfmAutresOptions::edAbscisseExit() {
    const QString text = edAbscisse_->text().trimmed();
    if (text == shownAbscisse_) return; // unchanged: keep the full value behind the rounded text
    PointParticulier& p = Current();
    // An empty field frees the slot.
    if (text.isEmpty()) {
        p.Abscisse = kAbscisseLibre;
    } else if (const auto value = engine::ReadConstant(VersWindows1252(text));
               value && std::isfinite(*value)) {
        p.Abscisse = *value;
        edAbscisse_->setText(QString::fromStdString(frame::FormatGeneral(*value, 4)));
    } else {
        // Text that is not a valid constant is reported, the field is cleared and the slot is
        // freed.
        Signaler(QStringLiteral("La constante ") + text + QStringLiteral(" n'est pas correcte"));
        edAbscisse_->clear();
        p.Abscisse = kAbscisseLibre;
    }
    // The shown text is recorded so that a later exit with no edits returns early.
    shownAbscisse_ = edAbscisse_->text();
    UpdateEnabled();
    UpdatePreview();
}

// An installed sink takes the message; otherwise a warning box is shown.
void TfmAutresOptions::Signaler(const QString& text) {
    if (message_) {
        message_(text);
    } else {
        QMessageBox::warning(this, QStringLiteral("Plotane"), text);
    }
}

} // namespace plotane::curves
