#pragma once

#include "platform/canvas/colour.h"

#include <optional>
#include <string>

namespace plotane::document {

inline constexpr std::size_t kLongueurConstanteFamille = 10;
inline constexpr int kMembresFamilleMax = 1000;

// Where the values of p are written: above, on or below each member.
enum PositionValeursP {
    AuDessusDeChaqueCourbe = 0,
    SurChaqueCourbe = 1,
    EnDessousDeChaqueCourbe = 2
};

// The family of functions f_p(x). Texts are Windows-1252 as typed; the three
// bounds keep their text and the value the dialog last accepted.
struct TFamille {
    std::string Expression; // empty: no family
    std::string PMinTexte = "-5";
    std::string PMaxTexte = "5";
    std::string DeltaPTexte = "1";
    double PMin = -5;
    double PMax = 5;
    double DeltaP = 1;
    platform::Colour Couleur = platform::colours::Black;
    int Epaisseur = 1; // quarter millimetres, 1..3
    int Style = 0;     // curve style 0..4
    int Vitesse = 5;   // 1..10, when the progression is shown
    bool VoirProgression = true;
    bool VoirProgressionDetaillee = false;
    bool AfficherValeursP = false;
    bool CouleursMultiples = false; // one colour of the palette per member
    std::string AbscisseAffichageP = "1";
    int PositionAffichageP = AuDessusDeChaqueCourbe;

    friend bool operator==(const TFamille&, const TFamille&) = default;
};

// How many members p = PMin + i * DeltaP (i = 0, 1, ...) reach up to PMax,
// the last one kept when rounding alone puts it just beyond; nothing when the
// interval is refused (see RefusIntervalleFamille).
std::optional<int> NombreMembresFamille(double pMin, double pMax, double deltaP);

// Why an interval of p is refused, as a French sentence: a step that is not
// strictly positive, a minimum above the maximum, or more than
// kMembresFamilleMax members. Empty when it is accepted.
std::string RefusIntervalleFamille(double pMin, double pMax, double deltaP);

// The value of p of member i, computed from the start so that no error builds up.
inline double ValeurParametre(const TFamille& famille, int membre) {
    return famille.PMin + membre * famille.DeltaP;
}

} // namespace plotane::document
