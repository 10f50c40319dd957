#pragma once

#include "plotane/analysis/equation.h"
#include "plotane/analysis/inequalities.h"
#include "plotane/analysis/integral.h"
#include "plotane/analysis/rectangle_method.h"
#include "plotane/analysis/sequence_drawing.h"
#include "plotane/analysis/table_of_values.h"

#include <array>
#include <vector>

namespace plotane::analysis {

// The sequence of the drawing and its computed terms.
struct ReglagesSuite {
    DefinitionSuite definition;
    AspectSuite aspect;
    std::vector<TermeSuite> termes; // recomputed from the definition, never stored
    // The construction is shown term by term on the next screen redraw only (the
    // one after the dialog's OK), so that other redraws do not wait.
    bool montrerConstruction = false;
    friend bool operator==(const ReglagesSuite&, const ReglagesSuite&) = default;
};

struct ReglagesIntegrale {
    DefinitionIntegrale definition;
    platform::Colour couleur = 12320699;
    int style = 0; // 0..7, see StyleRegion
    bool afficherValeur = true;
    friend bool operator==(const ReglagesIntegrale&, const ReglagesIntegrale&) = default;
};

// The 10 systems of up to 10 inequalities: system s, row i, field f in cell
// (7s + f, i), and the colour of each colour cell.
struct ReglagesInequations {
    GrilleTexte cellules{kSystemes * kChampsInequation, kInequationsParSysteme};
    std::array<std::array<platform::Colour, kInequationsParSysteme>, kSystemes> couleurs{};
    ZoneSolution zone = ZoneSolution::Hachuree;

    [[nodiscard]] std::vector<Inequation> Inequations() const;
};

struct ReglagesEquation {
    DefinitionEquation definition;
    std::vector<SolutionEquation> solutions;
    MarquesSolutions marques;
    friend bool operator==(const ReglagesEquation&, const ReglagesEquation&) = default;
};

// One tab of the table of values.
struct ReglagesTable {
    ProgressionTable progression;
    bool manuel = false;
    MarquesTable marques;
    GrilleTexte grille;
    friend bool operator==(const ReglagesTable&, const ReglagesTable&) = default;
};

struct TablesValeurs {
    ReglagesTable fonctions{{}, false, {}, EmptyFunctionTable()};
    ReglagesTable parametrees{{}, false, {}, EmptyParametricTable()};
    bool fractions = false;
    bool afficherSousDessin = false;
    bool ongletParametrees = false; // the tab shown, whose table goes under the drawing
    int premiereColonne = 1;        // first parametric column scrolled into view
    friend bool operator==(const TablesValeurs&, const TablesValeurs&) = default;
};

// The analysis tools of a drawing, as their dialogs leave them.
struct OutilsAnalyse {
    ReglagesSuite suite;
    ReglagesIntegrale integrale;
    DefinitionRectangles rectangles;
    ReglagesInequations inequations;
    ReglagesEquation equation;
    TablesValeurs tables;
};

// A new drawing's tools: everything empty.
void ResetOutilsAnalyse(OutilsAnalyse& outils);

// Drawing steps of the tools, each where the redraw paints it.
// The integral's region and the rectangle method.
void DrawIntegralStep(const curves::CurvePainter& painter, const OutilsAnalyse& outils);
// The sequence.
void DrawSequenceStep(const curves::CurvePainter& painter, const OutilsAnalyse& outils);
// Inequalities, equation solutions, marks of the tables of values and the
// table under the drawing; the functions and curves tabulated are the document's.
void DrawInequalitiesAndTablesStep(const curves::CurvePainter& painter, const OutilsAnalyse& outils,
                                   const curves::Courbes& courbes);

} // namespace plotane::analysis
