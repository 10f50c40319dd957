/*
 * Edits the drawing's free texts through one hidden `QLineEdit` per text slot, laid over the page
 * image widget. The add command reserves the first free slot. The next `MouseDown` shows that
 * slot's box at the click, and every keystroke is written straight into the drawing through
 * `textChanged`. A click on an existing text opens its box with `Ouvrir`. A drag or Alt+arrow
 * moves the box, and Return (`Valider`) or a drop (`Deposer`) stores the box's top-left corner
 * back as world coordinates. The style and font buttons change the default font `PoliceTextes` and
 * the active text's font, and the `redessiner_` and `modifier_` callbacks report repaints and
 * document changes.
 */
#include "plotane/ui/text_tool.h"

#include "platform/canvas/qt_canvas.h"
#include "platform/text/windows1252.h"
#include "plotane/document/texts/free_texts.h"
#include "plotane/document/texts/text_hit_test.h"
#include "plotane/frame/french_buttons.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

namespace plotane::ui {

namespace {

constexpr int kMargeBoite = 6; // the edit box's frame and inner margins, both sides

// Texts are stored as Windows-1252 bytes, so they are decoded before they become a `QString`.
QString DepuisTexte(const std::string& texte1252) {
    return QString::fromStdString(platform::DecodeWindows1252(texte1252));
}

// A style sheet paints the button with the colour's name, so the button shows the current text
// colour.
void Peindre(QPushButton& bouton, platform::Colour couleur) {
    bouton.setStyleSheet(
        QStringLiteral("background-color: %1;").arg(platform::ToQColor(couleur).name()));
}

// The platform's font dialog with a colour button beside it, as the text
// colour belongs to the font.
std::optional<platform::Font> ChoisirPoliceParDialogue(const platform::Font& initiale) {
    // The font dialog is embedded as a plain widget without its own buttons, so only the outer OK
    // and Cancel close the whole dialog.
    QDialog dialogue;
    dialogue.setWindowTitle(QStringLiteral("Police des textes"));
    auto* polices = new QFontDialog(&dialogue);
    polices->setWindowFlags(Qt::Widget);
    polices->setOptions(QFontDialog::NoButtons);
    QFont depart(QString::fromStdString(initiale.face));
    // A size of zero or less is raised to 1 before it is given to Qt.
    depart.setPointSize(std::max(initiale.size, 1));
    depart.setBold(initiale.bold);
    depart.setItalic(initiale.italic);
    depart.setUnderline(initiale.underline);
    depart.setStrikeOut(initiale.strikeOut);
    polices->setCurrentFont(depart);
    platform::Colour couleur = initiale.colour;
    auto* bouton = new QPushButton(&dialogue);
    bouton->setFixedSize(48, 24);
    Peindre(*bouton, couleur);
    // The handler captures `couleur` by reference; that works because `exec` below blocks while
    // the local dialog and colour are alive.
    QObject::connect(bouton, &QPushButton::clicked, &dialogue, [&] {
        const QColor c = QColorDialog::getColor(platform::ToQColor(couleur), &dialogue,
                                                QStringLiteral("Couleur du texte"));
        // A cancelled colour dialog returns an invalid colour, and the previous colour is kept.
        if (!c.isValid()) return;
        couleur = platform::FromQColor(c);
        Peindre(*bouton, couleur);
    });
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    frame::NameButtonsInFrench(*boutons);
    QObject::connect(boutons, &QDialogButtonBox::accepted, &dialogue, &QDialog::accept);
    QObject::connect(boutons, &QDialogButtonBox::rejected, &dialogue, &QDialog::reject);
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(new QLabel(QStringLiteral("Couleur :")));
    ligne->addWidget(bouton);
    ligne->addStretch();
    auto* layout = new QVBoxLayout(&dialogue);
    layout->addWidget(polices);
    layout->addLayout(ligne);
    layout->addWidget(boutons);
    if (dialogue.exec() != QDialog::Accepted) return std::nullopt;
    const QFont choisie = polices->currentFont();
    // The result starts from the initial font, so any field not read back from the dialog keeps
    // its value.
    platform::Font police = initiale;
    police.face = choisie.family().toStdString();
    police.size = std::max(choisie.pointSize(), 1);
    police.bold = choisie.bold();
    police.italic = choisie.italic();
    police.underline = choisie.underline();
    police.strikeOut = choisie.strikeOut();
    police.colour = couleur;
    return police;
}

std::optional<platform::Colour> ChoisirCouleurParDialogue(platform::Colour initiale,
                                                          const QString& titre) {
    // Returns `nullopt` when the dialog is cancelled.
    const QColor c = QColorDialog::getColor(platform::ToQColor(initiale), nullptr, titre);
    if (!c.isValid()) return std::nullopt;
    return platform::FromQColor(c);
}

} // namespace

OutilTextes::OutilTextes(Dessin& dessin, QWidget& image, BoutonsTexte boutons,
                         std::function<void()> redessiner, std::function<void()> modifier,
                         QObject* parent)
    : QObject(parent), dessin_(dessin), image_(image), boutons_(boutons),
      redessiner_(std::move(redessiner)), modifier_(std::move(modifier)),
      choixPolice_(ChoisirPoliceParDialogue), choixCouleur_(ChoisirCouleurParDialogue) {
    // Each box is hidden at first and parented to the image. Its `slot` property lets
    // `eventFilter` find which text it edits, and the filter installed here catches its keys and
    // mouse events.
    for (int i = 0; i < document::kNombreTextes; ++i) {
        auto* boite = new QLineEdit(&image_);
        boite->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        boite->setProperty("slot", i);
        boite->hide();
        boite->installEventFilter(this);
        connect(boite, &QLineEdit::textChanged, this, [this, i](const QString& texte) {
            // The box holds the text: what is typed is the drawing's at once.
            dessin_.textes[static_cast<std::size_t>(i)].Texte =
                platform::EncodeWindows1252Lossy(texte.toStdString());
            // Two extra M widths keep room ahead of the cursor, so the box grows as text is typed.
            Ajuster(i, "MM");
            modifier_();
        });
        boites_[static_cast<std::size_t>(i)] = boite;
    }
    // The style buttons start disabled until a text is being added or opened.
    Activer(false);
}

// Converts the stored point size to screen pixels: the size from the zoom table times `DpiEcranY`
// / 72, rounded and at least 1. For example, a table size of 12 at 96 dpi gives 16 px.
QFont OutilTextes::PoliceEcran(const platform::Font& police) const {
    const frame::DrawingContext& c = dessin_.etat.context;
    const frame::TableTaillesPolices tailles(frame::CibleDessin::Ecran, dessin_.etat.repere.Zoom);
    QFont font(QString::fromStdString(police.face));
    font.setPixelSize(std::max(
        1, static_cast<int>(std::lround(tailles.Taille(police.size) * c.DpiEcranY / 72.0))));
    font.setBold(police.bold);
    font.setItalic(police.italic);
    font.setUnderline(police.underline);
    font.setStrikeOut(police.strikeOut);
    return font;
}

// Uses the same measure as `Ajuster` with "MM", so the hit area of a closed text matches the size
// of its open box.
platform::TextSize OutilTextes::TailleBoite(const document::TexteLibre& texte) const {
    const QFontMetrics mesure(PoliceEcran(texte.Police));
    return {mesure.horizontalAdvance(DepuisTexte(texte.Texte) + QStringLiteral("MM")) + kMargeBoite,
            mesure.height() + kMargeBoite};
}

// Works on a copy of the context with the screen as target, so the result is in screen pixels
// whatever target the shared context holds.
QPoint OutilTextes::Ancre(const document::TexteLibre& texte) const {
    frame::DrawingContext ecran = dessin_.etat.context;
    ecran.Cible = frame::CibleDessin::Ecran;
    const frame::FrameMapping map(dessin_.etat.repere, dessin_.etat.fenetre, ecran);
    return {map.WorldToPixelX(texte.X), map.WorldToPixelY(texte.Y)};
}

// The inverse of `Ancre`: stores a screen pixel corner as world coordinates in the slot.
void OutilTextes::FixerAncre(int slot, QPoint coinHautGauche) {
    frame::DrawingContext ecran = dessin_.etat.context;
    ecran.Cible = frame::CibleDessin::Ecran;
    const frame::FrameMapping map(dessin_.etat.repere, dessin_.etat.fenetre, ecran);
    document::TexteLibre& t = dessin_.textes[static_cast<std::size_t>(slot)];
    t.X = map.PixelToWorldX(coinHautGauche.x());
    t.Y = map.PixelToWorldY(coinHautGauche.y());
}

// Returns the slot whose box, sized by `TailleBoite`, contains the point.
std::optional<int> OutilTextes::TexteSous(QPoint point) const {
    frame::DrawingContext ecran = dessin_.etat.context;
    ecran.Cible = frame::CibleDessin::Ecran;
    const frame::FrameMapping map(dessin_.etat.repere, dessin_.etat.fenetre, ecran);
    return document::HitTestText(dessin_.textes, map, {point.x(), point.y()},
                                 [this](const document::TexteLibre& t) { return TailleBoite(t); });
}

// The active text is the last visible box. In add mode with no box shown yet, it is the reserved
// slot, so styling before the first click still applies to the new text.
std::optional<int> OutilTextes::TexteActif() const {
    std::optional<int> actif;
    for (int i = 0; i < document::kNombreTextes; ++i)
        if (!boites_[static_cast<std::size_t>(i)]->isHidden()) actif = i;
    if (!actif && modeAjout_) return emplacement_;
    return actif;
}

// The text button's signals are blocked, so setting its checked state is not reported back as a
// click.
void OutilTextes::Activer(bool actif) {
    for (QAction* bouton : {boutons_.sbPolice, boutons_.sbGras, boutons_.sbItalique,
                            boutons_.sbSouligne, boutons_.sbCouleurFondTexte})
        if (bouton != nullptr) bouton->setEnabled(actif);
    if (boutons_.sbTexte != nullptr) {
        const QSignalBlocker bloque(boutons_.sbTexte);
        boutons_.sbTexte->setChecked(actif);
    }
}

// Shows the default font as face-size, for example "Arial-20", and syncs the style buttons without
// emitting their signals.
void OutilTextes::MontrerPolice() {
    const platform::Font& police = dessin_.etat.PoliceTextes;
    if (boutons_.sbPolice != nullptr)
        boutons_.sbPolice->setText(QString::fromStdString(police.face) + QStringLiteral("-") +
                                   QString::number(police.size));
    const auto suivre = [](QAction* bouton, bool etat) {
        if (bouton == nullptr) return;
        const QSignalBlocker bloque(bouton);
        bouton->setChecked(etat);
    };
    suivre(boutons_.sbGras, police.bold);
    suivre(boutons_.sbItalique, police.italic);
    suivre(boutons_.sbSouligne, police.underline);
}

// Leaves every mode: no reserved slot, all boxes hidden, buttons disabled and the normal cursor
// back.
void OutilTextes::Quitter() {
    modeAjout_ = false;
    emplacement_.reset();
    for (QLineEdit* boite : boites_) boite->hide();
    Activer(false);
    image_.unsetCursor();
}

void OutilTextes::Reinitialiser() {
    Quitter();
    MontrerPolice();
}

// Unpressing the button cancels adding and repaints the page.
void OutilTextes::mnAjouteruntexteClick(bool presse) {
    if (!presse) {
        Quitter();
        redessiner_();
        return;
    }
    for (QLineEdit* boite : boites_) boite->hide();
    emplacement_ = document::PremierEmplacementLibre(dessin_.textes);
    if (!emplacement_) { // all 61 texts are in use
        Quitter();
        return;
    }
    modeAjout_ = true;
    document::TexteLibre& t = dessin_.textes[static_cast<std::size_t>(*emplacement_)];
    // The reserved text takes the current default font before its box is styled.
    t.Police = dessin_.etat.PoliceTextes;
    AppliquerPolice(*emplacement_);
    Activer(true);
    MontrerPolice();
    image_.setCursor(Qt::IBeamCursor);
}

// Returns true when the click was handled by the tool. In add mode, a reserved slot that already
// holds text means the user typed and clicked again, so the tool quits. Otherwise the box appears
// centred vertically on the click and the anchor is set at the click itself. `Valider` later
// re-anchors to the box's top-left.
bool OutilTextes::MouseDown(QPoint point) {
    if (modeAjout_ && emplacement_) {
        const int slot = *emplacement_;
        if (!dessin_.textes[static_cast<std::size_t>(slot)].Libre()) {
            Quitter();
            redessiner_();
            return true;
        }
        QLineEdit& boite = Boite(slot);
        {
            // A box used before may still show a text since emptied.
            const QSignalBlocker bloque(&boite);
            boite.clear();
        }
        AppliquerPolice(slot);
        Ajuster(slot, "MM");
        const int demiHauteur = QFontMetrics(boite.font()).height() / 2;
        boite.move(point.x(), point.y() - demiHauteur);
        boite.show();
        boite.raise();
        boite.setFocus();
        image_.unsetCursor();
        FixerAncre(slot, point);
        return true;
    }
    // A click on an existing text opens it for editing.
    if (const auto touche = TexteSous(point)) {
        Ouvrir(*touche);
        return true;
    }
    // A click on empty page while a box is open closes it and repaints.
    if (TexteActif()) {
        Quitter();
        redessiner_();
        return true;
    }
    return false;
}

// Hides every other box so that only one text is edited at a time.
void OutilTextes::Ouvrir(int slot) {
    for (QLineEdit* boite : boites_) boite->hide();
    const document::TexteLibre& t = dessin_.textes[static_cast<std::size_t>(slot)];
    QLineEdit& boite = Boite(slot);
    {
        // Signals are blocked so loading the text neither rewrites the drawing nor marks it
        // modified.
        const QSignalBlocker bloque(&boite);
        boite.setText(DepuisTexte(t.Texte));
    }
    // The opened text's font becomes the default, so the buttons show its styles.
    dessin_.etat.PoliceTextes = t.Police;
    AppliquerPolice(slot);
    Ajuster(slot, "MM");
    boite.move(Ancre(t));
    boite.show();
    boite.raise();
    Activer(true);
    MontrerPolice();
    image_.setCursor(Qt::IBeamCursor);
    boite.setFocus();
}

void OutilTextes::AppliquerPolice(int slot) {
    const document::TexteLibre& t = dessin_.textes[static_cast<std::size_t>(slot)];
    QLineEdit& boite = Boite(slot);
    boite.setFont(PoliceEcran(t.Police));
    QPalette palette = boite.palette();
    palette.setColor(QPalette::Text, platform::ToQColor(t.Police.colour));
    palette.setColor(QPalette::Base, platform::ToQColor(t.CouleurFond));
    boite.setPalette(palette);
}

// `marge` is extra room measured in the box font: "MM" in general, "MMM" after a style or font
// change.
void OutilTextes::Ajuster(int slot, const char* marge) {
    QLineEdit& boite = Boite(slot);
    const QFontMetrics mesure(boite.font());
    boite.setFixedSize(mesure.horizontalAdvance(boite.text() + QString::fromLatin1(marge)) +
                           kMargeBoite,
                       mesure.height() + kMargeBoite);
}

void OutilTextes::Valider(int slot) {
    QLineEdit& boite = Boite(slot);
    boite.hide();
    // The anchor is taken from the box's top-left corner, including any Alt+arrow moves made since
    // the click.
    FixerAncre(slot, boite.pos());
    modeAjout_ = false;
    emplacement_.reset();
    Activer(false);
    image_.unsetCursor();
    redessiner_();
    modifier_();
}

void OutilTextes::Deposer(int slot, QPoint coinHautGauche) {
    Boite(slot).move(coinHautGauche);
    FixerAncre(slot, coinHautGauche);
    redessiner_();
    modifier_();
}

// Refreshes font and size of each visible box. Only boxes whose slot holds text are moved to their
// anchor, so a box still empty in add mode stays where it was shown.
void OutilTextes::Replacer() {
    for (int i = 0; i < document::kNombreTextes; ++i) {
        QLineEdit& boite = Boite(i);
        if (boite.isHidden()) continue;
        AppliquerPolice(i);
        Ajuster(i, "MM");
        const document::TexteLibre& t = dessin_.textes[static_cast<std::size_t>(i)];
        if (!t.Libre()) boite.move(Ancre(t));
    }
}

// The pointer to member selects which boolean style of the default font is changed. The change is
// then copied to the active text with a wider margin.
void OutilTextes::StyleChange(bool platform::Font::*style, bool presse) {
    dessin_.etat.PoliceTextes.*style = presse;
    if (const auto actif = TexteActif()) {
        dessin_.textes[static_cast<std::size_t>(*actif)].Police = dessin_.etat.PoliceTextes;
        AppliquerPolice(*actif);
        Ajuster(*actif, "MMM");
    }
    modifier_();
}

void OutilTextes::sbGrasClick(bool presse) {
    StyleChange(&platform::Font::bold, presse);
}

void OutilTextes::sbItaliqueClick(bool presse) {
    StyleChange(&platform::Font::italic, presse);
}

void OutilTextes::sbSouligneClick(bool presse) {
    StyleChange(&platform::Font::underline, presse);
}

void OutilTextes::sbPoliceClick() {
    const auto police = choixPolice_(dessin_.etat.PoliceTextes);
    // A cancelled font dialog changes nothing and does not mark the drawing modified.
    if (!police) return;
    dessin_.etat.PoliceTextes = *police;
    if (const auto actif = TexteActif()) {
        dessin_.textes[static_cast<std::size_t>(*actif)].Police = *police;
        AppliquerPolice(*actif);
        Ajuster(*actif, "MMM");
    }
    MontrerPolice();
    modifier_();
}

void OutilTextes::sbCouleurFondTexteClick() {
    const auto actif = TexteActif();
    // A background colour needs an active text; without one the command does nothing.
    if (!actif) return;
    document::TexteLibre& t = dessin_.textes[static_cast<std::size_t>(*actif)];
    const auto couleur = choixCouleur_(
        t.CouleurFond, QStringLiteral("Sélection d'une couleur pour l'arrière-plan du texte"));
    if (!couleur) return;
    t.CouleurFond = *couleur;
    AppliquerPolice(*actif);
    modifier_();
}

// Only the edit boxes are handled here; other objects go to the base filter. Return or Enter
// validates the box. Alt with an arrow moves it by one pixel, and other keys reach the box. A left
// press records the grip in box coordinates; moves beyond the start-drag distance shift the box,
// and a release after a drag drops it with `Deposer`.
bool OutilTextes::eventFilter(QObject* watched, QEvent* event) {
    auto* boite = qobject_cast<QLineEdit*>(watched);
    if (boite == nullptr) return QObject::eventFilter(watched, event);
    const int slot = boite->property("slot").toInt();
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* touche = static_cast<QKeyEvent*>(event);
        if (touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter) {
            Valider(slot);
            return true;
        }
        if (touche->modifiers() & Qt::AltModifier) {
            const QPoint pas = touche->key() == Qt::Key_Left    ? QPoint(-1, 0)
                               : touche->key() == Qt::Key_Right ? QPoint(1, 0)
                               : touche->key() == Qt::Key_Up    ? QPoint(0, -1)
                               : touche->key() == Qt::Key_Down  ? QPoint(0, 1)
                                                                : QPoint();
            if (!pas.isNull()) {
                boite->move(boite->pos() + pas);
                return true;
            }
        }
        break;
    }
    case QEvent::MouseButtonPress: {
        const auto* souris = static_cast<QMouseEvent*>(event);
        if (souris->button() == Qt::LeftButton) {
            prise_ = souris->position().toPoint();
            deplace_ = false;
        }
        break;
    }
    case QEvent::MouseMove: {
        const auto* souris = static_cast<QMouseEvent*>(event);
        if (!prise_ || !(souris->buttons() & Qt::LeftButton)) break;
        // The grip is in box coordinates, so after each move the pointer sits at the grip again
        // and `ecart` is the step still to go.
        const QPoint ecart = souris->position().toPoint() - *prise_;
        // Below the start-drag distance (Manhattan length), a press and small move stay a plain
        // click for the line edit.
        if (!deplace_ && ecart.manhattanLength() < QApplication::startDragDistance()) break;
        deplace_ = true;
        boite->move(boite->pos() + ecart);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const bool deplace = deplace_;
        prise_.reset();
        deplace_ = false;
        // A release without a drag falls through, so the line edit still gets normal clicks for
        // placing the cursor.
        if (deplace) {
            Deposer(slot, boite->pos());
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace plotane::ui
