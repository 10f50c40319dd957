#pragma once

#include "plotane/document/curve_point_marks.h"
#include "plotane/frame/options_trace.h"

#include <array>
#include <string>

namespace plotane::document {

inline constexpr int kNombreCourbes = 10;

// Curve styles, shared by every kind of curve.
enum StyleCourbe {
    StyleContinu = 0,
    StyleTirets = 1,
    StylePointilles = 2,
    StyleRonds = 3,
    StylePoints = 4
};

// How a curve is drawn and what is drawn along it.
struct FormatCourbe {
    platform::Colour Couleur = platform::colours::Black;
    int Epaisseur = 1; // quarter millimetres, 1..3
    int Vitesse = 5;   // 1..10, when the progression is shown
    int Style = StyleContinu;
    bool Enveloppe = false;
    bool Developpee = false;
    bool VoirProgression = false;
    friend bool operator==(const FormatCourbe&, const FormatCourbe&) = default;
};

// One of the functions f1 ... f10. Formulas are kept as typed (Windows-1252).
struct TCourbes {
    std::string Expression;
    FormatCourbe Format;
    bool Dessinee = false;
    PointsParticuliers Points;
    friend bool operator==(const TCourbes&, const TCourbes&) = default;
};

struct TCourbesParametrees {
    std::string ExpressionX;
    std::string ExpressionY;
    FormatCourbe Format;
    std::string TMin = "-pi";
    std::string TMax = "pi";
    int NbPoints = 400;
    bool Dessinee = false;
    PointsParticuliers Points;
    friend bool operator==(const TCourbesParametrees&, const TCourbesParametrees&) = default;
};

struct TCourbesPolaires {
    std::string Expression; // r as a function of t
    FormatCourbe Format;
    std::string TMin = "-pi";
    std::string TMax = "pi";
    int NbPoints = 400;
    bool Dessinee = false;
    PointsParticuliers Points;
    friend bool operator==(const TCourbesPolaires&, const TCourbesPolaires&) = default;
};

// Every curve record of the document.
struct Courbes {
    std::array<TCourbes, kNombreCourbes> Fonctions;
    std::array<TCourbesParametrees, kNombreCourbes> Parametrees;
    std::array<TCourbesPolaires, kNombreCourbes> Polaires;
    friend bool operator==(const Courbes&, const Courbes&) = default;
};

inline constexpr int kNbPointsMin = 10;
inline constexpr int kNbPointsMax = 10000;
inline constexpr std::size_t kLongueurBorneT = 10;

// A parameter bound as a field shows it: "-pi", "pi/2", "2pi" for multiples of
// pi, the general format otherwise.
std::string TexteBorneT(double value);

// Records of a new drawing, with the formats and interval of the drawing
// options. The speed of the functions is kept, as it is not part of a drawing.
void ResetCourbes(Courbes& courbes, const frame::OptionsTrace& options);
// The same for the slots that hold no curve yet, the others untouched.
void ResetFreeCurveSlots(Courbes& courbes, const frame::OptionsTrace& options);

} // namespace plotane::document
