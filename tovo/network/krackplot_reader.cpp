/*
 * Parses KrackPlot text into a new network: the point count, the optional "!nc" and "!nl" markers,
 * the point lines, the N x N matrix and any arrows line after it. Parse either builds the network
 * or reports whether the header or the body failed, and ReadKrackPlot turns that report into the
 * matching warning. Points are placed and mirrored before any arc is added, because each arc's
 * label position is computed from its end points.
 */
#include "tovo/network/file_messages.h"
#include "tovo/network/krackplot.h"
#include "tovo/network/net_geometry.h"
#include "tovo/network/text_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tovo::network {
namespace {

// Coordinates beyond this are not drawing positions.
constexpr double kMaxCoordinate = 1e6;

// Gives an empty view when the text holds only blanks, tabs and line ends.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Splits on LF only; Trim removes the CR of a CR LF line, and blank lines are dropped, so the line
// positions used below count only non-empty lines.
std::vector<std::string_view> NonEmptyTrimmedLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const auto line = Trim(text.substr(0, end));
        if (!line.empty()) lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

/// The first blank-separated token and the rest of the line after it.
std::pair<std::string_view, std::string_view> SplitFirstToken(std::string_view line) {
    line = Trim(line);
    const auto end = line.find_first_of(" \t");
    if (end == std::string_view::npos) return {line, {}};
    return {line.substr(0, end), Trim(line.substr(end))};
}

// A leading '+' is stripped because std::from_chars does not accept one; the whole token must be
// consumed, so "12x" fails.
std::optional<long> ParseInteger(std::string_view token) {
    long value = 0;
    if (!token.empty() && token.front() == '+') token.remove_prefix(1);
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (error != std::errc{} || end != token.data() + token.size()) return std::nullopt;
    return value;
}

// Accepts decimals such as "12.6" and rounds them with nearbyint; it refuses non-finite values and
// anything beyond one million in either direction.
std::optional<std::int32_t> ParseCoordinate(std::string_view token) {
    double value = 0;
    if (!token.empty() && token.front() == '+') token.remove_prefix(1);
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (error != std::errc{} || end != token.data() + token.size() || !std::isfinite(value) ||
        std::fabs(value) > kMaxCoordinate)
        return std::nullopt;
    return static_cast<std::int32_t>(std::nearbyint(value));
}

/// The name part of a point line: control characters become blanks, the
/// markers go (also those that a removal joins together), blanks are
/// normalised, and at most 20 characters stay.
std::string PointName(std::string_view text) {
    std::string name(text);
    std::replace_if(
        name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, ' ');
    // Repeats until a pass removes nothing, because a removal can join a new marker: "!n!ncl"
    // loses "!nc", becomes "!nl", and that goes on the next pass.
    bool removed = true;
    while (removed) {
        removed = false;
        for (const std::string_view marker : {"!nc", "!nl"}) {
            if (const auto at = name.find(marker); at != std::string::npos) {
                name.erase(at, marker.size());
                removed = true;
            }
        }
    }
    // Blanks are normalised before the cut and again after it, because the cut may end on a blank.
    return NormaliseBlanks(NormaliseBlanks(name).substr(0, kMaxElementNameLength));
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

enum class Failure { Header, Load };

struct Parsed {
    std::optional<NetRecord> net;
    Failure failure = Failure::Load;
};

Parsed Parse(std::string_view text, const LoadSettings& settings) {
    auto lines = NonEmptyTrimmedLines(text);
    if (lines.empty()) return {std::nullopt, Failure::Header};

    NetRecord net;
    net.defaultOptions = kDefaultPointOptions;
    if (settings.viewFlags) net.viewFlags = *settings.viewFlags;

    // Only the first token of the first line is read, and it must lie in 1..kMaxPoints; anything
    // else is a header failure.
    const auto count = ParseInteger(SplitFirstToken(lines.front()).first);
    if (!count || *count < 1 || *count > kMaxPoints) return {std::nullopt, Failure::Header};
    const auto n = static_cast<std::size_t>(*count);

    // The markers are looked for on the line after the count. Only when both are present is that
    // line removed as a separate line, since there are then no point lines; with one marker it is
    // the first point line, and PointName strips the marker from the name.
    const bool noCoordinates = lines.size() > 1 && Contains(lines[1], "!nc");
    const bool noLabels = lines.size() > 1 && Contains(lines[1], "!nl");
    lines.erase(lines.begin());
    const bool noPointLines = noCoordinates && noLabels;
    if (noPointLines) lines.erase(lines.begin());
    const std::size_t pointLines = noPointLines ? 0 : n;
    // The "arrows" line closes the matrix and is never one of its rows: when
    // it comes early, a row is missing.
    const auto arrows = std::find_if(
        lines.begin() + static_cast<std::ptrdiff_t>(std::min(pointLines, lines.size())),
        lines.end(), [](std::string_view line) { return Contains(line, "arrows"); });
    // The arrows line must be at index pointLines + n or later; when there is none, arrows is the
    // end, so this check also makes sure the matrix rows indexed below exist.
    if (static_cast<std::size_t>(arrows - lines.begin()) < pointLines + n)
        return {std::nullopt, Failure::Header};

    // Only the lines after the matrix say whether arcs have arrows, so that
    // a point named, say, "Harrows Bay" does not make the network directed.
    const bool directed = std::any_of(
        lines.begin() + static_cast<std::ptrdiff_t>(pointLines + n), lines.end(),
        [](std::string_view line) { return Contains(line, "arrows") && Contains(line, "y"); });
    net.SetType(directed ? NetType::DirNet : NetType::UndirNet);

    for (std::size_t k = 1; k <= n; ++k) {
        PointRecord p;
        p.colour = settings.newElementColour;
        p.mark = 0.0;
        std::string_view nameText;
        if (noCoordinates) {
            // Without coordinates the points lie on a circle of radius 150 about (170, 170), point
            // k at k/n of a full turn; with n = 4, point 1 lands at (320, 170) and point 4 at
            // (170, 20), before the mirroring below.
            const double angle = 6.283184 * static_cast<double>(k) / static_cast<double>(n);
            p.x = 170 + static_cast<std::int32_t>(std::nearbyint(150 * std::sin(angle)));
            p.y = 170 - static_cast<std::int32_t>(std::nearbyint(150 * std::cos(angle)));
            if (!noPointLines) nameText = lines[k - 1];
        } else {
            const auto [xToken, afterX] = SplitFirstToken(lines[k - 1]);
            const auto [yToken, rest] = SplitFirstToken(afterX);
            const auto x = ParseCoordinate(xToken);
            const auto y = ParseCoordinate(yToken);
            // A bad coordinate is a body failure, not a header failure.
            if (!x || !y) return {std::nullopt, Failure::Load};
            p.x = *x;
            p.y = *y;
            nameText = rest;
        }
        p.name = noLabels ? std::string("No Name") : PointName(nameText);
        net.AppendPoint(std::move(p));
    }

    // The KrackPlot vertical axis points up.
    const auto [lowest, highest] =
        std::minmax_element(net.Points().begin(), net.Points().end(),
                            [](const PointRecord& a, const PointRecord& b) { return a.y < b.y; });
    // Each y becomes lowest + highest - y, which keeps the range but flips it: with ys 10 and 50
    // the sum is 60, so 10 becomes 50.
    const std::int32_t mirrorSum = lowest->y + highest->y;
    for (int k = 1; k <= net.PointCount(); ++k) net.Point(k).y = mirrorSum - net.Point(k).y;

    for (std::size_t i = 1; i <= n; ++i) {
        const std::string_view row = lines[pointLines + i - 1];
        if (row.size() < n) return {std::nullopt, Failure::Load};
        for (std::size_t j = 1; j <= n; ++j) {
            const char c = row[j - 1];
            const bool digit = c >= '0' && c <= '9';
            // On the diagonal, a non-zero digit sets the point's tokens; '0' and non-digits change
            // nothing.
            if (i == j) {
                if (digit && c != '0') net.Point(static_cast<int>(i)).tokens = c - '0';
                continue;
            }
            if (c == '0') continue;
            EdgeRecord arc;
            arc.target = static_cast<int>(j);
            // Any character other than '0' makes an arc; a non-digit gives weight 1.
            arc.weight = digit ? c - '0' : 1.0;
            arc.colour = settings.newElementColour;
            const PixelPoint label =
                VisibleSegmentMiddle(net, static_cast<int>(i), static_cast<int>(j));
            arc.labelX = label.x;
            arc.labelY = label.y;
            net.AddArc(static_cast<int>(i), std::move(arc));
        }
    }
    // Cleared after building, so a newly loaded network starts unmodified.
    net.modified = false;
    return {std::move(net), Failure::Load};
}

} // namespace

LoadResult ReadKrackPlot(std::string_view text, std::string_view fileName,
                         const LoadSettings& settings) {
    auto parsed = Parse(text, settings);
    if (!parsed.net) {
        return {std::nullopt, parsed.failure == Failure::Header ? InvalidHeaderMessage(fileName)
                                                                : CannotLoadMessage(fileName)};
    }
    // The network is named after the file name's stem, cut to kMaxNetNameLength: "data/club.kp"
    // gives "club".
    parsed.net->name = std::filesystem::path(fileName).stem().string().substr(0, kMaxNetNameLength);
    return {std::move(parsed.net), {}};
}

} // namespace tovo::network
