/*
 * Checks IniFile and the file helpers against kFile, a hand-edited sample, by parsing, querying,
 * editing and re-encoding it. Most checks parse the output of ToBytes again, so they cover both
 * directions of the format at once.
 */
#include "platform/ini/ini_file.h"

#include "platform/files/read_file.h"
#include "platform/files/tests/temporary_directory.h"

#include <fstream>
#include <gtest/gtest.h>

namespace platform {
namespace {

// A hand-edited file: comment, blank lines, an unknown line, spaces around
// "=", Windows-1252 accents, a duplicate key and keys in another case.
const std::string kFile = "; r\xE9glages\r\n"
                          "[Data]\r\n"
                          "HostName = smtp.exemple.fr \r\n"
                          "Subject=Courbes du \xE9l\xE8ve\r\n"
                          "garbage line\r\n"
                          "subject=second\r\n"
                          "\r\n"
                          "[Message]\r\n"
                          "Msg0=Bonjour\r\n"
                          "Msg1=\"  indented  \"\r\n"
                          "\r\n"
                          "[Window]\r\n"
                          "Top=10\r\n";

TEST(IniFile, ReadsValuesTrimmedDecodedAndWithoutRegardToCase) {
    const IniFile ini = IniFile::Parse(kFile);
    EXPECT_EQ(ini.Value("data", "HOSTNAME"), "smtp.exemple.fr");
    EXPECT_EQ(ini.Value("Data", "Subject"), "Courbes du élève"); // the first of duplicates
    EXPECT_EQ(ini.Value("Message", "Msg1"), "  indented  ");
    EXPECT_EQ(ini.Value("Data", "Missing"), std::nullopt);
    EXPECT_EQ(ini.Value("Nowhere", "Top"), std::nullopt);
    EXPECT_EQ(ini.ValueOr("Window", "Left", "-1"), "-1");
    EXPECT_EQ(ini.Entries("Message"),
              (std::vector<IniEntry>{{"Msg0", "Bonjour"}, {"Msg1", "  indented  "}}));
}

// The only changes on rewrite are the blanks around "=" and after the HostName value, which Parse
// drops; the quoted Msg1 comes back quoted through QuotedIfNeeded.
TEST(IniFile, AnUnchangedFileIsWrittenBackWithItsOrderCommentsAndUnknownLines) {
    const IniFile ini = IniFile::Parse(kFile);
    const std::string expected = "; r\xE9glages\r\n"
                                 "[Data]\r\n"
                                 "HostName=smtp.exemple.fr\r\n"
                                 "Subject=Courbes du \xE9l\xE8ve\r\n"
                                 "garbage line\r\n"
                                 "subject=second\r\n"
                                 "\r\n"
                                 "[Message]\r\n"
                                 "Msg0=Bonjour\r\n"
                                 "Msg1=\"  indented  \"\r\n"
                                 "\r\n"
                                 "[Window]\r\n"
                                 "Top=10\r\n";
    EXPECT_EQ(ini.ToBytes().bytes, expected);
    // Parsing the rewritten text gives the same bytes again, so a second save changes nothing.
    EXPECT_EQ(IniFile::Parse(expected).ToBytes().bytes, expected);
}

TEST(IniFile, ChangesStayInPlaceAndNewEntriesCloseTheirSection) {
    IniFile ini = IniFile::Parse(kFile);
    // Matches the first "Subject" without regard to case and keeps its spelling; the second
    // duplicate stays.
    ini.SetValue("DATA", "subject", "Nouveau");
    // The new key goes in after HostName, Subject, the garbage line and subject, and before the
    // blank line that ends the section, which is why Port comes before [Message] below.
    ini.SetValue("Data", "Port", "587");
    ini.ReplaceEntries("Message", {{"MsgEmptyFlag", "Empty"}});
    // Files does not exist yet, so FindOrAdd appends it after Window.
    ini.SetValue("Files", "File0", "/home/prof/a.pln");
    // Leaves [Window] with no entries; HasSection below shows that the header survives.
    ini.Remove("Window", "Top");
    const IniFile reread = IniFile::Parse(*ini.ToBytes().bytes);
    EXPECT_EQ(reread.Entries("Data"), (std::vector<IniEntry>{{"HostName", "smtp.exemple.fr"},
                                                             {"Subject", "Nouveau"},
                                                             {"subject", "second"},
                                                             {"Port", "587"}}));
    EXPECT_EQ(reread.Entries("Message"), (std::vector<IniEntry>{{"MsgEmptyFlag", "Empty"}}));
    EXPECT_TRUE(reread.Entries("Window").empty());
    EXPECT_TRUE(reread.HasSection("Window"));
    const std::string bytes = *ini.ToBytes().bytes;
    EXPECT_LT(bytes.find("Port=587"), bytes.find("[Message]"));
    EXPECT_LT(bytes.find("[Window]"), bytes.find("[Files]"));
}

TEST(IniFile, RefusesWhatTheFileCannotHoldAndNamesTheKey) {
    const struct {
        const char* key;
        // Each case fails a different check: a line break in a value, a character outside
        // Windows-1252, an "=" in a key and a leading "[" in a key. The first two are caught by
        // HasLineBreak and the encoding pass, the last two by IsWritableKey.
        const char* value;
    } cases[] = {
        {"Subject", "two\r\nlines"}, // would inject a line
        {"Subject", "kanji \xE6\xBC\xA2"},
        {"Bad=Key", "x"},
        {"[Section", "x"},
    };
    for (const auto& c : cases) {
        IniFile ini;
        ini.SetValue("Data", c.key, c.value);
        const IniFile::Bytes bytes = ini.ToBytes();
        EXPECT_FALSE(bytes.bytes) << c.key;
        EXPECT_EQ(bytes.refusedKey, c.key);
    }
}

TEST(IniFile, FilesAreReadAndWrittenWithoutLosingTheOldOneOnFailure) {
    testing::TemporaryDirectory directory;
    const auto path = directory.path() / "plotane.ini";
    // A missing file reads as not found with an empty error, not as a failure.
    EXPECT_FALSE(ReadIniFile(path).found);
    EXPECT_TRUE(ReadIniFile(path).error.empty());

    IniFile ini;
    ini.SetValue("Data", "Subject", "Fonctions affines \xE2\x82\xAC");
    ASSERT_EQ(WriteIniFile(path, ini), "");
    // The euro sign, three bytes in UTF-8, is stored as the single byte 0x80, and the empty
    // headerless section adds no line before [Data].
    EXPECT_EQ(ReadWholeFile(path, 1000).bytes, "[Data]\r\nSubject=Fonctions affines \x80\r\n");
    const IniReadResult read = ReadIniFile(path);
    ASSERT_TRUE(read.found);
    EXPECT_EQ(read.file.Value("Data", "Subject"), "Fonctions affines €");

    // The refused write returns a message and leaves the previous file's value readable.
    ini.SetValue("Data", "Subject", "a\nb");
    EXPECT_NE(WriteIniFile(path, ini), "");
    EXPECT_EQ(ReadIniFile(path).file.Value("Data", "Subject"), "Fonctions affines €");
}

} // namespace
} // namespace platform
