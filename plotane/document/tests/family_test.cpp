/*
 * Checks that NombreMembresFamille counts the parameter values from pMin to pMax in steps of
 * deltaP, or gives nothing, and that RefusIntervalleFamille returns an empty refusal exactly when
 * a count exists.
 */
#include "plotane/document/family.h"

#include <gtest/gtest.h>

#include <limits>

namespace plotane::document {
namespace {

// From 0 to 999 by 1 gives 1000 members and is accepted, while 0 to 1000 would give 1001 and is
// refused. From 0 to 2.5 by 1 gives 0, 1 and 2, three members.
TEST(FamilyInterval, MembersAreCountedFromTheBoundsNotByRepeatedSteps) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    const struct {
        double pMin, pMax, deltaP;
        std::optional<int> membres;
    } cases[] = {
        {-5, 5, 1, 11},
        // Adding 0.1 twenty times from -1 ends just above 1; the count does not lose it.
        {-1, 1, 0.1, 21},
        {0, 0.3, 0.1, 4},
        {2, 2, 1, 1},
        {0, 2.5, 1, 3},
        {0, 999, 1, 1000},
        {0, 1000, 1, std::nullopt},
        {0, 1, 0, std::nullopt},
        {0, 1, -0.5, std::nullopt},
        {1, 0, 1, std::nullopt},
        {0, 1, nan, std::nullopt},
        {-inf, 1, 1, std::nullopt},
        {-1e308, 1e308, 1e-300, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NombreMembresFamille(c.pMin, c.pMax, c.deltaP), c.membres)
            << c.pMin << " " << c.pMax << " " << c.deltaP;
        EXPECT_EQ(RefusIntervalleFamille(c.pMin, c.pMax, c.deltaP).empty(), c.membres.has_value());
    }
}

} // namespace
} // namespace plotane::document
