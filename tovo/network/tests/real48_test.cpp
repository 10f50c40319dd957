/*
 * Checks the conversion between doubles and six-byte reals in both directions. Known encodings are
 * compared exactly, and a seeded random sweep checks that stored values survive a trip through
 * double. Further cases cover rounding to nearest with ties to even, the carry into the exponent,
 * saturation at the largest stored value, NaN and tiny values becoming zero, and the toward-zero
 * variant never growing a magnitude.
 */
#include "tovo/network/real48.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace tovo::network {
namespace {

struct KnownReal {
    double value;
    Real48Bytes bytes;
};

// Encodings checked by hand: exponent biased by 129, fraction LSB first.
const KnownReal kKnownReals[] = {
    {0.0, {0, 0, 0, 0, 0, 0}},         {1.0, {0x81, 0, 0, 0, 0, 0}},
    {-1.0, {0x81, 0, 0, 0, 0, 0x80}},  {0.5, {0x80, 0, 0, 0, 0, 0}},
    {1.5, {0x81, 0, 0, 0, 0, 0x40}},   {2.5, {0x82, 0, 0, 0, 0, 0x20}},
    {100.0, {0x87, 0, 0, 0, 0, 0x48}}, {std::ldexp(1.0, -128), {0x01, 0, 0, 0, 0, 0}},
};

TEST(Real48, KnownValuesConvertBothWays) {
    for (const auto& known : kKnownReals) {
        EXPECT_EQ(DoubleToReal48(known.value), known.bytes) << known.value;
        EXPECT_DOUBLE_EQ(Real48ToDouble(known.bytes), known.value) << known.value;
    }
}

TEST(Real48, OneTenthIsRoundedToTheNearestStoredValue) {
    const Real48Bytes stored = {0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}; // last bit rounded up
    EXPECT_EQ(DoubleToReal48(0.1), stored);
    // A relative tolerance of 2^-40 allows for the rounding of the stored value.
    EXPECT_NEAR(Real48ToDouble(stored), 0.1, 0.1 * std::ldexp(1.0, -40));
}

TEST(Real48, EveryStoredValueSurvivesTheTripThroughDouble) {
    // A fixed seed makes the 20000 patterns the same on every run.
    std::mt19937_64 random(48);
    for (int i = 0; i < 20000; ++i) {
        Real48Bytes bytes{};
        for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
        // A zero first byte reads as zero whatever follows, so such a pattern converts back to all
        // zeros; clearing it keeps the equality check meaningful.
        if (bytes[0] == 0) bytes = {};
        EXPECT_EQ(DoubleToReal48(Real48ToDouble(bytes)), bytes);
    }
}

TEST(Real48, ZeroExponentMeansZeroWhateverTheOtherBytes) {
    EXPECT_EQ(Real48ToDouble({0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), 0.0);
}

TEST(Real48, RoundsToNearestAndHalvesToEven) {
    const double ulp = std::ldexp(1.0, -39);
    // Half a step above 1 is a tie and goes to 1, the neighbour with an even last bit; on the next
    // line, 1.5 steps goes up to 2 steps for the same reason.
    EXPECT_EQ(Real48ToDouble(DoubleToReal48(1.0 + ulp / 2)), 1.0);
    EXPECT_EQ(Real48ToDouble(DoubleToReal48(1.0 + 1.5 * ulp)), 1.0 + 2 * ulp);
    EXPECT_EQ(Real48ToDouble(DoubleToReal48(1.0 + 0.6 * ulp)), 1.0 + ulp);
    EXPECT_EQ(DoubleToReal48(2.0 - ulp / 4), DoubleToReal48(2.0)) << "carry into the exponent";
}

TEST(Real48, ValuesOutsideTheRangeSaturateOrVanish) {
    const Real48Bytes largest = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F};
    EXPECT_EQ(DoubleToReal48(1e39), largest);
    EXPECT_EQ(DoubleToReal48(INFINITY), largest);
    EXPECT_EQ(Real48ToDouble(DoubleToReal48(-INFINITY)), -MaxReal48());
    EXPECT_EQ(Real48ToDouble(DoubleToReal48(NAN)), 0.0);
    EXPECT_EQ(Real48ToDouble(DoubleToReal48(1e-300)), 0.0);
    EXPECT_NEAR(MaxReal48(), 1.7014118346e38, 1e28);
}

TEST(Real48, TowardZeroNeverExceedsTheValue) {
    for (const double value : {1e38, -1e38, 0.1, 1.0 / 3, 7.0}) {
        const double stored = Real48ToDouble(DoubleToReal48TowardZero(value));
        EXPECT_LE(std::fabs(stored), std::fabs(value)) << value;
        EXPECT_NEAR(stored, value, std::fabs(value) * 1e-11) << value;
    }
    EXPECT_EQ(DoubleToReal48TowardZero(2.5), DoubleToReal48(2.5)) << "exact values unchanged";
}

} // namespace
} // namespace tovo::network
