#pragma once

#include <optional>
#include <string>

namespace plotane::laws {

// The questions of the normal law's dialog, in its order (and the file's).
enum class CalculNormal {
    Inferieur = 0,           // p( X < a )
    Superieur = 1,           // p( X > a )
    Intervalle = 2,          // p ( a < X < b )
    IntervalleConfiance = 3, // centred interval of a given level
    Equation = 4,            // a with p( X < a ) = p
};

// The dialog's fields as typed; the level in tenths of a percent.
struct NormalInputs {
    std::string moyenne = "0";
    std::string sigma = "1";
    std::string a = "0";
    std::string b = "5";
    std::string prob{};
    int degre = 900;
    CalculNormal calcul = CalculNormal::Inferieur;
};

struct NormalResults {
    std::string resultat{};          // the probability, the level or p
    std::string resultatConfiance{}; // "[lo ; hi]" for the confidence interval
    std::optional<std::string> a{};  // the a found by the search
};

struct NormalParameters {
    double mu = 0;
    double sigma = 1;
    double a = 0;
    double b = 0;
    double p = 0;
};

// mu, sigma, a, b and p in this order; a text that is not a number leaves it
// and every later one at 0.
NormalParameters ReadNormalParameters(const NormalInputs& inputs);

// Nothing when sigma is not strictly positive: the results stay as they were.
// The search for a needs 0 < p < 1.
std::optional<NormalResults> ComputeNormalResults(const NormalInputs& inputs);

// Numbers of the normal law's texts: general format, 6 significant digits.
std::string NormalText(double value);

// Checks the fields before they are kept; the French sentence, or nothing when
// they are acceptable.
std::optional<std::string> NormalInputError(const NormalInputs& inputs);

} // namespace plotane::laws
