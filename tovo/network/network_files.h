#pragma once

// Opening and saving networks by file name: the extension, in any letter
// case, chooses the format (".net", ".kp", and ".txt" for writing an arc list).

#include "tovo/network/load_settings.h"
#include "tovo/network/net_record.h"

#include <filesystem>
#include <string>

namespace tovo::network {

enum class FileFormat { Net, KrackPlot, EdgeList, Unknown };

inline constexpr std::string_view kInvalidExtensionMessage = "Invalid Extension of the File";
/// Larger files are not network files; refusing them keeps memory bounded.
inline constexpr std::size_t kMaxNetworkFileSize = 64u << 20;

[[nodiscard]] FileFormat FormatOfPath(const std::filesystem::path& path);

/// Reads a ".net" or ".kp" file into a fresh network.
[[nodiscard]] LoadResult LoadNetworkFile(const std::filesystem::path& path,
                                         const LoadSettings& settings);

/// Writes the network in the format of the path's extension (".net" for any
/// unknown one), replacing the file atomically. Returns the warning to show,
/// or an empty string on success.
[[nodiscard]] std::string SaveNetworkFile(const std::filesystem::path& path, const NetRecord& net);

} // namespace tovo::network
