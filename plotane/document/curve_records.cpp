/*
 * Resets curve records to the values of a new drawing, taken from the drawing options. Functions
 * take the function colour, thickness and style. Parametric and polar curves take the parametric
 * format, the default t bounds written as text by TexteBorneT, and the default number of values.
 * ResetFreeCurveSlots does the same only for slots whose formulas are all empty.
 */
#include "plotane/document/curve_records.h"

#include "plotane/frame/number_text.h"

#include <type_traits>

namespace plotane::document {

namespace {

// Significant digits for a bound that is neither 0 nor a multiple of pi.
constexpr int kChiffresBorne = 15;

FormatCourbe FormatFonction(const frame::OptionsTrace& o, int vitesse) {
    return {.Couleur = o.CouleurFonctions,
            .Epaisseur = o.EpaisseurFonctions,
            .Vitesse = vitesse,
            .Style = o.StyleFonctions};
}

// Vitesse and the flags keep the FormatCourbe defaults (5 and false); only functions carry their
// speed across a reset.
FormatCourbe FormatParametre(const frame::OptionsTrace& o) {
    return {.Couleur = o.CouleurCourbesParametrees,
            .Epaisseur = o.EpaisseurCourbesParametrees,
            .Style = o.StyleCourbesParametrees};
}

} // namespace

std::string TexteBorneT(double value) {
    // Checks run in order: 0 first, then a multiple of pi, then the general format with 15 digits.
    if (value == 0) return "0";
    if (auto pi = frame::PiMultipleText(value, "pi")) return *pi;
    return frame::FormatGeneral(value, kChiffresBorne);
}

namespace {

void ResetFunction(TCourbes& f, const frame::OptionsTrace& options) {
    // The speed must be read before the record is cleared; otherwise the new format would get the
    // default of 5.
    const int vitesse = f.Format.Vitesse; // a new drawing keeps the speed
    f = TCourbes{};
    f.Format = FormatFonction(options, vitesse);
}

template <class Record> void ResetTCurve(Record& record, const frame::OptionsTrace& options) {
    // Clearing the record first returns the formulas, Dessinee and the special points to their
    // defaults; the option bounds then replace "-pi" and "pi".
    record = Record{};
    record.Format = FormatParametre(options);
    record.TMin = TexteBorneT(options.TMinDefaut);
    record.TMax = TexteBorneT(options.TMaxDefaut);
    record.NbPoints = options.NbValeursT;
}

bool IsFree(const TCourbes& f) {
    return f.Expression.empty();
}
bool IsFree(const TCourbesParametrees& p) {
    // A parametric slot counts as free only when both formulas are empty, so a slot holding only
    // x(t) is kept.
    return p.ExpressionX.empty() && p.ExpressionY.empty();
}
bool IsFree(const TCourbesPolaires& p) {
    return p.Expression.empty();
}

} // namespace

void ResetCourbes(Courbes& courbes, const frame::OptionsTrace& options) {
    for (TCourbes& f : courbes.Fonctions) ResetFunction(f, options);
    for (TCourbesParametrees& p : courbes.Parametrees) ResetTCurve(p, options);
    for (TCourbesPolaires& p : courbes.Polaires) ResetTCurve(p, options);
}

// A slot that holds a formula keeps its format, interval, point count and special points.
void ResetFreeCurveSlots(Courbes& courbes, const frame::OptionsTrace& options) {
    for (TCourbes& f : courbes.Fonctions)
        if (IsFree(f)) ResetFunction(f, options);
    for (TCourbesParametrees& p : courbes.Parametrees)
        if (IsFree(p)) ResetTCurve(p, options);
    for (TCourbesPolaires& p : courbes.Polaires)
        if (IsFree(p)) ResetTCurve(p, options);
}

} // namespace plotane::document
