/*
 * Checks ReadMailSettings and WriteMailSettings on INI text parsed in memory. The cases are:
 * built-in values for an empty file, and a write-then-read round trip that keeps foreign sections
 * and blanks the password. The rest cover the numbered-list rules, fallbacks for bad values, and
 * the report of a clear password.
 */
#include "plotane/document/mail/mail_settings.h"

#include <gtest/gtest.h>

namespace plotane::document {
namespace {

platform::IniFile Ini(const std::string& text) {
    return platform::IniFile::Parse(text);
}

TEST(MailSettings, AMissingFileGivesTheBuiltInValues) {
    const ReadMailSettingsResult read = ReadMailSettings(Ini(""));
    EXPECT_EQ(read.settings, DefaultMailSettings());
    EXPECT_EQ(read.site, DefaultSiteSettings());
    EXPECT_EQ(read.settings.Port, "smtp");
    EXPECT_EQ(read.settings.Priority, 2);
    EXPECT_EQ(read.settings.Message.size(), 6U);
    EXPECT_EQ(read.legacyPassword, "");
}

TEST(MailSettings, WhatIsWrittenReadsBackAndThePasswordIsBlanked) {
    MailSettings settings = DefaultMailSettings();
    settings.HostName = "smtp.lycee.fr";
    settings.Port = "587";
    settings.Cc = "a@b.fr; c@d.fr";
    settings.UserName = "prof";
    settings.Authentification = 2;
    settings.Priority = 5;
    settings.Confirm = true;
    settings.Files = {"/home/prof/Documents/fonction é.pln"};
    // Leading and trailing spaces and empty lines in the message must survive the round trip.
    settings.Message = {"Bonjour", "", "  Voir le dessin  ", "Bonne réception."};
    settings.Window = WindowPlace{10, 20, 500, 600};
    const SiteSettings site{"https://miroir.example/version.txt", "https://miroir.example/"};

    // The file starts with a clear password and a foreign section, so the write must blank the one
    // and keep the other.
    platform::IniFile file = Ini("[Data]\r\nPassword=old secret\r\n[Autre]\r\nGarde=oui\r\n");
    WriteMailSettings(file, settings, site);
    const platform::IniFile reread = Ini(*file.ToBytes().bytes);
    const ReadMailSettingsResult read = ReadMailSettings(reread);
    EXPECT_EQ(read.settings, settings);
    EXPECT_EQ(read.site, site);
    EXPECT_EQ(read.legacyPassword, "");
    EXPECT_EQ(reread.Value("Autre", "Garde"), "oui");
    EXPECT_EQ(file.ToBytes().bytes->find("secret"), std::string::npos);
}

TEST(MailSettings, ListsReadTheirNumberedKeysInFileOrderUnlessFlaggedEmpty) {
    // "File1" before "file0" gives b then a, because keys are taken in file order and the prefix
    // ignores case; FileX and Files are not numbered keys.
    const struct {
        const char* section;
        std::vector<std::string> files;
        std::vector<std::string> message;
    } cases[] = {
        {"[Files]\r\nFile1=b\r\nfile0=a\r\nFileX=ignored\r\nFiles=ignored\r\n", {"b", "a"}, {}},
        {"[Files]\r\nFileEmptyFlag=Empty\r\nFile0=a\r\n", {}, {}},
        {"[Message]\r\nMsg0=Salut\r\nmsg1=\r\n", {}, {"Salut", ""}},
        // An empty message leaves the built-in text.
        {"[Message]\r\nMsgEmptyFlag=Empty\r\nMsg0=x\r\n", {}, DefaultMailSettings().Message},
    };
    for (const auto& c : cases) {
        const MailSettings read = ReadMailSettings(Ini(c.section)).settings;
        EXPECT_EQ(read.Files, c.files) << c.section;
        // The first two cases have no message section, which reads back as the built-in text, so
        // their message is not checked.
        if (!c.message.empty()) {
            EXPECT_EQ(read.Message, c.message) << c.section;
        }
    }
}

TEST(MailSettings, HostileValuesFallBackToTheBuiltInOnes) {
    // Authentification 9 is past the 7 entries and Priority -1 is below 0. Confirm needs exactly
    // "1". A zero width or a non-number height drops the whole window place.
    const MailSettings read =
        ReadMailSettings(Ini("[Data]\r\nAuthentification=9\r\nPriority=-1\r\nConfirm=oui\r\n"
                             "[Window]\r\nTop=1\r\nLeft=2\r\nWidth=0\r\nHeight=x\r\n"))
            .settings;
    EXPECT_EQ(read.Authentification, 0);
    EXPECT_EQ(read.Priority, 2);
    EXPECT_FALSE(read.Confirm);
    EXPECT_EQ(read.Window, std::nullopt);
}

TEST(MailSettings, AnOldClearPasswordIsReportedForTheKeyring) {
    EXPECT_EQ(ReadMailSettings(Ini("[Data]\r\nPassword=s3cret\r\n")).legacyPassword, "s3cret");
}

} // namespace
} // namespace plotane::document
