#pragma once

#include <string>
#include <variant>
#include <vector>

namespace plotane::app {

// The resolution of bitmaps exported without --dpi: the screen's at 100 %.
inline constexpr int kDpiExportParDefaut = 96;
// The resolutions --dpi accepts; the highest keeps the painted page under
// about 200 MB.
inline constexpr int kDpiExportMin = 24;
inline constexpr int kDpiExportMax = 600;

// `plotane --table FORMULA FROM TO STEP`, arguments as typed (UTF-8).
struct TableRequest {
    std::string formula;
    std::string from;
    std::string to;
    std::string step;
};

// `plotane --results FILE`: the computed objects of a drawing file as text.
struct ResultsRequest {
    std::string file;
};

// `plotane --print IN OUT.pdf`: the drawing printed into a PDF file.
struct PrintRequest {
    std::string input;
    std::string output;
};

// `plotane --resave IN OUT`: a drawing read in either layout and written in
// the current one.
struct ResaveRequest {
    std::string input;
    std::string output;
};

// `plotane --export IN OUT [--dpi N]`: the drawing as the screen shows it at
// 100 %, in the picture format named by the output's extension; bitmaps at N
// pixels an inch.
struct ExportRequest {
    std::string input;
    std::string output;
    int dpi = kDpiExportParDefaut;
};

struct ShowHelp {};

// No option: the desktop window, with the drawing files to open.
struct OpenWindow {
    std::vector<std::string> files;
};

using Command = std::variant<OpenWindow, ShowHelp, TableRequest, ResultsRequest, PrintRequest,
                             ResaveRequest, ExportRequest>;

// A usage error, with its French message.
struct UsageError {
    std::string message;
};

// Reads the arguments after the program name. Options come before files.
std::variant<Command, UsageError> ParseCommandLine(const std::vector<std::string>& arguments);

// The French list of options printed by --help.
std::string HelpText();

} // namespace plotane::app
