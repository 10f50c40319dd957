/*
 * Builds the fixed table of redraw steps and runs it. The constructor fills the steps whose
 * routines are here, InstallStatisticsSteps fills the statistics ones, and Redessiner calls every
 * filled step in the enum's order on the drawing context's current canvas. Each step builds its
 * own CurvePainter over the document state; the curves, integral, inequality and sequence steps
 * can pass the context's progression so painting is shown as it goes, while figures, lines, point
 * curves and derivatives never do. Sentences reported by the steps go into the context's messages.
 */
#include "plotane/ui/redraw_pipeline.h"

#include "platform/text/windows1252.h"
#include "plotane/analysis/analysis_tools.h"
#include "plotane/curves/derived_plot.h"
#include "plotane/curves/family_plot.h"
#include "plotane/curves/function_plot.h"
#include "plotane/curves/parametric_plot.h"
#include "plotane/curves/point_curve_plot.h"
#include "plotane/document/texts/free_text_drawing.h"
#include "plotane/document/texts/latex_drawing.h"
#include "plotane/figures/equation_lines.h"
#include "plotane/figures/figure_drawing.h"
#include "plotane/frame/frame_drawing.h"
#include "plotane/ui/analysis_results.h"
#include "plotane/ui/statistics_steps.h"

namespace plotane::ui {

namespace {

// The enum starts at 1, so CurseurAttente is slot 0 and Fin slot 21, and kNombreEtapes, 22, equals
// Fin's value.
std::size_t Index(EtapeDessin etape) {
    return static_cast<std::size_t>(etape) - 1;
}

// Functions, then parametric, then polar curves: each group is painted over the one before.
void DessinerCourbes(RedrawContext& context) {
    const curves::CurvePainter painter(context.dessin.etat, context.progression);
    const curves::Courbes& courbes = context.dessin.courbes;
    for (const auto& f : courbes.Fonctions) curves::DrawFunction(painter, f);
    for (const auto& p : courbes.Parametrees) curves::DrawParametric(painter, p);
    for (const auto& p : courbes.Polaires) curves::DrawPolar(painter, p);
}

void DessinerFamille(RedrawContext& context) {
    // The progression is passed only when the family asks to show its construction; otherwise an
    // empty one.
    const bool montrer = context.dessin.montrerProgressionFamille;
    const curves::CurvePainter painter(context.dessin.etat,
                                       montrer ? context.progression : curves::Progression{});
    curves::DrawFamily(painter, context.dessin.famille);
}

void DessinerPointParPoint(RedrawContext& context) {
    const curves::CurvePainter painter(context.dessin.etat);
    // Each sentence the point-by-point curves report becomes one message of this redraw.
    curves::DrawPointCurves(
        painter, context.dessin.pointParPoint,
        [&context](const std::string& sentence) { context.messages.Add(sentence); });
}

void DessinerDeriveePrimitive(RedrawContext& context) {
    const curves::CurvePainter painter(context.dessin.etat);
    curves::DrawDerivative(painter, context.dessin.derivee);
    curves::DrawPrimitive(painter, context.dessin.primitive);
}

void DessinerAxes(RedrawContext& context) {
    const frame::DocumentState& etat = context.dessin.etat;
    const frame::Repere& r = etat.repere;
    // Nothing when none of the three visibility flags is set; when any one is set, both
    // graduations and axes are drawn, the axes after, so over them.
    if (!r.AxesVisibles && !r.AxeOxVisible && !r.AxeOyVisible) return;
    // The Y graduations are hidden while the one-variable class histogram is shown.
    const frame::FrameDrawingOptions options{.masquerGraduationsY =
                                                 HidesYGraduations(context.dessin)};
    frame::DrawFullGraduations(etat, options);
    frame::DrawAxes(etat, options);
}

void DessinerIntegraleEtLatex(RedrawContext& context) {
    const curves::CurvePainter painter(context.dessin.etat, context.progression);
    analysis::DrawIntegralStep(painter, context.dessin.analyse);
    EcrireResultatRectangles(context.dessin);
    // The LaTeX labels are drawn only when a source is given.
    if (context.latex != nullptr)
        document::DrawLatexExpressions(context.dessin.etat, context.dessin.latex, *context.latex);
}

void DessinerSuite(RedrawContext& context) {
    const bool montrer = context.dessin.analyse.suite.montrerConstruction;
    const curves::CurvePainter painter(context.dessin.etat,
                                       montrer ? context.progression : curves::Progression{});
    analysis::DrawSequenceStep(painter, context.dessin.analyse);
}

// The figure routines report into a local list; each sentence is decoded from Windows-1252 before
// it joins the messages.
void DessinerFigures(RedrawContext& context, figures::Couche couche) {
    const curves::CurvePainter painter(context.dessin.etat);
    std::vector<std::string> messages;
    figures::DessinerFigures(painter, context.dessin.schema.Objets, context.dessin.schema.Dessiner,
                             couche, &messages);
    for (const std::string& message : messages)
        context.messages.Add(platform::DecodeWindows1252(message));
}

void DessinerDroites(RedrawContext& context) {
    figures::DrawEquationLines(curves::CurvePainter(context.dessin.etat), context.dessin.droites);
}

void DessinerInequationsEtTables(RedrawContext& context) {
    const curves::CurvePainter painter(context.dessin.etat, context.progression);
    analysis::DrawInequalitiesAndTablesStep(painter, context.dessin.analyse,
                                            context.dessin.courbes);
}

} // namespace

void PreparerPage(Dessin& dessin) {
    frame::PrepareFrame(dessin.etat);
}

RedrawPipeline::RedrawPipeline() {
    // Registration order does not matter, the step's slot decides when it runs: Grille, registered
    // third, runs after IntegraleEtLatex, and the Surfaces layer of figures comes before the axes
    // while the Traits layer comes after the curves and lines.
    SetEtape(EtapeDessin::PreparerPage, [](RedrawContext& c) { PreparerPage(c.dessin); });
    SetEtape(EtapeDessin::PageEtCadre,
             [](RedrawContext& c) { frame::DrawPageAndFrame(c.dessin.etat); });
    SetEtape(EtapeDessin::Grille, [](RedrawContext& c) {
        // No grid is painted for GrilleAucune.
        if (c.dessin.etat.repere.StyleGrille != frame::GrilleAucune) frame::DrawGrid(c.dessin.etat);
    });
    SetEtape(EtapeDessin::FiguresPremierPlan,
             [](RedrawContext& c) { DessinerFigures(c, figures::Couche::Surfaces); });
    SetEtape(EtapeDessin::Axes, DessinerAxes);
    SetEtape(EtapeDessin::IntegraleEtLatex, DessinerIntegraleEtLatex);
    SetEtape(EtapeDessin::Textes,
             [](RedrawContext& c) { document::DrawFreeTexts(c.dessin.etat, c.dessin.textes); });
    SetEtape(EtapeDessin::Suites, DessinerSuite);
    SetEtape(EtapeDessin::Courbes, DessinerCourbes);
    SetEtape(EtapeDessin::Droites, DessinerDroites);
    SetEtape(EtapeDessin::FiguresSecondPlan,
             [](RedrawContext& c) { DessinerFigures(c, figures::Couche::Traits); });
    SetEtape(EtapeDessin::Famille, DessinerFamille);
    SetEtape(EtapeDessin::PointParPoint, DessinerPointParPoint);
    SetEtape(EtapeDessin::DeriveePrimitive, DessinerDeriveePrimitive);
    SetEtape(EtapeDessin::InequationsEtTables, DessinerInequationsEtTables);
    // Fills the four statistics steps; CurseurAttente, DebutImpression and Fin are left empty.
    InstallStatisticsSteps(*this);
}

void RedrawPipeline::SetEtape(EtapeDessin etape, Etape action) {
    // A second call for the same step replaces the action set before.
    etapes_[Index(etape)] = std::move(action);
}

void RedrawPipeline::Redessiner(RedrawContext& context) const {
    // Without a current canvas nothing runs, not even the PreparerPage step, so callers set
    // CanvasCourant first.
    if (context.dessin.etat.context.CanvasCourant == nullptr) return;
    for (const Etape& etape : etapes_) {
        // Empty steps are skipped, since calling an empty std::function throws bad_function_call.
        if (etape) etape(context);
    }
}

} // namespace plotane::ui
