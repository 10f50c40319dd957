/*
 * Writes a network as KrackPlot text: the count, one line per point with x, mirrored y and name,
 * one matrix row per point, then an arrows line chosen by type. The y values are flipped around
 * the same sum the reader uses, so reading the text back restores the original coordinates.
 */
#include "tovo/network/file_messages.h"
#include "tovo/network/krackplot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace tovo::network {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

/// Control characters would break the line structure of the file.
std::string SingleLine(std::string_view name) {
    std::string line(name);
    std::replace_if(
        line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, ' ');
    return line;
}

/// One matrix digit. An arc always writes a non-zero character, since "0"
/// would drop it: weights below 0.5 are written as 1.
char ArcDigit(double weight) {
    // The negated test also sends NaN to '9', since any comparison with NaN is false; below,
    // negative weights give '1' as well.
    if (!(weight <= 9.0)) return '9';
    const double rounded = std::nearbyint(weight); // halves to even
    if (rounded < 1.0) return '1';
    return static_cast<char>('0' + static_cast<int>(rounded));
}

} // namespace

EncodeResult WriteKrackPlot(const NetRecord& net) {
    const int n = net.PointCount();
    if (n == 0) return {{}, std::string(kTrivialNetworkMessage)};

    std::string out = std::to_string(n);
    out += kLineEnd;

    const auto [lowest, highest] =
        std::minmax_element(net.Points().begin(), net.Points().end(),
                            [](const PointRecord& a, const PointRecord& b) { return a.y < b.y; });
    // The sum is taken in 64 bits so that extreme coordinates cannot overflow it.
    const std::int64_t mirrorSum = std::int64_t{lowest->y} + highest->y;
    for (const PointRecord& p : net.Points()) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%6lld %6lld  ", static_cast<long long>(p.x),
                      static_cast<long long>(mirrorSum - p.y));
        out += buffer;
        out += SingleLine(p.name);
        out += kLineEnd;
    }

    for (int i = 1; i <= n; ++i) {
        std::string row(static_cast<std::size_t>(n), '0');
        // The diagonal holds the point's tokens, capped at 9. Arcs then overwrite their target's
        // column, so when two arcs share a target, the later one in the list wins.
        row[static_cast<std::size_t>(i - 1)] =
            static_cast<char>('0' + std::min<int>(net.Point(i).tokens, 9));
        for (const EdgeRecord& arc : net.Edges(i))
            row[static_cast<std::size_t>(arc.target - 1)] = ArcDigit(arc.weight);
        out += row;
        out += kLineEnd;
    }

    // A network of neither type gets no arrows line, which the reader then treats as undirected.
    if (net.IsUndirNet()) {
        out += "arrows=n";
        out += kLineEnd;
    } else if (net.IsDirNet()) {
        out += "arrows=y";
        out += kLineEnd;
    }
    return {std::move(out), {}};
}

} // namespace tovo::network
