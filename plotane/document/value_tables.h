#pragma once

#include "platform/canvas/colour.h"

#include <array>
#include <string>
#include <vector>

namespace plotane::document {

inline constexpr int kLignesTable = 11;
inline constexpr int kColonnesTableFonctions = 11;   // x, f1 ... f10
inline constexpr int kColonnesTableParametrees = 21; // t, x1, y1 ... x10, y10

// One tab of the table of values: its settings and the cells of rows 1..11
// as shown (Windows-1252); column 0 holds the variable.
template <int Colonnes> struct TableValeurs {
    bool Manuel = false; // values typed in column 0 rather than a progression
    std::string Depart = "0";
    std::string Pas = "1";
    std::string Precision = "2"; // number of decimals
    int Marque = 0;              // mark of the plotted points 0..6, 0 none
    int Taille = 1;              // mark size 1..3
    platform::Colour Couleur = platform::colours::Black;
    std::array<std::array<std::string, Colonnes>, kLignesTable> Cellules;

    [[nodiscard]] bool VariableSaisie() const {
        for (const auto& ligne : Cellules)
            if (!ligne[0].empty()) return true;
        return false;
    }
    friend bool operator==(const TableValeurs&, const TableValeurs&) = default;
};

struct TablesValeurs {
    TableValeurs<kColonnesTableFonctions> Fonctions;
    TableValeurs<kColonnesTableParametrees> Parametrees;
    bool AfficherSousDessin = false; // "Afficher la table à la suite du dessin"
    friend bool operator==(const TablesValeurs&, const TablesValeurs&) = default;
};

// The equation solver: drawn with the drawing, not saved.
struct Equation {
    std::string MembreGauche;
    std::string MembreDroite;
    int Precision = 5; // decimals of the solutions, 0..10
    std::string BorneInferieure;
    std::string BorneSuperieure;
    std::vector<std::string> Solutions;
    bool LignesCote = false;
    platform::Colour Couleur = platform::colours::Black;
    int Marque = 2; // "Plus"
    int Taille = 0;
    friend bool operator==(const Equation&, const Equation&) = default;
};

} // namespace plotane::document
