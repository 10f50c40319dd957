/*
 * Checks the pure functions behind the update message: which texts ParseVersionFile accepts or
 * refuses, how CompareVersions orders version lists, and which sentence UpdateMessage builds for
 * an equal, older, newer, absent or unknown version.
 */
#include "plotane/document/update/version_file.h"

#include <gtest/gtest.h>

namespace plotane::document {
namespace {

// A nullptr version means the parse must yield nothing; otherwise both version and date are
// checked. The first three cases show the date cut to ten characters, the attributes in either
// order across a line break, and server= or update= not taken for ver= or date=. The refusals are
// a missing date, a date too short, a date with letters, a non-numeric version, an empty number,
// five numbers, a number above 65535, and an unclosed quote that pulls " date=" into the version.
TEST(VersionFile, ReadsOnlyWellFormedAttributes) {
    const struct {
        const char* text;
        const char* version; // nullptr: no version read
        const char* date;
    } cases[] = {
        {"<v ver=\"2.3.0.14\" date=\"22/08/2010 release\">", "2.3.0.14", "22/08/2010"},
        {"date=\"2011-01-05\"\r\nver=\"3\"", "3", "2011-01-05"},
        {"<p server=\"x\" ver=\"1.2\" update=\"no\" date=\"01.02.2012\">", "1.2", "01.02.2012"},
        {"<html><body>404 Not Found</body></html>", nullptr, nullptr},
        {"ver=\"2.3\"", nullptr, nullptr},                     // no date
        {"ver=\"2.3\" date=\"22/08/20\"", nullptr, nullptr},   // date too short
        {"ver=\"2.3\" date=\"<script>xx\"", nullptr, nullptr}, // not a date
        {"ver=\"Version Inconnue\" date=\"22/08/2010\"", nullptr, nullptr},
        {"ver=\"2..3\" date=\"22/08/2010\"", nullptr, nullptr},
        {"ver=\"1.2.3.4.5\" date=\"22/08/2010\"", nullptr, nullptr},
        {"ver=\"70000\" date=\"22/08/2010\"", nullptr, nullptr},
        {"ver=\"2.3 date=\"22/08/2010\"", nullptr, nullptr},
        {"", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<VersionFile> read = ParseVersionFile(c.text);
        if (c.version == nullptr) {
            EXPECT_EQ(read, std::nullopt) << c.text;
        } else {
            ASSERT_TRUE(read) << c.text;
            EXPECT_EQ(read->version, c.version);
            EXPECT_EQ(read->date, c.date);
        }
    }
}

TEST(VersionFile, VersionsCompareAsNumbersNotAsTexts) {
    EXPECT_GT(CompareVersions({0, 10}, {0, 9}), 0);
    EXPECT_EQ(CompareVersions({2, 1}, {2, 1, 0, 0}), 0);
    EXPECT_LT(CompareVersions({1, 9, 9, 9}, {2}), 0);
}

// Each expected text is the full UTF-8 sentence, so any change to the wording must be made here
// too.
TEST(VersionFile, TheMessageSaysWhetherANewerVersionExists) {
    const std::array<int, 4> current{2, 3, 0, 14};
    const std::string page = "https://plotane.example.org/telechargement.html";
    const auto file = [](const char* text) { return ParseVersionFile(text); };
    EXPECT_EQ(UpdateMessage(current, file("ver=\"2.3.0.14\" date=\"22/08/2010\""), page),
              "Votre version est à jour (2.3.0.14).");
    EXPECT_EQ(UpdateMessage(current, file("ver=\"2.2\" date=\"22/08/2009\""), page),
              "Votre version est à jour (2.3.0.14).");
    EXPECT_EQ(UpdateMessage(current, file("ver=\"2.10\" date=\"01/09/2011\""), page),
              "La version que vous utilisez est 2.3.0.14\n"
              "La dernière version (2.10) est disponible depuis le 01/09/2011.\n\n"
              "Pour obtenir cette nouvelle version, quittez l'application Plotane et rendez vous "
              "sur le site\nhttps://plotane.example.org/telechargement.html");
    // Without a valid file the failure sentence is given, whatever the current version is.
    EXPECT_EQ(UpdateMessage(current, std::nullopt, page),
              "La recherche, sur le site de Plotane, de la denière version disponible a échoué.");
    // Without version information, any announced version is newer.
    EXPECT_TRUE(UpdateMessage(std::nullopt, file("ver=\"0.1\" date=\"22/08/2010\""), page)
                    .starts_with("La version que vous utilisez est Version Inconnue\n"));
}

} // namespace
} // namespace plotane::document
