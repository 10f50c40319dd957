#pragma once

#include "platform/canvas/colour.h"

#include <array>
#include <string>
#include <vector>

namespace plotane::document {

// The statistics dialogs keep their grid cells as text, as typed
// (Windows-1252); what is computed from them (percentages, totals,
// parameters, regressions) is recomputed by the statistics and never stored.

inline constexpr int kLignesNonNumeriques = 100;
inline constexpr int kLignesValeursIsolees = 1000;
inline constexpr int kLignesClasses = 100;
inline constexpr int kLignesBoitesMultiples = 100;
inline constexpr int kLignes2Variables = 100;

// The parameters marked on a one-variable chart.
enum ParametresVisualises { MedianeSeule = 1, MedianeEtQuartiles = 2, TousLesParametres = 3 };

// Default colour of the modality of data row r (1-based): twelve light
// colours in turn.
platform::Colour CouleurModaliteParDefaut(int ligne);

struct ModaliteNonNumerique {
    std::string Modalite;
    std::string Effectif;
    platform::Colour Couleur = platform::colours::White;
    friend bool operator==(const ModaliteNonNumerique&, const ModaliteNonNumerique&) = default;
};

struct SerieNonNumerique {
    int StyleGraphique = 0; // 0 "Camembert", 1 "Histogramme"
    std::vector<ModaliteNonNumerique> Lignes;
    friend bool operator==(const SerieNonNumerique&, const SerieNonNumerique&) = default;
};

struct ValeurIsolee {
    std::string Valeur;
    std::string Effectif;
    friend bool operator==(const ValeurIsolee&, const ValeurIsolee&) = default;
};

struct SerieValeursIsolees {
    int StyleGraphique = 0;  // 0 bar diagram, 1 box plot, 2 box plot with deciles
    bool Visualiser = false; // "Visualiser les paramètres"
    int Parametres = MedianeSeule;
    std::vector<ValeurIsolee> Lignes;
    friend bool operator==(const SerieValeursIsolees&, const SerieValeursIsolees&) = default;
};

struct Classe {
    std::string BorneInferieure;
    std::string BorneSuperieure;
    std::string Effectif;
    friend bool operator==(const Classe&, const Classe&) = default;
};

enum StyleClasses {
    ClassesHistogramme = 0,
    ClassesBoite = 1,
    ClassesBoiteDeciles = 2,
    ClassesFrequencesCumulees = 3,
    ClassesDroiteDeHenry = 4,
};

struct SerieClasses {
    int StyleGraphique = ClassesHistogramme;
    bool Croissantes = true; // cumulative frequencies, increasing
    bool Decroissantes = false;
    bool AvecEffectifs = false; // "Dessin réalisé avec les effectifs" rather than percentages
    bool Visualiser = false;
    int Parametres = MedianeSeule;
    bool AfficherEffectifs = false;
    int Pourcentage = 100; // what one grid square shows: P counts, or P/10 percent
    std::vector<Classe> Lignes;
    friend bool operator==(const SerieClasses&, const SerieClasses&) = default;
};

enum PositionLegendes {
    LegendeAuDelaDuMaximum = 0,
    LegendeDansLaBoite = 1,
    LegendeSurAxeOrthogonal = 2
};

// One box of the multiple box plots: minimum, D1, Q1, median, Q3, D9,
// maximum and legend; deciles and legend may be empty.
using BoiteAMoustaches = std::array<std::string, 8>;

struct BoitesMultiples {
    bool AxesVerticaux = false;
    int EpaisseurMm = 10; // thickness of a box
    int DistanceMm = 20;  // between two box axes
    int PositionLegendes = LegendeDansLaBoite;
    platform::Colour CouleurInterieure = platform::colours::White;
    platform::Colour CouleurTraits = platform::colours::Black;
    int EpaisseurTraits = 0; // index 0..2
    std::vector<BoiteAMoustaches> Lignes;
    friend bool operator==(const BoitesMultiples&, const BoitesMultiples&) = default;
};

// The one-variable series: four grids that share the title, the font and the
// colour of the dialog.
struct Statistiques1Var {
    std::string Titre;
    std::string Police = "Arial"; // font name, UTF-8
    platform::Colour Couleur = platform::colours::Blue;
    SerieNonNumerique NonNumerique;
    SerieValeursIsolees ValeursIsolees;
    SerieClasses Classes;
    BoitesMultiples Boites;
    friend bool operator==(const Statistiques1Var&, const Statistiques1Var&) = default;
};

// Fitted models, in the order of the dialog's buttons.
enum Regression {
    RegressionLineaire = 0,
    RegressionLogarithmique,
    RegressionExponentielle,
    RegressionPuissance,
    RegressionPolynome2,
    RegressionPolynome3,
    RegressionPolynome4,
    RegressionMayer,
    RegressionAucune,
};
inline constexpr int kNombreRegressions = 9;

struct PointStatistique {
    std::string X;
    std::string Y;
    std::string Effectif;
    friend bool operator==(const PointStatistique&, const PointStatistique&) = default;
};

struct Statistiques2Var {
    std::string Titre;
    int Regression = RegressionLineaire;
    bool XEnFonctionDeY = false; // role of the variables
    platform::Colour CouleurPoints = platform::colours::Black;
    platform::Colour CouleurCourbe = platform::colours::Red;
    int Epaisseur = 0;             // index 0..2
    int ChiffresSignificatifs = 3; // of the equation's coefficients, 1..10
    int FormePoints = 0;           // mark 0..6
    int TaillePoints = 0;          // as the file packs it: size spin * 10 + size choice
    bool LignesCotes = false;
    bool EquationAffichee = false;
    bool PointMoyen = false;
    std::string Police = "Arial"; // font name, UTF-8
    std::vector<PointStatistique> Lignes;
    friend bool operator==(const Statistiques2Var&, const Statistiques2Var&) = default;
};

} // namespace plotane::document
