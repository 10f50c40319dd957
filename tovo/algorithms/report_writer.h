#pragma once

// Builds the lines of a Result Window: the common header, wrapped lists of
// items and the closing line every procedure prints.

#include "tovo/network/net_record.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tovo::algorithms {

/// The moment printed in a report header, already formatted.
struct ReportClock {
    std::string time;
    std::string date;
};

/// Local time as "HH:MM:SS" and date as "DD/MM/YYYY".
[[nodiscard]] ReportClock ClockAt(std::chrono::system_clock::time_point moment);

/// Right-aligns text in a field of `width` characters (longer text is kept).
[[nodiscard]] std::string PadLeft(std::string_view text, std::size_t width);
/// Left-aligns text in a field of `width` characters (longer text is kept).
[[nodiscard]] std::string PadRight(std::string_view text, std::size_t width);

/// Receives each line of a report as soon as it is written, so that a search
/// listing many answers need not hold them.
using LineSink = std::function<void(std::string line)>;

inline constexpr std::string_view kIndent = "    ";
inline constexpr std::string_view kProcedureComplete = "    Procedure complete. ";

class ReportWriter {
public:
    /// Starts a report: an empty line, the title and the header block. With a
    /// sink every line goes to it at once and none is kept.
    ReportWriter(std::string_view title, const network::NetRecord& net, const ReportClock& clock,
                 LineSink sink = {})
        : ReportWriter(std::vector<std::string_view>{title}, net, clock, std::move(sink)) {}
    /// The same with a title of several lines.
    ReportWriter(const std::vector<std::string_view>& titleLines, const network::NetRecord& net,
                 const ReportClock& clock, LineSink sink = {});

    void Line(std::string text = {});
    /// The items `perLine` at a time, each line starting with the indent.
    void Items(const std::vector<std::string>& items, std::size_t perLine);
    void Complete() { Line(std::string(kProcedureComplete)); }

    /// The lines kept (none when they went to a sink).
    [[nodiscard]] std::vector<std::string> Take() { return std::move(lines_); }

private:
    LineSink sink_;
    std::vector<std::string> lines_;
};

/// Items that each end with `separator`, the last one with `terminator`.
[[nodiscard]] std::vector<std::string>
Terminated(std::vector<std::string> items, std::string_view separator, std::string_view terminator);

} // namespace tovo::algorithms
