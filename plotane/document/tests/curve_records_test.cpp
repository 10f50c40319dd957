/*
 * Tests TexteBorneT and ResetCourbes. The first test checks that bounds equal to multiples of pi
 * come out written with "pi", and other values with a decimal comma. The second checks that a
 * reset clears expressions and points and takes colours, styles, thicknesses and t defaults from
 * the drawing options, while keeping each function's speed.
 */
#include "plotane/document/curve_records.h"

#include <gtest/gtest.h>

#include <numbers>

namespace plotane::document {
namespace {

TEST(TexteBorneT, MultiplesOfPiReadAsTyped) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{-std::numbers::pi, "-pi"},
                 {std::numbers::pi, "pi"},
                 {std::numbers::pi / 2, "pi/2"},
                 {2 * std::numbers::pi, "2pi"},
                 {-3 * std::numbers::pi / 4, "-3pi/4"},
                 {0, "0"},
                 {1.5, "1,5"},
                 {-2, "-2"}};
    // A failure also prints the value that gave the wrong text.
    for (const auto& c : cases) EXPECT_EQ(TexteBorneT(c.value), c.text) << c.value;
}

TEST(ResetCourbes, NewRecordsTakeTheDrawingOptionsAndKeepTheSpeed) {
    Courbes courbes;
    courbes.Fonctions[3].Expression = std::string("x");
    courbes.Fonctions[3].Format.Vitesse = 9;
    courbes.Fonctions[3].Points[0].Abscisse = 1;
    courbes.Polaires[2].Expression = std::string("t");
    frame::OptionsTrace options;
    options.CouleurFonctions = platform::colours::Red;
    options.EpaisseurCourbesParametrees = 3;
    options.StyleFonctions = StyleTirets;
    options.TMinDefaut = 0;
    options.TMaxDefaut = 2 * std::numbers::pi;
    options.NbValeursT = 250;
    // The reset runs on records that were set up as non-empty, so each check below shows a value
    // that was actually replaced or kept.
    ResetCourbes(courbes, options);

    const TCourbes& f = courbes.Fonctions[3];
    EXPECT_TRUE(f.Expression.empty());
    EXPECT_FALSE(f.Dessinee);
    EXPECT_EQ(f.Format.Couleur, platform::colours::Red);
    EXPECT_EQ(f.Format.Style, StyleTirets);
    // The speed set before the reset survives it, although the other format fields are replaced.
    EXPECT_EQ(f.Format.Vitesse, 9);
    EXPECT_TRUE(f.Points[0].Libre());
    // Every polar record, not only the one that was edited, gets the t bounds as text: 2 * pi is
    // written "2pi".
    for (const auto& p : courbes.Polaires) {
        EXPECT_TRUE(p.Expression.empty());
        EXPECT_EQ(p.Format.Epaisseur, 3);
        EXPECT_EQ(p.TMin, "0");
        EXPECT_EQ(p.TMax, "2pi");
        EXPECT_EQ(p.NbPoints, 250);
    }
}

} // namespace
} // namespace plotane::document
