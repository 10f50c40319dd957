#include "plotane/ui/button_images.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace plotane::ui {

namespace {

constexpr int kTaille = 24;

// A short sign for each button, drawn on a tinted square.
struct Dessin {
    const char* sign;
    QColor tint;
};

const QHash<QString, Dessin>& Signes() {
    static const QHash<QString, Dessin> signs = {
        {"NOUVEAU", {"□", QColor(230, 230, 230)}},
        {"OUVRIR", {"↗", QColor(250, 220, 140)}},
        {"ENREGISTRER", {"▼", QColor(170, 200, 250)}},
        {"IMPRIMER", {"▤", QColor(220, 220, 220)}},
        {"MISEENPAGE", {"▭", QColor(220, 220, 220)}},
        {"COPIER", {"⧉", QColor(220, 220, 240)}},
        {"AJOUTTEXTE", {"T", QColor(240, 240, 200)}},
        {"GRAS", {"G", QColor(240, 240, 240)}},
        {"ITALIQUE", {"I", QColor(240, 240, 240)}},
        {"SOULIGNE", {"S", QColor(240, 240, 240)}},
        {"REPERE", {"┼", QColor(210, 240, 210)}},
        {"COURBE1", {"f", QColor(200, 230, 255)}},
        {"COURBE2", {"xy", QColor(200, 230, 255)}},
        {"FAMILLE", {"fp", QColor(200, 230, 255)}},
        {"AUGMENTER", {"+", QColor(210, 240, 210)}},
        {"DIMINUER", {"−", QColor(210, 240, 210)}},
        {"DROITES", {"╱", QColor(255, 220, 220)}},
        {"SCHEMA", {"△", QColor(255, 220, 220)}},
        {"COURBE3", {"⋰", QColor(200, 230, 255)}},
        {"STAT1", {"▁▃", QColor(255, 235, 200)}},
        {"STAT2", {"⁘", QColor(255, 235, 200)}},
        {"LOIBINOMIALE", {"B", QColor(255, 235, 200)}},
        {"POISSON", {"P", QColor(255, 235, 200)}},
        {"NORMALE", {"N", QColor(255, 235, 200)}},
        {"DE", {"⚄", QColor(255, 235, 200)}},
        {"SUITE", {"uₙ", QColor(230, 210, 250)}},
        {"INTEGRALE", {"∫", QColor(230, 210, 250)}},
        {"INEQUATION", {"≤", QColor(230, 210, 250)}},
        {"LATEX", {"Σ", QColor(240, 240, 200)}},
        {"COURBEPOLAIRE", {"ρ", QColor(200, 230, 255)}},
        {"DERIVEE", {"f′", QColor(200, 230, 255)}},
        {"PRIMITIVE", {"F", QColor(200, 230, 255)}},
    };
    return signs;
}

} // namespace

QIcon ImageBouton(const QString& resource) {
    const Dessin dessin = Signes().value(resource, Dessin{"?", QColor(230, 230, 230)});
    QPixmap pixmap(kTaille, kTaille);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(120, 120, 120));
    painter.setBrush(dessin.tint);
    painter.drawRoundedRect(QRectF(1.5, 1.5, kTaille - 3, kTaille - 3), 4, 4);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(QString::fromUtf8(dessin.sign).size() > 1 ? 10 : 14);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(30, 30, 60));
    painter.drawText(QRect(0, 0, kTaille, kTaille), Qt::AlignCenter,
                     QString::fromUtf8(dessin.sign));
    return QIcon(pixmap);
}

QPixmap ImageAccueil() {
    constexpr int kLargeur = 664;
    constexpr int kHauteur = 323;
    QPixmap pixmap(kLargeur, kHauteur);
    pixmap.fill(QColor(250, 250, 245));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Squared paper, axes and a few curves, as on a teacher's sheet.
    painter.setPen(QColor(215, 200, 230));
    for (int x = 0; x < kLargeur; x += 16) painter.drawLine(x, 0, x, kHauteur);
    for (int y = 0; y < kHauteur; y += 16) painter.drawLine(0, y, kLargeur, y);
    const QPointF origin(330, 200);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawLine(QPointF(20, origin.y()), QPointF(kLargeur - 20, origin.y()));
    painter.drawLine(QPointF(origin.x(), kHauteur - 10), QPointF(origin.x(), 10));
    const auto plot = [&](QColor colour, auto f) {
        QPainterPath path;
        bool started = false;
        for (double x = -9.5; x <= 9.5; x += 0.05) {
            const double y = f(x);
            const QPointF p(origin.x() + x * 32, origin.y() - y * 32);
            if (p.y() < 5 || p.y() > kHauteur - 5) {
                started = false;
                continue;
            }
            if (started) {
                path.lineTo(p);
            } else {
                path.moveTo(p);
                started = true;
            }
        }
        painter.setPen(QPen(colour, 2.5));
        painter.drawPath(path);
    };
    plot(QColor(30, 80, 200), [](double x) { return x * x / 4 - 2; });
    plot(QColor(200, 40, 40), [](double x) { return 2 * std::sin(x); });
    plot(QColor(20, 140, 60), [](double x) { return std::exp(x / 3) - 3; });
    QFont title(QStringLiteral("Liberation Serif"));
    title.setPixelSize(64);
    title.setBold(true);
    title.setItalic(true);
    painter.setFont(title);
    painter.setPen(QColor(40, 40, 90));
    painter.drawText(QRect(0, 10, kLargeur, 90), Qt::AlignCenter, QStringLiteral("Plotane"));
    QFont subtitle(QStringLiteral("Liberation Sans"));
    subtitle.setPixelSize(18);
    painter.setFont(subtitle);
    painter.drawText(QRect(0, 90, kLargeur, 30), Qt::AlignCenter,
                     QStringLiteral("Tracé de courbes dans un repère du plan"));
    painter.setPen(QColor(120, 120, 120));
    painter.drawRect(0, 0, kLargeur - 1, kHauteur - 1);
    return pixmap;
}

} // namespace plotane::ui
