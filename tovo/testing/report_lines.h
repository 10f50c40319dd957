#pragma once

// The fixed clock the report tests run on and the lines it gives a report.

#include "tovo/algorithms/report_writer.h"
#include "tovo/network/net_record.h"

#include <string>
#include <vector>

namespace tovo::test_support {

inline const algorithms::ReportClock kFixedClock{"12:00:00", "01/02/2003"};

/// The header lines every report starts with, title included.
inline std::vector<std::string> HeaderLines(const std::string& title,
                                            const network::NetRecord& net) {
    return {"",
            title,
            "                Time : 12:00:00",
            "                Date : 01/02/2003",
            "             NetWork : " + net.name,
            "                Type : " + std::string(net.TypeName()),
            "    Number of Points : " + std::to_string(net.PointCount()),
            "    Number of Edges  : " + std::to_string(net.EdgeCount()),
            "",
            "    ---------------------------------------------",
            ""};
}

/// The lines after the header of a report with a one-line title.
inline std::vector<std::string> Body(const std::vector<std::string>& lines) {
    return lines.size() > 11 ? std::vector<std::string>(lines.begin() + 11, lines.end())
                             : std::vector<std::string>{};
}

} // namespace tovo::test_support
