/*
 * Tests the text format of the preferences file: WritePreferences, ReadPreferencesFile, and the
 * flags that say which newer lines a file had. A Preferences value far from the defaults must come
 * back equal after writing and reading, and its lines must sit at the fixed positions that earlier
 * files use. Damaged or shortened files are built by replacing or cutting lines of a good file;
 * each damaged line must give its field the built-in value and be named by its one-based number,
 * while the other lines are still read. Text the file's encoding cannot hold is refused with an
 * error.
 */
#include "plotane/document/preferences/preferences.h"

#include "platform/text/lines.h"

#include <gtest/gtest.h>

#include <numbers>

namespace plotane::document {
namespace {

// Moves fields off their defaults, including spaces at the ends of an axis name and an accented
// letter, which the round trip must keep.
Preferences Unusual() {
    Preferences p;
    p.Portrait = false;
    p.Cadre = false;
    p.CentrerHorizontalement = true;
    p.Zoom = 150;
    p.StyleGrille = 6;
    p.LargeurMm = 250;
    p.DistanceAxeOyMm = 0;
    p.UniteX = 0.5;
    p.UniteY = std::numbers::pi / 2;
    p.FormatUnitesY = 2;
    p.TMinTexte = "-pi/2";
    p.TMinDefaut = -std::numbers::pi / 2;
    p.TMaxTexte = "3";
    p.TMaxDefaut = 3;
    p.OrigineAxeX = -2.25;
    p.CouleurCadre = 255;
    p.CouleurFond = 0xC0FFC0;
    p.PoliceTextes = {.face = "Arial", .size = 14, .bold = true, .italic = true, .colour = 128};
    p.PoliceGraduations = {.face = "DejaVu Sans", .size = 8, .bold = true};
    p.TaillePointsArretMm = 0.6;
    p.EpaisseurAxes = 3;
    p.NomAxeOx = " temps (s) ";
    p.NomAxeOy = "vitesse é";
    p.ChiffresSignificatifsX = 10;
    p.DiametrePoints = 20;
    p.CouleurDroites = 0xFF0000;
    p.StyleDroites = 3;
    p.LongueurTirets = 35;
    p.TaillePetitsCarreaux = 10;
    return p;
}

std::vector<std::string> FileLines(const Preferences& p) {
    // Dereferences the bytes, so the value given must be writable.
    return platform::SplitLines(*WritePreferences(p).bytes);
}

std::string Join(const std::vector<std::string>& lines) {
    // Rejoins the lines with CR LF, the separator the written file uses.
    return platform::JoinLinesCrLf(lines);
}

TEST(Preferences, WhatIsWrittenIsReadBackTheSame) {
    const Preferences written = Unusual();
    const PreferencesFile read = ReadPreferencesFile(*WritePreferences(written).bytes);
    EXPECT_EQ(read.values, written);
    EXPECT_TRUE(read.wrongLines.empty());
    EXPECT_TRUE(read.hasGraduationFont && read.hasDashLength && read.hasSquareSize);
    EXPECT_FALSE(read.echelleLogX || read.echelleLogY);
    // Default values must also survive the round trip.
    EXPECT_EQ(ReadPreferencesFile(*WritePreferences(Preferences{}).bytes).values, Preferences{});
}

TEST(Preferences, TheFileHasTheLinesOfEarlierVersions) {
    const std::vector<std::string> lines = FileLines(Unusual());
    // 59 lines in a fixed order; the reader relies on the position of each line, so the indexes
    // below are part of the format.
    ASSERT_EQ(lines.size(), 59U);
    EXPECT_EQ(lines[0], "Orientation :Paysage");
    EXPECT_EQ(lines[7], "Zoom :150");
    // The grid style is written as a word, not as its number 6.
    EXPECT_EQ(lines[8], "Style grille :Papier millim\xE9tr\xE9");
    // Decimals are written with a comma.
    EXPECT_EQ(lines[17], "Unit\xE9 de graduation sur Ox :0,5");
    EXPECT_EQ(lines[21], "T minimum :-pi/2");
    // Frame colour and background share one line, separated by a tab; 0xC0FFC0 is 12648384.
    EXPECT_EQ(lines[26], "Couleur du cadre :255\t12648384");
    EXPECT_EQ(lines[31], "Style :Gras, Italique");
    EXPECT_EQ(lines[37], "Taille des points d'arr\xEAt :0,6");
    // The value starts right after the colon, so its spaces at both ends are kept.
    EXPECT_EQ(lines[43], "Nom de l'axe des abscisses : temps (s) ");
    EXPECT_EQ(lines[58], "Taille des petits carreaux :10");
}

// Files written by earlier versions, by hand or on another machine: what can
// be read is read, the rest takes the built-in value and its line is named.
TEST(Preferences, AHostileFileGivesWhatItCanAndNamesTheRest) {
    const std::vector<std::string> good = FileLines(Unusual());
    // Replaces one line of the good file; the numbers in wrong are that index plus one.
    const auto replaced = [&](std::size_t index, const std::string& line) {
        std::vector<std::string> lines = good;
        lines[index] = line;
        return Join(lines);
    };
    // Keeps only the first count lines, as a file from an earlier version would.
    const auto firstLines = [&](std::size_t count) {
        return Join(std::vector<std::string>(good.begin(), good.begin() + count));
    };
    const Preferences defaults;
    const struct {
        const char* what;
        std::string file;
        std::vector<int> wrong;
        std::function<void(const PreferencesFile&)> check;
    } cases[] = {
        {"decimal point",
         replaced(17, "Unit\xE9 de graduation sur Ox :0.25"),
         {},
         [](const PreferencesFile& f) { EXPECT_EQ(f.values.UniteX, 0.25); }},
        {"zoom out of range",
         replaced(7, "Zoom :500"),
         {8},
         [&](const PreferencesFile& f) {
             EXPECT_EQ(f.values.Zoom, defaults.Zoom);
             EXPECT_EQ(f.values.LargeurMm, 250); // the rest is still read
         }},
        {"unknown grid word",
         replaced(8, "Style grille :Hachures"),
         {9},
         [&](const PreferencesFile& f) { EXPECT_EQ(f.values.StyleGrille, 2); }},
        {"no colon",
         replaced(9, "Largeur 250"),
         {10},
         [&](const PreferencesFile& f) { EXPECT_EQ(f.values.LargeurMm, 180); }},
        {"zero unit", replaced(18, "Unit\xE9 de graduation sur Oy :0"), {19}, nullptr},
        {"T bound with the variable",
         replaced(21, "T minimum :2x"),
         {22},
         [&](const PreferencesFile& f) {
             EXPECT_EQ(f.values.TMinDefaut, defaults.TMinDefaut);
             EXPECT_EQ(f.values.TMinTexte, "-pi");
         }},
        {"frame colour without background",
         replaced(26, "Couleur du cadre :255"),
         {},
         [](const PreferencesFile& f) {
             EXPECT_EQ(f.values.CouleurCadre, 255U);
             EXPECT_EQ(f.values.CouleurFond, 16777215U);
         }},
        {"negative colour", replaced(27, "Couleur des axes :-16777201"), {28}, nullptr},
        {"point size between the choices",
         replaced(37, "Taille des points d'arr\xEAt :0,5"),
         {38},
         [](const PreferencesFile& f) { EXPECT_EQ(f.values.TaillePointsArretMm, 0.3); }},
        {"ends after line 37",
         firstLines(37),
         {},
         [&](const PreferencesFile& f) {
             EXPECT_EQ(f.values.TaillePointsArretMm, 0.3);
             EXPECT_EQ(f.values.EpaisseurLignesCote, 2);
             EXPECT_EQ(f.values.EpaisseurAxes, 1);
             EXPECT_EQ(f.values.NomAxeOx, "x");
             EXPECT_EQ(f.values.ChiffresSignificatifsX, 4);
             EXPECT_EQ(f.values.DiametrePoints, 10);
             EXPECT_EQ(f.values.CouleurDroites, 0U);
             EXPECT_EQ(f.values.StyleDroites, 0);
             EXPECT_TRUE(f.hasGraduationFont);
             EXPECT_FALSE(f.hasDashLength || f.hasSquareSize);
         }},
        {"ends after line 33",
         firstLines(33),
         {},
         [](const PreferencesFile& f) { EXPECT_FALSE(f.hasGraduationFont); }},
        {"ends inside the graduation font", firstLines(35), {36, 37}, nullptr},
        {"ends early", firstLines(30), {31, 32, 33}, nullptr},
        {"log scales",
         Join(good) + "Echelle Ox : logarithmique\r\nEchelle Oy :lin\xE9"
                      "aire\r\n",
         {},
         [](const PreferencesFile& f) {
             EXPECT_EQ(f.echelleLogX, true);
             EXPECT_EQ(f.echelleLogY, false);
         }},
    };
    for (const auto& c : cases) {
        const PreferencesFile read = ReadPreferencesFile(c.file);
        // c.what names the failing case in the output.
        EXPECT_EQ(read.wrongLines, c.wrong) << c.what;
        if (c.check) c.check(read);
    }
}

// With no bytes to write, the error quotes the text that could not be encoded.
TEST(Preferences, TextsTheFileCannotHoldAreRefused) {
    Preferences p;
    p.NomAxeOy = "\xCE\xB8"; // theta
    const WrittenPreferences written = WritePreferences(p);
    EXPECT_FALSE(written.bytes);
    EXPECT_NE(written.error.find("\xCE\xB8"), std::string::npos);
}

} // namespace
} // namespace plotane::document
