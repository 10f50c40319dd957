// Feeds arbitrary bytes to the network-file reader. Whatever it accepts must
// save to a file that reads back and saves to the very same bytes.

#include "tovo/network/net_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tovo::network;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const LoadSettings settings;
    const auto first = ReadNetFile(bytes, "fuzz.net", settings);
    if (!first.ok()) {
        if (first.message.empty()) std::abort();
        return 0;
    }
    const std::string saved = WriteNetFile(*first.network);
    const auto second = ReadNetFile(saved, "fuzz.net", settings);
    if (!second.ok() || WriteNetFile(*second.network) != saved) std::abort();
    return 0;
}
