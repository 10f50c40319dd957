// tovo: a graph-theory workbench. This build runs the command line only.

#include "tovo/algorithms/run_command.h"
#include "tovo/app/command_line.h"
#include "tovo/app/headless.h"

#include <chrono>
#include <exception>
#include <iostream>
#include <new>
#include <string>
#include <string_view>
#include <vector>

int main(int argc, char* argv[]) {
    try {
        const std::vector<std::string_view> arguments(argv + 1, argv + argc);
        if (!arguments.empty() && arguments.front() == "--run") {
            const std::vector<std::string> procedureArguments(arguments.begin() + 1,
                                                              arguments.end());
            return tovo::algorithms::RunProcedureCommand(
                procedureArguments, std::cout, std::cerr,
                tovo::algorithms::ClockAt(std::chrono::system_clock::now()));
        }
        return tovo::app::RunCommand(tovo::app::ParseCommandLine(arguments), std::cout, std::cerr);
    } catch (const std::bad_alloc&) {
        std::cerr << "Out of Memory!\n";
    } catch (const std::exception& error) {
        std::cerr << "Internal failure: " << error.what() << '\n';
    }
    return tovo::app::kExitInternalFailure;
}
