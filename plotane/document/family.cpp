/*
 * Checks an interval of p for a family and counts its members. Both public functions go through
 * Examiner, so the count and the refusal sentence always agree. The checks run in order: the step,
 * then finite bounds, then the order of the bounds, then the number of members. A bound that is
 * not finite is reported as too many members.
 */
#include "plotane/document/family.h"

#include <cmath>

namespace plotane::document {

namespace {

// (PMax - PMin) / DeltaP within this of a whole number counts as that number:
// -1 to 1 by 0.1 has its 21 members whichever way the division rounds.
constexpr double kToleranceQuotient = 1e-9;

enum class Refus { Aucun, PasNonPositif, BornesInversees, TropDeMembres };

Refus Examiner(double pMin, double pMax, double deltaP, int* nombre) {
    // Written as !(deltaP > 0) so that NaN is refused along with a step of 0 or below.
    if (!std::isfinite(deltaP) || !(deltaP > 0)) return Refus::PasNonPositif;
    if (!std::isfinite(pMin) || !std::isfinite(pMax)) return Refus::TropDeMembres;
    if (pMin > pMax) return Refus::BornesInversees;
    const double quotient = (pMax - pMin) / deltaP;
    // Keeps the quotient below 1000 before floor and the cast to int, and also catches a quotient
    // that overflowed to infinity.
    if (!(quotient < kMembresFamilleMax)) return Refus::TropDeMembres;
    // For -1 to 1 by 0.1 the quotient can come out as 19.999999999999996; adding 1e-9 floors it to
    // 20, giving 21 members. For 0 to 999 by 1 the result is 1000 members, which is accepted.
    const int membres = static_cast<int>(std::floor(quotient + kToleranceQuotient)) + 1;
    // A quotient just under 1000 still floors to 1000, which gives 1001 members and is refused
    // here.
    if (membres > kMembresFamilleMax) return Refus::TropDeMembres;
    if (nombre != nullptr) *nombre = membres;
    return Refus::Aucun;
}

} // namespace

std::optional<int> NombreMembresFamille(double pMin, double pMax, double deltaP) {
    int nombre = 0;
    if (Examiner(pMin, pMax, deltaP, &nombre) != Refus::Aucun) return std::nullopt;
    return nombre;
}

std::string RefusIntervalleFamille(double pMin, double pMax, double deltaP) {
    switch (Examiner(pMin, pMax, deltaP, nullptr)) {
    case Refus::PasNonPositif:
        return "La différence entre 2 valeurs successives de p doit être strictement positive.";
    case Refus::BornesInversees:
        return "p minimum doit être inférieur ou égal à p maximum.";
    case Refus::TropDeMembres:
        return "La famille aurait plus de " + std::to_string(kMembresFamilleMax) +
               " courbes : augmentez la différence entre 2 valeurs successives de p.";
    case Refus::Aucun:
        break;
    }
    // An accepted interval gives the empty string.
    return {};
}

} // namespace plotane::document
