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
    std::sort(tirages.begin(), tirages.end());
    // Ranks count from 1, as the dialog's grid does.
    const auto rang = [&](std::size_t r) { return tirages[r - 1]; };
    const double mediane = n % 2 == 1 ? rang((n + 1) / 2) : (rang(n / 2) + rang(n / 2 + 1)) / 2;
    resume = {moyenne,
              variance > 0 ? std::sqrt(variance) : 0.0,
              tirages.front(),
              rang((n + 9) / 10),
              rang((n + 3) / 4),
              mediane,
              rang(3 * (n / 4) + n % 4),
              rang(n - n / 10),
              tirages.back()};
    return resume;
}

} // namespace plotane::document
