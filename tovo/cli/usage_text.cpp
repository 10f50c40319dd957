#include "tovo/cli/usage_text.h"

#include <array>

namespace tovo::cli {
namespace {

using algorithms::Family;

/// How the usage shows each family, in the order it lists them; a family of
/// one procedure shows that procedure's name.
struct FamilyUsage {
    Family family;
    std::string_view placeholder;
    std::string_view listLabel;
};
constexpr std::array<FamilyUsage, 4> kFamilies{{
    {Family::Paths, "PROCEDURE", "Procedures"},
    {Family::Simulation, {}, {}},
    {Family::Scaling, {}, {}},
    {Family::Properties, "GRAPH-PROCEDURE", "Graph procedures"},
}};

std::string Joined(const std::vector<std::string_view>& words, std::string_view separator) {
    std::string text;
    for (const auto word : words) {
        if (!text.empty()) text += separator;
        text += word;
    }
    return text;
}

} // namespace

std::vector<std::string_view> CommandNames(Family family) {
    std::vector<std::string_view> names;
    for (const auto& procedure : algorithms::Procedures())
        if (procedure.family == family && !procedure.commandName.empty())
            names.push_back(procedure.commandName);
    return names;
}

std::string RunUsage() {
    std::string usage;
    for (const FamilyUsage& family : kFamilies) {
        const auto names = CommandNames(family.family);
        algorithms::OptionSet options;
        for (const auto& procedure : algorithms::Procedures())
            if (procedure.family == family.family && !procedure.commandName.empty())
                options.Add(procedure.options);
        usage += usage.empty() ? "Usage: " : "       ";
        usage += "tovo --run ";
        usage += names.size() == 1 ? names.front() : family.placeholder;
        usage += " FILE";
        for (const auto& option : algorithms::OptionSpecs())
            if (options.Has(option.id))
                usage += " [" + std::string(option.name) + " " + std::string(option.value) + "]";
        usage += '\n';
        if (names.size() > 1)
            usage += std::string(family.listLabel) + ": " + Joined(names, ", ") + ".\n";
    }
    return usage;
}

std::string JoinWithOr(const std::vector<std::string_view>& words) {
    if (words.size() < 2) return Joined(words, "");
    const std::vector<std::string_view> head(words.begin(), words.end() - 1);
    return Joined(head, ", ") + " or " + std::string(words.back());
}

std::string Wrap(std::string_view lead, std::string_view text, std::size_t width) {
    std::string wrapped(lead);
    std::size_t lineStart = 0;
    bool lineEmpty = true;
    while (!text.empty()) {
        const auto blank = text.find(' ');
        const std::string_view word = text.substr(0, blank);
        text.remove_prefix(blank == std::string_view::npos ? text.size() : blank + 1);
        if (word.empty()) continue;
        if (!lineEmpty && wrapped.size() - lineStart + 1 + word.size() > width) {
            wrapped += '\n';
            lineStart = wrapped.size();
            wrapped.append(lead.size(), ' ');
            lineEmpty = true;
        }
        if (!lineEmpty) wrapped += ' ';
        wrapped += word;
        lineEmpty = false;
    }
    return wrapped + '\n';
}

} // namespace tovo::cli
