/*
 * Reads and writes the plain-text report kept beside a network file, as Windows-1252 text with CR
 * LF line ends. Every write goes through the platform's atomic file writes, and appending rewrites
 * the whole file from its old bytes followed by the new lines. A file counts as a report only when
 * its first bytes are kReportHeaderStart, and clearing or appending refuses any other non-empty
 * file. Functions return an empty string on success and the message to show on failure.
 */
#include "tovo/simulation/report_file.h"

#include "platform/files/atomic_write.h"
#include "platform/files/read_file.h"
#include "platform/text/lines.h"
#include "platform/text/windows1252.h"

#include <fstream>
#include <system_error>

namespace tovo::simulation {
namespace {

// The most bytes ReadWholeFile is asked to read: 64 MiB.
constexpr std::size_t kMaxReportSize = 64u << 20;
constexpr std::string_view kReportHeaderStart = "    Report for NetWork ";

std::string DisplayName(const std::filesystem::path& path) {
    return path.string();
}

std::string Encoded(const std::vector<std::string>& utf8Lines) {
    std::vector<std::string> lines;
    lines.reserve(utf8Lines.size());
    for (const auto& line : utf8Lines) lines.push_back(platform::EncodeWindows1252Lossy(line));
    return platform::JoinLinesCrLf(lines);
}

bool StartsLikeAReport(std::string_view bytes) {
    return bytes.starts_with(kReportHeaderStart);
}

// True when the file holds text that is not a report; a missing or empty file
// is free to become one.
bool HoldsSomethingElse(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Only as many bytes as the header has are read. A file that cannot be opened, or is empty,
    // reads nothing and counts as free, while a shorter file with text never matches the full
    // header.
    std::string start(kReportHeaderStart.size(), '\0');
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    start.resize(static_cast<std::size_t>(in.gcount()));
    return !start.empty() && !StartsLikeAReport(start);
}

std::string NotAReportReason() {
    return "\r\nThe file is not a report: its first line does not begin with \"" +
           std::string(kReportHeaderStart) + "\".";
}

LineSource LinesOf(const std::vector<std::string>& lines) {
    // The source keeps a reference to lines, so it must be used while that vector lives, as it is
    // within AppendToReport.
    return [&lines](const std::function<bool(std::string_view)>& line) {
        // A write that fails is the writer's to report.
        for (const auto& text : lines)
            if (!line(text)) break;
        return true;
    };
}

/// A report line as the file holds it.
std::string EncodedLine(std::string_view utf8) {
    return platform::EncodeWindows1252Lossy(utf8) + "\r\n";
}

} // namespace

std::string NotAReportMessage(const std::filesystem::path& report) {
    return " Cannot append Result text to " + DisplayName(report) + NotAReportReason() +
           "\r\nNothing was appended.";
}

std::filesystem::path ReportFileName(const std::filesystem::path& networkFile) {
    std::filesystem::path report = networkFile;
    // For example, nets/a.net becomes nets/a.txt, and a name without an extension gets .txt added.
    report.replace_extension(".txt");
    return report;
}

std::string WindowReportFirstLine(std::string_view networkName) {
    // For network "a" this gives "    Report for NetWork a TOVO 2001".
    return std::string(kReportHeaderStart) + std::string(networkName) + " TOVO 2001";
}

std::string ResultReportFirstLine(std::string_view networkName) {
    // The result header differs: "    Report for NetWork a     (TOVO 2000) ", with five blanks
    // before the bracket.
    return std::string(kReportHeaderStart) + std::string(networkName) + "    " + " (TOVO 2000) ";
}

std::string EnsureReportFile(const std::filesystem::path& report, std::string_view networkName) {
    std::error_code error;
    // Any existing file is left as it is, report or not; only a missing one gets the window
    // header.
    if (std::filesystem::exists(report, error)) return {};
    const auto written = WriteTextLines(report, {WindowReportFirstLine(networkName)});
    if (!written.ok())
        return "Disk Error! \r\n Cannot open Report file " + DisplayName(report) + "\r\n" +
               platform::WriteFailureReason(written);
    return {};
}

std::string ClearReportFile(const std::filesystem::path& report, std::string_view networkName) {
    // Clearing an arc list or notes that share the name would lose them.
    if (HoldsSomethingElse(report))
        return " Cannot Clear Report file " + DisplayName(report) + NotAReportReason() +
               "\r\nNothing was cleared.";
    // The whole file is replaced by the header line alone.
    const auto written = WriteTextLines(report, {WindowReportFirstLine(networkName)});
    if (!written.ok())
        return "Disk Error! \r\n Cannot Clear Report file " + DisplayName(report) + "\r\n" +
               platform::WriteFailureReason(written);
    return {};
}

std::string AppendToReport(const std::filesystem::path& report, std::string_view networkName,
                           const std::vector<std::string>& lines) {
    return AppendToReport(report, networkName, LinesOf(lines));
}

std::string AppendToReport(const std::filesystem::path& report, std::string_view networkName,
                           const LineSource& lines) {
    const std::string failure = " Cannot append Result text to " + DisplayName(report);
    std::error_code error;
    std::string bytes;
    if (std::filesystem::exists(report, error)) {
        auto existing = platform::ReadWholeFile(report, kMaxReportSize);
        // A failed read gives the failure line without a reason.
        if (!existing.bytes) return failure;
        bytes = std::move(*existing.bytes);
        // Any other text file of that name (an arc list written beside the
        // network, notes) is left as it is rather than grown with results.
        if (!bytes.empty() && !StartsLikeAReport(bytes)) return NotAReportMessage(report);
        // A report whose last line lacks its line end still gets whole lines.
        if (!bytes.empty() && bytes.back() != '\n') bytes += "\r\n";
    }
    // A missing or empty file starts with the result header, not the window one.
    if (bytes.empty()) bytes = Encoded({ResultReportFirstLine(networkName)});
    const auto written =
        platform::WriteFileAtomicallyFrom(report, [&](const platform::ByteWriter& write) {
            // The old bytes are written first, so the new lines land after them. A failed write
            // stops LinesOf at that line.
            return write(bytes) &&
                   lines([&write](std::string_view line) { return write(EncodedLine(line)); });
        });
    if (!written.ok()) return failure + "\r\n" + platform::WriteFailureReason(written);
    return {};
}

bool ReadReportLines(const std::filesystem::path& report, std::vector<std::string>& lines) {
    auto read = platform::ReadWholeFile(report, kMaxReportSize);
    if (!read.bytes) return false;
    // The lines are cleared only after a successful read, so on failure the caller's lines stay
    // untouched.
    lines.clear();
    for (const auto& line : platform::SplitLines(*read.bytes))
        lines.push_back(platform::DecodeWindows1252(line));
    return true;
}

platform::FileWriteResult WriteTextLines(const std::filesystem::path& file,
                                         const std::vector<std::string>& lines) {
    return platform::WriteFileAtomically(file, Encoded(lines));
}

platform::FileWriteResult WriteTextLines(const std::filesystem::path& file,
                                         const LineSource& lines) {
    return platform::WriteFileAtomicallyFrom(file, [&lines](const platform::ByteWriter& write) {
        // Each line gets its own CR LF, the last one included.
        return lines([&write](std::string_view line) { return write(EncodedLine(line)); });
    });
}

} // namespace tovo::simulation
