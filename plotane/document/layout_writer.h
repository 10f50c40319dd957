#pragma once

#include "platform/text/utf8.h"
#include "platform/text/windows1252.h"
#include "plotane/document/dessin.h"
#include "plotane/document/file_keys.h"
#include "plotane/document/file_limits.h"
#include "plotane/document/file_numbers.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>

namespace plotane::document {

// A number kept inside what the reader accepts.
inline std::string Borne(int valeur, limites::Plage plage) {
    return std::to_string(std::clamp(valeur, plage.min, plage.max));
}

inline std::string Couleur(platform::Colour couleur) {
    return std::to_string(couleur);
}

// A UTF-8 text in the file's code page; a character the code page lacks becomes "?".
inline std::string Windows1252(std::string_view utf8) {
    if (auto octets = platform::EncodeWindows1252(utf8)) return *std::move(octets);
    std::string octets;
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t debut = at;
        if (!platform::ReadUtf8(utf8, at)) {
            ++at;
            octets += '?';
            continue;
        }
        const auto un = platform::EncodeWindows1252(utf8.substr(debut, at - debut));
        octets += un ? *un : "?";
    }
    return octets;
}

inline std::string StylePolice(const platform::Font& police) {
    if (!police.underline && !police.strikeOut) {
        if (police.bold && police.italic) return std::string(cles::kGrasItalique);
        if (police.bold) return std::string(cles::kGras);
        if (police.italic) return std::string(cles::kItalique);
        return std::string(cles::kNormal);
    }
    // Underlined or struck-out fonts have no word: their code keeps the line.
    return std::to_string(int{police.bold} + 10 * int{police.italic} + 100 * int{police.underline} +
                          1000 * int{police.strikeOut});
}

// Writes the sections of the current layout one after the other.
class Ecrivain {
public:
    explicit Ecrivain(const Dessin& dessin) : d_(dessin) {}

    std::string Ecrire() {
        Ligne(cles::kEntete);
        EcrireCadre();
        EcrireTextes();
        EcrireFonctions();
        EcrireParametrees();
        EcrireFamille();
        EcrireDroites();
        EcrireSchema();
        EcrireCourbesAvecPentes();
        EcrireNonNumerique();
        EcrireValeursIsolees();
        EcrireClasses();
        EcrireDeuxVariables();
        EcrireLois();
        EcrireSuite();
        EcrireIntegrale();
        EcrireCourbesLissees();
        EcrireBoites();
        EcrireTable(cles::kTableFonctions, cles::kSansTableFonctions, d_.tables.Fonctions);
        EcrireTable(cles::kTableParametrees, cles::kSansTableParametrees, d_.tables.Parametrees);
        EcrireInequations();
        EcrireLatex();
        EcrirePolaires();
        EcrireDerivee();
        EcrirePrimitive();
        EcrireEchelles();
        EcrireSimulations();
        return std::move(sortie_);
    }

private:
    // One line of fixed texts and values. A value never carries a line end:
    // it would split its line in two.
    template <typename... Parties> void Ligne(const Parties&... parties) {
        (Ajouter(std::string_view(parties)), ...);
        sortie_ += "\r\n";
    }
    void Ajouter(std::string_view partie) {
        const std::size_t debut = sortie_.size();
        sortie_ += partie;
        if (partie.find('\n') != std::string_view::npos)
            std::replace(sortie_.begin() + static_cast<std::ptrdiff_t>(debut), sortie_.end(), '\n',
                         ' ');
    }
    // Lines holding one real each: the simulations write them by the hundred
    // thousand, gathered in a block that is appended to the output whole.
    void LignesReels(std::span<const double> valeurs) {
        constexpr std::size_t kLigneMax = kLongueurTexteReelMax + 2;
        std::array<char, 256 * kLigneMax> bloc;
        char* fin = bloc.data();
        for (const double valeur : valeurs) {
            if (fin + kLigneMax > bloc.data() + bloc.size()) {
                sortie_.append(bloc.data(), fin);
                fin = bloc.data();
            }
            fin = EcrireTexteReel(fin, valeur);
            *fin++ = '\r';
            *fin++ = '\n';
        }
        sortie_.append(bloc.data(), fin);
    }
    // A field of a line whose fields are split at tabs.
    static std::string Champ(std::string_view texte) {
        std::string champ(texte);
        std::replace(champ.begin(), champ.end(), '\t', ' ');
        return champ;
    }
    void Marqueur(bool valeur, std::string_view oui, std::string_view non) {
        Ligne(valeur ? oui : non);
    }

    void EcrireCadre();
    void EcrireTextes();
    void EcrireFormatCourbe(const FormatCourbe& format, bool dessinee);
    void EcrireMarqueursCourbe(const FormatCourbe& format);
    void EcrirePoints(const PointsParticuliers& points, bool fonction);
    void EcrireBornesT(const std::string& tMin, const std::string& tMax, int nbPoints);
    void EcrireFonctions();
    void EcrireParametrees();
    void EcrireFamille();
    void EcrireDroites();
    void EcrireSchema();
    void EcrireCourbesAvecPentes();
    void EcrireNonNumerique();
    void EcrireValeursIsolees();
    void EcrireClasses();
    void EcrireDeuxVariables();
    void EcrireLois();
    void EcrireSuite();
    void EcrireIntegrale();
    void EcrireCourbesLissees();
    void EcrireBoites();
    template <typename Table>
    void EcrireTable(std::string_view presente, std::string_view absente, const Table& table);
    void EcrireInequations();
    void EcrireLatex();
    void EcrirePolaires();
    void EcrireDerivee();
    void EcrirePrimitive();
    void EcrireEchelles();
    void EcrireSimulations();

    const Dessin& d_;
    std::string sortie_;
};

} // namespace plotane::document
