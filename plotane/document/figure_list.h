#pragma once

#include <string>
#include <vector>

namespace plotane::document {

// The figure: its one-line object definitions in list order (Windows-1252,
// stored verbatim) and whether it is drawn ("Dessiner le schéma").
struct Schema {
    std::vector<std::string> Objets;
    bool Dessiner = true;

    friend bool operator==(const Schema&, const Schema&) = default;
};

} // namespace plotane::document
