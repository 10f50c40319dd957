#pragma once

// What the tovo command line asks for. Options come before files; every
// other argument is a file, opened by its extension.

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tovo::app {

struct ShowHelp {};
/// Convert one network file into another format, chosen by the extensions.
struct Convert {
    std::string input;
    std::string output;
    friend bool operator==(const Convert&, const Convert&) = default;
};
/// Print a network's type, size and points.
struct ShowInfo {
    std::string file;
    friend bool operator==(const ShowInfo&, const ShowInfo&) = default;
};
/// No option: the desktop program, opening the files named.
struct OpenWindows {
    std::vector<std::string> files;
    friend bool operator==(const OpenWindows&, const OpenWindows&) = default;
};
/// A command line that makes no sense, with the English sentence saying why.
struct UsageError {
    std::string message;
};

using Command = std::variant<ShowHelp, Convert, ShowInfo, OpenWindows, UsageError>;

/// Parses the arguments after the program name.
[[nodiscard]] Command ParseCommandLine(std::span<const std::string_view> arguments);

/// The text printed by --help.
[[nodiscard]] std::string HelpText();

} // namespace tovo::app
