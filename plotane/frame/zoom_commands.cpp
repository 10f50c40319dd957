/*
 * Steps the frame's unit lengths by 5 mm, picks the neighbouring zoom item and zooms the frame
 * onto a selected rectangle. A linear axis changes its unit length and, at its limits, trades it
 * for a unit ten times smaller or larger; a logarithmic axis changes its decade length and moves
 * its origin by a factor of ten instead. Zooming on a selection keeps the axis distances and unit
 * lengths of before in a caller-held optional, which a later call without a selection puts back
 * and clears.
 */
#include "plotane/frame/zoom_commands.h"

#include "plotane/frame/rounding.h"

#include <algorithm>
#include <cmath>

namespace plotane::frame {

namespace {

constexpr int kPasUniteMm = 5;
constexpr int kUniteMinMm = 1;
constexpr int kUniteMaxMm = 100;
constexpr int kModuleMaxMm = 200;
// A decade shorter than this is replaced by the longest that fits.
constexpr int kModuleCourtMm = 26;
constexpr int kModuleRepliMm = 25;
// Axis distances far outside the page still give a usable frame; beyond,
// the integers of the layout would lose their meaning.
constexpr int kDistanceLimiteMm = 100'000;

// Takes long long so results such as 10 × TaillePetitsCarreaux are clamped to 1..100 mm before
// they can overflow int.
int Unite(long long mm) {
    return static_cast<int>(std::clamp<long long>(mm, kUniteMinMm, kUniteMaxMm));
}

int Module(long long mm) {
    return static_cast<int>(std::clamp<long long>(mm, kUniteMinMm, kModuleMaxMm));
}

// Room for the first graduation right of the y axis and above the x axis.
int PlaceX(const Repere& r) {
    // 180 - 90 - 5 = 85 mm in the default frame.
    return r.LargeurMm - r.DistanceAxeOyMm - kPasUniteMm;
}
int PlaceY(const Repere& r) {
    // DistanceAxeOxMm counts from the top, so it already is the paper above the x axis: 65 - 5 =
    // 60 mm by default.
    return r.DistanceAxeOxMm - kPasUniteMm;
}

} // namespace

void AugmenterUnites(Repere& r) {
    const bool lineaireX = !r.EchelleLogX;
    const bool lineaireY = !r.EchelleLogY;
    if (lineaireX || lineaireY) {
        // A logarithmic axis counts as having room, so it never stops the linear one from growing;
        // both linear axes grow or switch together.
        const bool placeX = !lineaireX || r.LongueurUniteXMm < PlaceX(r);
        const bool placeY = !lineaireY || r.LongueurUniteYMm < PlaceY(r);
        if (placeX && placeY) {
            if (lineaireX) r.LongueurUniteXMm = Unite(r.LongueurUniteXMm + kPasUniteMm);
            if (lineaireY) r.LongueurUniteYMm = Unite(r.LongueurUniteYMm + kPasUniteMm);
        } else {
            if (lineaireX) {
                // E.g. 85 mm for 2 units becomes the small-square length, 5 mm by default, for 0.2
                // units.
                r.LongueurUniteXMm = Unite(r.TaillePetitsCarreaux);
                r.UniteX /= 10;
            }
            if (lineaireY) {
                r.LongueurUniteYMm = Unite(r.TaillePetitsCarreaux);
                r.UniteY /= 10;
            }
        }
    }
    if (r.EchelleLogX) {
        // Once the decade fills the room it falls back to 25 mm and the origin moves up a decade:
        // 85 mm at origin 1 becomes 25 mm at origin 10.
        if (r.LongueurModuleXMm < PlaceX(r)) {
            r.LongueurModuleXMm = Module(r.LongueurModuleXMm + kPasUniteMm);
        } else {
            r.LongueurModuleXMm = kModuleRepliMm;
            r.OrigineAxeX *= 10;
        }
    }
    if (r.EchelleLogY) {
        if (r.LongueurModuleYMm < PlaceY(r)) {
            r.LongueurModuleYMm = Module(r.LongueurModuleYMm + kPasUniteMm);
        } else {
            r.LongueurModuleYMm = kModuleRepliMm;
            r.OrigineAxeY *= 10;
        }
    }
}

void DiminuerUnites(Repere& r) {
    const bool lineaireX = !r.EchelleLogX;
    const bool lineaireY = !r.EchelleLogY;
    if (lineaireX || lineaireY) {
        // One linear unit under 10 mm is enough to send both linear axes to ten small squares with
        // a ten times larger unit; 5 mm squares give 50 mm.
        const bool petite =
            (lineaireX && r.LongueurUniteXMm < 10) || (lineaireY && r.LongueurUniteYMm < 10);
        if (petite) {
            if (lineaireX) {
                r.LongueurUniteXMm = Unite(10LL * r.TaillePetitsCarreaux);
                r.UniteX *= 10;
            }
            if (lineaireY) {
                r.LongueurUniteYMm = Unite(10LL * r.TaillePetitsCarreaux);
                r.UniteY *= 10;
            }
        } else {
            if (lineaireX) r.LongueurUniteXMm = Unite(r.LongueurUniteXMm - kPasUniteMm);
            if (lineaireY) r.LongueurUniteYMm = Unite(r.LongueurUniteYMm - kPasUniteMm);
        }
    }
    if (r.EchelleLogX) {
        // Undoes the wrap of AugmenterUnites: 25 mm is under 26, so 25 mm at origin 10 becomes the
        // whole room, 85 mm, at origin 1.
        if (r.LongueurModuleXMm < kModuleCourtMm) {
            r.LongueurModuleXMm = Module(PlaceX(r));
            r.OrigineAxeX /= 10;
        } else {
            r.LongueurModuleXMm = Module(r.LongueurModuleXMm - kPasUniteMm);
        }
    }
    if (r.EchelleLogY) {
        if (r.LongueurModuleYMm < kModuleCourtMm) {
            r.LongueurModuleYMm = Module(PlaceY(r));
            r.OrigineAxeY /= 10;
        } else {
            r.LongueurModuleYMm = Module(r.LongueurModuleYMm - kPasUniteMm);
        }
    }
}

int ZoomVoisin(int zoom, int steps) {
    // Adding half a step before the integer division rounds any zoom to the nearest item, e.g. 110
    // to item 4 (100 %); the steps are then added and the item kept in 1..8.
    const int item = std::clamp((zoom + kZoomPas / 2) / kZoomPas + steps, kZoomMin / kZoomPas,
                                kZoomMax / kZoomPas);
    return item * kZoomPas;
}

bool ZoomerSurSelection(Repere& r, const FrameMapping& map,
                        const std::optional<platform::Rect>& selection,
                        std::optional<ZoomPrecedent>& precedent) {
    const bool vide =
        !selection || selection->left == selection->right || selection->top == selection->bottom;
    if (vide) {
        // With nothing kept the frame is left as it is; after a restore precedent is cleared, so a
        // second empty call returns false.
        if (!precedent) return false;
        r.DistanceAxeOxMm = precedent->DistanceAxeOxMm;
        r.DistanceAxeOyMm = precedent->DistanceAxeOyMm;
        r.LongueurUniteXMm = precedent->LongueurUniteXMm;
        r.LongueurUniteYMm = precedent->LongueurUniteYMm;
        precedent.reset();
        return true;
    }
    // Device y grows downwards, so the top pixel gives the larger world y: y1 is the top and must
    // exceed y2.
    const double x1 = map.PixelToWorldX(std::min(selection->left, selection->right));
    const double x2 = map.PixelToWorldX(std::max(selection->left, selection->right));
    const double y1 = map.PixelToWorldY(std::min(selection->top, selection->bottom));
    const double y2 = map.PixelToWorldY(std::max(selection->top, selection->bottom));
    // Checked before precedent is written, so a selection that maps to no finite, non-empty span
    // leaves both the frame and the kept frame unchanged.
    if (!(x2 > x1) || !(y1 > y2) || !std::isfinite(x2 - x1) || !std::isfinite(y1 - y2))
        return false;
    precedent =
        ZoomPrecedent{r.DistanceAxeOxMm, r.DistanceAxeOyMm, r.LongueurUniteXMm, r.LongueurUniteYMm};
    const WorldWindow& w = map.Window();
    const auto distance = [](double mm) {
        return static_cast<int>(std::clamp<long long>(RoundHalfAwayFromZero(mm), -kDistanceLimiteMm,
                                                      kDistanceLimiteMm));
    };
    // The world origin's fraction across the selection times the paper is the new axis distance:
    // -3..3 around origin 0 gives 0.5 × 180 = 90 mm, and an origin left of the selection gives a
    // negative one.
    r.DistanceAxeOyMm = distance((r.OrigineAxeX - x1) / (x2 - x1) * r.LargeurMm);
    r.DistanceAxeOxMm = distance((y1 - r.OrigineAxeY) / (y1 - y2) * r.HauteurMm);
    // Caps the request at 1e9 mm, snaps it to whole small squares when graduations follow the
    // grid, then clamps to 1..100 mm.
    const auto longueur = [&r](double demande) {
        const double mm = std::min(demande, 1e9);
        long long arrondi = RoundHalfAwayFromZero(mm);
        if (r.GraduationsSurGrille && r.TaillePetitsCarreaux > 0) {
            arrondi = RoundHalfAwayFromZero(mm / r.TaillePetitsCarreaux) * r.TaillePetitsCarreaux;
        }
        return Unite(arrondi);
    };
    // The unit grows by the ratio of the shown span to the selected one: 18 units shown, 6
    // selected and 10 mm give 30 mm.
    r.LongueurUniteXMm = longueur((w.Xmax - w.Xmin) * r.LongueurUniteXMm / (x2 - x1));
    r.LongueurUniteYMm = longueur((w.Ymax - w.Ymin) * r.LongueurUniteYMm / (y1 - y2));
    return true;
}

} // namespace plotane::frame
