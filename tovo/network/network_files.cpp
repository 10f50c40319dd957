/*
 * Maps a path's extension to a network file format and routes loading and saving to the matching
 * reader or writer. Loading reads the whole file under a size cap and hands the bytes to the
 * ".net" or ".kp" reader. Saving encodes the network first and writes it atomically afterwards, so
 * an encoder that fails returns before the file is touched. Failures come back as message text: a
 * load result without a network, or a non-empty string from a save.
 */
#include "tovo/network/network_files.h"

#include "platform/files/atomic_write.h"
#include "platform/files/read_file.h"
#include "tovo/network/edge_list.h"
#include "tovo/network/file_messages.h"
#include "tovo/network/krackplot.h"
#include "tovo/network/net_file.h"

#include <algorithm>
#include <cctype>

namespace tovo::network {

FileFormat FormatOfPath(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    // Upper-casing lets ".net", ".Net" and ".NET" all match; the unsigned char parameter keeps
    // std::toupper defined for bytes above 127.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (extension == ".NET") return FileFormat::Net;
    if (extension == ".KP") return FileFormat::KrackPlot;
    if (extension == ".TXT") return FileFormat::EdgeList;
    return FileFormat::Unknown;
}

LoadResult LoadNetworkFile(const std::filesystem::path& path, const LoadSettings& settings) {
    const std::string fileName = path.string();
    const FileFormat format = FormatOfPath(path);
    // Only ".net" and ".kp" can be read. ".txt" maps to EdgeList, which is only written here, so
    // it is refused like an unknown extension.
    if (format != FileFormat::Net && format != FileFormat::KrackPlot)
        return {std::nullopt, std::string(kInvalidExtensionMessage)};
    const auto contents = platform::ReadWholeFile(path, kMaxNetworkFileSize);
    if (!contents.bytes) {
        std::error_code ignored;
        // The read failed, so whether the file exists decides the message; an error while checking
        // also gives the missing-file message.
        if (!std::filesystem::exists(path, ignored))
            return {std::nullopt, MissingFileMessage(fileName)};
        return {std::nullopt, format == FileFormat::Net ? InvalidFileMessage(fileName)
                                                        : CannotLoadMessage(fileName)};
    }
    return format == FileFormat::Net ? ReadNetFile(*contents.bytes, fileName, settings)
                                     : ReadKrackPlot(*contents.bytes, fileName, settings);
}

std::string SaveNetworkFile(const std::filesystem::path& path, const NetRecord& net) {
    const std::string fileName = path.string();
    const FileFormat format = FormatOfPath(path);
    std::string bytes;
    switch (format) {
    case FileFormat::KrackPlot: {
        auto encoded = WriteKrackPlot(net);
        if (!encoded.ok()) return encoded.message;
        bytes = std::move(encoded.bytes);
        break;
    }
    case FileFormat::EdgeList:
        bytes = WriteEdgeList(net);
        break;
    case FileFormat::Net:
    // An unknown extension is saved in the ".net" format.
    case FileFormat::Unknown:
        bytes = WriteNetFile(net);
        break;
    }
    const auto written = platform::WriteFileAtomically(path, bytes);
    if (written.ok()) return {};
    // The platform's reason goes on its own line after the format's message.
    const std::string reason = "\r\n" + platform::WriteFailureReason(written);
    // Only arc-list saves tell a file that could not be created apart from one that could not be
    // written.
    if (format == FileFormat::EdgeList) {
        return (written.stage == platform::FileWriteStage::Create ? CannotCreateMessage(fileName)
                                                                  : CannotWriteMessage(fileName)) +
               reason;
    }
    return CannotSaveMessage(fileName) + reason;
}

} // namespace tovo::network
