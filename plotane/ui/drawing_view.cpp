/*
 * Turns mouse input on the page image into modes, feedback and signals. A press picks a mode from
 * what lies under the pointer, moves record the last position, and the release turns the mode into
 * a signal or a change of the frame. Every geometric question goes through EtatEcran, a copy of
 * the state prepared for the screen. Feedback is painted over the label's pixmap, so it is gone
 * after the next plain update.
 */
#include "plotane/ui/drawing_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

namespace plotane::ui {

namespace {

using frame::ModeSouris;

// Truncates toward zero, so 12.9 becomes 12; press, move and release all use this rule, so their
// points compare alike.
platform::Point PointDe(const QPointF& position) {
    return {static_cast<int>(position.x()), static_cast<int>(position.y())};
}

// Two decimals with a decimal comma: 3.14159 gives "3,14" and -0.5 gives "-0,50".
QString Coordonnee(double value) {
    return QString::number(value, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

bool ModeDuRepere(ModeSouris mode) {
    switch (mode) {
    case ModeSouris::Axes:
    case ModeSouris::UniteX:
    case ModeSouris::UniteY:
    case ModeSouris::BordGauche:
    case ModeSouris::BordDroit:
    case ModeSouris::BordHaut:
    case ModeSouris::BordBas:
        return true;
    default:
        return false;
    }
}

// Orders the corners whatever the drag direction: (50,10) and (20,40) give left 20, top 10, right
// 50, bottom 40.
platform::Rect Normalise(platform::Point a, platform::Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

} // namespace

ImageDessin::ImageDessin(Dessin& dessin, QWidget* parent) : QLabel(parent), dessin_(dessin) {
    setObjectName(QStringLiteral("Image"));
    setMouseTracking(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

frame::DocumentState ImageDessin::EtatEcran() const {
    frame::DocumentState etat = dessin_.etat;
    // Forces the screen target and drops any current canvas before PrepareFrame, so the copy
    // describes the image even when the stored state is set for another target.
    etat.context.Cible = frame::CibleDessin::Ecran;
    etat.context.CanvasCourant = nullptr;
    frame::PrepareFrame(etat);
    return etat;
}

ModeSouris ImageDessin::ModeSous(platform::Point point) const {
    const frame::DocumentState etat = EtatEcran();
    // The texts come first, as they take the press first.
    if (texteSous_ && texteSous_(point)) return ModeSouris::Texte;
    // Handles are tested before free points, so a point lying on a handle of the frame cannot be
    // picked up there.
    if (const auto zone =
            frame::ZoneDuRepere(frame::PoigneesDuRepere(etat.repere, etat.Mapping()), point))
        return *zone;
    if (pointSous_ && pointSous_(point)) return ModeSouris::PointFigure;
    return ModeSouris::Aucun;
}

void ImageDessin::MontrerCurseur(ModeSouris mode) {
    switch (mode) {
    case ModeSouris::Axes:
        setCursor(Qt::SizeAllCursor);
        break;
    case ModeSouris::UniteX:
        setCursor(Qt::SizeHorCursor);
        break;
    case ModeSouris::UniteY:
        setCursor(Qt::SizeVerCursor);
        break;
    case ModeSouris::BordGauche:
    case ModeSouris::BordDroit:
        setCursor(Qt::SplitHCursor);
        break;
    case ModeSouris::BordHaut:
    case ModeSouris::BordBas:
        setCursor(Qt::SplitVCursor);
        break;
    case ModeSouris::Texte:
        setCursor(Qt::IBeamCursor);
        break;
    case ModeSouris::PointFigure:
    case ModeSouris::Panoramique:
        setCursor(Qt::PointingHandCursor);
        break;
    default:
        unsetCursor();
        break;
    }
}

void ImageDessin::EffacerSelection() {
    const bool avait = selection_.has_value();
    selection_.reset();
    update();
    if (avait) emit SelectionChangee();
}

void ImageDessin::mousePressEvent(QMouseEvent* event) {
    const platform::Point point = PointDe(event->position());
    depart_ = point;
    derniere_ = point;
    objet_.reset();
    if (event->button() == Qt::RightButton) {
        mode_ = ModeSouris::Panoramique;
        // Panning works from global positions, which do not move when the view scrolls under the
        // widget, as local positions do.
        depart_ = PointDe(event->globalPosition());
        MontrerCurseur(mode_);
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    // A press that the free texts take sets no mode, so the following moves and the release do
    // nothing here.
    if (priseTexte_ && priseTexte_(point)) {
        mode_ = ModeSouris::Aucun;
        return;
    }
    mode_ = ModeSous(point);
    if (mode_ == ModeSouris::Texte) mode_ = ModeSouris::Aucun;
    if (mode_ == ModeSouris::PointFigure) objet_ = pointSous_(point);
    if (mode_ == ModeSouris::Aucun && event->modifiers() == Qt::NoModifier) {
        mode_ = ModeSouris::Selection;
        EffacerSelection();
    }
    update();
}

void ImageDessin::mouseMoveEvent(QMouseEvent* event) {
    const platform::Point point = PointDe(event->position());
    const frame::DocumentState etat = EtatEcran();
    const frame::FrameMapping map = etat.Mapping();
    emit Coordonnees(Coordonnee(map.PixelToWorldX(point.x)) + QStringLiteral(" : ") +
                     Coordonnee(map.PixelToWorldY(point.y)));
    if (mode_ == ModeSouris::Panoramique) {
        const platform::Point global = PointDe(event->globalPosition());
        // The step is start minus current: dragging right by 10 pixels emits (-10, 0). depart_
        // then moves on, so each move reports only its own step.
        emit Panoramique(QPoint(depart_.x - global.x, depart_.y - global.y));
        depart_ = global;
        return;
    }
    if (mode_ == ModeSouris::Aucun) {
        if (event->buttons() == Qt::NoButton) MontrerCurseur(ModeSous(point));
        return;
    }
    derniere_ = point;
    update();
}

void ImageDessin::mouseReleaseEvent(QMouseEvent* event) {
    const platform::Point point = PointDe(event->position());
    const ModeSouris mode = mode_;
    // The mode is reset before any signal, so the update at the end paints no drag feedback.
    mode_ = ModeSouris::Aucun;
    if (mode == ModeSouris::Panoramique) {
        MontrerCurseur(ModeSous(point));
        return;
    }
    if (ModeDuRepere(mode)) {
        frame::DocumentState etat = EtatEcran();
        // Finishes the drag on the stored frame, using the screen copy's mapping; RepereModifie is
        // emitted only when TerminerGlisser reports a change.
        if (frame::TerminerGlisser(dessin_.etat.repere, etat.Mapping(), mode, point))
            emit RepereModifie();
    } else if (mode == ModeSouris::PointFigure && objet_ && !(point == depart_)) {
        emit PointDeplace(*objet_, point);
    } else if (mode == ModeSouris::Selection) {
        // A selection smaller than a graduation tick in either direction is a click.
        const frame::DocumentState etat = EtatEcran();
        const frame::FrameMapping map = etat.Mapping();
        const platform::Rect r = Normalise(depart_, point);
        // For example, if half a tick maps to 4 pixels, a band 3 pixels wide is treated as a click
        // even if it is tall.
        if (r.right - r.left >= map.MmToPixelsX(etat.repere.DemiTraitMmX) &&
            r.bottom - r.top >= map.MmToPixelsY(etat.repere.DemiTraitMmY)) {
            selection_ = r;
            emit SelectionChangee();
        } else {
            EffacerSelection();
        }
    }
    update();
}

void ImageDessin::wheelEvent(QWheelEvent* event) {
    const int dy = event->angleDelta().y();
    if (dy == 0) {
        event->ignore();
        return;
    }
    // Only the sign of the delta counts, so a fine-grained wheel sending 15 and a notched one
    // sending 120 each make one step.
    const int pas = dy > 0 ? 1 : -1;
    if (event->modifiers() & Qt::ControlModifier) {
        emit PasZoom(pas);
    } else {
        emit PasUnites(pas);
    }
    event->accept();
}

void ImageDessin::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    const bool glisse =
        ModeDuRepere(mode_) || mode_ == ModeSouris::Selection || mode_ == ModeSouris::PointFigure;
    if (!glisse && !selection_) return;
    QPainter painter(this);
    QPen pen(QColor(0, 0, 160));
    pen.setStyle(Qt::DashLine);
    painter.setPen(pen);
    const frame::DocumentState etat = EtatEcran();
    const frame::PoigneesRepere p = frame::PoigneesDuRepere(etat.repere, etat.Mapping());
    const platform::Point m = derniere_;
    const auto ligne = [&painter](int x1, int y1, int x2, int y2) {
        painter.drawLine(x1, y1, x2, y2);
    };
    // The full tick length is twice the half tick, with at least 4 pixels so the tick stays
    // visible at small scales.
    const int tick = std::max(etat.Mapping().MmToPixelsY(2 * etat.repere.DemiTraitMmY), 4);
    const platform::Rect page{0, 0, width(), height()};
    switch (mode_) {
    case ModeSouris::Axes:
        ligne(m.x, p.haut, m.x, p.bas);
        ligne(p.gauche, m.y, p.droite, m.y);
        break;
    case ModeSouris::UniteX:
        // The unit handle is drawn only on the positive side of the origin: to its right for x,
        // and above it for y, since pixel y grows downward.
        if (m.x > p.origine.x) {
            pen.setStyle(Qt::SolidLine);
            pen.setWidth(2);
            painter.setPen(pen);
            ligne(m.x, p.origine.y - tick, m.x, p.origine.y + tick);
        }
        break;
    case ModeSouris::UniteY:
        if (m.y < p.origine.y) {
            pen.setStyle(Qt::SolidLine);
            pen.setWidth(2);
            painter.setPen(pen);
            ligne(p.origine.x - tick, m.y, p.origine.x + tick, m.y);
        }
        break;
    case ModeSouris::BordGauche:
    case ModeSouris::BordDroit:
        if (frame::BordVisible(p, mode_, m, page)) ligne(m.x, p.haut, m.x, p.bas);
        break;
    case ModeSouris::BordHaut:
    case ModeSouris::BordBas:
        if (frame::BordVisible(p, mode_, m, page)) ligne(p.gauche, m.y, p.droite, m.y);
        break;
    case ModeSouris::PointFigure:
        painter.drawEllipse(QPoint(m.x, m.y), tick, tick);
        break;
    default:
        break;
    }
    pen.setStyle(Qt::DotLine);
    pen.setWidth(1);
    painter.setPen(pen);
    // During a selection drag, the live band from the press to the last point is drawn; otherwise
    // the kept selection is drawn, if there is one.
    const std::optional<platform::Rect> r =
        mode_ == ModeSouris::Selection ? std::optional(Normalise(depart_, m)) : selection_;
    if (r) painter.drawRect(r->left, r->top, r->right - r->left, r->bottom - r->top);
}

} // namespace plotane::ui
