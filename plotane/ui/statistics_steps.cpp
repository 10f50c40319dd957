/*
 * Fills four steps of the redraw pipeline: the automatic scale of simulations, the charts of
 * statistics and probability laws, the cumulative polygon, and the simulations themselves. Each
 * builds its chart from the drawing's settings and records through ChartOf and paints it through a
 * ChartPainter over a CurvePainter. HidesYGraduations lets the axes step hide the Y graduations
 * while the class histogram is shown.
 */
#include "plotane/ui/statistics_steps.h"

#include "plotane/curves/chart_painter.h"
#include "plotane/curves/function_plot.h"
#include "plotane/frame/frame_drawing.h"
#include "plotane/laws/drawing/law_charts.h"
#include "plotane/statistics/document/record_charts.h"
#include "plotane/statistics/drawing/one_variable_chart.h"
#include "plotane/statistics/drawing/simulation_chart.h"
#include "plotane/statistics/drawing/two_variables_chart.h"

namespace plotane::ui {

namespace {

statistics::OneVariableChart OneVariable(const Dessin& d) {
    return statistics::ChartOf(d.statistiques1Var, d.statistiques.oneVariable);
}

// Runs in the EchelleSimulations slot, before PreparerPage, so the page is prepared from the scale
// ApplyAutomaticScale writes into the frame; it does nothing unless automatic scale is on and a
// result exists.
void EchelleSimulations(RedrawContext& c) {
    Dessin& d = c.dessin;
    if (!d.simulations.EchelleAutomatique) return;
    const statistics::SimulationResult* result = d.statistiques.simulations.Of(d.simulations);
    if (result == nullptr) return;
    const statistics::SimulationChart chart = statistics::ChartOf(d.simulations, result);
    statistics::ApplyAutomaticScale(d.etat.repere, chart.settings, *result, chart.graphique,
                                    chart.classes);
}

void StatistiquesEtLois(RedrawContext& c) {
    Dessin& d = c.dessin;
    const curves::CurvePainter painter(d.etat, c.progression);
    const curves::ChartPainter chart(painter);
    statistics::DrawOneVariable(chart, OneVariable(d), d.etat.repere);
    statistics::DrawTwoVariables(
        chart, statistics::ChartOf(d.statistiques2Var, d.statistiques.mayerSplit));
    // The binomial and Poisson laws are drawn only when defined, the normal law only when its
    // Dessiner flag is set.
    if (d.lois.Binomiale.Definie)
        laws::DrawDiscreteLaw(chart, statistics::ChartOf(d.lois.Binomiale));
    if (d.lois.Poisson.Definie) laws::DrawDiscreteLaw(chart, statistics::ChartOf(d.lois.Poisson));
    if (d.lois.Normale.Dessiner) laws::DrawNormalLaw(chart, statistics::ChartOf(d.lois.Normale));
}

void PolygoneCumulatif(RedrawContext& c) {
    const curves::CurvePainter painter(c.dessin.etat, c.progression);
    statistics::DrawCumulativeOutline(curves::ChartPainter(painter), OneVariable(c.dessin));
}

void Simulations(RedrawContext& c) {
    Dessin& d = c.dessin;
    // Of gives null when there is no result for the current simulation settings, and then nothing
    // is drawn.
    const statistics::SimulationResult* result = d.statistiques.simulations.Of(d.simulations);
    if (result == nullptr) return;
    statistics::SimulationChart chart = statistics::ChartOf(d.simulations, result);
    chart.fluctuation = d.statistiques.fluctuation;
    const curves::CurvePainter painter(d.etat, c.progression);
    statistics::Animation animation;
    // Animation only when samples are animated, a progression exists and the target is the screen;
    // printing and files get an empty animation.
    if (d.statistiques.animateSamples && c.progression &&
        d.etat.context.Cible == frame::CibleDessin::Ecran) {
        animation.show = c.progression;
        // Repaints page, frame, grid and axes with the default frame options; its early return
        // leaves only the lambda, after page and grid are painted.
        animation.repaintFrame = [&d] {
            frame::DrawPageAndFrame(d.etat);
            if (d.etat.repere.StyleGrille != frame::GrilleAucune) frame::DrawGrid(d.etat);
            const frame::Repere& r = d.etat.repere;
            if (!r.AxesVisibles && !r.AxeOxVisible && !r.AxeOyVisible) return;
            frame::DrawFullGraduations(d.etat);
            frame::DrawAxes(d.etat);
        };
        // Captures the painter by reference, so this is usable only while DrawSimulation runs.
        animation.redrawFunctions = [&d, &painter] {
            for (const auto& f : d.courbes.Fonctions) curves::DrawFunction(painter, f);
        };
    }
    // The sentence DrawSimulation may return becomes a message of this redraw.
    if (const auto message =
            statistics::DrawSimulation(curves::ChartPainter(painter), chart, animation))
        c.messages.Add(*message);
}

} // namespace

// True exactly when the one-variable class histogram is shown.
bool HidesYGraduations(const Dessin& dessin) {
    return statistics::ClassHistogramShown(OneVariable(dessin));
}

void InstallStatisticsSteps(RedrawPipeline& pipeline) {
    pipeline.SetEtape(EtapeDessin::EchelleSimulations, EchelleSimulations);
    pipeline.SetEtape(EtapeDessin::StatistiquesEtLois, StatistiquesEtLois);
    pipeline.SetEtape(EtapeDessin::PolygoneCumulatif, PolygoneCumulatif);
    pipeline.SetEtape(EtapeDessin::Simulations, Simulations);
}

} // namespace plotane::ui
