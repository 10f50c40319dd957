#pragma once

// What the readers need from the program's run-time options, and what they
// hand back. A reader always builds a fresh network: the caller's document
// changes only when the whole file was read.

#include "tovo/network/net_record.h"

#include <optional>
#include <string>

namespace tovo::network {

/// Where the default point options of a loaded network come from.
enum class LoadMode {
    BuiltInDefaults = 0, ///< "Default (R=10, Size=8)"
    Own = 1,             ///< the file's options, when they are in range
    Current = 2,         ///< the program's current options
};

struct LoadSettings {
    LoadMode mode = LoadMode::Own;
    PointOptions currentOptions;
    /// The run-time view flags to use; without them the file's flags are kept.
    std::optional<ViewFlags> viewFlags;
    /// Colour of points and edges read from files that carry none.
    Colour newElementColour = kBlack;
};

/// A network read from a file, or the warning to show instead.
struct LoadResult {
    std::optional<NetRecord> network;
    std::string message;

    [[nodiscard]] bool ok() const { return network.has_value(); }
};

/// The bytes of a file to write, or the warning to show instead.
struct EncodeResult {
    std::string bytes;
    std::string message;

    [[nodiscard]] bool ok() const { return message.empty(); }
};

} // namespace tovo::network
