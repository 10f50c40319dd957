#pragma once

#include <optional>
#include <string_view>

namespace plotane::frame {

// A constant typed in a frame field, such as "pi/2" or "2,5".
struct FrameConstant {
    double value = 0;
    bool containsPi = false; // the unit is shown and labelled in multiples of pi
};

// Compiled under 'X' and evaluated; nullopt when the text does not compile,
// still holds the variable, or has no finite value ("1/0").
std::optional<FrameConstant> ReadFrameConstant(std::string_view windows1252);

} // namespace plotane::frame
