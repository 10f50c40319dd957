#include "tovo/simulation/report_file.h"

#include "platform/files/atomic_write.h"
#include "platform/files/read_file.h"
#include "platform/text/lines.h"
#include "platform/text/windows1252.h"

#include <system_error>

namespace tovo::simulation {
namespace {

constexpr std::size_t kMaxReportSize = 64u << 20;

std::string DisplayName(const std::filesystem::path& path) {
    return path.string();
}

std::string Encoded(const std::vector<std::string>& utf8Lines) {
    std::vector<std::string> lines;
    lines.reserve(utf8Lines.size());
    for (const auto& line : utf8Lines) lines.push_back(platform::EncodeWindows1252Lossy(line));
    return platform::JoinLinesCrLf(lines);
}

} // namespace

std::filesystem::path ReportFileName(const std::filesystem::path& networkFile) {
    std::filesystem::path report = networkFile;
    report.replace_extension(".txt");
    return report;
}

std::string WindowReportFirstLine(std::string_view networkName) {
    return "    Report for NetWork " + std::string(networkName) + " TOVO 2001";
}

std::string ResultReportFirstLine(std::string_view networkName) {
    return "    Report for NetWork " + std::string(networkName) + "    " + " (TOVO 2000) ";
}

std::string EnsureReportFile(const std::filesystem::path& report, std::string_view networkName) {
    std::error_code error;
    if (std::filesystem::exists(report, error)) return {};
    if (!WriteTextLines(report, {WindowReportFirstLine(networkName)}))
        return "Disk Error! \r\n Cannot open Report file " + DisplayName(report);
    return {};
}

std::string ClearReportFile(const std::filesystem::path& report, std::string_view networkName) {
    if (!WriteTextLines(report, {WindowReportFirstLine(networkName)}))
        return "Disk Error! \r\n Cannot Clear Report file " + DisplayName(report);
    return {};
}

std::string AppendToReport(const std::filesystem::path& report, std::string_view networkName,
                           const std::vector<std::string>& lines) {
    const std::string failure = " Cannot append Result text to " + DisplayName(report);
    std::error_code error;
    std::string bytes;
    if (std::filesystem::exists(report, error)) {
        auto existing = platform::ReadWholeFile(report, kMaxReportSize);
        if (!existing.bytes) return failure;
        bytes = std::move(*existing.bytes);
        // A report whose last line lacks its line end still gets whole lines.
        if (!bytes.empty() && bytes.back() != '\n') bytes += "\r\n";
    } else {
        bytes = Encoded({ResultReportFirstLine(networkName)});
    }
    bytes += Encoded(lines);
    if (!platform::WriteFileAtomically(report, bytes).ok()) return failure;
    return {};
}

bool ReadReportLines(const std::filesystem::path& report, std::vector<std::string>& lines) {
    auto read = platform::ReadWholeFile(report, kMaxReportSize);
    if (!read.bytes) return false;
    lines.clear();
    for (const auto& line : platform::SplitLines(*read.bytes))
        lines.push_back(platform::DecodeWindows1252(line));
    return true;
}

bool WriteTextLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    return platform::WriteFileAtomically(file, Encoded(lines)).ok();
}

} // namespace tovo::simulation
