/*
 * Turns mouse work on the frame into changes of its layout. PoigneesDuRepere places the handles in
 * device pixels through a FrameMapping, and ZoneDuRepere picks the handle under a press.
 * TerminerGlisser measures the release point from those same handles back into millimetres and
 * writes a bounded value into the Repere. The handles mix the repere's fields with the mapping's
 * sizes, so both are expected to describe the same frame. CadrageDe and AppliquerCadrage copy the
 * layout fields out and back, and CadrerSurRectangle makes a selected rectangle the drawing area.
 */
#include "plotane/frame/mouse_editing.h"

#include "plotane/frame/rounding.h"

#include <algorithm>
#include <cstdlib>

namespace plotane::frame {

namespace {

// The ranges the frame dialog and the drawing file accept.
constexpr int kAireMinMm = 20;
constexpr int kAireMaxMm = 300;
constexpr int kMargeMaxMm = 300;
constexpr int kUniteMinMm = 1;
constexpr int kUniteMaxMm = 100;
constexpr int kModuleMaxMm = 200;
// How close, in pixels, the mouse must come to a handle.
constexpr int kPrise = 4;

// Rounds half away from zero: 2.5 mm gives 3 and −2.5 gives −3.
int Arrondi(double mm) {
    return static_cast<int>(RoundHalfAwayFromZero(mm));
}

// Manhattan distance, so a handle catches the mouse within a diamond of kPrise pixels: (2, −2)
// from the origin counts, (3, 2) does not.
int Distance(platform::Point a, platform::Point b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

// A nonpositive step leaves the value unchanged; otherwise the nearest multiple is taken, so 23 on
// a step of 5 gives 25.
int MultipleDe(int valeur, int pas) {
    if (pas <= 0) return valeur;
    return Arrondi(static_cast<double>(valeur) / pas) * pas;
}

// A unit length taken from a drag of `mm`, on the grid when the frame asks.
int LongueurUnite(const Repere& repere, double mm) {
    int longueur = Arrondi(mm);
    // The grid snap runs before the clamp, so a value snapped to 0 still ends at 1 mm.
    if (repere.GraduationsSurGrille) longueur = MultipleDe(longueur, repere.TaillePetitsCarreaux);
    return std::clamp(longueur, kUniteMinMm, kUniteMaxMm);
}

int LongueurModule(double mm) {
    return std::clamp(Arrondi(mm), kUniteMinMm, kModuleMaxMm);
}

// How far the near edge of the area may move inwards: the area keeps its
// minimum size; outwards, the margin may not become negative.
int DecalageBord(int demande, int taille, int marge) {
    // Example: a 180 mm area with a 15 mm margin accepts shifts from −15 to 160. A drag of 200
    // becomes 160, leaving 20 mm. The max with 0 keeps the range valid when the area is already
    // under 20 mm.
    return std::clamp(demande, -marge, std::max(taille - kAireMinMm, 0));
}

} // namespace

PoigneesRepere PoigneesDuRepere(const Repere& repere, const FrameMapping& map) {
    PoigneesRepere p;
    p.gauche = map.AreaMmToPixelX(0);
    p.droite = map.AreaMmToPixelX(repere.LargeurMm);
    p.haut = map.AreaMmToPixelY(0);
    p.bas = map.AreaMmToPixelY(repere.HauteurMm);
    p.origine = {map.AreaMmToPixelX(repere.DistanceAxeOyMm),
                 map.AreaMmToPixelY(repere.DistanceAxeOxMm)};
    // On a logarithmic axis the first graduation marks one decade, so its handle uses the module
    // length rather than the unit.
    const int uniteX = map.LogarithmicX() ? repere.LongueurModuleXMm : repere.LongueurUniteXMm;
    const int uniteY = map.LogarithmicY() ? repere.LongueurModuleYMm : repere.LongueurUniteYMm;
    p.uniteX = {map.AreaMmToPixelX(repere.DistanceAxeOyMm + uniteX), p.origine.y};
    // The y handle subtracts the unit because the graduation lies above the origin while rows grow
    // downwards.
    p.uniteY = {p.origine.x, map.AreaMmToPixelY(repere.DistanceAxeOxMm - uniteY)};
    return p;
}

std::optional<ModeSouris> ZoneDuRepere(const PoigneesRepere& p, platform::Point point) {
    if (Distance(point, p.origine) <= kPrise) return ModeSouris::Axes;
    if (Distance(point, p.uniteX) <= kPrise) return ModeSouris::UniteX;
    if (Distance(point, p.uniteY) <= kPrise) return ModeSouris::UniteY;
    if (std::abs(point.x - p.droite) <= kPrise) return ModeSouris::BordDroit;
    if (std::abs(point.x - p.gauche) <= kPrise) return ModeSouris::BordGauche;
    if (std::abs(point.y - p.haut) <= kPrise) return ModeSouris::BordHaut;
    if (std::abs(point.y - p.bas) <= kPrise) return ModeSouris::BordBas;
    return std::nullopt;
}

bool TerminerGlisser(Repere& repere, const FrameMapping& map, ModeSouris mode,
                     platform::Point point) {
    // Copied before any change, so the result tells whether any field really moved; a clamp that
    // lands on the old value counts as no change.
    const Repere avant = repere;
    // Handles come from the frame before the drag, so every offset below is measured from the old
    // edges and origin.
    const PoigneesRepere p = PoigneesDuRepere(repere, map);
    switch (mode) {
    case ModeSouris::Axes:
        repere.DistanceAxeOyMm =
            std::clamp(Arrondi(map.PixelsToMmX(point.x - p.gauche)), 0, repere.LargeurMm);
        repere.DistanceAxeOxMm =
            std::clamp(Arrondi(map.PixelsToMmY(point.y - p.haut)), 0, repere.HauteurMm);
        break;
    case ModeSouris::UniteX:
        // A release on or left of the origin leaves the unit alone rather than giving it a zero or
        // negative length.
        if (point.x <= p.origine.x) break;
        if (map.LogarithmicX()) {
            repere.LongueurModuleXMm = LongueurModule(map.PixelsToMmX(point.x - p.origine.x));
        } else {
            repere.LongueurUniteXMm = LongueurUnite(repere, map.PixelsToMmX(point.x - p.origine.x));
        }
        break;
    case ModeSouris::UniteY:
        if (point.y >= p.origine.y) break;
        if (map.LogarithmicY()) {
            repere.LongueurModuleYMm = LongueurModule(map.PixelsToMmY(p.origine.y - point.y));
        } else {
            repere.LongueurUniteYMm = LongueurUnite(repere, map.PixelsToMmY(p.origine.y - point.y));
        }
        break;
    case ModeSouris::BordDroit:
        repere.LargeurMm =
            std::clamp(Arrondi(map.PixelsToMmX(point.x - p.gauche)), kAireMinMm, kAireMaxMm);
        break;
    case ModeSouris::BordBas:
        repere.HauteurMm =
            std::clamp(Arrondi(map.PixelsToMmY(point.y - p.haut)), kAireMinMm, kAireMaxMm);
        break;
    case ModeSouris::BordGauche: {
        // The left edge moving by a shifts the margin by a and shrinks the width and the axis
        // distance by a, so the axes stay put on the page. Dragging it to 30 mm with a 15 mm
        // margin gives margin 45, width 150 and axis 60.
        const int a = DecalageBord(Arrondi(map.PixelsToMmX(point.x - p.gauche)), repere.LargeurMm,
                                   repere.MargeGaucheMm);
        repere.MargeGaucheMm = std::min(repere.MargeGaucheMm + a, kMargeMaxMm);
        repere.LargeurMm = std::min(repere.LargeurMm - a, kAireMaxMm);
        // Floors at 0 once the new edge passes the axes.
        repere.DistanceAxeOyMm = std::max(repere.DistanceAxeOyMm - a, 0);
        break;
    }
    case ModeSouris::BordHaut: {
        const int a = DecalageBord(Arrondi(map.PixelsToMmY(point.y - p.haut)), repere.HauteurMm,
                                   repere.MargeHauteMm);
        repere.MargeHauteMm = std::min(repere.MargeHauteMm + a, kMargeMaxMm);
        repere.HauteurMm = std::min(repere.HauteurMm - a, kAireMaxMm);
        repere.DistanceAxeOxMm = std::max(repere.DistanceAxeOxMm - a, 0);
        break;
    }
    default:
        break;
    }
    return !(repere == avant);
}

bool BordVisible(const PoigneesRepere& p, ModeSouris mode, platform::Point point,
                 const platform::Rect& page) {
    // Half-open page: the right and bottom rows are outside.
    const bool surPage = point.x >= page.left && point.x < page.right && point.y >= page.top &&
                         point.y < page.bottom;
    if (!surPage) return false;
    switch (mode) {
    case ModeSouris::BordGauche:
        return point.x < p.origine.x;
    case ModeSouris::BordDroit:
        return point.x > p.origine.x;
    case ModeSouris::BordHaut:
        return point.y < p.origine.y;
    case ModeSouris::BordBas:
        return point.y > p.origine.y;
    default:
        return false;
    }
}

CadrageRepere CadrageDe(const Repere& r) {
    return {r.LargeurMm,    r.HauteurMm,       r.MargeGaucheMm,
            r.MargeHauteMm, r.DistanceAxeOxMm, r.DistanceAxeOyMm};
}

void AppliquerCadrage(Repere& r, const CadrageRepere& c) {
    r.LargeurMm = c.LargeurMm;
    r.HauteurMm = c.HauteurMm;
    r.MargeGaucheMm = c.MargeGaucheMm;
    r.MargeHauteMm = c.MargeHauteMm;
    r.DistanceAxeOxMm = c.DistanceAxeOxMm;
    r.DistanceAxeOyMm = c.DistanceAxeOyMm;
}

void CadrerSurRectangle(Repere& repere, const FrameMapping& map, platform::Rect r) {
    // Corners may come in any order; after the swaps left ≤ right and top ≤ bottom.
    if (r.left > r.right) std::swap(r.left, r.right);
    if (r.top > r.bottom) std::swap(r.top, r.bottom);
    const PoigneesRepere p = PoigneesDuRepere(repere, map);
    // Both far and near edges are measured one pixel inside, so a rectangle drawn exactly on the
    // current edges rounds back to the same sizes. Capping a at largeur − 1 keeps the new width at
    // least 1 mm.
    const int largeur = Arrondi(map.PixelsToMmX(r.right - p.gauche - 1));
    const int hauteur = Arrondi(map.PixelsToMmY(r.bottom - p.haut - 1));
    const int a = std::min(Arrondi(map.PixelsToMmX(r.left - p.gauche + 1)), largeur - 1);
    const int b = std::min(Arrondi(map.PixelsToMmY(r.top - p.haut + 1)), hauteur - 1);
    repere.MargeGaucheMm += a;
    repere.LargeurMm = std::max(largeur - a, 1);
    // The axis distances drop by the same shifts, so the axes keep their page position. Selecting
    // 20 to 80 mm of the default frame leaves width 60, margin 35 and the y axis at 70 mm.
    repere.DistanceAxeOyMm -= a;
    repere.MargeHauteMm += b;
    repere.HauteurMm = std::max(hauteur - b, 1);
    repere.DistanceAxeOxMm -= b;
}

} // namespace plotane::frame
