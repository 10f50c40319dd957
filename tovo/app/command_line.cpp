#include "tovo/app/command_line.h"

#include "tovo/cli/usage_text.h"

namespace tovo::app {
namespace {

bool LooksLikeOption(std::string_view argument) {
    return argument.size() > 1 && argument.front() == '-';
}

std::string Plural(std::size_t count, std::string_view word) {
    return std::to_string(count) + " " + std::string(word) + (count == 1 ? "" : "s");
}

Command ExpectFiles(std::string_view option, std::span<const std::string_view> files,
                    std::size_t wanted) {
    if (files.size() != wanted) {
        return UsageError{"The option " + std::string(option) + " needs " + Plural(wanted, "file") +
                          ", not " + std::to_string(files.size()) + "."};
    }
    for (const auto file : files) {
        if (LooksLikeOption(file))
            return UsageError{"Options come before files: " + std::string(file) + " is misplaced."};
    }
    if (option == "--convert") return Convert{std::string(files[0]), std::string(files[1])};
    return ShowInfo{std::string(files[0])};
}

} // namespace

Command ParseCommandLine(std::span<const std::string_view> arguments) {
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
    if (option == "--") {
        OpenWindows open;
        for (const auto file : rest) open.files.emplace_back(file);
        return open;
    }
    return UsageError{"Unknown option " + std::string(option) + ". Try tovo --help."};
}

// The help's paragraphs end before this column.
constexpr std::size_t kHelpWidth = 77;

std::string HelpText() {
    return "Usage: tovo [FILE...]\n"
           "       tovo --convert INPUT OUTPUT\n"
           "       tovo --info FILE\n"
           "       tovo --run PROCEDURE FILE [--from N] [--to N] [--k N] [--iterations N]\n"
           "                                 [--show N] [--max-nodes N]\n"
           "       tovo --help\n"
           "\n"
           "Without options tovo opens the network files named (.net, .kp) in windows.\n"
           "\n"
           "Options:\n"
           "  --convert INPUT OUTPUT  Convert a network between the formats chosen by the\n"
           "                          file extensions: .net (network file), .kp (KrackPlot\n"
           "                          text) and, for OUTPUT only, .txt (arc list).\n"
           "                          OUTPUT is replaced if it exists.\n"
           "  --info FILE             Print the network type, the number of points and of\n"
           "                          edges, and each point's number, name and position.\n" +
           cli::Wrap(
               "  --run PROCEDURE FILE    ",
               "Run a procedure on the network and print its result text. PROCEDURE is " +
                   cli::JoinWithOr(cli::CommandNames(algorithms::Family::Paths)) +
                   ". --from and --to name the source and sink points; --k (1-99), "
                   "--iterations (100-10000) and --show (1-K) set the k shortest paths "
                   "search; --max-nodes N stops an exhaustive search (salesman, Hamiltonian paths "
                   "and cycles, automorphisms, cliques, point cover, colouring) after N "
                   "steps.",
               kHelpWidth) +
           "  --help, -h              Print this help.\n"
           "\n"
           "Exit status: 0 on success, 2 for bad input or usage, 3 when --max-nodes stopped\n"
           "a search (what it found is printed first), 1 for an internal failure.\n";
}

} // namespace tovo::app
