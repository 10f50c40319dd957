/*
 * Unit tests for the number and label formatting. Table-driven cases cover the general format,
 * with its comma and its signed four-digit exponent. Other tests cover the fixed format with
 * separate precision and decimals, the search for pi fractions, the graduation label rules and
 * pi-multiple text with any symbol string.
 */
#include "plotane/frame/graduation_text.h"
#include "plotane/frame/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace plotane::frame {
namespace {

constexpr double pi = std::numbers::pi;

struct GeneralCase {
    double value;
    int precision;
    const char* expected;
};

class GeneralFormat : public ::testing::TestWithParam<GeneralCase> {};

TEST_P(GeneralFormat, MatchesTheGeneralFloatingFormat) {
    const auto& c = GetParam();
    EXPECT_EQ(FormatGeneral(c.value, c.precision, 4), c.expected);
}

// The general format keeps at most the given significant digits. 1234.5 becomes "1235", and 12345
// switches to "1,235E0004". Small values such as 0.00001 take a negative exponent, and NaN prints
// "NAN".
INSTANTIATE_TEST_SUITE_P(
    Table, GeneralFormat,
    ::testing::Values(GeneralCase{0, 4, "0"}, GeneralCase{1, 4, "1"}, GeneralCase{-3, 4, "-3"},
                      GeneralCase{0.5, 4, "0,5"}, GeneralCase{2.25, 4, "2,25"},
                      GeneralCase{1000, 4, "1000"}, GeneralCase{1234.5, 4, "1235"},
                      GeneralCase{-1234.5, 4, "-1235"}, GeneralCase{12345, 4, "1,235E0004"},
                      GeneralCase{0.0001, 4, "0,0001"}, GeneralCase{0.00001, 4, "1E-0005"},
                      GeneralCase{1.0 / 3, 4, "0,3333"}, GeneralCase{2.0 / 3, 10, "0,6666666667"},
                      GeneralCase{9.99996, 4, "10"}, GeneralCase{1e300, 4, "1E0300"},
                      GeneralCase{std::nan(""), 4, "NAN"}));

// The value is first rounded to `precision` significant digits, then written with `decimals`
// places. 12.3456789 at 5 digits is 12.346, shown as "12,34600". A value that rounds to zero, such
// as -0.001, prints without its minus sign.
TEST(FixedFormat, RoundsToThePrecisionThenWritesTheDecimals) {
    const struct {
        double value;
        int precision;
        int decimals;
        const char* expected;
    } cases[] = {
        {12.3456789, 5, 5, "12,34600"},
        {1.41421356, 5, 5, "1,41420"},
        {1.41421356, 15, 5, "1,41421"},
        {-2.5, 10, 2, "-2,50"},
        {3, 10, 2, "3,00"},
        {0.125, 10, 0, "0"},
        {-0.001, 10, 2, "0,00"},
        {0.3 - 0.1, 10, 3, "0,200"},
        {123456.0, 15, 0, "123456"},
        {12345678901.0, 10, 2, "1,23456789E10"},
        {-7.25, 15, 1, "-7,3"},
        {0.006, 10, 2, "0,01"},
        {0.004, 10, 2, "0,00"},
        {9.996, 10, 2, "10,00"},
        {0.00012345, 10, 6, "0,000123"},
    };
    // The streamed value, precision and decimals name the failing case in the test output.
    for (const auto& c : cases)
        EXPECT_EQ(FormatFixed(c.value, c.precision, c.decimals), c.expected)
            << c.value << " " << c.precision << " " << c.decimals;
}

// The numerator comes back unsigned: -22/7 gives p = 22. A whole number such as 3 still fills p =
// 3, q = 1 but sets ok to false. NaN, 1e200, √2 and 1/1001 nudged by 1e-12 are all refused.
TEST(RationalPi, FindsSmallFractionsAndRefusesTheRest) {
    const auto half = RationalPi(0.5);
    EXPECT_EQ(half.p, 1);
    EXPECT_EQ(half.q, 2);
    EXPECT_TRUE(half.ok);
    const auto seventh = RationalPi(-22.0 / 7);
    EXPECT_EQ(seventh.p, 22);
    EXPECT_EQ(seventh.q, 7);
    EXPECT_TRUE(seventh.ok);
    const auto whole = RationalPi(3);
    EXPECT_EQ(whole.p, 3);
    EXPECT_EQ(whole.q, 1);
    EXPECT_FALSE(whole.ok);
    EXPECT_FALSE(RationalPi(std::sqrt(2.0)).ok);
    EXPECT_FALSE(RationalPi(1e-12 + 1.0 / 1001).ok);
    EXPECT_FALSE(RationalPi(std::nan("")).ok);
    EXPECT_FALSE(RationalPi(1e200).ok);
}

struct LabelCase {
    double value;
    int format;
    const char* expected;
};

class GraduationLabels : public ::testing::TestWithParam<LabelCase> {};

TEST_P(GraduationLabels, GiveTheTextOfAValue) {
    const auto& c = GetParam();
    EXPECT_EQ(FormatGraduation(c.value, c.format, 4), c.expected);
}

// The trigonometric rows cover halves, quarters, sixths and whole multiples in both signs. The
// 0.001 row shows the near-zero cutoff of the trigonometric format.
INSTANTIATE_TEST_SUITE_P(Table, GraduationLabels,
                         ::testing::Values(LabelCase{1e-9, FormatNormal, "0"},
                                           LabelCase{-5e-9, FormatNormal, "0"},
                                           LabelCase{2.5, FormatNormal, "2,5"},
                                           LabelCase{-0.125, FormatNormal, "-0,125"},
                                           LabelCase{pi / 2, FormatTrigonometrique, "p/2"},
                                           LabelCase{pi, FormatTrigonometrique, "p"},
                                           LabelCase{3 * pi / 2, FormatTrigonometrique, "3p/2"},
                                           LabelCase{3 * pi / 4, FormatTrigonometrique, "3p/4"},
                                           LabelCase{2 * pi, FormatTrigonometrique, "2p"},
                                           LabelCase{-pi, FormatTrigonometrique, "-p"},
                                           LabelCase{-pi / 6 * 5, FormatTrigonometrique, "-5p/6"},
                                           LabelCase{0.001, FormatTrigonometrique, "0"},
                                           // no simple fraction of pi: the plain number
                                           LabelCase{1, FormatTrigonometrique, "1"}));

// The symbol is whatever string the caller passes, here "pi". A value that is no pi multiple gives
// nullopt.
TEST(PiMultipleText, WritesFieldsWithPi) {
    EXPECT_EQ(PiMultipleText(pi / 2, "pi"), "pi/2");
    EXPECT_EQ(PiMultipleText(2 * pi, "pi"), "2pi");
    EXPECT_EQ(PiMultipleText(-pi, "pi"), "-pi");
    EXPECT_EQ(PiMultipleText(2.5, "pi"), std::nullopt);
}

} // namespace
} // namespace plotane::frame
