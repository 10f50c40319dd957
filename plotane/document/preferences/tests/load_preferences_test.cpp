/*
 * Tests LoadPreferences, which fills a DocumentState and a portrait flag from a preferences file,
 * trying the documents-folder path before the program-folder one. They also cover SavePreferences
 * and ReadPreferencesIntoDialog. Each test writes its files into a temporary folder through the
 * fixture, loads or saves them, then checks the state, the read flag and the message sentence. The
 * fixture's etat_ and portrait_ start from their defaults, and each test seeds the fields it means
 * to watch before loading.
 */
#include "plotane/document/preferences/load_preferences.h"

#include "platform/files/read_file.h"

#include <QTemporaryDir>

#include <fstream>
#include <gtest/gtest.h>

namespace plotane::document {
namespace {

class LoadPreferencesTest : public ::testing::Test {
protected:
    // Builds each test path inside the temporary folder, so no test touches a real preferences
    // file.
    std::filesystem::path Path(const char* name) const {
        return folder_.filePath(QString::fromLatin1(name)).toStdString();
    }
    static void Write(const std::filesystem::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Dereferences the optional bytes, so p may only hold text the file format can encode.
    static std::string Written(const Preferences& p) { return *WritePreferences(p).bytes; }

    LoadedPreferences Load(const std::filesystem::path& documents,
                           const std::filesystem::path& program) {
        // LoadPreferences writes through etat_ and portrait_; the tests read both afterwards to
        // see what the file changed.
        return LoadPreferences(documents, program, {etat_, portrait_});
    }

    QTemporaryDir folder_;
    frame::DocumentState etat_;
    bool portrait_ = true;
};

TEST_F(LoadPreferencesTest, WithoutAFileNothingChangesAndNothingIsSaid) {
    // Seeds a value that the load must leave alone.
    etat_.repere.LargeurMm = 200;
    const LoadedPreferences loaded = Load(Path("absent.txt"), Path("absent2.txt"));
    EXPECT_FALSE(loaded.read);
    EXPECT_EQ(loaded.message, "");
    EXPECT_EQ(etat_.repere.LargeurMm, 200);
}

TEST_F(LoadPreferencesTest, TheFileSetsFrameFontsAndOptionsAndKeepsWhatItLacks) {
    Preferences p;
    p.Portrait = false;
    p.CentrerVerticalement = true;
    p.LargeurMm = 160;
    p.TMinTexte = "-2pi";
    p.TMinDefaut = -2 * std::numbers::pi;
    p.EpaisseurTangentes = 3;
    p.CouleurFonctions = 255;
    p.PoliceGraduations.face = "Arial";
    p.NomAxeOx = "t";
    std::string bytes = Written(p);
    // An earlier version's file: no dash length, no square size.
    bytes.resize(bytes.find("Longueur des tirets"));
    // The truncated bytes stand in for a file from an earlier version.
    Write(Path("Preferences_pln.txt"), bytes);
    // Sentinels for the two settings cut from the file; they must survive, because missing
    // trailing lines keep the drawing's values.
    etat_.repere.LongueurTirets = 33;
    etat_.repere.TaillePetitsCarreaux = 7;

    const LoadedPreferences loaded = Load(Path("Preferences_pln.txt"), {});
    EXPECT_TRUE(loaded.read);
    EXPECT_EQ(loaded.message, "");
    EXPECT_FALSE(portrait_);
    EXPECT_TRUE(etat_.CentrerVerticalement);
    EXPECT_EQ(etat_.repere.LargeurMm, 160);
    EXPECT_EQ(etat_.repere.NomAxeOx, "t");
    EXPECT_EQ(etat_.repere.PoliceGraduations.face, "Arial");
    EXPECT_EQ(etat_.optionsTrace.TMinDefaut, -2 * std::numbers::pi);
    EXPECT_EQ(etat_.optionsTrace.EpaisseurTangentes, 3);
    EXPECT_EQ(etat_.optionsTrace.CouleurFonctions, 255U);
    EXPECT_EQ(etat_.PoliceTextes.size, 10);
    EXPECT_EQ(etat_.repere.LongueurTirets, 33);
    EXPECT_EQ(etat_.repere.TaillePetitsCarreaux, 7);
}

TEST_F(LoadPreferencesTest, WrongValuesTakeTheBuiltInOnesAndAreNamedOnce) {
    Preferences p;
    p.Zoom = 150;
    p.LargeurMm = 160;
    std::string bytes = Written(p);
    // Swaps the 9 characters "Zoom :150" for a value of the same length that the reader refuses,
    // so no later line moves.
    bytes.replace(bytes.find("Zoom :150"), 9, "Zoom :1,5");
    Write(Path("Preferences_pln.txt"), bytes);
    // A drawing value different from the built-in 100, to show that a refused line falls back to
    // the built-in value.
    etat_.repere.Zoom = 175;

    const LoadedPreferences loaded = Load(Path("Preferences_pln.txt"), {});
    EXPECT_TRUE(loaded.read);
    EXPECT_EQ(etat_.repere.Zoom, 100); // the built-in value, not the drawing's
    EXPECT_EQ(etat_.repere.LargeurMm, 160);
    EXPECT_NE(loaded.message.find("(ligne 8)"), std::string::npos) << loaded.message;
}

TEST_F(LoadPreferencesTest, AnUnreadableFileGivesWayToTheProgramFolderThenToTheDefaults) {
    Preferences p;
    p.LargeurMm = 123;
    // The documents file holds bytes that do not read as a preferences file, which sends the load
    // on to the program-folder file.
    Write(Path("documents.txt"), "\x89PNG\r\n\x1a\n");
    Write(Path("program.txt"), Written(p));
    etat_.repere.LargeurMm = 200;

    LoadedPreferences loaded = Load(Path("documents.txt"), Path("program.txt"));
    EXPECT_TRUE(loaded.read);
    EXPECT_EQ(etat_.repere.LargeurMm, 123);
    // The message names the file that was used in the end.
    EXPECT_NE(loaded.message.find("program.txt"), std::string::npos);

    // With the program file empty as well, neither source reads; the state is reset to the
    // built-in values (width 180, linear X scale) and read is false.
    Write(Path("program.txt"), "");
    etat_.repere.LargeurMm = 200;
    etat_.repere.EchelleLogX = true;
    loaded = Load(Path("documents.txt"), Path("program.txt"));
    EXPECT_FALSE(loaded.read);
    EXPECT_EQ(etat_.repere.LargeurMm, 180);
    EXPECT_FALSE(etat_.repere.EchelleLogX);
    EXPECT_NE(loaded.message.find("n'a pas pu être lu"), std::string::npos);
}

TEST_F(LoadPreferencesTest, SavingReplacesTheFileOnlyWhenItCanBeWrittenWhole) {
    Preferences p;
    p.LargeurMm = 140;
    ASSERT_EQ(SavePreferences(Path("Preferences_pln.txt"), p), "");
    EXPECT_EQ(ReadPreferencesIntoDialog(Path("Preferences_pln.txt")).values, p);
    // A character the file's encoding cannot hold makes saving fail, so the earlier file with
    // width 140 must stay intact.
    p.NomAxeOx = "\xCE\xB8";
    EXPECT_NE(SavePreferences(Path("Preferences_pln.txt"), p), "");
    EXPECT_EQ(ReadPreferencesIntoDialog(Path("Preferences_pln.txt")).values.LargeurMm, 140);
    // A missing file gives default-constructed Preferences to the dialog.
    EXPECT_EQ(ReadPreferencesIntoDialog(Path("absent.txt")).values, Preferences{});
}

TEST_F(LoadPreferencesTest, SavingMakesTheMissingDocumentsFolder) {
    Preferences p;
    p.LargeurMm = 150;
    // The Documents subfolder does not exist yet; saving has to create it before writing.
    const std::filesystem::path file = Path("Documents") / "Preferences_pln.txt";
    ASSERT_EQ(SavePreferences(file, p), "");
    EXPECT_EQ(ReadPreferencesIntoDialog(file).values, p);
}

} // namespace
} // namespace plotane::document
