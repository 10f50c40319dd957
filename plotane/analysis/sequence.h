#pragma once

#include <optional>
#include <string>
#include <vector>

namespace plotane::analysis {

// Terms listed for a sequence, from its first index on.
inline constexpr int kNombreTermes = 199;
inline constexpr int kIndiceDepartMax = 100;

enum class FormeSuite {
    Explicite, // u(n) = f(n)
    Recurrente // u(n) = f(u(n-1)), from a first term
};

// What defines a sequence, as typed (Windows-1252).
struct DefinitionSuite {
    FormeSuite forme = FormeSuite::Explicite;
    int indiceDepart = 0;
    std::string expression;   // f, in x
    std::string premierTerme; // recurrent form only
    friend bool operator==(const DefinitionSuite&, const DefinitionSuite&) = default;
};

struct TermeSuite {
    int indice = 0;
    std::optional<double> valeur; // nothing once an evaluation has failed
    std::string texte;            // general format, 6 significant digits; empty when undefined
    friend bool operator==(const TermeSuite&, const TermeSuite&) = default;
};

// The 199 terms from the first index; nothing when f is empty or does not
// compile. The recurrence runs on the full values, never on their texts; once
// one term is undefined every later term is too.
std::optional<std::vector<TermeSuite>> ComputeSequenceTerms(const DefinitionSuite& definition);

// The first term of the recurrent form: a constant, 0 when it is not one.
double PremierTerme(const std::string& typed);

} // namespace plotane::analysis
