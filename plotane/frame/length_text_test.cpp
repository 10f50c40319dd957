/*
 * Checks the centimetre formatting and parsing declared in length_text.h against tables of inputs:
 * commas and dots, rounding ties, repeated separators, and texts that start with no usable number.
 */
#include "plotane/frame/length_text.h"

#include <gtest/gtest.h>

namespace plotane::frame {
namespace {

TEST(LengthText, MillimetresShowAsCentimetresWithOneDecimal) {
    EXPECT_EQ(FormatCentimetres(10), "1,0 cm");
    EXPECT_EQ(FormatCentimetres(65), "6,5 cm");
    EXPECT_EQ(FormatCentimetres(0), "0,0 cm");
    EXPECT_EQ(FormatCentimetres(300), "30,0 cm");
    EXPECT_EQ(FormatTenths(20), "2,0");
    EXPECT_EQ(FormatTenths(5), "0,5");
}

TEST(LengthText, ReadsTheLeadingNumberAsCentimetres) {
    // Edge cases: a second separator ends the value, so "1,2,5 cm" reads as 1,2 and gives 12. A
    // lone "," or a leading minus gives no number. "99999999999" is too many millimetres for an
    // int, so it also gives nullopt.
    const std::pair<const char*, std::optional<int>> cases[] = {{"1,0 cm", 10},
                                                                {"1,5", 15},
                                                                {"2.5 cm", 25},
                                                                {"1,25 cm", 13}, // tie: away from 0
                                                                {"1,24", 12},
                                                                {"3", 30},
                                                                {"1,2,5 cm", 12},
                                                                {",5", 5},
                                                                {"cm", std::nullopt},
                                                                {"", std::nullopt},
                                                                {",", std::nullopt},
                                                                {"-1 cm", std::nullopt},
                                                                {"99999999999", std::nullopt}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ParseCentimetresAsMm(text), expected) << text;
    }
}

} // namespace
} // namespace plotane::frame
