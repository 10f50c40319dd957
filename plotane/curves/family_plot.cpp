/*
 * Draws a family of curves f_p, one member for each value of the parameter p. DrawFamily compiles
 * the expression once, then loops over the members. For each one it sets the engine's shared
 * ParameterValue, optionally labels the member with p, plots it with PlotGraph and marks its
 * closed domain ends. ParameterValueScope restores the caller's value of p after the loop,
 * including when an exception unwinds it. CouleurMembre cycles the members' colours through the
 * palette.
 */
#include "plotane/curves/family_plot.h"

#include "plotane/curves/domain_marks.h"
#include "plotane/curves/formula.h"
#include "plotane/curves/function_plot.h"
#include "plotane/engine/engine_state.h"
#include "plotane/engine/evaluation_context.h"
#include "plotane/frame/number_text.h"

namespace plotane::curves {

namespace {

constexpr int kVitesseMax = 10;
constexpr int kTaillePoliceValeursP = 8;

// Sets the engine's value of p for a scope and restores the caller's.
class ParameterValueScope {
public:
    // The value is saved on construction and restored by the destructor; copying is deleted so
    // that the restore happens exactly once.
    ParameterValueScope() : saved_(engine::Engine().ParameterValue) {}
    ~ParameterValueScope() { engine::Engine().ParameterValue = saved_; }
    ParameterValueScope(const ParameterValueScope&) = delete;
    ParameterValueScope& operator=(const ParameterValueScope&) = delete;
    void Set(double p) { engine::Engine().ParameterValue = p; }

private:
    double saved_;
};

// The value of p written centred above, on or below the member's point at x = a.
void DrawValueOfP(const CurvePainter& painter, const TFamille& famille, const Formula& f,
                  const std::optional<Formula>& abscisse, double p) {
    if (!abscisse) return;
    // The label's abscissa formula is evaluated at x = 1, so any x in it is taken as 1.
    const auto a = (*abscisse)(1.0);
    if (!a) return;
    const auto y = f(*a);
    // A member that is undefined at a, or whose point lies outside the window, gets no label.
    if (!y || !painter.Map().InsideWindow(*a, *y)) return;
    platform::Canvas& canvas = painter.Canvas();
    canvas.SetFont({.face = "MS Sans Serif",
                    .size = painter.State().context.TaillesPolices.Taille(kTaillePoliceValeursP),
                    .colour = platform::colours::Black});
    canvas.SetBrush({.style = platform::BrushStyle::Clear});
    const std::string text = TexteValeurP(p);
    const platform::TextSize size = canvas.MeasureText(text);
    const platform::Point at = painter.ToPixel({*a, *y});
    // The label sits above the point by default; SurChaqueCourbe centres it vertically on the
    // point, and EnDessousDeChaqueCourbe puts its top at the point.
    int top = at.y - size.height; // bottom on the point
    if (famille.PositionAffichageP == document::SurChaqueCourbe) top = at.y - size.height / 2;
    if (famille.PositionAffichageP == document::EnDessousDeChaqueCourbe) top = at.y;
    canvas.TextOut({at.x - size.width / 2, top}, text);
}

} // namespace

platform::Colour CouleurMembre(int membre) {
    // kAutres is 14. Member 0 gets index 0 (black); member 1 gets index 1, member 14 gets index
    // 14, and member 15 wraps back to index 1. Negative members also get black.
    constexpr int kAutres = static_cast<int>(kPaletteFamille.size()) - 1;
    if (membre <= 0) return kPaletteFamille[0];
    return kPaletteFamille[static_cast<std::size_t>(1 + (membre - 1) % kAutres)];
}

std::string TexteValeurP(double p) {
    return frame::FormatGeneral(p, 4);
}

void DrawFamily(const CurvePainter& painter, const TFamille& famille) {
    if (!painter.Ready() || famille.Expression.empty()) return;
    // When NombreMembresFamille refuses the interval, nothing is drawn.
    const auto membres = document::NombreMembresFamille(famille.PMin, famille.PMax, famille.DeltaP);
    if (!membres) return;
    const engine::VariableLetterScope letter('X');
    const auto f = Formula::Compile(famille.Expression, 'X');
    if (!f) return;
    // The abscissa compiles under the X scope opened above; if it fails to compile it stays empty,
    // and DrawValueOfP then draws no labels.
    const auto abscisse =
        famille.AfficherValeursP ? Formula::Compile(famille.AbscisseAffichageP, 'X') : std::nullopt;
    // Solid and dotted members are sampled every millimetre, the others every 3 mm.
    const bool fin = famille.Style == StyleContinu || famille.Style == StylePointilles;
    const double stepLength = (fin ? 1.0 : 3.0) * painter.WorldPerMmX();
    const int vitesse = std::clamp(famille.Vitesse, 1, kVitesseMax);

    // The scope is created outside the loop, so p is restored once, after the last member.
    ParameterValueScope parameter;
    for (int membre = 0; membre < *membres; ++membre) {
        const double p = document::ValeurParametre(famille, membre);
        parameter.Set(p);
        const FormatCourbe format{
            .Couleur = famille.CouleursMultiples ? CouleurMembre(membre) : famille.Couleur,
            .Epaisseur = famille.Epaisseur,
            .Vitesse = kVitesseMax, // the detailed progression only shows each piece
            .Style = famille.Style,
            .VoirProgression = famille.VoirProgressionDetaillee,
        };
        if (famille.AfficherValeursP) DrawValueOfP(painter, famille, *f, abscisse, p);
        PlotGraph(painter, *f, format, stepLength);
        // End marks use the family's colour even when members have their own colours.
        DrawDomainEndMarks(painter, *f, famille.Couleur, famille.Epaisseur, EndMarks::ClosedOnly);
        // The pause shrinks as the speed rises: speed 1 gives 550, speed 9 gives 150, and speed 10
        // gives 0.
        if (famille.VoirProgression) painter.Pause(vitesse < kVitesseMax ? 600 - 50 * vitesse : 0);
    }
}

} // namespace plotane::curves
