#pragma once

#include "platform/ini/ini_file.h"

#include <optional>
#include <string>
#include <vector>

namespace plotane::document {

// Where a window stood, in pixels.
struct WindowPlace {
    int top = 0;
    int left = 0;
    int width = 0;
    int height = 0;
    bool operator==(const WindowPlace&) const = default;
};

// What the mail dialog remembers between runs (texts UTF-8). The password is
// not part of it: it lives in the desktop keyring.
struct MailSettings {
    std::string HostName;
    std::string Port;
    std::string From;
    std::string To;
    std::string Cc;
    std::string Bcc;
    std::string Subject;
    std::string SignOn;
    std::string UserName;
    int Authentification = 0; // index into kAuthentifications
    int Priority = 2;         // index into kPriorities
    bool Confirm = false;
    std::vector<std::string> Files;
    std::vector<std::string> Message;
    std::optional<WindowPlace> Window; // nothing: centred, at the design size
    bool operator==(const MailSettings&) const = default;
};

// Addresses of the maker's site for the update check.
struct SiteSettings {
    std::string VersionUrl;
    std::string DownloadPage;
    bool operator==(const SiteSettings&) const = default;
};

// Built-in values, used where the settings file says nothing.
[[nodiscard]] MailSettings DefaultMailSettings();
[[nodiscard]] SiteSettings DefaultSiteSettings();

inline constexpr const char* kAuthentifications[] = {"None",     "Plain", "Login",     "CramMD5",
                                                     "CramSHA1", "NTLM",  "AutoSelect"};
inline constexpr int kAuthentificationCount = 7;
inline constexpr int kPriorityCount = 6;

// What a settings file holds. `legacyPassword` is a password that an older
// version wrote in the clear; the caller moves it to the keyring and blanks
// it in the file.
struct ReadMailSettingsResult {
    MailSettings settings;
    SiteSettings site;
    std::string legacyPassword;
};
[[nodiscard]] ReadMailSettingsResult ReadMailSettings(const platform::IniFile& file);

// Writes the settings into the file, keeping whatever else it holds; the
// password key is always left blank.
void WriteMailSettings(platform::IniFile& file, const MailSettings& settings,
                       const SiteSettings& site);

} // namespace plotane::document
