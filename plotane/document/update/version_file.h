#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plotane::document {

// What the maker's version file announces.
struct VersionFile {
    std::vector<int> numbers; // 1 to 4 numbers of 0..65535
    std::string version;      // as written: the numbers joined by "."
    std::string date;         // 10 characters of digits and "/", "-" or "."
};

// Reads the attributes ver="..." and date="..." of a version file. Nothing
// unless both are there and well formed, so that an error page or any other
// answer is never taken for a version.
[[nodiscard]] std::optional<VersionFile> ParseVersionFile(std::string_view text);

// The program's version as the about box shows it: four numbers joined by
// ".", or "Version Inconnue" without version information.
[[nodiscard]] std::string VersionText(const std::optional<std::array<int, 4>>& version);

// Negative, zero or positive as a is older than, equal to or newer than b,
// number by number (missing numbers count as 0: 2.1 equals 2.1.0.0).
[[nodiscard]] int CompareVersions(const std::vector<int>& a, const std::vector<int>& b);

// The message of "Mise à jour disponible ?" (UTF-8): the failure sentence
// when there is no valid version file, otherwise whether a newer version is
// available, with the page to get it from.
[[nodiscard]] std::string UpdateMessage(const std::optional<std::array<int, 4>>& current,
                                        const std::optional<VersionFile>& latest,
                                        const std::string& downloadPage);

} // namespace plotane::document
