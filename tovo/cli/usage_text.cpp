/*
 * Builds the `--run` usage and help texts from the procedure catalogue, skipping any procedure
 * whose command name is empty. Each family in kFamilies gets one usage line, which shows the union
 * of the options its named procedures take, and one help section with a wrapped line per
 * procedure. RunHelp then lists every option spec. It names the procedure when only one takes the
 * option, and it adds the numeric range for options that are not lists. Padded and Wrap lay out
 * each help entry so that descriptions start at column kNameColumn and wrap under it within
 * kHelpWidth.
 */
#include "tovo/cli/usage_text.h"

#include <algorithm>
#include <array>

namespace tovo::cli {
namespace {

using algorithms::Family;

/// How the usage shows each family, in the order it lists them; a family of
/// one procedure shows that procedure's name.
struct FamilyUsage {
    Family family;
    // Stands in the usage line for the command name whenever the family does not have exactly one
    // named procedure; listLabel heads the list of names printed when it has more than one.
    std::string_view placeholder;
    std::string_view listLabel;
    std::string_view heading; ///< the title of the family's part of the help
};
// The order here sets the order of both the usage lines and the help sections.
constexpr std::array<FamilyUsage, 4> kFamilies{{
    {Family::Paths, "PROCEDURE", "Procedures", "Paths, flows and schedules"},
    {Family::Simulation, {}, {}, "Petri net simulation"},
    {Family::Scaling, {}, {}, "Dominance scaling"},
    {Family::Properties, "GRAPH-PROCEDURE", "Graph procedures", "Graph properties"},
}};

// Where the help's descriptions start, and the width they wrap under.
constexpr std::size_t kNameColumn = 28;
constexpr std::size_t kHelpWidth = 79;

// Pads the name to kNameColumn characters, or adds one blank if it is already that long or longer,
// so the text after it never touches the name; e.g. a 30-character name becomes 31.
std::string Padded(std::string text) {
    text.resize(std::max(text.size() + 1, kNameColumn), ' ');
    return text;
}

// Collects the named procedures whose option set includes id, in catalogue order; RunHelp uses the
// count to decide whether to credit an option to a single procedure.
std::vector<const algorithms::ProcedureInfo*> ProceduresTaking(algorithms::OptionId id) {
    std::vector<const algorithms::ProcedureInfo*> takers;
    for (const auto& procedure : algorithms::Procedures())
        if (!procedure.commandName.empty() && procedure.options.Has(id))
            takers.push_back(&procedure);
    return takers;
}

// An empty vector gives an empty string; while text is still empty no separator is added, so a
// leading empty word also gets no separator after it.
std::string Joined(const std::vector<std::string_view>& words, std::string_view separator) {
    std::string text;
    for (const auto word : words) {
        if (!text.empty()) text += separator;
        text += word;
    }
    return text;
}

} // namespace

// Procedures without a command name are skipped, so a family can yield an empty list.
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
        // The union of the options of all the family's named procedures, so the usage line shows
        // every option any of them accepts.
        algorithms::OptionSet options;
        for (const auto& procedure : algorithms::Procedures())
            if (procedure.family == family.family && !procedure.commandName.empty())
                options.Add(procedure.options);
        // The first line starts with "Usage: " and later ones with seven blanks, which lines the
        // commands up under each other.
        usage += usage.empty() ? "Usage: " : "       ";
        usage += "tovo --run ";
        usage += names.size() == 1 ? names.front() : family.placeholder;
        usage += " FILE";
        // Options appear in OptionSpecs order, not in the order the procedures added them.
        for (const auto& option : algorithms::OptionSpecs())
            if (options.Has(option.id))
                usage += " [" + std::string(option.name) + " " + std::string(option.value) + "]";
        usage += '\n';
        // With more than one procedure, the placeholder is explained by a line of their names,
        // e.g. "Procedures: a, b, c.".
        if (names.size() > 1)
            usage += std::string(family.listLabel) + ": " + Joined(names, ", ") + ".\n";
    }
    return usage;
}

std::string RunHelp() {
    std::string help = "Procedures of --run, by kind; after each, the options it takes:\n";
    for (const FamilyUsage& family : kFamilies) {
        help += "  " + std::string(family.heading) + ":\n";
        for (const auto& procedure : algorithms::Procedures()) {
            if (procedure.family != family.family || procedure.commandName.empty()) continue;
            std::vector<std::string_view> options;
            for (const auto& option : algorithms::OptionSpecs())
                if (procedure.options.Has(option.id)) options.push_back(option.name);
            // Each entry is the procedure's display name followed by the names of the options it
            // takes, wrapped under column 28.
            std::string text(algorithms::DisplayName(procedure));
            if (!options.empty()) text += "; " + Joined(options, " ");
            help += Wrap(Padded("    " + std::string(procedure.commandName)), text, kHelpWidth);
        }
    }
    help += "\nOptions of --run:\n";
    for (const auto& option : algorithms::OptionSpecs()) {
        std::string text;
        // An option of one procedure only says whose it is.
        const auto takers = ProceduresTaking(option.id);
        if (takers.size() == 1) text = std::string(takers.front()->commandName) + ": ";
        text += option.help;
        // List options carry no range; others show low to high, and the step only when it is above
        // 1, e.g. "; 1 to 9 in steps of 2".
        if (!option.list) {
            text += "; " + std::to_string(option.low) + " to " + std::to_string(option.high);
            if (option.step > 1) text += " in steps of " + std::to_string(option.step);
        }
        text += ".";
        help += Wrap(Padded("  " + std::string(option.name) + " " + std::string(option.value)),
                     text, kHelpWidth);
    }
    return help;
}

// Zero words give an empty string and one word gives that word; otherwise all but the last are
// comma-joined, e.g. {a, b, c} gives "a, b or c".
std::string JoinWithOr(const std::vector<std::string_view>& words) {
    if (words.size() < 2) return Joined(words, "");
    const std::vector<std::string_view> head(words.begin(), words.end() - 1);
    return Joined(head, ", ") + " or " + std::string(words.back());
}

// Greedy fill: each word goes on the current line unless that would take the line past width,
// where the line is measured from lineStart and includes the lead or its blank indent.
std::string Wrap(std::string_view lead, std::string_view text, std::size_t width) {
    std::string wrapped(lead);
    std::size_t lineStart = 0;
    bool lineEmpty = true;
    while (!text.empty()) {
        const auto blank = text.find(' ');
        const std::string_view word = text.substr(0, blank);
        text.remove_prefix(blank == std::string_view::npos ? text.size() : blank + 1);
        // Runs of blanks produce empty words, which are dropped, so repeated spaces collapse to
        // one.
        if (word.empty()) continue;
        // A word is never moved off a line that has no word yet, so an overlong word stays put and
        // may exceed width; the +1 counts the separating blank. With width 79 and a 28-character
        // lead, a line holds 51 more characters.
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
    // The result always ends in a newline; for empty text it is just the lead and that newline.
    return wrapped + '\n';
}

} // namespace tovo::cli
