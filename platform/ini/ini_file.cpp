/*
 * Keeps an INI settings file as sections of lines, each line either a parsed key/value entry or
 * raw text, so that writing it back reproduces comments, blank and unknown lines where they stood.
 * Parse builds this list from Windows-1252 bytes. Lookups go through Find, which matches only
 * sections with a header. Edits change entries in place or insert them where EndOfContent points.
 * ToBytes turns the list back into CR LF text or names the first key it cannot write, and
 * ReadIniFile and WriteIniFile put Parse and ToBytes around the file system.
 */
#include "platform/ini/ini_file.h"

#include "platform/files/atomic_write.h"
#include "platform/files/read_file.h"
#include "platform/text/lines.h"
#include "platform/text/windows1252.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

// Settings files are small; anything larger is not one of ours.
constexpr std::size_t kMaxIniBytes = 1 << 20;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only A to Z are folded, so names whose non-ASCII letters differ only in case stay different.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return AsciiLower(x) == AsciiLower(y);
           });
}

bool IsQuoted(std::string_view value) {
    return value.size() >= 2 && value.front() == '"' && value.back() == '"';
}

// A value whose edges would be trimmed or unquoted on reading is written in
// quotes, so that it reads back as it was.
std::string QuotedIfNeeded(const std::string& value) {
    if (value.empty()) return value;
    // Example: a value that is itself wrapped in quotes gets a second pair, and Parse strips only
    // the outer pair; "  indented  " keeps its blanks inside the quotes the same way.
    if (IsBlank(value.front()) || IsBlank(value.back()) || IsQuoted(value))
        return '"' + value + '"';
    return value;
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// A key that reads back as the same key: no "=", no edge blanks, and nothing
// that makes the line a header or a comment.
bool IsWritableKey(std::string_view key) {
    // Parse splits a line at its first "=", so "Bad=Key" would read back as key "Bad"; a leading
    // "[" could make the line a header, and a leading ";" a comment.
    return !key.empty() && key == Trim(key) && key.find('=') == std::string_view::npos &&
           key.front() != '[' && key.front() != ';' && !HasLineBreak(key);
}

} // namespace

// Where a new entry goes: after the section's last non-blank line, so that
// the blank lines that separate it from the next section stay last.
std::ptrdiff_t IniFile::EndOfContent(const Section& section) {
    std::ptrdiff_t end = static_cast<std::ptrdiff_t>(section.lines.size());
    while (end > 0) {
        const Line& line = section.lines[static_cast<std::size_t>(end - 1)];
        // Entry lines and non-blank text such as comments count as content, and only blank text
        // lines are stepped over. Example: lines [entry, blank, blank] give 3, then 2, then stop
        // at index 0, so the result is 1.
        if (line.entry || !Trim(line.text).empty()) break;
        --end;
    }
    return end;
}

IniFile IniFile::Parse(std::string_view windows1252) {
    IniFile file;
    file.sections_.push_back({});
    for (const std::string& line : SplitLines(DecodeWindows1252(windows1252))) {
        const std::string_view trimmed = Trim(line);
        // A line is a header only when it starts with "[" and holds a "]"; the name is the trimmed
        // text up to the first "]", and anything after that "]" is not written back.
        if (!trimmed.empty() && trimmed.front() == '[' &&
            trimmed.find(']') != std::string_view::npos) {
            const std::string_view name = Trim(trimmed.substr(1, trimmed.find(']') - 1));
            file.sections_.push_back({std::string(name), true, {}});
            continue;
        }
        const std::size_t equals = trimmed.find('=');
        // Lines starting with ";" or "#" are comments even when they hold "=", and a line with an
        // empty key such as "=x" is kept as text too; both keep their untrimmed text.
        const bool comment = !trimmed.empty() && (trimmed.front() == ';' || trimmed.front() == '#');
        if (comment || equals == std::string_view::npos ||
            Trim(trimmed.substr(0, equals)).empty()) {
            file.sections_.back().lines.push_back({std::nullopt, line});
            continue;
        }
        // Example: "HostName = smtp.exemple.fr " gives key "HostName" and value "smtp.exemple.fr";
        // a value in double quotes loses only the outer pair, keeping its inner blanks.
        std::string_view value = Trim(trimmed.substr(equals + 1));
        if (IsQuoted(value)) value = value.substr(1, value.size() - 2);
        file.sections_.back().lines.push_back(
            {IniEntry{std::string(Trim(trimmed.substr(0, equals))), std::string(value)}, {}});
    }
    return file;
}

const IniFile::Section* IniFile::Find(std::string_view name) const {
    const auto found = std::find_if(sections_.begin(), sections_.end(), [name](const Section& s) {
        // The headerless first section is skipped, so entries before any header are written back
        // but never found.
        return s.hasHeader && SameName(s.name, name);
    });
    return found == sections_.end() ? nullptr : &*found;
}

IniFile::Section* IniFile::Find(std::string_view name) {
    return const_cast<Section*>(std::as_const(*this).Find(name));
}

