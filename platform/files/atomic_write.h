#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

/// The step of an atomic write that failed.
enum class FileWriteStage { None, Create, Write, Replace };

/// What went wrong while replacing a file; `ok()` when nothing did.
struct FileWriteResult {
    FileWriteStage stage = FileWriteStage::None;
    std::error_code error;
    /// Short English description of the failed step, empty on success.
    std::string detail;

    [[nodiscard]] bool ok() const { return !error; }
};

/// Why a write failed, as an English sentence for the end of a message:
/// the disk is full, it is read-only, the target is not a regular file, the
/// folder does not exist, or the system's own description.
[[nodiscard]] std::string WriteFailureReason(const FileWriteResult& result);

/// Replaces `path` with `bytes` so that readers only ever see the old file or
/// the complete new one: the bytes go to a temporary file beside the target,
/// which is flushed to disk and then renamed over it. On any failure the
/// temporary file is removed and the old file is left untouched.
[[nodiscard]] FileWriteResult WriteFileAtomically(const std::filesystem::path& path,
                                                  std::string_view bytes);

/// Appends bytes to the file being written; false once writing failed.
using ByteWriter = std::function<bool(std::string_view bytes)>;

/// The same for contents too large to hold at once: `produce` hands them to
/// the writer piece by piece, and returns false when it could not produce
/// them all (the old file is then kept).
[[nodiscard]] FileWriteResult
WriteFileAtomicallyFrom(const std::filesystem::path& path,
                        const std::function<bool(const ByteWriter& write)>& produce);

} // namespace platform
