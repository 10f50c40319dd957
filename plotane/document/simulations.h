#pragma once

#include "platform/canvas/colour.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace plotane::document {

inline constexpr std::size_t kTiragesMax = 10'000'000;

enum ModeleSimulation {
    UniformeDiscrete = 0,
    UniformeContinue,
    Bernoulli,
    Binomiale,
    Geometrique,
    Poisson,
    Normale,
};

// The random simulations: the settings of the dialog and the draws of the
// last run. Parameters are Windows-1252 as typed.
struct Simulations {
    int Loi = UniformeDiscrete;
    int TailleEchantillons = 20; // n
    int NombreEchantillons = 50; // N
    std::string BorneInferieure = "1";
    std::string BorneSuperieure = "6";
    std::string P = "0,5";
    std::string Repetitions = "10";
    std::string Lambda = "1";
    std::string Moyenne = "0";
    std::string EcartType = "1";
    int NbClasses = 20;    // 5..100
    int Distance = 10;     // mm between box axes, 3..20
    int TypeGraphique = 0; // 0..7
    platform::Colour Couleur = platform::colours::Blue;
    bool AjouterCourbe = false;
    bool EchelleAutomatique = false;
    bool SeriesOrdonnees = false;
    std::string Titre;
    // Draw i of sample j is Tirages[j * TailleEchantillons + i]; either empty
    // (no simulation run) or TailleEchantillons * NombreEchantillons values.
    std::vector<double> Tirages;

    friend bool operator==(const Simulations&, const Simulations&) = default;
};

// Mean, standard deviation, minimum, D1, Q1, median, Q3, D9 and maximum of
// some draws, in that order, by the quantile ranks of the simulations.
using ResumeTirages = std::array<double, 9>;
ResumeTirages ResumerTirages(std::span<const double> tirages);

} // namespace plotane::document
