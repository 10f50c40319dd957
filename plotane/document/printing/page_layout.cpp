/*
 * Copies the page setup between a drawing and a MiseEnPage snapshot, derives the dialog's limits
 * from the printer page, and computes centred margins. LireMiseEnPage and AppliquerMiseEnPage move
 * the same ten fields in opposite directions, so applying a snapshot that was read earlier
 * restores the page exactly. CalculerLimites converts the printable area and the printer offsets
 * from pixels to millimetres, using each axis's own dpi. It then returns both the spin ranges and
 * centimetre labels that use a decimal comma. Centrer measures from the whole physical sheet, not
 * from the printable area, and changes only the margins whose centring flag is set.
 */
#include "plotane/document/printing/page_layout.h"

#include <algorithm>
#include <cmath>

namespace plotane::document {

namespace {

constexpr double kMmParPouce = 25.4;

double PixelsEnMm(int pixels, int dpi) {
    // A dpi of zero or less is treated as 1, so the division never fails. For example, 2880 pixels
    // at 360 dpi gives 2880 × 25.4 / 360 = 203.2 mm.
    return pixels * kMmParPouce / std::max(dpi, 1);
}

// One decimal with the decimal comma, as the dialog's labels show centimetres.
std::string Centimetres(double cm) {
    // The value is rounded to tenths first, then split with integer division. For example, 18.82
    // cm becomes 188 tenths, which gives 18 and 8, so the text is "18,8". The remainder uses labs
    // because % keeps the sign of a negative value.
    const long dixiemes = std::lround(cm * 10);
    const long entier = dixiemes / 10;
    const long reste = std::labs(dixiemes % 10);
    // When the value lies between −1 and 0, the integer part truncates to 0 and loses its sign, so
    // the minus sign is added by hand. For example, −0.4 becomes −4 tenths and prints as "-0,4",
    // while −1.5 prints as "-1,5" through to_string.
    std::string texte = dixiemes < 0 && entier == 0 ? "-" : "";
    texte += std::to_string(entier);
    texte += ',';
    texte += std::to_string(reste);
    return texte;
}

} // namespace

// Portrait is read from the drawing itself, the frame, colours, size and margins from etat.repere,
// and the centring flags from etat. Any field added to MiseEnPage must be read here and written in
// AppliquerMiseEnPage, or Cancel will not put it back.
MiseEnPage LireMiseEnPage(const Dessin& dessin) {
    const frame::Repere& r = dessin.etat.repere;
    return {.Portrait = dessin.Portrait,
            .Cadre = r.Cadre,
            .CouleurCadre = r.CouleurCadre,
            .CouleurFond = r.CouleurFond,
            .LargeurMm = r.LargeurMm,
            .HauteurMm = r.HauteurMm,
            .MargeGaucheMm = r.MargeGaucheMm,
            .MargeHauteMm = r.MargeHauteMm,
            .CentrerHorizontalement = dessin.etat.CentrerHorizontalement,
            .CentrerVerticalement = dessin.etat.CentrerVerticalement};
}

// Writes exactly the fields that LireMiseEnPage reads, so Read, then Apply, then Read gives the
// same snapshot back.
void AppliquerMiseEnPage(Dessin& dessin, const MiseEnPage& page) {
    frame::Repere& r = dessin.etat.repere;
    dessin.Portrait = page.Portrait;
    r.Cadre = page.Cadre;
    r.CouleurCadre = page.CouleurCadre;
    r.CouleurFond = page.CouleurFond;
    r.LargeurMm = page.LargeurMm;
    r.HauteurMm = page.HauteurMm;
    r.MargeGaucheMm = page.MargeGaucheMm;
    r.MargeHauteMm = page.MargeHauteMm;
    dessin.etat.CentrerHorizontalement = page.CentrerHorizontalement;
    dessin.etat.CentrerVerticalement = page.CentrerVerticalement;
}

LimitesPage CalculerLimites(const frame::DrawingContext& c, const MiseEnPage& page) {
    const double imprimableX = PixelsEnMm(c.LargeurPagePx, c.DpiPageX);
    const double imprimableY = PixelsEnMm(c.HauteurPagePx, c.DpiPageY);
    // The offset of the printable area is truncated to whole millimetres, then 1 is added. For
    // example, 48 px at 360 dpi is 3.39 mm, which gives 3 + 1 = 4; 42 px is 2.96 mm, which gives
    // 3.
    const int bordGauche = static_cast<int>(PixelsEnMm(c.DecalageX, c.DpiPageX)) + 1;
    const int bordHaut = static_cast<int>(PixelsEnMm(c.DecalageY, c.DpiPageY)) + 1;
    LimitesPage l;
    // A centred axis can use the whole printable length, because its margin is computed rather
    // than entered. An axis that is not centred loses its margin. For example, 203.2 − 15 = 188.2
    // mm.
    const double largeurMax =
        page.CentrerHorizontalement ? imprimableX : imprimableX - page.MargeGaucheMm;
    const double hauteurMax =
        page.CentrerVerticalement ? imprimableY : imprimableY - page.MargeHauteMm;
    // The cast truncates, so 188.2 mm allows 188. The result is then held within the dialog's size
    // bounds of 20 to 300 mm.
    l.largeurMaxMm = std::clamp(static_cast<int>(largeurMax), kTailleMinMm, kTailleMaxMm);
    l.hauteurMaxMm = std::clamp(static_cast<int>(hauteurMax), kTailleMinMm, kTailleMaxMm);
    l.margeGaucheMinMm = bordGauche;
    // The left margin may grow only until the drawing reaches the printable edge, and it is never
    // allowed below the minimum border. For example, 203.2 − 180 gives a maximum of 23.
    l.margeGaucheMaxMm = std::max(bordGauche, static_cast<int>(imprimableX - page.LargeurMm));
    // The minimum is capped at kMargeHauteMaxMm, and the maximum is clamped between that minimum
    // and the cap. This keeps the top margin's range from being inverted.
    l.margeHauteMinMm = std::min(bordHaut, kMargeHauteMaxMm);
    l.margeHauteMaxMm = std::clamp(static_cast<int>(imprimableY - page.HauteurMm),
                                   l.margeHauteMinMm, kMargeHauteMaxMm);
    // The labels show the unclamped, untruncated maximum. For example, 188.2 mm becomes 18.82 cm,
    // which rounds to "18,8".
    l.texteLargeurMax = "( Largeur maximale : " + Centimetres(largeurMax / 10) + " cm )";
    l.texteHauteurMax = "( Hauteur maximale : " + Centimetres(hauteurMax / 10) + " cm )";
    l.texteMargeGaucheMin = "( Minimum : " + Centimetres(bordGauche / 10.0) + " cm )";
    l.texteMargeHauteMin = "( Minimum : " + Centimetres(bordHaut / 10.0) + " cm )";
    return l;
}

int MargeCentree(int papierPx, int dpi, int tailleMm) {
    // The paper length minus the drawing, halved and then rounded. For example, 2976 px at 360 dpi
    // is 209.97 mm, and (209.97 − 180) / 2 = 14.98, which rounds to 15. The result is negative
    // when the drawing is longer than the paper.
    return static_cast<int>(std::lround((PixelsEnMm(papierPx, dpi) - tailleMm) / 2));
}

// Uses the physical paper size, not the printable area, so a centred margin is measured from the
// sheet's edge. The margin of an axis that is not centred is left as it is.
void Centrer(MiseEnPage& page, const frame::DrawingContext& c) {
    if (page.CentrerHorizontalement)
        page.MargeGaucheMm = MargeCentree(c.LargeurPhysiquePx, c.DpiPageX, page.LargeurMm);
    if (page.CentrerVerticalement)
        page.MargeHauteMm = MargeCentree(c.HauteurPhysiquePx, c.DpiPageY, page.HauteurMm);
}

} // namespace plotane::document
