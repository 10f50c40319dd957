#pragma once

#include "plotane/ui/dessin.h"

#include <QObject>
#include <QPoint>

#include <array>
#include <functional>
#include <optional>

class QAction;
class QLineEdit;
class QWidget;

namespace plotane::ui {

// Asks for a text font (face, size, styles and colour) starting from one;
// nothing when cancelled.
using ChoixPolice = std::function<std::optional<platform::Font>(const platform::Font& initiale)>;
// Asks for a colour under a title; nothing when cancelled.
using ChoixCouleurTexte =
    std::function<std::optional<platform::Colour>(platform::Colour initiale, const QString& titre)>;

// The buttons of the "Texte" tool bar, owned by the window.
struct BoutonsTexte {
    QAction* sbTexte = nullptr; // checkable
    QAction* sbPolice = nullptr;
    QAction* sbGras = nullptr; // checkable, like the two below
    QAction* sbItalique = nullptr;
    QAction* sbSouligne = nullptr;
    QAction* sbCouleurFondTexte = nullptr;
};

// The free texts typed on the drawing: 61 hidden edit boxes over the page
// image, the text-adding mode, styling from the tool bar, and moving a box
// with the mouse. The window's mouse handling routes presses on the image
// here (MouseDown) and asks which text lies under the mouse (TexteSous).
class OutilTextes : public QObject {
    Q_OBJECT
public:
    OutilTextes(Dessin& dessin, QWidget& image, BoutonsTexte boutons,
                std::function<void()> redessiner, std::function<void()> modifier,
                QObject* parent = nullptr);

    // "&Texte": enters the text-adding mode with the first free slot, or
    // leaves it when the button is released.
    void mnAjouteruntexteClick(bool presse);
    // A press of the left button on the image at a device point; true when
    // the texts took it (placing, opening or closing a text box).
    bool MouseDown(QPoint point);
    // The slot of the text whose box lies under the point, for the I-beam cursor.
    [[nodiscard]] std::optional<int> TexteSous(QPoint point) const;
    [[nodiscard]] bool ModeAjout() const { return modeAjout_; }
    // The slot whose box is shown, if any.
    [[nodiscard]] std::optional<int> TexteActif() const;
    // Moves a text's box to a device point and its anchor with it.
    void Deposer(int slot, QPoint coinHautGauche);

    void sbGrasClick(bool presse);
    void sbItaliqueClick(bool presse);
    void sbSouligneClick(bool presse);
    void sbPoliceClick();
    void sbCouleurFondTexteClick();
    void SetChoixPolice(ChoixPolice choix) { choixPolice_ = std::move(choix); }
    void SetChoixCouleur(ChoixCouleurTexte choix) { choixCouleur_ = std::move(choix); }

    // After a redraw (zoom, frame): the shown box goes back over its text.
    void Replacer();
    // A new or opened drawing: every box hidden, the mode left.
    void Reinitialiser();
    // The tool bar shows the default text font.
    void MontrerPolice();

    [[nodiscard]] QLineEdit& Boite(int slot) const {
        return *boites_.at(static_cast<std::size_t>(slot));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Activer(bool actif);
    void Quitter();
    void Valider(int slot);
    void Ouvrir(int slot);
    void Ajuster(int slot, const char* marge);
    void AppliquerPolice(int slot);
    void StyleChange(bool platform::Font::*style, bool presse);
    [[nodiscard]] QFont PoliceEcran(const platform::Font& police) const;
    [[nodiscard]] platform::TextSize TailleBoite(const document::TexteLibre& texte) const;
    [[nodiscard]] QPoint Ancre(const document::TexteLibre& texte) const;
    void FixerAncre(int slot, QPoint coinHautGauche);

    Dessin& dessin_;
    QWidget& image_;
    BoutonsTexte boutons_;
    std::function<void()> redessiner_;
    std::function<void()> modifier_;
    ChoixPolice choixPolice_;
    ChoixCouleurTexte choixCouleur_;
    std::array<QLineEdit*, document::kNombreTextes> boites_{};
    bool modeAjout_ = false;
    std::optional<int> emplacement_; // the slot of the text being added
    // Moving a box: where the press was inside it, and whether it moved yet.
    std::optional<QPoint> prise_;
    bool deplace_ = false;
};

} // namespace plotane::ui
