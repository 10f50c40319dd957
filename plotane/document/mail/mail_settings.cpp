/*
 * Maps the mail dialog's settings and the update-check addresses to and from an INI file. Built-in
 * values fill every key the file lacks or holds out of range. Scalars are keys of the Data
 * section. The attachment and message lists each fill their own section through ReadList and
 * WriteList, either numbered from 0 or marked by a single empty-flag key. Window geometry sits in
 * Window and the site addresses in Update. ReadMailSettings also hands back any clear Password
 * value for the caller to move, while WriteMailSettings blanks that key on every write.
 */
#include "plotane/document/mail/mail_settings.h"

#include <charconv>

namespace plotane::document {

namespace {

constexpr const char* kData = "Data";
constexpr const char* kFiles = "Files";
constexpr const char* kMessage = "Message";
constexpr const char* kWindow = "Window";
constexpr const char* kUpdate = "Update";
constexpr const char* kEmptyFlag = "EmptyFlag";

// Accepts only text that is an int from first to last character. "12" gives 12, while "", " 12",
// "+12", "12px" and values beyond int's range give nothing.
std::optional<int> WholeNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// Gives an index into a table of count entries, or the fallback. With count 7, both "9" and "-1"
// give the fallback.
int IndexOr(const platform::IniFile& file, const char* key, int fallback, int count) {
    const std::optional<int> value = WholeNumber(file.ValueOr(kData, key, ""));
    return value && *value >= 0 && *value < count ? *value : fallback;
}

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Ignores case for ASCII letters only, so "file0" starts with "File", but the bytes of accented
// UTF-8 letters must match exactly.
bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (AsciiLower(text[i]) != AsciiLower(prefix[i])) return false;
    return true;
}

// A list section: empty when its empty flag is set, otherwise the values of
// the keys made of the prefix and a digit, in file order.
std::vector<std::string> ReadList(const platform::IniFile& file, const char* section,
                                  const std::string& prefix) {
    std::vector<std::string> values;
    // A set flag wins over any numbered keys also present in the section.
    if (!file.ValueOr(section, prefix + kEmptyFlag, "").empty()) return values;
    for (const platform::IniEntry& entry : file.Entries(section)) {
        // The character right after the prefix must be a digit, which rules out "Files", "FileX"
        // and the flag key itself. The digits are never parsed, so keys are taken in file order,
        // not by number.
        if (StartsWithNoCase(entry.key, prefix) && entry.key.size() > prefix.size() &&
            entry.key[prefix.size()] >= '0' && entry.key[prefix.size()] <= '9')
            values.push_back(entry.value);
    }
    return values;
}

void WriteList(platform::IniFile& file, const char* section, const std::string& prefix,
               const std::vector<std::string>& values) {
    std::vector<platform::IniEntry> entries;
    for (std::size_t i = 0; i < values.size(); ++i)
        entries.push_back({prefix + std::to_string(i), values[i]});
    // An empty list is written as the lone flag key, so reading it back gives an empty list
    // whatever numbered keys the section holds.
    if (entries.empty()) entries.push_back({prefix + kEmptyFlag, "Empty"});
    file.ReplaceEntries(section, entries);
}

} // namespace

MailSettings DefaultMailSettings() {
    MailSettings settings;
    settings.HostName = "smtp.example.org";
    settings.Port = "smtp";
    settings.From = "Prénom Nom <prenom.nom@example.org>";
    settings.To = "auteur@plotane.example.org";
    settings.Subject = "Plotane";
    settings.Message = {"Bonjour", "", "Voir en pièce jointe le fichier Plotane.",
                        "",        "", "Bonne réception."};
    return settings;
}

SiteSettings DefaultSiteSettings() {
    return {"https://plotane.example.org/version.txt",
            "https://plotane.example.org/telechargement.html"};
}

