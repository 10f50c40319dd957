/*
 * Tests the number text of the drawing file. TexteReel writes a double in its shortest form that
 * reads back exactly, with a decimal comma. ParseRealAnySeparator reads a real written with either
 * a comma or a point, and LireEntier reads a decimal integer. The random test ties the first two
 * together over many bit patterns.
 */
#include "plotane/document/file_numbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>

namespace plotane::document {
namespace {

TEST(TexteReel, ShortestFormWithTheDecimalComma) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {3, "3"},
        {-250, "-250"},
        {1.5, "1,5"},
        {0.1, "0,1"},
        {-0.001, "-0,001"},
        {0.1 + 0.2, "0,30000000000000004"},
        {1.0 / 3, "0,3333333333333333"},
        {0.00001, "0,00001"},
        {0.0000099, "9,9E-6"},
        {-1.5e-300, "-1,5E-300"},
        {123456789012345, "123456789012345"},
        {-999999999999999, "-999999999999999"},
        {100000000000000.5, "100000000000000,5"},
        {4503599627370495.5, "4,5035996273704955E15"},
        {1e20, "1E20"},
        {1e15, "1E15"},
        {2.5e20, "2,5E20"},
        {std::numeric_limits<double>::infinity(), "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(TexteReel(c.value), c.text) << c.value;
}

TEST(TexteReel, EveryFiniteDoubleReadsBackEqual) {
    // The fixed seed makes any failing value repeat. Non-finite patterns are skipped, since
    // infinity writes as 0 and could not read back equal.
    std::mt19937_64 random(2024);
    for (int i = 0; i < 200000; ++i) {
        const double value = std::bit_cast<double>(random());
        if (!std::isfinite(value)) continue;
        const std::string text = TexteReel(value);
        const auto back = ParseRealAnySeparator(text);
        ASSERT_TRUE(back.has_value()) << text;
        ASSERT_EQ(*back, value) << text;
    }
}

// A real may have at most one sign and one separator. 1e400 is refused because it lies beyond the
// double range, and the words inf and nan are refused too.
TEST(ParseRealAnySeparator, AcceptsBothSeparatorsAndNothingElse) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"1,5", 1.5},      {"1.5", 1.5},  {" -2,25 ", -2.25}, {"+3", 3.0}, {"1E-5", 1e-5},
        {"2,5e3", 2500.0}, {".5", 0.5},   {"7", 7.0},         {"", {}},    {"abc", {}},
        {"1,2,3", {}},     {"1.2,3", {}}, {"inf", {}},        {"nan", {}}, {"1e400", {}},
        {"--1", {}},       {"+-1", {}},   {"0x10", {}},       {"1e", {}},  {"e5", {}},
        {"1 000", {}},     {"-", {}},     {",", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseRealAnySeparator(c.text), c.value) << c.text;
}

// Twenty nines exceed long long and are refused rather than wrapped; a sign alone or a point is
// refused as well.
TEST(LireEntier, DecimalIntegersOnly) {
    const struct {
        const char* text;
        std::optional<long long> value;
    } cases[] = {
        {"42", 42},
        {" 7 ", 7},
        {"+7", 7},
        {"-3", -3},
        {"", {}},
        {"+", {}},
        {"+-3", {}},
        {"4 2", {}},
        {"1.0", {}},
        {"12a", {}},
        {"99999999999999999999", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(LireEntier(c.text), c.value) << c.text;
}

} // namespace
} // namespace plotane::document
