/*
 * Checks TangentPreviewText against a table of cases. Each case gives the formula, x0 as a number
 * and as typed, and the expected text, which keeps the typed form of x0 (for example "pi").
 */
#include "plotane/curves/tangent_preview.h"

#include <gtest/gtest.h>

namespace plotane::curves {
namespace {

TEST(TangentPreviewText, WritesTheTangentAroundTheAbscissaAsTyped) {
    const struct {
        const char* f;
        double x0;
        const char* x0Text;
        const char* expected;
    } cases[] = {
        {"x^2", 1, "1", "y=2(x-1)+1"},   {"x^2", -2, "-2", "y=-4(x+2)+4"},
        {"x^2-5", 1, "1", "y=2(x-1)-4"}, {"x^2", 0, "0", "y=0x"},
        {"x^3", 1, "1", "y=3(x-1)+1"},   {"sin(x)", 3.14159265358979, "pi", "y=-1(x-pi)"},
        {"racine(x)", -1, "-1", ""},
    };
    const frame::WorldWindow window;
    for (const auto& c : cases) {
        const auto f = Formula::Compile(c.f, 'X');
        ASSERT_TRUE(f.has_value());
        // The formula text is streamed on failure so that the failing case can be told apart from
        // the others in the loop.
        EXPECT_EQ(TangentPreviewText(*f, window, c.x0, c.x0Text), c.expected) << c.f;
    }
}

} // namespace
} // namespace plotane::curves
