/*
 * Checks the scaling options dialog: its title and default options {500, 2}, round trips through
 * Load and Options, and how out-of-range values are brought into range.
 */
#include "tovo/simulation/freeman_options_dialog.h"

#include "tovo/testing/qt_environment.h"

#include <QComboBox>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace tovo::simulation {
namespace {

TEST(FreemanOptionsDialog, StartsAtTheDefaultsAndRoundTrips) {
    TFormOptFreeman dialog;
    EXPECT_EQ(dialog.windowTitle(), "Options for Scaling");
    EXPECT_EQ(dialog.Options(), (FreemanOptions{500, 2}));
    EXPECT_EQ(dialog.precision->currentText(), "0.01");
    for (const FreemanOptions options : {FreemanOptions{10, 1}, FreemanOptions{1000, 5}}) {
        dialog.Load(options);
        EXPECT_EQ(dialog.Options(), options);
    }
}

TEST(FreemanOptionsDialog, KeepsValuesInRange) {
    TFormOptFreeman dialog;
    dialog.Load({5000, 9});
    // An iteration limit of 5000 is lowered to the 1000 maximum, and precision level 9 falls back
    // to level 2, not to the highest level, 5.
    EXPECT_EQ(dialog.Options(), (FreemanOptions{1000, 2}));
    dialog.Load({0, 0});
    // 0 iterations rise to the minimum of 10, and precision level 0 also falls back to level 2.
    EXPECT_EQ(dialog.Options(), (FreemanOptions{10, 2}));
    dialog.iterations->setValue(124);
    // A spin-box value of 124 comes back from Options as 120.
    EXPECT_EQ(dialog.Options().maxIterations, 120);
    EXPECT_EQ(dialog.precision->count(), 5);
    EXPECT_EQ(dialog.precision->itemText(4), "0.00001");
}

} // namespace
} // namespace tovo::simulation
