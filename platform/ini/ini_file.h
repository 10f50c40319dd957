#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One "key=value" line of a section.
struct IniEntry {
    std::string key;
    std::string value;
    bool operator==(const IniEntry&) const = default;
};

// A settings file in the classic INI layout, kept as it was read: sections,
// entries, comments and unknown lines stay in file order, so a program that
// changes a few keys rewrites the rest untouched. Texts are UTF-8 in memory;
// the file itself is Windows-1252 with CR LF line ends. Section and key names
// compare without regard to ASCII case, and the first of duplicate keys wins,
// as on the platform the format comes from.
class IniFile {
public:
    // Never fails: a line that is neither a section header nor an entry is
    // kept as it is and otherwise ignored.
    static IniFile Parse(std::string_view windows1252);

    [[nodiscard]] std::optional<std::string> Value(std::string_view section,
                                                   std::string_view key) const;
    [[nodiscard]] std::string ValueOr(std::string_view section, std::string_view key,
                                      std::string_view fallback) const;
    // The entries of a section in file order; empty when there is no such section.
    [[nodiscard]] std::vector<IniEntry> Entries(std::string_view section) const;
    [[nodiscard]] bool HasSection(std::string_view section) const;

    // Changes the first entry of that key where it stands, or adds the entry at
    // the end of its section (the section at the end of the file when new).
    void SetValue(std::string_view section, std::string_view key, std::string_view value);
    // Removes every entry of the key.
    void Remove(std::string_view section, std::string_view key);
    // Replaces all entries of a section by `entries`, keeping the section's
    // place in the file and its comment lines.
    void ReplaceEntries(std::string_view section, const std::vector<IniEntry>& entries);

    // The file's bytes, or the key whose name or value the file cannot hold
    // (a line break, a character outside Windows-1252, a key that would not
    // read back as the same key).
    struct Bytes {
        std::optional<std::string> bytes;
        std::string refusedKey;
    };
    [[nodiscard]] Bytes ToBytes() const;

private:
    struct Line {
        std::optional<IniEntry> entry; // nothing: a comment or an unknown line
        std::string text;              // the line as read, for lines without an entry
    };
    struct Section {
        std::string name; // empty for the lines before the first header
        bool hasHeader = false;
        std::vector<Line> lines;
    };

    [[nodiscard]] static std::ptrdiff_t EndOfContent(const Section& section);
    [[nodiscard]] const Section* Find(std::string_view name) const;
    [[nodiscard]] Section* Find(std::string_view name);
    Section& FindOrAdd(std::string_view name);

    std::vector<Section> sections_;
};

// What reading a settings file gave.
struct IniReadResult {
    IniFile file;       // empty when the file is missing or unreadable
    bool found = false; // the file exists and was read
    std::string error;  // English description of a read failure, empty otherwise
};

// Reads a settings file; a missing file is not an error.
[[nodiscard]] IniReadResult ReadIniFile(const std::filesystem::path& path);

// Writes the file atomically; an empty string on success, otherwise an English
// description of the failure (the key the file cannot hold, or the write step).
[[nodiscard]] std::string WriteIniFile(const std::filesystem::path& path, const IniFile& file);

} // namespace platform
