/*
 * Reads the normal dialog's typed fields as numbers, answers the chosen question with NormalCdf or
 * NormalHalfWidth, and writes every answer as a text through NormalText. ReadNormalParameters
 * feeds ComputeNormalResults. NormalInputError looks only at the mean and sigma.
 */
#include "plotane/laws/normal_results.h"
#include "platform/grid/cell_table.h"

#include "plotane/frame/number_text.h"
#include "plotane/laws/discrete_laws.h"
#include "plotane/laws/normal_law.h"

namespace plotane::laws {

std::string NormalText(double value) {
    return frame::FormatGeneral(value, 6, 2);
}

NormalParameters ReadNormalParameters(const NormalInputs& inputs) {
    // Every field starts at 0, not at the struct's default sigma of 1. An unreadable mean
    // therefore leaves sigma at 0, and ComputeNormalResults returns nothing.
    NormalParameters read{.mu = 0, .sigma = 0, .a = 0, .b = 0, .p = 0};
    // The two arrays must stay in the same order so that each text is paired with its own target.
    double* targets[] = {&read.mu, &read.sigma, &read.a, &read.b, &read.p};
    const std::string* texts[] = {&inputs.moyenne, &inputs.sigma, &inputs.a, &inputs.b,
                                  &inputs.prob};
    for (int i = 0; i < 5; ++i) {
        const auto value = platform::ParseCellNumber(*texts[i]);
        if (!value) break;
        *targets[i] = *value;
    }
    return read;
}

std::optional<NormalResults> ComputeNormalResults(const NormalInputs& inputs) {
    const NormalParameters v = ReadNormalParameters(inputs);
    if (!(v.sigma > 0)) return std::nullopt;
    NormalResults results;
    switch (inputs.calcul) {
    case CalculNormal::Inferieur:
        results.resultat = NormalText(NormalCdf(v.a, v.sigma, v.mu));
        break;
    case CalculNormal::Superieur:
        results.resultat = NormalText(1 - NormalCdf(v.a, v.sigma, v.mu));
        break;
    case CalculNormal::Intervalle:
        results.resultat =
            NormalText(NormalCdf(v.b, v.sigma, v.mu) - NormalCdf(v.a, v.sigma, v.mu));
        break;
    case CalculNormal::IntervalleConfiance: {
        // degre is in tenths of a percent: 950 gives level 95 and NormalHalfWidth receives 0.95.
        // With mu 100 and sigma 15 this gives "[70,6003 ; 129,4]".
        const double level = inputs.degre / 10.0;
        const double h = NormalHalfWidth(level / 100, v.sigma, v.mu);
        results.resultat = NormalText(level / 100);
        results.resultatConfiance = "[" + NormalText(v.mu - h) + " ; " + NormalText(v.mu + h) + "]";
        break;
    }
    case CalculNormal::Equation: {
        if (!(v.p > 0 && v.p < 1)) return std::nullopt;
        // Below p = 0.5 the answer lies left of mu. For p = 0.975 the half-width is searched for
        // level 0.95, giving mu + about 1.96 sigma; p = 0.025 gives mu minus the same amount.
        const double a = v.p > 0.5 ? v.mu + NormalHalfWidth((v.p - 0.5) * 2, v.sigma, v.mu)
                                   : v.mu - NormalHalfWidth((0.5 - v.p) * 2, v.sigma, v.mu);
        results.resultat = NormalText(v.p);
        results.a = NormalText(a);
        break;
    }
    }
    return results;
}

std::optional<std::string> NormalInputError(const NormalInputs& inputs) {
    const auto mu = platform::ParseCellNumber(inputs.moyenne);
    if (!mu) return "La moyenne " + inputs.moyenne + " n'est pas un nombre.";
    const auto sigma = platform::ParseCellNumber(inputs.sigma);
    if (!sigma || *sigma <= 0)
        return "L'écart type " + inputs.sigma + " doit être un nombre strictement positif.";
    return std::nullopt;
}

} // namespace plotane::laws
