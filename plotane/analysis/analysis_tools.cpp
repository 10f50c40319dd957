/*
 * Holds the analysis tools' settings in one OutilsAnalyse and draws them with a CurvePainter in
 * three steps: the integral and rectangle method, the sequence, then inequalities, equation
 * solutions and tables of values. Each step reads only its part of the settings and skips tools
 * that are not set up. ReglagesInequations pairs each inequation cell with a colour, and
 * ResetOutilsAnalyse brings every tool back to its default settings.
 */
#include "plotane/analysis/analysis_tools.h"

namespace plotane::analysis {

std::vector<Inequation> ReglagesInequations::Inequations() const {
    return ReadAllInequations(cellules, [this](int column, int row) {
        // Each system takes kChampsInequation columns, so dividing the column by it gives the
        // system's index; at() throws std::out_of_range when that system or row has no colour.
        const auto system = static_cast<std::size_t>(column / kChampsInequation);
        return couleurs.at(system).at(static_cast<std::size_t>(row));
    });
}

void ResetOutilsAnalyse(OutilsAnalyse& outils) {
    outils = OutilsAnalyse{};
}

void DrawIntegralStep(const curves::CurvePainter& painter, const OutilsAnalyse& outils) {
    const ReglagesIntegrale& integrale = outils.integrale;
    // The integral region and the rectangle method are checked separately, so either can be drawn
    // without the other.
    if (integrale.definition.type != TypeIntegrale::Aucune)
        DrawIntegralRegion(painter, integrale.definition, integrale.couleur, integrale.style);
    if (!outils.rectangles.f.empty()) DrawRectangleMethod(painter, outils.rectangles);
}

void DrawSequenceStep(const curves::CurvePainter& painter, const OutilsAnalyse& outils) {
    const ReglagesSuite& suite = outils.suite;
    // A sequence with an empty expression draws nothing.
    if (suite.definition.expression.empty()) return;
    DrawSequence(painter, suite.definition, suite.aspect, suite.termes);
}

void DrawInequalitiesAndTablesStep(const curves::CurvePainter& painter, const OutilsAnalyse& outils,
                                   const curves::Courbes& courbes) {
    // The inequalities, equation solutions and both tables' points are passed to their drawing
    // functions on every call, with no check here.
    DrawInequalities(painter, outils.inequations.Inequations(), outils.inequations.zone);
    const ReglagesEquation& equation = outils.equation;
    DrawEquationSolutions(painter, equation.definition, equation.solutions, equation.marques);
    const TablesValeurs& tables = outils.tables;
    const ReglagesTable& f = tables.fonctions;
    DrawFunctionTablePoints(painter, f.grille, f.manuel, f.progression,
                            ExpressionsOf(courbes.Fonctions), f.marques);
    const ReglagesTable& p = tables.parametrees;
    DrawParametricTablePoints(painter, p.grille, p.manuel, p.progression,
                              ExpressionsOf(courbes.Parametrees), p.marques);
    if (tables.afficherSousDessin) {
        // The table drawn below the picture uses the grid of the parametric tab or of the function
        // tab, whichever tab is selected.
        DrawTableBelowDrawing(painter, tables.ongletParametrees ? p.grille : f.grille,
                              tables.ongletParametrees, tables.premiereColonne);
    }
}

} // namespace plotane::analysis
