// Feeds arbitrary bytes to the network-file reader, or failing that to the
// KrackPlot reader, and writes whatever network they accept as an arc list.
// The list must read back: its count of points, then one "i,j,weight" line
// per arc of the network in order of i and then j, with i and j points of the
// network and a plain decimal weight within rounding of the arc's, then the
// closing line; every line ends in CR LF.

#include "tovo/network/edge_list.h"
#include "tovo/network/krackplot.h"
#include "tovo/network/net_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace tovo::network;

void Check(bool condition) {
    if (!condition) std::abort();
}

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find("\r\n");
        Check(end != std::string_view::npos);
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 2);
    }
    return lines;
}

long WholeNumber(std::string_view text) {
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    Check(error == std::errc() && end == text.data() + text.size());
    return value;
}

double PlainDecimal(std::string_view text) {
    Check(!text.empty() && text.find_first_not_of("-0123456789.") == std::string_view::npos);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    Check(error == std::errc() && end == text.data() + text.size());
    return value;
}

void CheckArcList(const NetRecord& net) {
    const std::string list = WriteEdgeList(net);
    const std::vector<std::string_view> lines = Lines(list);
    const int n = net.PointCount();
    Check(lines.size() >= 2 && WholeNumber(lines.front()) == n);
    Check(lines.back() == "\"0\",\"0\",\"0\"");
    std::size_t next = 1;
    for (int i = 1; i <= n; ++i) {
        std::vector<EdgeRecord> arcs(net.Edges(i).begin(), net.Edges(i).end());
        std::stable_sort(arcs.begin(), arcs.end(), [](const EdgeRecord& a, const EdgeRecord& b) {
            return a.target < b.target;
        });
        for (const EdgeRecord& arc : arcs) {
            Check(next + 1 < lines.size());
            const std::string_view line = lines[next++];
            const auto first = line.find(',');
            Check(first != std::string_view::npos);
            const auto second = line.find(',', first + 1);
            Check(second != std::string_view::npos);
            Check(WholeNumber(line.substr(0, first)) == i);
            const long j = WholeNumber(line.substr(first + 1, second - first - 1));
            Check(j >= 1 && j <= n && j == arc.target);
            const double weight = PlainDecimal(line.substr(second + 1));
            Check(std::fabs(weight - arc.weight) <= 5e-5 * (1 + std::fabs(arc.weight)));
        }
    }
    Check(next + 1 == lines.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const LoadSettings settings;
    auto read = ReadNetFile(bytes, "fuzz.net", settings);
    if (!read.ok()) read = ReadKrackPlot(bytes, "fuzz.kp", settings);
    if (read.ok()) CheckArcList(*read.network);
    return 0;
}
