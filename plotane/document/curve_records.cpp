#include "plotane/document/curve_records.h"

#include "plotane/frame/number_text.h"

#include <type_traits>

namespace plotane::document {

namespace {

constexpr int kChiffresBorne = 15;

FormatCourbe FormatFonction(const frame::OptionsTrace& o, int vitesse) {
    return {.Couleur = o.CouleurFonctions,
            .Epaisseur = o.EpaisseurFonctions,
            .Vitesse = vitesse,
            .Style = o.StyleFonctions};
}

FormatCourbe FormatParametre(const frame::OptionsTrace& o) {
    return {.Couleur = o.CouleurCourbesParametrees,
            .Epaisseur = o.EpaisseurCourbesParametrees,
            .Style = o.StyleCourbesParametrees};
}

} // namespace

std::string TexteBorneT(double value) {
    if (value == 0) return "0";
    if (auto pi = frame::PiMultipleText(value, "pi")) return *pi;
    return frame::FormatGeneral(value, kChiffresBorne);
}

void ResetCourbes(Courbes& courbes, const frame::OptionsTrace& options) {
    for (TCourbes& f : courbes.Fonctions) {
        const int vitesse = f.Format.Vitesse;
        f = TCourbes{};
        f.Format = FormatFonction(options, vitesse);
    }
    const std::string tMin = TexteBorneT(options.TMinDefaut);
    const std::string tMax = TexteBorneT(options.TMaxDefaut);
    const auto reset = [&](auto& record) {
        record = std::remove_reference_t<decltype(record)>{};
        record.Format = FormatParametre(options);
        record.TMin = tMin;
        record.TMax = tMax;
        record.NbPoints = options.NbValeursT;
    };
    for (TCourbesParametrees& p : courbes.Parametrees) reset(p);
    for (TCourbesPolaires& p : courbes.Polaires) reset(p);
}

} // namespace plotane::document
