#pragma once

#include "plotane/curves/curve_painter.h"
#include "plotane/document/texts/latex_source.h"
#include "plotane/ui/dessin.h"
#include "plotane/ui/drawing_messages.h"

#include <array>
#include <functional>

namespace plotane::ui {

// What one redraw works with.
struct RedrawContext {
    Dessin& dessin;
    DrawingMessages& messages;
    curves::Progression progression;        // may be empty
    document::SourceLatex* latex = nullptr; // the LaTeX labels are left out without one
};

// The steps of a redraw, in the only order in which a drawing is painted.
enum class EtapeDessin {
    CurseurAttente = 1,
    EchelleSimulations,
    PreparerPage,
    DebutImpression,
    PageEtCadre,
    FiguresPremierPlan,
    StatistiquesEtLois,
    IntegraleEtLatex,
    Grille,
    Textes,
    Axes,
    PolygoneCumulatif,
    Suites,
    Courbes,
    Famille,
    Droites,
    FiguresSecondPlan,
    PointParPoint,
    InequationsEtTables,
    DeriveePrimitive,
    Simulations,
    Fin,
};
inline constexpr int kNombreEtapes = 22;

// Redessiner: every kind of object painted on the drawing context's current
// canvas, whatever its target, in 22 fixed steps. Kinds that have no drawing
// routine yet have an empty step; each kind fills its own step.
class RedrawPipeline {
public:
    using Etape = std::function<void(RedrawContext&)>;

    RedrawPipeline();

    void SetEtape(EtapeDessin etape, Etape action);
    // Paints the drawing on the canvas already set in the drawing context.
    void Redessiner(RedrawContext& context) const;

private:
    std::array<Etape, kNombreEtapes> etapes_;
};

// Prepares the page before a redraw: world window and font sizes for the
// current target and zoom. The printer's page is read once, at start-up.
void PreparerPage(Dessin& dessin);

} // namespace plotane::ui
