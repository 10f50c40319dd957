#pragma once

#include "plotane/engine/program.h"

#include <optional>
#include <string>
#include <string_view>

namespace plotane::curves {

// A formula compiled once for a plotter and translated once into the engine's
// fast form, under the variable letter in force when it is made.
class Formula {
public:
    // Nothing when the text is empty or does not compile under `letter`.
    static std::optional<Formula> Compile(std::string_view source, char letter);
    explicit Formula(std::string compiled);

    // The value, or nothing where the formula is undefined or not finite.
    [[nodiscard]] std::optional<double> operator()(double x) const;
    [[nodiscard]] const std::string& Compiled() const { return compiled_; }

private:
    std::string compiled_;
    engine::Program program_;
};

} // namespace plotane::curves
