#include "tovo/editor/window_placement.h"

#include <gtest/gtest.h>

namespace tovo::editor {
namespace {

TEST(WindowPlacement, NewWindowsCascadeInsideTheArea) {
    struct Case {
        QSize area;
        QSize wanted;
        int index;
        QRect placed;
    };
    const Case cases[] = {
        {{1600, 880}, {640, 480}, 0, {0, 0, 640, 480}},
        {{1600, 880}, {640, 480}, 3, {3 * kCascadeStep, 3 * kCascadeStep, 640, 480}},
        // 880 - 480 leaves room for 14 steps down: the 15th window starts again.
        {{1600, 880}, {640, 480}, 14, {14 * kCascadeStep, 14 * kCascadeStep, 640, 480}},
        {{1600, 880}, {640, 480}, 15, {0, 0, 640, 480}},
        // A window larger than the area is cut to it and stays at the corner.
        {{500, 300}, {640, 480}, 0, {0, 0, 500, 300}},
        {{500, 300}, {640, 480}, 4, {0, 0, 500, 300}},
        {{700, 300}, {640, 280}, 1, {0, 0, 640, 280}},
        {{0, 0}, {640, 480}, 2, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.area.width() << "x" << c.area.height() << " #" << c.index);
        const QRect placed = PlaceNewWindow(c.area, c.wanted, c.index);
        EXPECT_EQ(placed, c.placed);
        if (!c.area.isEmpty()) EXPECT_TRUE(QRect(QPoint(0, 0), c.area).contains(placed));
    }
}

} // namespace
} // namespace tovo::editor
