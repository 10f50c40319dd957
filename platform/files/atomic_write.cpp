/*
 * Writes a file by streaming bytes into a uniquely named temporary file in the target's folder. It
 * flushes and closes that file, then renames it over the target, so the target holds either its
 * old or its new contents. FileDescriptor and TemporaryFileGuard close the descriptor and delete
 * the temporary on every early return. The guard is released only once the rename has succeeded.
 * Each failure is returned as a FileWriteResult with the stage, an errno-based error code and a
 * detail text, and WriteFailureReason turns the code into a sentence for the user.
 */
#include "platform/files/atomic_write.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

/// Owns a POSIX file descriptor.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    [[nodiscard]] int get() const { return fd_; }
    [[nodiscard]] bool valid() const { return fd_ >= 0; }
    /// Closes now so that a failing close can be reported.
    int close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

/// Removes the temporary file unless it was renamed into place.
class TemporaryFileGuard {
public:
    explicit TemporaryFileGuard(std::filesystem::path path) : path_(std::move(path)) {}
    TemporaryFileGuard(const TemporaryFileGuard&) = delete;
    TemporaryFileGuard& operator=(const TemporaryFileGuard&) = delete;
    ~TemporaryFileGuard() {
        // The result of unlink is ignored; the guard only tries to clean up.
        if (!released_) ::unlink(path_.c_str());
    }
    void release() { released_ = true; }

private:
    std::filesystem::path path_;
    bool released_ = false;
};

// generic_category maps errno values into portable std::errc conditions.
FileWriteResult Failure(FileWriteStage stage, int errorNumber, std::string detail) {
    return {stage, std::error_code(errorNumber, std::generic_category()), std::move(detail)};
}

// The name is hidden by a leading dot and made from the target's name, the process id and a random
// number below 10^9. The generator belongs to each thread and is seeded once. The temporary sits
// in the same folder, so the later rename stays within one file system.
std::filesystem::path TemporaryNameBeside(const std::filesystem::path& target) {
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    std::string name = ".";
    name.append(target.filename().string());
    name.append(".tmp-");
    name.append(std::to_string(::getpid()));
    name.push_back('-');
    name.append(std::to_string(generator() % 1000000000));
    return target.parent_path() / name;
}

} // namespace

std::string WriteFailureReason(const FileWriteResult& result) {
    // Error value 0 is success, which has no reason text.
    switch (result.error.value()) {
    case 0:
        return {};
    case ENOSPC:
    case EDQUOT:
        return "The disk is full.";
    case EROFS:
        return "The disk is read-only.";
    case EACCES:
    case EPERM:
        return "Permission denied: the folder or the file is read-only.";
    case EISDIR:
        return "The target is not a regular file.";
    case ENOENT:
    case ENOTDIR:
        return "The folder does not exist.";
    default:
        break;
    }
    // Codes not listed here use the system's message, with a full stop added if it has none.
    std::string text = result.error.message();
    if (!text.empty() && text.back() != '.') text += '.';
    return text;
}

FileWriteResult WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    // The whole view is handed over in a single writer call.
    return WriteFileAtomicallyFrom(path, [bytes](const ByteWriter& write) { return write(bytes); });
}

FileWriteResult
WriteFileAtomicallyFrom(const std::filesystem::path& path,
                        const std::function<bool(const ByteWriter& write)>& produce) {
    // A path ending in a separator, for example, has an empty file name.
    if (path.filename().empty())
        return Failure(FileWriteStage::Create, EISDIR, "The file name is empty.");

    // An existing file keeps its permissions; a new one gets the usual ones.
    struct stat existing {};
    // stat follows symbolic links, so a link to a regular file passes the check below; the rename
    // later replaces the link itself.
    const bool targetExists = ::stat(path.c_str(), &existing) == 0;
    if (targetExists && !S_ISREG(existing.st_mode))
        return Failure(FileWriteStage::Create, EISDIR, "The target is not a regular file.");

    std::filesystem::path temporary;
    int fd = -1;
    // Up to 16 names are tried. Only EEXIST, meaning the name is already taken, leads to another
    // try; any other error stops the loop.
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temporary = TemporaryNameBeside(path);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    // errno still holds the error of the last failed open, since nothing has run between that call
    // and this one.
    if (fd < 0)
        return Failure(FileWriteStage::Create, errno,
                       "Cannot create a temporary file beside the target.");
    FileDescriptor file(fd);
    TemporaryFileGuard guard(temporary);

    // Copies the permission bits, including setuid, setgid and sticky. A new file gets 0666
    // filtered by the umask. The result of fchmod is ignored.
    if (targetExists) ::fchmod(file.get(), existing.st_mode & 07777);

    int writeError = 0;
    // Short writes advance the view, and EINTR retries. The first other error is stored, and from
    // then on every call returns false, so the producer can stop.
    const ByteWriter write = [&file, &writeError](std::string_view remaining) {
        while (writeError == 0 && !remaining.empty()) {
            const ssize_t written = ::write(file.get(), remaining.data(), remaining.size());
            if (written < 0) {
                if (errno != EINTR) writeError = errno;
                continue;
            }
            remaining.remove_prefix(static_cast<std::size_t>(written));
        }
        return writeError == 0;
    };
    const bool produced = produce(write);
    // The write error is checked first, so a real errno takes precedence over the generic EIO for
    // a producer that gave up.
    if (writeError != 0)
        return Failure(FileWriteStage::Write, writeError, "Cannot write the temporary file.");
    if (!produced)
        return Failure(FileWriteStage::Write, EIO, "Cannot read what was to be written.");
    // The data reaches the disk before the rename, so the target name never points at a file that
    // is only partly written.
    if (::fsync(file.get()) != 0)
        return Failure(FileWriteStage::Write, errno, "Cannot flush the temporary file.");
    if (file.close() != 0)
        return Failure(FileWriteStage::Write, errno, "Cannot close the temporary file.");
    if (::rename(temporary.c_str(), path.c_str()) != 0)
        return Failure(FileWriteStage::Replace, errno,
                       "Cannot rename the temporary file over the target.");
    // After the rename the temporary name no longer exists; releasing the guard stops it from
    // unlinking anything.
    guard.release();

    // Make the rename itself durable; failing here no longer endangers data.
    const auto directory =
        path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
    FileDescriptor directoryHandle(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directoryHandle.valid()) ::fsync(directoryHandle.get());
    return {};
}

} // namespace platform
