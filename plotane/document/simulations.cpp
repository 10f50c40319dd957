#include "plotane/document/simulations.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace plotane::document {

namespace {

// Doubles hold every integer up to this one exactly.
constexpr double kEntierExactMax = 9007199254740992.0;

// Ranks counted from 1, ascending, and the draws at those ranks.
using Rangs = std::array<std::size_t, 8>;
using ValeursAuxRangs = std::array<double, 8>;

struct Sommes {
    double valeurs = 0;
    double carres = 0;
};

// Draws that are whole numbers in a narrow range, as the discrete laws give,
// counted by value: parValeur[k] draws equal minimum + k.
struct Effectifs {
    std::int64_t minimum = 0;
    std::vector<std::size_t> parValeur;
};

std::optional<Effectifs> Compter(std::span<const double> tirages) {
    std::int64_t minimum = std::numeric_limits<std::int64_t>::max();
    std::int64_t maximum = std::numeric_limits<std::int64_t>::min();
    for (const double x : tirages) {
        if (!(std::abs(x) <= kEntierExactMax)) return std::nullopt;
        const auto entier = static_cast<std::int64_t>(x);
        if (static_cast<double>(entier) != x) return std::nullopt;
        minimum = std::min(minimum, entier);
        maximum = std::max(maximum, entier);
    }
    if (maximum - minimum > 4 * static_cast<std::int64_t>(tirages.size()) + 256)
        return std::nullopt;
    Effectifs effectifs{minimum,
                        std::vector<std::size_t>(static_cast<std::size_t>(maximum - minimum) + 1)};
    for (const double x : tirages)
        ++effectifs.parValeur[static_cast<std::size_t>(static_cast<std::int64_t>(x) - minimum)];
    return effectifs;
}

// The sums of the draws and of their squares, added in the draws' order.
Sommes SommesDansLOrdre(std::span<const double> tirages) {
    Sommes sommes;
    for (const double x : tirages) {
        sommes.valeurs += x;
        sommes.carres += x * x;
    }
    return sommes;
}

// The same sums from the counts. When no sum of squares can pass the exact
// integers, every partial sum in the draws' order was exact too: both ways
// give the very same doubles.
std::optional<Sommes> SommesExactes(const Effectifs& effectifs, std::size_t n) {
    const std::int64_t minimum = effectifs.minimum;
    const auto maximum = minimum + static_cast<std::int64_t>(effectifs.parValeur.size()) - 1;
    const auto plusGrand = static_cast<double>(std::max(std::abs(minimum), std::abs(maximum)));
    if (plusGrand * plusGrand * static_cast<double>(n) > kEntierExactMax) return std::nullopt;
    std::int64_t valeurs = 0;
    std::int64_t carres = 0;
    for (std::size_t k = 0; k < effectifs.parValeur.size(); ++k) {
        const auto nombre = static_cast<std::int64_t>(effectifs.parValeur[k]);
        const std::int64_t valeur = minimum + static_cast<std::int64_t>(k);
        valeurs += nombre * valeur;
        carres += nombre * valeur * valeur;
    }
    return Sommes{static_cast<double>(valeurs), static_cast<double>(carres)};
}

ValeursAuxRangs RangsParEffectifs(const Effectifs& effectifs, const Rangs& rangs) {
    ValeursAuxRangs valeurs{};
    std::size_t k = 0;
    std::size_t cumul = effectifs.parValeur[0];
    for (std::size_t i = 0; i < rangs.size(); ++i) {
        while (cumul < rangs[i]) cumul += effectifs.parValeur[++k];
        valeurs[i] = static_cast<double>(effectifs.minimum + static_cast<std::int64_t>(k));
    }
    return valeurs;
}

// Any draws: each rank is put in place among the draws above the one before
// it, in linear time, instead of sorting every draw.
ValeursAuxRangs RangsParSelection(std::span<const double> tirages, const Rangs& rangs) {
    std::vector<double> copie(tirages.begin(), tirages.end());
    ValeursAuxRangs valeurs{};
    auto placees = copie.begin();
    for (std::size_t i = 0; i < rangs.size(); ++i) {
        const auto position = copie.begin() + static_cast<std::ptrdiff_t>(rangs[i] - 1);
        if (position >= placees) {
            std::nth_element(placees, position, copie.end());
            placees = position + 1;
        }
        valeurs[i] = *position;
    }
    return valeurs;
}

} // namespace

ResumeTirages ResumerTirages(std::span<const double> tirages) {
    const std::size_t n = tirages.size();
    if (n == 0) return {};
    // Ranks count from 1, as the dialog's grid does; only these are needed.
    const std::size_t milieu = n / 2; // with n odd the median's rank is milieu + 1
    Rangs rangs = {1,          (n + 9) / 10,        (n + 3) / 4, std::max<std::size_t>(milieu, 1),
                   milieu + 1, 3 * (n / 4) + n % 4, n - n / 10,  n};
    std::sort(rangs.begin(), rangs.end());

    const std::optional<Effectifs> effectifs = Compter(tirages);
    std::optional<Sommes> sommes = effectifs ? SommesExactes(*effectifs, n) : std::nullopt;
    if (!sommes) sommes = SommesDansLOrdre(tirages);
    const ValeursAuxRangs valeurs =
        effectifs ? RangsParEffectifs(*effectifs, rangs) : RangsParSelection(tirages, rangs);

    const double moyenne = sommes->valeurs / static_cast<double>(n);
    const double variance = sommes->carres / static_cast<double>(n) - moyenne * moyenne;
    const auto rang = [&](std::size_t r) {
        return valeurs[static_cast<std::size_t>(std::find(rangs.begin(), rangs.end(), r) -
                                                rangs.begin())];
    };
    const double mediane = n % 2 == 1 ? rang(milieu + 1) : (rang(milieu) + rang(milieu + 1)) / 2;
    return {moyenne,
            variance > 0 ? std::sqrt(variance) : 0.0,
            rang(1),
            rang((n + 9) / 10),
            rang((n + 3) / 4),
            mediane,
            rang(3 * (n / 4) + n % 4),
            rang(n - n / 10),
            rang(n)};
}

} // namespace plotane::document