ReadMailSettingsResult ReadMailSettings(const platform::IniFile& file) {
    const MailSettings defaults = DefaultMailSettings();
    ReadMailSettingsResult result;
    MailSettings& s = result.settings;
    s.HostName = file.ValueOr(kData, "HostName", defaults.HostName);
    s.Port = file.ValueOr(kData, "Port", defaults.Port);
    s.From = file.ValueOr(kData, "From", defaults.From);
    s.To = file.ValueOr(kData, "To", defaults.To);
    s.Cc = file.ValueOr(kData, "Cc", "");
    s.Bcc = file.ValueOr(kData, "Bcc", "");
    s.Subject = file.ValueOr(kData, "Subject", defaults.Subject);
    s.SignOn = file.ValueOr(kData, "SignOn", "");
    s.UserName = file.ValueOr(kData, "UserName", "");
    // Unparsable or out-of-range indices fall back: Authentification to 0, which
    // kAuthentifications names "None", and Priority to the built-in 2.
    s.Authentification = IndexOr(file, "Authentification", 0, kAuthentificationCount);
    s.Priority = IndexOr(file, "Priority", defaults.Priority, kPriorityCount);
    // Only the exact text "1" turns Confirm on; "oui" or "true" leave it off.
    s.Confirm = file.ValueOr(kData, "Confirm", "0") == "1";
    s.Files = ReadList(file, kFiles, "File");
    s.Message = ReadList(file, kMessage, "Msg");
    // An empty message, whether flagged or absent, becomes the six built-in lines, so an empty
    // Message never survives a write and a read.
    if (s.Message.empty()) s.Message = defaults.Message;
    const std::optional<int> top = WholeNumber(file.ValueOr(kWindow, "Top", ""));
    const std::optional<int> left = WholeNumber(file.ValueOr(kWindow, "Left", ""));
    const std::optional<int> width = WholeNumber(file.ValueOr(kWindow, "Width", ""));
    const std::optional<int> height = WholeNumber(file.ValueOr(kWindow, "Height", ""));
    // A place is kept only when all four numbers parse and the size is positive; top and left may
    // be negative. Width=0 or Height=x leaves Window empty, which means centred at the design
    // size.
    if (top && left && width && height && *width > 0 && *height > 0)
        s.Window = WindowPlace{*top, *left, *width, *height};
    // Returned as found; an empty string means there is nothing to move to the keyring.
    result.legacyPassword = file.ValueOr(kData, "Password", "");

    const SiteSettings site = DefaultSiteSettings();
    result.site.VersionUrl = file.ValueOr(kUpdate, "VersionUrl", site.VersionUrl);
    result.site.DownloadPage = file.ValueOr(kUpdate, "DownloadPage", site.DownloadPage);
    return result;
}

void WriteMailSettings(platform::IniFile& file, const MailSettings& s, const SiteSettings& site) {
    file.SetValue(kData, "HostName", s.HostName);
    file.SetValue(kData, "Port", s.Port);
    file.SetValue(kData, "From", s.From);
    file.SetValue(kData, "To", s.To);
    file.SetValue(kData, "Cc", s.Cc);
    file.SetValue(kData, "Bcc", s.Bcc);
    file.SetValue(kData, "Subject", s.Subject);
    file.SetValue(kData, "SignOn", s.SignOn);
    file.SetValue(kData, "UserName", s.UserName);
    // Blanked on every write, which also wipes a clear password that ReadMailSettings reported.
    file.SetValue(kData, "Password", "");
    file.SetValue(kData, "Authentification", std::to_string(s.Authentification));
    file.SetValue(kData, "Priority", std::to_string(s.Priority));
    file.SetValue(kData, "Confirm", s.Confirm ? "1" : "0");
    WriteList(file, kFiles, "File", s.Files);
    WriteList(file, kMessage, "Msg", s.Message);
    // Without a place, the Window keys already in the file are left untouched.
    if (s.Window) {
        file.SetValue(kWindow, "Top", std::to_string(s.Window->top));
        file.SetValue(kWindow, "Left", std::to_string(s.Window->left));
        file.SetValue(kWindow, "Width", std::to_string(s.Window->width));
        file.SetValue(kWindow, "Height", std::to_string(s.Window->height));
    }
    file.SetValue(kUpdate, "VersionUrl", site.VersionUrl);
    file.SetValue(kUpdate, "DownloadPage", site.DownloadPage);
}

} // namespace plotane::document
