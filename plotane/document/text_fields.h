#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plotane::document {

// The text before the first `separateur` and the text after it; the second is
// empty and `trouve` false when the separator is missing.
struct Coupure {
    std::string_view avant;
    std::string_view apres;
    bool trouve = false;
};

inline Coupure Couper(std::string_view texte, char separateur) {
    const std::size_t position = texte.find(separateur);
    if (position == std::string_view::npos) return {texte, {}, false};
    return {texte.substr(0, position), texte.substr(position + 1), true};
}

// The fields of a line split at every tab.
inline std::vector<std::string_view> Champs(std::string_view ligne) {
    std::vector<std::string_view> champs;
    for (;;) {
        const std::size_t tab = ligne.find('\t');
        champs.push_back(ligne.substr(0, tab));
        if (tab == std::string_view::npos) return champs;
        ligne.remove_prefix(tab + 1);
    }
}

inline bool CommencePar(std::string_view texte, std::string_view debut) {
    return texte.substr(0, debut.size()) == debut;
}

} // namespace plotane::document
