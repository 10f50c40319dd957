#pragma once

#include "platform/canvas/canvas.h"
#include "plotane/frame/mouse_editing.h"
#include "plotane/ui/dessin.h"

#include <QLabel>

#include <functional>
#include <optional>

namespace plotane::ui {

// The page image of the main window and what the mouse does on it: the
// handles of the frame are dragged with their feedback drawn over the image
// (the image itself is never touched until the redraw that follows), a
// rubber band selects a rectangle, the right button pans, the wheel zooms or
// steps the units. The free texts take a left press first (placing, opening
// or closing a text box); a free point of the figures is dragged.
class ImageDessin : public QLabel {
    Q_OBJECT
public:
    // The object under a point of the image, if any.
    using Recherche = std::function<std::optional<int>(platform::Point)>;
    // A left press offered to the free texts; true when they took it.
    using Prise = std::function<bool(platform::Point)>;

    ImageDessin(Dessin& dessin, QWidget* parent = nullptr);

    // Where the free texts and the free points of the figures are found.
    void SetTexteSous(Recherche recherche) { texteSous_ = std::move(recherche); }
    void SetPriseTexte(Prise prise) { priseTexte_ = std::move(prise); }
    void SetPointSous(Recherche recherche) { pointSous_ = std::move(recherche); }

    // The rubber-band selection that stays drawn, in image pixels.
    [[nodiscard]] const std::optional<platform::Rect>& Selection() const { return selection_; }
    void EffacerSelection();
    [[nodiscard]] frame::ModeSouris Mode() const { return mode_; }

signals:
    // The selection appeared, changed or went.
    void SelectionChangee();
    // A drag changed the frame: the window marks the drawing as changed and redraws.
    void RepereModifie();
    // The world coordinates under the mouse, as the tool bar shows them.
    void Coordonnees(const QString& texte);
    // One step of the zoom items (Ctrl + wheel), up or down.
    void PasZoom(int pas);
    // The wheel without Ctrl: +1 grows the units by half a centimetre, -1 shrinks them.
    void PasUnites(int pas);
    // A free point dragged to a new place of the image.
    void PointDeplace(int index, platform::Point ou);
    // The right button moved the view by that many pixels.
    void Panoramique(QPoint deplacement);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The frame on the screen target, as the image shows it.
    [[nodiscard]] frame::DocumentState EtatEcran() const;
    [[nodiscard]] frame::ModeSouris ModeSous(platform::Point point) const;
    void MontrerCurseur(frame::ModeSouris mode);

    Dessin& dessin_;
    Recherche texteSous_;
    Prise priseTexte_;
    Recherche pointSous_;
    frame::ModeSouris mode_ = frame::ModeSouris::Aucun;
    platform::Point depart_;
    platform::Point derniere_; // DernierePosition
    std::optional<int> objet_; // the text or point being handled
    std::optional<platform::Rect> selection_;
};

} // namespace plotane::ui
