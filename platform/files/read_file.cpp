/*
 * Reads a whole regular file into a string in three steps. It checks that the path is a regular
 * file, checks that its size is readable and within the limit, and then reads exactly that many
 * bytes. Each failure returns early with an error code and an English detail, and leaves bytes
 * empty.
 */
#include "platform/files/read_file.h"

#include <fstream>

namespace platform {

FileReadResult ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
    FileReadResult result;
    std::error_code error;
    // For a missing path or a directory, is_regular_file returns false without setting an error,
    // so a code is supplied here; every failure then sets error.
    if (!std::filesystem::is_regular_file(path, error)) {
        result.error = error ? error : std::make_error_code(std::errc::no_such_file_or_directory);
        result.detail = "The file does not exist or is not a regular file.";
        return result;
    }
    const auto size = std::filesystem::file_size(path, error);
    if (error) {
        result.error = error;
        result.detail = "Cannot read the size of the file.";
        return result;
    }
    // The size is checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > maxBytes) {
        result.error = std::make_error_code(std::errc::file_too_large);
        result.detail = "The file is too large.";
        return result;
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!in || !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        result.error = std::make_error_code(std::errc::io_error);
        result.detail = "Cannot read the file.";
        return result;
    }
    result.bytes = std::move(bytes);
    return result;
}

} // namespace platform
