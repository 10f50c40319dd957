#pragma once

namespace plotane::laws {

// The normal law as pupils compute it: the density integrated with Simpson's
// rule from mu - 5 sigma, and bisections for the inverse questions. A sigma
// that is not a positive finite number gives NaN.
double NormalDensity(double x, double mu, double sigma);

// p(X < x). The mass outside [mu - 5 sigma, mu + 5 sigma] is negligible at this
// accuracy, so below that range the answer is 0 and above it 1: the 40-step
// Simpson sum would otherwise go negative or drift far out.
double NormalCdf(double x, double sigma, double mu);

// x with p(X < x) = p, searched in [mu - 5 sigma, mu + 5 sigma] to 1e-6; the
// search also ends when the middle can no longer differ from an end (large |mu|).
double NormalQuantile(double p, double sigma, double mu);

// h with p(mu - h < X < mu + h) = level, searched in [0, 5 sigma].
double NormalHalfWidth(double level, double sigma, double mu);

} // namespace plotane::laws
