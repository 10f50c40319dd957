// Feeds arbitrary text to the KrackPlot reader. Whatever it accepts must save
// to text that reads back and saves to the very same text.

#include "tovo/network/krackplot.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tovo::network;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const LoadSettings settings;
    const auto first = ReadKrackPlot(text, "fuzz.kp", settings);
    if (!first.ok()) {
        if (first.message.empty()) std::abort();
        return 0;
    }
    const auto saved = WriteKrackPlot(*first.network);
    if (!saved.ok()) std::abort(); // a network that was read has points
    const auto second = ReadKrackPlot(saved.bytes, "fuzz.kp", settings);
    if (!second.ok() || WriteKrackPlot(*second.network).bytes != saved.bytes) std::abort();
    return 0;
}
