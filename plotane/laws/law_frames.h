#pragma once

#include "plotane/frame/repere.h"

namespace plotane::laws {

// The frame of a binomial or Poisson histogram: probabilities by 0.05, the y
// axis 20 mm from the left edge, the x axis 100 mm from the top, x from -1.
void ApplyDiscreteLawFrame(frame::Repere& repere);

// The frame of a Gauss curve: the x axis 100 mm from the top, units in powers
// of 5 fitted to sigma and to the peak density, the y axis at the mean.
// Nothing changes for a sigma that is not a positive finite number.
void ApplyNormalLawFrame(frame::Repere& repere, double mu, double sigma);

} // namespace plotane::laws
