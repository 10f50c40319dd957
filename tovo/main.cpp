// tovo: a graph-theory workbench. Without options it is the desktop program;
// with options it works on the command line, without a window.

#include "tovo/app/command_line.h"
#include "tovo/app/headless.h"
#include "tovo/cli/procedure_command.h"
#include "tovo/cli/terminal_text.h"
#include "tovo/editor/desktop.h"

#include <chrono>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

int main(int argc, char* argv[]) {
    try {
        // Skips argv[0], so only the options reach the parsers below.
        const std::vector<std::string_view> arguments(argv + 1, argv + argc);
        // "--run" counts only as the very first argument; everything after it is copied into owned
        // strings and passed to the procedure command, with a clock set to the moment of the call.
        if (!arguments.empty() && arguments.front() == "--run") {
            const std::vector<std::string> procedureArguments(arguments.begin() + 1,
                                                              arguments.end());
            return tovo::cli::RunProcedureCommand(
                procedureArguments, std::cout, std::cerr,
                tovo::algorithms::ClockAt(std::chrono::system_clock::now()));
        }
        const tovo::app::Command command = tovo::app::ParseCommandLine(arguments);
        // Only the window-opening command gets the original argc and argv; every other command
        // writes to the standard streams.
        if (const auto* open = std::get_if<tovo::app::OpenWindows>(&command))
            return tovo::editor::RunDesktop(argc, argv, open->files);
        return tovo::app::RunCommand(command, std::cout, std::cerr);
    } catch (const std::exception& error) {
        std::cerr << tovo::cli::InternalFailureMessage(error) << '\n';
    }
    // Reached only after an exception derived from std::exception was caught and reported, since
    // every other path returns above.
    return tovo::app::kExitInternalFailure;
}