IniFile::Section& IniFile::FindOrAdd(std::string_view name) {
    if (Section* found = Find(name)) return *found;
    // When the list is empty, as on a default-built IniFile, the headerless slot is added first,
    // so that the new section never takes the place Parse reserves for the lines before the first
    // header.
    if (sections_.empty()) sections_.push_back({});
    return sections_.emplace_back(Section{std::string(name), true, {}});
}

std::optional<std::string> IniFile::Value(std::string_view section, std::string_view key) const {
    if (const Section* found = Find(section)) {
        for (const Line& line : found->lines)
            if (line.entry && SameName(line.entry->key, key)) return line.entry->value;
    }
    return std::nullopt;
}

std::string IniFile::ValueOr(std::string_view section, std::string_view key,
                             std::string_view fallback) const {
    return Value(section, key).value_or(std::string(fallback));
}

std::vector<IniEntry> IniFile::Entries(std::string_view section) const {
    std::vector<IniEntry> entries;
    if (const Section* found = Find(section)) {
        for (const Line& line : found->lines)
            if (line.entry) entries.push_back(*line.entry);
    }
    return entries;
}

bool IniFile::HasSection(std::string_view section) const {
    return Find(section) != nullptr;
}

void IniFile::SetValue(std::string_view section, std::string_view key, std::string_view value) {
    Section& target = FindOrAdd(section);
    for (Line& line : target.lines) {
        // Only the first entry of the key changes, keeping its spelling; later duplicates stay as
        // they were.
        if (line.entry && SameName(line.entry->key, key)) {
            line.entry->value = value;
            return;
        }
    }
    target.lines.insert(target.lines.begin() + EndOfContent(target),
                        Line{IniEntry{std::string(key), std::string(value)}, {}});
}

void IniFile::Remove(std::string_view section, std::string_view key) {
    Section* found = Find(section);
    if (found == nullptr) return;
    std::erase_if(found->lines,
                  [key](const Line& line) { return line.entry && SameName(line.entry->key, key); });
}

void IniFile::ReplaceEntries(std::string_view section, const std::vector<IniEntry>& entries) {
    Section& target = FindOrAdd(section);
    const auto first = std::find_if(target.lines.begin(), target.lines.end(),
                                    [](const Line& line) { return line.entry.has_value(); });
    const bool hadEntries = first != target.lines.end();
    // The index is taken before erase_if invalidates first. Only non-entry lines come before the
    // first entry, so after the erase the index still points to the same place.
    const std::ptrdiff_t firstAt = first - target.lines.begin();
    std::erase_if(target.lines, [](const Line& line) { return line.entry.has_value(); });
    std::vector<Line> added;
    for (const IniEntry& entry : entries) added.push_back({entry, {}});
    // Example: lines [Msg0, Msg1, blank] give firstAt 0 and leave [blank] after the erase; the new
    // entries then go in at 0, ahead of the blank line, all together even if the old ones were
    // split by comments.
    const std::ptrdiff_t at = hadEntries ? firstAt : EndOfContent(target);
    target.lines.insert(target.lines.begin() + at, added.begin(), added.end());
}

IniFile::Bytes IniFile::ToBytes() const {
    std::vector<std::string> lines;
    for (const Section& section : sections_) {
        if (section.hasHeader) lines.push_back('[' + section.name + ']');
        for (const Line& line : section.lines) {
            if (!line.entry) {
                lines.push_back(line.text);
                continue;
            }
            const IniEntry& entry = *line.entry;
            // Checked entry by entry in file order, so the refusal names the first offending key;
            // a line break in a value would otherwise start a new line in the file.
            if (!IsWritableKey(entry.key) || HasLineBreak(entry.value)) return {{}, entry.key};
            lines.push_back(entry.key + '=' + QuotedIfNeeded(entry.value));
        }
    }
    std::optional<std::string> bytes = EncodeWindows1252(JoinLinesCrLf(lines));
    if (bytes) return {std::move(bytes), {}};
    // Name the entry that the code page cannot hold.
    for (const Section& section : sections_) {
        for (const Line& line : section.lines) {
            if (line.entry &&
                (!EncodeWindows1252(line.entry->key) || !EncodeWindows1252(line.entry->value)))
                return {{}, line.entry->key};
        }
    }
    for (const Section& section : sections_)
        if (!EncodeWindows1252(section.name)) return {{}, section.name};
    return {{}, {}};
}

IniReadResult ReadIniFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return {};
    FileReadResult read = ReadWholeFile(path, kMaxIniBytes);
    if (!read.bytes) return {IniFile{}, false, read.detail};
    return {IniFile::Parse(*read.bytes), true, {}};
}

std::string WriteIniFile(const std::filesystem::path& path, const IniFile& file) {
    const IniFile::Bytes bytes = file.ToBytes();
    // ToBytes refuses before WriteFileAtomically is called, so a refused file leaves the existing
    // one as it was.
    if (!bytes.bytes) return "the value of " + bytes.refusedKey + " cannot be stored in the file";
    const FileWriteResult written = WriteFileAtomically(path, *bytes.bytes);
    return written.ok() ? std::string() : written.detail;
}

} // namespace platform
