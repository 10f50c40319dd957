/*
 * Reads the version file from the site and builds the update message. ParseVersionFile finds the
 * quoted ver and date attributes anywhere in the text, checks the version as one to four dotted
 * numbers and checks the first ten characters of the date, and gives nothing unless both pass.
 * CompareVersions then ranks the parsed numbers against the running version, and UpdateMessage
 * chooses the failure sentence, the up-to-date sentence or the newer-version sentence.
 */
#include "plotane/document/update/version_file.h"

#include <algorithm>
#include <cctype>

namespace plotane::document {

namespace {

constexpr std::size_t kDateLength = 10;
constexpr int kMaxVersionNumber = 65535;
constexpr std::size_t kMaxVersionNumbers = 4;

// The characters that can be part of an attribute name. A match that follows one of them sits
// inside a longer name and is skipped.
bool IsLetter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-';
}

// The quoted value of the first attribute `name` (a whole word, so that
// "server=" is not read as "ver="), or nothing.
std::optional<std::string_view> AttributeValue(std::string_view text, std::string_view name) {
    const std::string opening = std::string(name) + "=\"";
    // Each occurrence is tried in turn. In `server="x" ver="1.2"` the first find lands inside
    // server and is skipped, and the second finds ver.
    for (std::size_t at = text.find(opening); at != std::string_view::npos;
         at = text.find(opening, at + 1)) {
        if (at > 0 && IsLetter(text[at - 1])) continue;
        const std::size_t start = at + opening.size();
        const std::size_t end = text.find('"', start);
        // An opening with no closing quote ends the search with nothing, even if a later
        // occurrence would have been closed.
        if (end == std::string_view::npos) return std::nullopt;
        return text.substr(start, end - start);
    }
    return std::nullopt;
}

std::optional<std::vector<int>> VersionNumbers(std::string_view text) {
    std::vector<int> numbers;
    while (true) {
        const std::size_t dot = text.find('.');
        const std::string_view part = text.substr(0, dot);
        if (part.empty() || part.size() > 5 || !std::all_of(part.begin(), part.end(), [](char c) {
                return std::isdigit(static_cast<unsigned char>(c));
            }))
            return std::nullopt;
        const int number = std::stoi(std::string(part));
        if (number > kMaxVersionNumber || numbers.size() == kMaxVersionNumbers) return std::nullopt;
        numbers.push_back(number);
        if (dot == std::string_view::npos) return numbers;
        text.remove_prefix(dot + 1);
    }
}

} // namespace

std::optional<VersionFile> ParseVersionFile(std::string_view text) {
    const std::optional<std::string_view> version = AttributeValue(text, "ver");
    const std::optional<std::string_view> date = AttributeValue(text, "date");
    // Both attributes must be present and the date must have at least ten characters. Anything
    // after those ten, such as " release", is dropped.
    if (!version || !date || date->size() < kDateLength) return std::nullopt;
    std::optional<std::vector<int>> numbers = VersionNumbers(*version);
    const std::string_view day = date->substr(0, kDateLength);
    // The ten characters need at least one digit and may hold only digits and the separators / -
    // and ., so "<script>xx" is refused.
    const bool dateOk =
        std::any_of(day.begin(), day.end(),
                    [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) &&
        std::all_of(day.begin(), day.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c)) || c == '/' || c == '-' || c == '.';
        });
    if (!numbers || !dateOk) return std::nullopt;
    // The version text is kept as written, so the message shows "2.10" and not a form rebuilt from
    // the numbers.
    return VersionFile{std::move(*numbers), std::string(*version), std::string(day)};
}

std::string VersionText(const std::optional<std::array<int, 4>>& version) {
    if (!version) return "Version Inconnue";
    std::string text;
    for (const int number : *version) {
        if (!text.empty()) text += '.';
        text += std::to_string(number);
    }
    return text;
}

int CompareVersions(const std::vector<int>& a, const std::vector<int>& b) {
    // Runs over the longer list and reads missing numbers as 0. {2,1} against {2,1,0,0} finds no
    // difference and returns 0.
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const int x = i < a.size() ? a[i] : 0;
        const int y = i < b.size() ? b[i] : 0;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

std::string UpdateMessage(const std::optional<std::array<int, 4>>& current,
                          const std::optional<VersionFile>& latest,
                          const std::string& downloadPage) {
    if (!latest)
        return "La recherche, sur le site de Plotane, de la denière version disponible a "
               "échoué.";
    const std::string currentText = VersionText(current);
    const bool newer =
        !current ||
        CompareVersions(latest->numbers, std::vector<int>(current->begin(), current->end())) > 0;
    if (!newer) return "Votre version est à jour (" + currentText + ").";
    return "La version que vous utilisez est " + currentText + "\nLa dernière version (" +
           latest->version + ") est disponible depuis le " + latest->date +
           ".\n\nPour obtenir cette nouvelle version, quittez l'application Plotane et rendez "
           "vous sur le site\n" +
           downloadPage;
}

} // namespace plotane::document
