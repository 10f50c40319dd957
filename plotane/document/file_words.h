#pragma once

#include "plotane/document/statistics.h"
#include "plotane/document/windows1252_literal.h"

#include <array>

// Words that stand for a choice in the drawing file, in the order of the
// choice's codes; shared by its reader and its writer.
namespace plotane::document::mots {

inline constexpr std::array<Texte1252<32>, 7> kFormesPoints{
    {{"aucune marque"}, {"point"}, {"+"}, {"x"}, {"étoile"}, {"carré"}, {"losange"}}};

inline constexpr std::array<Texte1252<32>, kNombreRegressions> kRegressions{{
    {"linéaire"},
    {"logarithmique"},
    {"exponentielle"},
    {"puissance"},
    {"polynômiale de degré 2"},
    {"polynômiale de degré 3"},
    {"polynômiale de degré 4"},
    {"Droite de Mayer"},
    {"aucune"},
}};

// Point marks of the first-generation point-by-point curve.
inline constexpr std::array<Texte1252<32>, 7> kMarquesAnciennes{
    {{" aucune marque"}, {" point"}, {" plus"}, {" croix"}, {" étoile"}, {" carré"}, {" losange"}}};

// The position of `mot` in `mots`, or -1.
template <typename Mots> int Code(const Mots& liste, std::string_view mot) {
    for (std::size_t i = 0; i < liste.size(); ++i)
        if (liste[i].view() == mot) return static_cast<int>(i);
    return -1;
}

} // namespace plotane::document::mots
