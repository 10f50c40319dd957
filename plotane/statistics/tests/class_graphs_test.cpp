/*
 * Checks the class-based graph helpers against hand-worked numbers: bar heights in millimetres
 * under a histogram scale and the legend text for that scale, the increasing and decreasing
 * cumulative polygons, the Henry line fitted to class counts with its texts and its refusal, and
 * the labelled levels of the Henry probability paper. Each test builds its input inline and calls
 * the functions directly, so no state passes from one test to another.
 */
#include "plotane/laws/normal_law.h"
#include "plotane/statistics/class_graphs.h"

#include <gtest/gtest.h>

namespace plotane::statistics {
namespace {

TEST(ClassBarHeightMm, AreasAreProportionalToCounts) {
    // 5 mm squares, 10 mm per unit: one square stands for 10 counts (k = 1, P = 10).
    const HistogramScale counts{.gridMm = 5,
                                .unitLengthMm = 10,
                                .unitX = 1,
                                .squares = 1,
                                .represented = 10,
                                .percent = false};
    // 20 counts over 2 units (20 mm wide): two squares (50 mm^2) = 2.5 mm high.
    EXPECT_DOUBLE_EQ(ClassBarHeightMm({0, 2, 20}, 40, counts), 2.5);
    // The same count over twice the width is half as high.
    EXPECT_DOUBLE_EQ(ClassBarHeightMm({0, 4, 20}, 40, counts), 1.25);
    // Percentages: 20 of 40 is 50 %, P = 10 means one square for 1 %.
    HistogramScale percent = counts;
    percent.percent = true;
    // 20 of 40 is 50 %, that is 50 squares of 25 mm^2 or 1250 mm^2, spread over the 20 mm width:
    // 62.5 mm.
    EXPECT_DOUBLE_EQ(ClassBarHeightMm({0, 2, 20}, 40, percent), 50 * 25.0 / 20);
    // In percent mode the represented value is shown tenfold smaller with one decimal and a
    // decimal comma, so 10 reads 1,0 % and 25 reads 2,5 %; in count mode it is printed as it is.
    EXPECT_EQ(LegendValueText(10, true), "1,0 %");
    EXPECT_EQ(LegendValueText(25, true), "2,5 %");
    EXPECT_EQ(LegendValueText(25, false), "25");
}

TEST(CumulativePolygons, IncreasingAndDecreasing) {
    const std::vector<ClassRow> rows{{0, 10, 5}, {10, 20, 15}};
    // Percent mode, total 20: 5 values below 10 give 25 %, all below 20 give 100 %, and the last
    // point drops to the axis at the upper end to close the shape.
    EXPECT_EQ(IncreasingPolygon(rows, true),
              (std::vector<WorldPoint>{{0, 0}, {10, 25}, {20, 100}, {20, 0}}));
    // Count mode: 20 values lie above 0, 15 above 10 and none above 20; the polygon closes back at
    // the origin.
    EXPECT_EQ(DecreasingPolygon(rows, false),
              (std::vector<WorldPoint>{{0, 20}, {10, 15}, {20, 0}, {0, 0}}));
}

TEST(HenryLine, NormalDataLieOnTheLine) {
    // Counts of N(50, 10) in classes of width 10, scaled to 10,000 values.
    const std::vector<ClassRow> rows{{20, 30, 228},  {30, 40, 1359}, {40, 50, 3413},
                                     {50, 60, 3413}, {60, 70, 1359}, {70, 80, 228}};
    const auto outcome = ComputeHenryLine(rows);
    ASSERT_TRUE(std::holds_alternative<HenryLine>(outcome));
    const HenryLine& line = std::get<HenryLine>(outcome);
    // Six classes give five points, and the middle one is the bound 50, below which half the
    // values lie, so its normal quantile is 0.
    ASSERT_EQ(line.points.size(), 5u);
    EXPECT_NEAR(line.points[2].y, 0, 1e-4);
    // The line crosses zero at the mean, -intercept/slope near 50, and its inverse slope is the
    // standard deviation near 10.
    EXPECT_NEAR(-line.intercept / line.slope, 50, 0.5);
    EXPECT_NEAR(1 / line.slope, 10, 0.5);
    const auto texts = HenryTexts(line);
    ASSERT_EQ(texts.size(), 2u);
    // Only the start of the second text is checked, since the estimated parameters follow it.
    EXPECT_EQ(texts[1].rfind("Estimation de la série statistique par la loi normale N(", 0), 0u);
}

TEST(HenryLine, NeedsThreeClasses) {
    const std::vector<ClassRow> two{{0, 10, 5}, {10, 20, 15}};
    // Two classes are below the minimum of three, so the outcome holds a refusal instead of a
    // line.
    const auto outcome = ComputeHenryLine(two);
    ASSERT_TRUE(std::holds_alternative<Refusal>(outcome));
    EXPECT_EQ(std::get<Refusal>(outcome).message,
              "La droite de Henry demande au moins trois classes.");
}

TEST(HenryPaperLevels, LabelledLevels) {
    int labelled = 0;
    // Every level lies strictly between 0 and 1; labels use a decimal comma, so "99,8" is the
    // level 0.998.
    for (const PaperLevel& level : HenryPaperLevels()) {
        EXPECT_GT(level.probability, 0);
        EXPECT_LT(level.probability, 1);
        if (!level.label.empty()) ++labelled;
        if (level.label == "99,8") {
            EXPECT_NEAR(level.probability, 0.998, 1e-12);
        }
        if (level.label == "5") {
            EXPECT_NEAR(level.probability, 0.05, 1e-12);
        }
    }
    EXPECT_EQ(labelled, 15); // 50, 60, 70, 80, 40, 30, 20, 90, 10, 95, 5, 99, 1, 99,8, 0,2
}

} // namespace
} // namespace plotane::statistics
