/*
 * Sets the frame fields for the two kinds of law chart. The histogram gets a fixed frame, and the
 * Gauss curve gets units in powers of 5 fitted to sigma and to its peak density.
 */
#include "plotane/laws/law_frames.h"

#include <cmath>
#include <numbers>

namespace plotane::laws {

void ApplyDiscreteLawFrame(frame::Repere& repere) {
    repere.UniteY = 0.05;
    repere.FormatUnitesY = frame::FormatNormal;
    repere.DistanceAxeOyMm = 20;
    repere.DistanceAxeOxMm = 100;
    repere.OrigineAxeX = -1;
}

void ApplyNormalLawFrame(frame::Repere& repere, double mu, double sigma) {
    if (!(sigma > 0) || !std::isfinite(sigma) || !std::isfinite(mu)) return;
    const double peak = 1 / (sigma * std::sqrt(2 * std::numbers::pi));
    // This is the rounded base-5 logarithm of the peak density. A y unit one power of 5 below it
    // puts the peak between roughly 2.2 and 11.2 units high.
    const double r1 = std::round(std::log(peak) / std::log(5.0));
    const double r2 = std::round(std::log(sigma) / std::log(5.0));
    repere.DistanceAxeOxMm = 100;
    repere.UniteY = std::pow(5.0, r1 - 1);
    repere.UniteX = std::pow(5.0, r2);
    repere.FormatUnitesX = frame::FormatNormal;
    repere.FormatUnitesY = frame::FormatNormal;
    repere.OrigineAxeX = mu;
}

} // namespace plotane::laws
