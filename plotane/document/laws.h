#pragma once

#include "platform/canvas/colour.h"

#include <string>

namespace plotane::document {

// The settings of the three probability laws. Texts are Windows-1252 as
// typed; the tables and probabilities are recomputed from them, never stored.

// What the binomial and Poisson laws compute, in the dialog's order.
enum CalculLoiDiscrete {
    ProbabiliteEgale = 0,
    ProbabiliteInferieure,
    ProbabiliteSuperieure,
    ProbabiliteIntervalle
};

inline constexpr int kRepetitionsMax = 100;
inline constexpr int kValeurPoissonMax = 1000;
inline constexpr platform::Colour kCouleurHistogrammeLoi = 14548957;

struct LoiBinomiale {
    bool Definie = false; // part of the drawing
    std::string Titre;
    int N = 10; // number of trials, 1..100
    std::string P = "0";
    int TypeCalcul = ProbabiliteEgale;
    int K = 0;
    int A = 0;
    int B = 5;
    platform::Colour CouleurHistogramme = kCouleurHistogrammeLoi;
    platform::Colour CouleurZone = platform::colours::Yellow;
    int Epaisseur = 0; // index 0..2
    bool AffichageResultats = true;
    bool AffichageParametres = true;
    friend bool operator==(const LoiBinomiale&, const LoiBinomiale&) = default;
};

struct LoiPoisson {
    bool Definie = false;
    std::string Titre;
    std::string Lambda = "1";
    int TypeCalcul = ProbabiliteEgale;
    int K = 0;
    int A = 0;
    int B = 5;
    platform::Colour CouleurHistogramme = kCouleurHistogrammeLoi;
    platform::Colour CouleurZone = platform::colours::Yellow;
    int Epaisseur = 0;
    bool AffichageResultats = true;
    bool AffichageParametres = true;
    friend bool operator==(const LoiPoisson&, const LoiPoisson&) = default;
};

enum CalculLoiNormale {
    NormaleInferieure = 0,
    NormaleSuperieure,
    NormaleIntervalle,
    NormaleIntervalleConfiance,
    NormaleRechercheA,
};

struct LoiNormale {
    bool Dessiner = false; // "Afficher le graphique": part of the drawing
    std::string Titre;
    std::string Moyenne = "0";
    std::string EcartType = "1";
    int TypeCalcul = NormaleInferieure;
    std::string A = "0";
    std::string B = "5";
    std::string Degre = "90"; // confidence level in percent
    std::string Probabilite;  // p of the search for a
    platform::Colour CouleurCourbe = platform::colours::Black;
    platform::Colour CouleurZone = 16768511;
    int Epaisseur = 0;
    bool AfficherResultats = false;
    friend bool operator==(const LoiNormale&, const LoiNormale&) = default;
};

struct Lois {
    LoiBinomiale Binomiale;
    LoiPoisson Poisson;
    LoiNormale Normale;
    friend bool operator==(const Lois&, const Lois&) = default;
};

} // namespace plotane::document
