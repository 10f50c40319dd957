/*
 * Turns the program's argument list into one Command: open files in windows, convert, show info,
 * show help, or a usage error with a message. Only the first argument is checked for an option.
 * ExpectFiles checks the file count and placement for --convert and --info. HelpText joins the
 * fixed usage text with the procedure help from cli::RunHelp.
 */
#include "tovo/app/command_line.h"

#include "tovo/cli/usage_text.h"

namespace tovo::app {
namespace {

bool LooksLikeOption(std::string_view argument) {
    // A lone "-" is too short to count, so it is treated as a file name.
    return argument.size() > 1 && argument.front() == '-';
}

std::string Plural(std::size_t count, std::string_view word) {
    // Adds "s" except for exactly one: "1 file", "2 files", "0 files".
    return std::to_string(count) + " " + std::string(word) + (count == 1 ? "" : "s");
}

Command ExpectFiles(std::string_view option, std::span<const std::string_view> files,
                    std::size_t wanted) {
    // The count is checked first. "--convert a.net" yields "The option --convert needs 2 files,
    // not 1."
    if (files.size() != wanted) {
        return UsageError{"The option " + std::string(option) + " needs " + Plural(wanted, "file") +
                          ", not " + std::to_string(files.size()) + "."};
    }
    // A file name that looks like an option is rejected even when the count is right, as in
    // "--info -x".
    for (const auto file : files) {
        if (LooksLikeOption(file))
            return UsageError{"Options come before files: " + std::string(file) + " is misplaced."};
    }
    if (option == "--convert") return Convert{std::string(files[0]), std::string(files[1])};
    // Only --convert and --info reach this function, so every other caller gets ShowInfo on its
    // single file.
    return ShowInfo{std::string(files[0])};
}

} // namespace

Command ParseCommandLine(std::span<const std::string_view> arguments) {
    // With no arguments, or a first argument that is not an option, every argument is taken as a
    // file to open. That includes later ones that start with '-'.
    if (arguments.empty() || !LooksLikeOption(arguments.front())) {
        OpenWindows open;
        for (const auto file : arguments) open.files.emplace_back(file);
        return open;
    }
    const std::string_view option = arguments.front();
    const auto rest = arguments.subspan(1);
    if (option == "--help" || option == "-h") return ShowHelp{};
    if (option == "--convert") return ExpectFiles(option, rest, 2);
    if (option == "--info") return ExpectFiles(option, rest, 1);
    // After "--", every remaining argument is a file, even one beginning with '-'.
    if (option == "--") {
        OpenWindows open;
        for (const auto file : rest) open.files.emplace_back(file);
        return open;
    }
    // Any other first argument starting with '-' is reported as unknown.
    return UsageError{"Unknown option " + std::string(option) + ". Try tovo --help."};
}

std::string HelpText() {
    // The fixed text is joined to cli::RunHelp() by std::string concatenation, so the run-help
    // section sits between the command list and the exit-status lines.
    return "Usage: tovo [FILE...]\n"
           "       tovo --convert INPUT OUTPUT\n"
           "       tovo --info FILE\n"
           "       tovo --run PROCEDURE FILE [OPTION...]\n"
           "       tovo --help\n"
           "\n"
           "Without options tovo opens the network files named (.net, .kp) in windows.\n"
           "\n"
           "Commands:\n"
           "  --convert INPUT OUTPUT    Convert a network between the formats chosen by the\n"
           "                            file extensions: .net (network file), .kp\n"
           "                            (KrackPlot text) and, for OUTPUT only, .txt (arc\n"
           "                            list). OUTPUT is replaced if it exists.\n"
           "  --info FILE               Print the network type, the number of points and\n"
           "                            of edges, and each point's number, name and\n"
           "                            position.\n"
           "  --run PROCEDURE FILE      Run a procedure on the network and print its\n"
           "                            result text; the options below go after PROCEDURE.\n"
           "  --help, -h                Print this help.\n"
           "\n" +
           cli::RunHelp() +
           "\n"
           "Exit status: 0 on success, 2 for bad input or usage, 3 when --max-nodes stopped\n"
           "a search (what it found is printed first), 1 for an internal failure.\n";
}

} // namespace tovo::app
