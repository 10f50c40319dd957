#pragma once

#include "platform/canvas/canvas.h"
#include "plotane/frame/mapping.h"
#include "plotane/frame/repere.h"

#include <optional>

namespace plotane::frame {

// What a drag with the mouse does, chosen when the button goes down.
enum class ModeSouris {
    Aucun,
    Axes,       // moves the crossing of the axes
    UniteX,     // stretches the x unit by its first graduation
    UniteY,     // stretches the y unit by its first graduation
    BordGauche, // moves an edge of the drawing area
    BordDroit,
    BordHaut,
    BordBas,
    Texte,       // picks a free text
    PointFigure, // drags a free point of the figures
    Panoramique, // right button: scrolls the view
    Selection,   // rubber band
};

// Where the handles of the frame lie on the device of a mapping.
struct PoigneesRepere {
    int gauche = 0; // edges of the drawing area
    int droite = 0;
    int haut = 0;
    int bas = 0;
    platform::Point origine; // crossing of the axes
    platform::Point uniteX;  // first graduation right of the origin
    platform::Point uniteY;  // first graduation above the origin
};

PoigneesRepere PoigneesDuRepere(const Repere& repere, const FrameMapping& map);

// The handle of the frame under the point, in the order in which they win:
// the crossing of the axes, the two unit graduations, then the four edges.
// Nothing when the point is on none of them.
std::optional<ModeSouris> ZoneDuRepere(const PoigneesRepere& poignees, platform::Point point);

// Ends a drag of the frame at `point` (device pixels of the mapping). Moves
// that would leave the frame unusable are bounded: the axes stay within the
// drawing area, a unit is at least 1 mm, the area at least 20 mm wide and
// high, margins are never negative. A unit dragged to the wrong side of the
// origin keeps its length. True when the frame changed.
bool TerminerGlisser(Repere& repere, const FrameMapping& map, ModeSouris mode,
                     platform::Point point);

// Whether the feedback of an edge drag is drawn at `point`: inside the page
// and on the far side of the axis that the edge faces.
bool BordVisible(const PoigneesRepere& poignees, ModeSouris mode, platform::Point point,
                 const platform::Rect& page);

// The drawing area kept when a selection is rendered on its own, with the
// layout values that change.
struct CadrageRepere {
    int LargeurMm;
    int HauteurMm;
    int MargeGaucheMm;
    int MargeHauteMm;
    int DistanceAxeOxMm;
    int DistanceAxeOyMm;
    friend bool operator==(const CadrageRepere&, const CadrageRepere&) = default;
};

CadrageRepere CadrageDe(const Repere& repere);
void AppliquerCadrage(Repere& repere, const CadrageRepere& cadrage);

// Makes the rectangle of the screen (device pixels of `map`, any corner
// order) the drawing area: the width and height run to one pixel inside its
// far edges, and its near edges, one pixel inside, move the margins while
// the axes keep their place on the page. The area never falls below 1 mm.
void CadrerSurRectangle(Repere& repere, const FrameMapping& map, platform::Rect rectangle);

} // namespace plotane::frame
