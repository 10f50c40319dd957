#include "plotane/document/simulations.h"

#include <algorithm>
#include <cmath>

namespace plotane::document {

ResumeTirages ResumerTirages(std::vector<double> tirages) {
    ResumeTirages resume{};
    const std::size_t n = tirages.size();
    if (n == 0) return resume;
    double somme = 0;
    double sommeCarres = 0;
    for (const double x : tirages) {
        somme += x;
        sommeCarres += x * x;
    }
    const double moyenne = somme / static_cast<double>(n);
    const double variance = sommeCarres / static_cast<double>(n) - moyenne * moyenne;
    // Ranks count from 1, as the dialog's grid does. Only these ranks are
    // needed: each is put in place among the draws above the one before it,
    // in linear time, instead of sorting every draw.
    const std::size_t milieu = n / 2; // with n odd the median's rank is milieu + 1
    std::array<std::size_t, 8> rangs = {
        1,          (n + 9) / 10,        (n + 3) / 4, std::max<std::size_t>(milieu, 1),
        milieu + 1, 3 * (n / 4) + n % 4, n - n / 10,  n};
    std::sort(rangs.begin(), rangs.end());
    auto placees = tirages.begin();
    for (const std::size_t r : rangs) {
        const auto position = tirages.begin() + static_cast<std::ptrdiff_t>(r - 1);
        if (position < placees) continue;
        std::nth_element(placees, position, tirages.end());
        placees = position + 1;
    }
    const auto rang = [&](std::size_t r) { return tirages[r - 1]; };
    const double mediane = n % 2 == 1 ? rang(milieu + 1) : (rang(milieu) + rang(milieu + 1)) / 2;
    resume = {moyenne,
              variance > 0 ? std::sqrt(variance) : 0.0,
              rang(1),
              rang((n + 9) / 10),
              rang((n + 3) / 4),
              mediane,
              rang(3 * (n / 4) + n % 4),
              rang(n - n / 10),
              rang(n)};
    return resume;
}

} // namespace plotane::document
