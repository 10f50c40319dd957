// plotane: the plane-curve plotter. Options run headless; without options
// the desktop window starts.
#include "platform/text/terminal_text.h"
#include "plotane/app/command_line.h"
#include "plotane/app/exit_codes.h"
#include "plotane/app/file_commands.h"
#include "plotane/app/print_command.h"
#include "plotane/app/results_command.h"
#include "plotane/app/table_command.h"
#include "plotane/app/window_start.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Each headless handler writes results to stdout, diagnostics to stderr, and returns the process
// exit code. OpenWindow is the only alternative not tested by the branches above, so std::get at
// the end assumes nothing else can reach it; otherwise it throws std::bad_variant_access, which
// main reports as an internal failure.
int Run(const plotane::app::Command& command) {
    using namespace plotane::app;
    if (std::holds_alternative<ShowHelp>(command)) {
        std::cout << HelpText();
        return ExitSuccess;
    }
    if (const auto* table = std::get_if<TableRequest>(&command))
        return RunTableCommand(*table, std::cout, std::cerr);
    if (const auto* results = std::get_if<ResultsRequest>(&command))
        return RunResultsCommand(*results, std::cout, std::cerr);
    if (const auto* print = std::get_if<PrintRequest>(&command))
        return RunPrintCommand(*print, std::cerr);
    if (const auto* resave = std::get_if<ResaveRequest>(&command))
        return RunResaveCommand(*resave, std::cerr);
    if (const auto* image = std::get_if<ExportRequest>(&command))
        return RunExportCommand(*image, std::cerr);
    return StartWindow(std::get<OpenWindow>(command));
}

} // namespace

int main(int argc, char** argv) {
    using namespace plotane::app;
    // Formulas, constants and file contents are echoed in messages: none of
    // their bytes may reach the terminal raw.
    const platform::TerminalSafeOutput safeErrors(std::cerr);
    // Both guards are created before the try block, so they stay in place for the catch handler's
    // message as well as for everything Run writes.
    const platform::TerminalSafeOutput safeOutput(std::cout);
    try {
        // argv[0], the program name, is left out; the parser sees only the options.
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        const auto parsed = ParseCommandLine(arguments);
        // A usage error ends here with ExitBadInput after pointing to --help; no command runs.
        if (const auto* error = std::get_if<UsageError>(&parsed)) {
            std::cerr << error->message << "\nplotane --help donne la liste des options.\n";
            return ExitBadInput;
        }
        return Run(std::get<Command>(parsed));
    } catch (const std::exception& failure) {
        std::cerr << "Erreur interne de plotane : " << failure.what() << '\n';
        return ExitInternalFailure;
    }
}
