/*
 * Declares the message builders for the network file readers and writers; each takes the file name
 * to show and returns a newly built string.
 */
#pragma once

// The warnings and errors the file operations show, with the file's name.

#include <string>
#include <string_view>

namespace tovo::network {

// A fixed text with no file name, which WriteKrackPlot returns for a network without points.
inline constexpr std::string_view kTrivialNetworkMessage = "Trivial NetWork.";

[[nodiscard]] std::string InvalidHeaderMessage(std::string_view fileName);
[[nodiscard]] std::string InvalidPointRecordMessage(std::string_view fileName);
[[nodiscard]] std::string InvalidEdgeRecordMessage(std::string_view fileName);
[[nodiscard]] std::string InvalidFileMessage(std::string_view fileName);
[[nodiscard]] std::string CannotLoadMessage(std::string_view fileName);
[[nodiscard]] std::string MissingFileMessage(std::string_view fileName);
[[nodiscard]] std::string CannotSaveMessage(std::string_view fileName);
[[nodiscard]] std::string CannotCreateMessage(std::string_view fileName);
[[nodiscard]] std::string CannotWriteMessage(std::string_view fileName);

} // namespace tovo::network
