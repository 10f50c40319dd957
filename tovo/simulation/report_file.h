#pragma once

// The report file of a network: a Windows-1252 text file with CR LF line
// ends beside the network file, collecting results across sessions.
//
// Naming rule: the network file's extension is replaced by ".txt" in lower
// case and the base name is kept as it is ("Roads.NET" gives "Roads.txt").
// Dots in folder names do not count as extensions.

#include "platform/files/atomic_write.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tovo::simulation {

[[nodiscard]] std::filesystem::path ReportFileName(const std::filesystem::path& networkFile);

/// First line of a report created by the network window's report commands.
[[nodiscard]] std::string WindowReportFirstLine(std::string_view networkName);
/// First line of a report created by "Add to Report".
[[nodiscard]] std::string ResultReportFirstLine(std::string_view networkName);

/// Each returns the error to show, or an empty string on success. Names and
/// lines are UTF-8; the file holds them in Windows-1252.

/// Creates the report with its first line unless it exists (Show Report).
[[nodiscard]] std::string EnsureReportFile(const std::filesystem::path& report,
                                           std::string_view networkName);
/// Rewrites the report with only its first line (Clear Report); a file whose
/// first line is not a report's header is left untouched.
[[nodiscard]] std::string ClearReportFile(const std::filesystem::path& report,
                                          std::string_view networkName);
/// Appends result lines, creating the report first when needed (an empty file
/// counts as none). A file whose first line is not a report's header is left
/// untouched and NotAReportMessage is returned. The file is replaced
/// atomically, so a failure leaves the old report whole.
[[nodiscard]] std::string AppendToReport(const std::filesystem::path& report,
                                         std::string_view networkName,
                                         const std::vector<std::string>& lines);

/// Hands every UTF-8 line of a text too long to hold to `line`, which
/// answers false once writing failed; false when the lines could not all be read.
using LineSource = std::function<bool(const std::function<bool(std::string_view line)>& line)>;

/// The same for lines read one by one from `lines`.
[[nodiscard]] std::string AppendToReport(const std::filesystem::path& report,
                                         std::string_view networkName, const LineSource& lines);

/// Writes every line of `lines` as a Windows-1252 CR LF text file (atomically).
[[nodiscard]] platform::FileWriteResult WriteTextLines(const std::filesystem::path& file,
                                                       const LineSource& lines);

[[nodiscard]] std::string NotAReportMessage(const std::filesystem::path& report);

/// Reads the report as UTF-8 lines; false when it cannot be read.
[[nodiscard]] bool ReadReportLines(const std::filesystem::path& report,
                                   std::vector<std::string>& lines);
/// Writes UTF-8 lines as a Windows-1252 CR LF text file (atomically).
[[nodiscard]] platform::FileWriteResult WriteTextLines(const std::filesystem::path& file,
                                                       const std::vector<std::string>& lines);

} // namespace tovo::simulation
