#pragma once

// What the drawing file accepts for each bounded value: the ranges of the
// dialogs. The reader refuses a value outside them; the writer keeps every
// value inside them, so that a saved drawing always opens again.
namespace plotane::document::limites {

struct Plage {
    int min;
    int max;
};

inline constexpr Plage kTaillePolice{1, 1000};
inline constexpr Plage kLargeurHauteur{20, 300};
inline constexpr Plage kMarge{0, 300};
inline constexpr Plage kDistanceAxe{0, 300};
inline constexpr Plage kChiffres{3, 10};
inline constexpr Plage kLongueurUnite{1, 100};
inline constexpr Plage kZoom{25, 200};
inline constexpr Plage kStyleGrille{0, 6};
inline constexpr Plage kPetitsCarreaux{5, 20};
inline constexpr Plage kModule{1, 200};
inline constexpr Plage kEpaisseurCourbe{1, 3};
inline constexpr Plage kVitesse{1, 10};
inline constexpr Plage kStyleCourbe{0, 4};
inline constexpr Plage kPositionNom{0, 8};
inline constexpr Plage kNbValeursT{10, 10000};
inline constexpr Plage kPositionP{0, 2};
inline constexpr Plage kTypeDroite{0, 2};
inline constexpr Plage kIndice{0, 2}; // thickness indices and size choices
inline constexpr Plage kStyleNonNumerique{0, 1};
inline constexpr Plage kStyleValeursIsolees{0, 2};
inline constexpr Plage kParametres{1, 3};
inline constexpr Plage kStyleClasses{0, 4};
inline constexpr Plage kPourcentageCarreau{1, 10000};
inline constexpr Plage kChiffresEquation{1, 10};
inline constexpr Plage kForme{0, 6};
inline constexpr Plage kTaillePoints2{0, 1000};
inline constexpr Plage kRepetitions{1, 100};
inline constexpr Plage kValeurPoisson{0, 1000};
inline constexpr Plage kCalculDiscret{0, 3};
inline constexpr Plage kCalculNormal{0, 4};
inline constexpr Plage kIndiceDepart{0, 100};
inline constexpr Plage kStyleSuite{0, 4};
inline constexpr Plage kStyleIntegrale{0, 7};
inline constexpr Plage kMillimetresBoites{0, 1000};
inline constexpr Plage kPositionLegendes{0, 2};
inline constexpr Plage kMarque{0, 6};
inline constexpr Plage kTailleMarque{1, 3};
inline constexpr Plage kLoiSimulation{0, 6};
inline constexpr Plage kNbClasses{5, 100};
inline constexpr Plage kDistanceBoites{3, 20};
inline constexpr Plage kGraphique{0, 7};

} // namespace plotane::document::limites
