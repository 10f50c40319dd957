/*
 * Carries out the command-line commands that need no window: converting a network file into
 * another format, and printing a network's type, counts and points. RunCommand picks the work from
 * the parsed Command variant. For the whole call it wraps both streams in terminal-safe output.
 * After the command has run, it turns a failed write to standard output into an internal failure.
 * Load is the reading step shared by both commands. Exit codes: 0 for success, 2 for bad input or
 * a failed save, 1 for an unwritable output or the missing desktop program.
 */
#include "tovo/app/headless.h"

#include "platform/text/terminal_text.h"
#include "platform/text/windows1252.h"
#include "tovo/cli/terminal_text.h"
#include "tovo/network/network_files.h"

#include <optional>
#include <ostream>
#include <string>
#include <type_traits>
#include <variant>

namespace tovo::app {
namespace {

using network::FileFormat;
using network::FormatOfPath;

void PrintMessage(std::string_view message, std::ostream& err) {
    err << cli::MessageForTerminal(message) << '\n';
}

/// Reads a network or prints why it cannot be read.
std::optional<network::NetRecord> Load(const std::string& path, std::ostream& err) {
    const FileFormat format = FormatOfPath(path);
    // Arc lists can only be written, so a .txt input is refused before the loader sees it; a .txt
    // output is still accepted by RunConvert.
    if (format == FileFormat::EdgeList) {
        err << "Arc lists (.txt) can be written but not read: " << path << '\n';
        return std::nullopt;
    }
    auto result = network::LoadNetworkFile(path, network::LoadSettings{});
    if (!result.ok()) {
        PrintMessage(result.message, err);
        return std::nullopt;
    }
    return std::move(result.network);
}

} // namespace

int RunConvert(const Convert& command, std::ostream& err) {
    // The target extension is checked before the input is read, so converting to out.bmp fails
    // with the extension message without loading anything.
    if (FormatOfPath(command.output) == FileFormat::Unknown) {
        PrintMessage(network::kInvalidExtensionMessage, err);
        return kExitBadInput;
    }
    const auto net = Load(command.input, err);
    if (!net) return kExitBadInput;
    // An empty string means the save worked; otherwise the string is the message to print.
    const std::string failure = network::SaveNetworkFile(command.output, *net);
    if (!failure.empty()) {
        PrintMessage(failure, err);
        return kExitBadInput;
    }
    return kExitSuccess;
}

int RunInfo(const ShowInfo& command, std::ostream& out, std::ostream& err) {
    const auto net = Load(command.file, err);
    if (!net) return kExitBadInput;
    out << "Type: " << net->TypeName() << '\n'
        << "Points: " << net->PointCount() << '\n'
        << "Edges: " << net->EdgeCount() << '\n';
    // Points are numbered from 1 to PointCount inclusive.
    for (int k = 1; k <= net->PointCount(); ++k) {
        // Names are held as Windows-1252 bytes: they are decoded to UTF-8, then escaped with no
        // length limit (npos), so the byte FC prints as ü.
        const auto& p = net->Point(k);
        // A name read from a file may hold anything; the terminal sees it escaped.
        out << "Point " << k << ": \""
            << platform::EchoedText(platform::DecodeWindows1252(p.name), std::string::npos)
            << "\" (" << p.x << ", " << p.y << ")\n";
    }
    return kExitSuccess;
}

int RunCommand(const Command& command, std::ostream& out, std::ostream& err) {
    // File names and arguments echoed in messages reach the terminal escaped.
    const platform::TerminalSafeOutput safeOut(out);
    // Both guards live until RunCommand returns, so every message written below goes through them.
    const platform::TerminalSafeOutput safeErr(err);
    const int status = std::visit(
        [&](const auto& c) -> int {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, ShowHelp>) {
                out << HelpText();
                return kExitSuccess;
            } else if constexpr (std::is_same_v<T, Convert>) {
                return RunConvert(c, err);
            } else if constexpr (std::is_same_v<T, ShowInfo>) {
                return RunInfo(c, out, err);
            } else if constexpr (std::is_same_v<T, UsageError>) {
                err << c.message << '\n';
                return kExitBadInput;
            } else {
                err << "The graphical interface is not available in this version of tovo; "
                       "see tovo --help for what the command line can do.\n";
                return kExitInternalFailure;
            }
        },
        command);
    // This runs after every branch, so help or info that could not be written turns a success into
    // exit code 1.
    if (!out.good()) {
        err << cli::OutputFailureMessage() << '\n';
        return kExitInternalFailure;
    }
    return status;
}

} // namespace tovo::app
