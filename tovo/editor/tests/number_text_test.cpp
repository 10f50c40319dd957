/*
 * Checks two numeric helpers: reading a non-negative real written with either a point or a comma
 * as the decimal separator, and the scale that fits a picture to a printed page.
 */
#include "tovo/editor/number_text.h"
#include "tovo/editor/print_fit.h"

#include <gtest/gtest.h>

namespace tovo::editor {
namespace {

TEST(ParseNonNegativeReal, AcceptsBothSeparatorsWithinRange) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // 1e38 is accepted and 2e38 refused, so the upper bound lies between them; text that parses
    // only in part, like 1.5x, is refused whole.
    const Case cases[] = {{"2.5", 2.5},   {"2,5", 2.5}, {" 7 ", 7.0}, {"0", 0.0},
                          {"1e38", 1e38}, {"-1", {}},   {"2e38", {}}, {"", {}},
                          {"abc", {}},    {"1.5x", {}}, {"nan", {}},  {"inf", {}}};
    for (const auto& c : cases) EXPECT_EQ(ParseNonNegativeReal(c.text), c.value) << c.text;
}

TEST(PrintScale, EnlargesSmallPicturesThenFitsThePage) {
    EXPECT_DOUBLE_EQ(PrintScale(400, 200, 4000, 6000), 10.0); // wider: full page width
    EXPECT_DOUBLE_EQ(PrintScale(200, 400, 4000, 6000), 15.0); // higher: full page height
    // Width alone would allow 4000/300 ≈ 13.3, but 200 × 13.3 exceeds the page height of 1000, so
    // the height limits the scale to 1000/200 = 5.
    EXPECT_DOUBLE_EQ(PrintScale(300, 200, 4000, 1000), 5.0);  // then reduced to fit
    EXPECT_DOUBLE_EQ(PrintScale(8000, 1000, 4000, 6000), 0.5);
    EXPECT_DOUBLE_EQ(PrintScale(0, 100, 4000, 6000), 1.0);
}

} // namespace
} // namespace tovo::editor
