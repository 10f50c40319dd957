#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace platform {

/// Contents of a file read at once, or why it could not be read.
struct FileReadResult {
    std::optional<std::string> bytes;
    std::error_code error;
    /// Short English description of the failure, empty on success.
    std::string detail;
};

/// Reads a whole regular file. Files larger than `maxBytes` are refused
/// rather than read, so a hostile or mistaken file cannot exhaust memory.
[[nodiscard]] FileReadResult ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes);

} // namespace platform
