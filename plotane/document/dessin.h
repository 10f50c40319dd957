#pragma once

#include "plotane/document/curve_records.h"
#include "plotane/document/derived_curves.h"
#include "plotane/document/family.h"
#include "plotane/document/figure_list.h"
#include "plotane/document/inequalities.h"
#include "plotane/document/integral.h"
#include "plotane/document/laws.h"
#include "plotane/document/lines_by_equation.h"
#include "plotane/document/point_curves.h"
#include "plotane/document/sequence.h"
#include "plotane/document/simulations.h"
#include "plotane/document/statistics.h"
#include "plotane/document/texts.h"
#include "plotane/document/value_tables.h"
#include "plotane/frame/document_state.h"

#include <string>
#include <tuple>

namespace plotane::document {

inline constexpr const char* kSansTitre = "Sans titre";

// The one drawing: the shared drawing state of the frame, one record per kind
// of object, and the document's own state. The main window owns the only
// instance that is shown; opening a file fills a fresh one.
struct Dessin {
    frame::DocumentState etat; // the frame record is part of the drawing
    bool Portrait = true;      // print orientation
    Courbes courbes;
    TextesLibres textes;
    TFamille famille;
    Droites droites;
    Schema schema;
    CourbesPointParPoint pointParPoint;
    Statistiques1Var statistiques1Var;
    Statistiques2Var statistiques2Var;
    Lois lois;
    Suite suite;
    Integrale integrale;
    MethodeRectangles methodeRectangles;
    TablesValeurs tables;
    Equation equation;
    Inequations inequations;
    ExpressionsLatex latex;
    Derivee derivee;
    Primitive primitive;
    Simulations simulations;

    std::string NomDocument = kSansTitre; // UTF-8
    bool Modifie = false;
    std::string DossierProgramme; // folder of the executable, no trailing separator (UTF-8)
};

// Everything of a drawing that its file keeps, for comparing two drawings.
inline auto ContenuFichier(const Dessin& d) {
    return std::tie(d.etat.repere, d.Portrait, d.courbes, d.textes, d.famille, d.droites, d.schema,
                    d.pointParPoint, d.statistiques1Var, d.statistiques2Var, d.lois, d.suite,
                    d.integrale, d.tables, d.inequations, d.latex, d.derivee, d.primitive,
                    d.simulations);
}

inline bool MemeContenu(const Dessin& a, const Dessin& b) {
    return ContenuFichier(a) == ContenuFichier(b);
}

} // namespace plotane::document
