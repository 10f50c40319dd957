/*
 * Builds the shared parts of every procedure's text report: the time stamp, the padding helpers,
 * the header block, wrapped item lines and list terminators. The ReportWriter constructor writes
 * the header before anything else, so every report opens with the same block. Each later line
 * either goes straight to the sink or is kept until Take moves the kept lines out.
 */
#include "tovo/algorithms/report_writer.h"

#include "tovo/algorithms/procedure_result.h"

#include <ctime>

namespace tovo::algorithms {

ReportClock ClockAt(std::chrono::system_clock::time_point moment) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    // localtime_r fills the caller's own tm instead of a shared static one.
    localtime_r(&seconds, &local);
    // 16 bytes hold "HH:MM:SS" (8 characters) or "DD/MM/YYYY" (10 characters) plus the terminator.
    char time[16];
    char date[16];
    std::strftime(time, sizeof time, "%H:%M:%S", &local);
    std::strftime(date, sizeof date, "%d/%m/%Y", &local);
    return {time, date};
}

std::string PadLeft(std::string_view text, std::size_t width) {
    std::string result;
    // Text as wide as the field or wider gets no padding: PadLeft("7", 2) gives " 7", and
    // PadLeft("123", 2) stays "123".
    if (text.size() < width) result.assign(width - text.size(), ' ');
    result += text;
    return result;
}

std::string PadRight(std::string_view text, std::size_t width) {
    std::string result(text);
    if (result.size() < width) result.append(width - result.size(), ' ');
    return result;
}

ReportWriter::ReportWriter(const std::vector<std::string_view>& titleLines,
                           const network::NetRecord& net, const ReportClock& clock, LineSink sink)
    : sink_(std::move(sink)) {
    // Header layout: a blank line, the title lines, six labelled lines, a blank line, the indent
    // followed by 45 dashes, and a blank line.
    Line();
    for (const auto title : titleLines) Line(std::string(title));
    Line("                Time : " + clock.time);
    Line("                Date : " + clock.date);
    Line("             NetWork : " + net.name);
    Line("                Type : " + std::string(net.TypeName()));
    Line("    Number of Points : " + std::to_string(net.PointCount()));
    Line("    Number of Edges  : " + std::to_string(net.EdgeCount()));
    Line();
    Line(std::string(kIndent) + std::string(45, '-'));
    Line();
}

void ReportWriter::Line(std::string text) {
    // With a sink, nothing is stored in lines_, so Take later returns an empty list.
    if (sink_)
        sink_(std::move(text));
    else
        lines_.push_back(std::move(text));
}

void ReportWriter::Items(const std::vector<std::string>& items, std::size_t perLine) {
    // The items are split into chunks of perLine; for example, 12 items at 10 per line give one
    // line of 10 and one of 2. An empty list writes no line.
    for (std::size_t first = 0; first < items.size(); first += perLine) {
        std::string line(kIndent);
        for (std::size_t i = first; i < items.size() && i < first + perLine; ++i) line += items[i];
        Line(std::move(line));
    }
}

std::vector<std::string> Terminated(std::vector<std::string> items, std::string_view separator,
                                    std::string_view terminator) {
    // Only the last item gets the terminator: {" 1", " 2"} with "," and "." becomes {" 1,", "
    // 2."}.
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i] += i + 1 == items.size() ? terminator : separator;
    return items;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        // Every line, the last one included, ends with a newline.
        text += line;
        text += '\n';
    }
    return text;
}

} // namespace tovo::algorithms
