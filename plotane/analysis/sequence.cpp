/*
 * Lists 199 terms of a sequence, explicit u(n) = f(n) or recurrent u(n) = f(u(n-1)), each with its
 * value and its display text.
 */
#include "plotane/analysis/sequence.h"

#include "plotane/curves/formula.h"
#include "plotane/engine/constant.h"
#include "plotane/frame/number_text.h"

#include <algorithm>
#include <cmath>

namespace plotane::analysis {

namespace {
constexpr int kChiffresTermes = 6;
} // namespace

double PremierTerme(const std::string& typed) {
    const std::optional<double> value = engine::ReadConstant(typed);
    // A first term that is not a finite constant counts as 0, so the recurrence always has a
    // start.
    return value && std::isfinite(*value) ? *value : 0.0;
}

std::optional<std::vector<TermeSuite>> ComputeSequenceTerms(const DefinitionSuite& definition) {
    const std::optional<curves::Formula> f = curves::Formula::Compile(definition.expression, 'X');
    if (!f) return std::nullopt;
    // The first index is clamped to 0..100: -5 starts at 0 and 150 starts at 100.
    const int first = std::clamp(definition.indiceDepart, 0, kIndiceDepartMax);
    const bool recurrent = definition.forme == FormeSuite::Recurrente;

    std::vector<TermeSuite> terms;
    terms.reserve(kNombreTermes);
    std::optional<double> previous;
    bool failed = false;
    for (int k = 0; k < kNombreTermes; ++k) {
        const int n = first + k;
        std::optional<double> value;
        // After one failure no further evaluation runs, but every term is still listed with no
        // value and an empty text.
        if (!failed) {
            if (!recurrent)
                value = (*f)(n);
            else if (k == 0)
                value = PremierTerme(definition.premierTerme);
            else
                value = (*f)(*previous);
            failed = !value;
        }
        terms.push_back({n, value, value ? frame::FormatGeneral(*value, kChiffresTermes) : ""});
        previous = value;
    }
    return terms;
}

} // namespace plotane::analysis
