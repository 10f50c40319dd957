/*
 * Tests the atomic writer against real files in fresh temporary directories. Each test writes,
 * then checks the result, the contents read back and the number of entries in the directory. A
 * leftover temporary file would raise that count. A lowered file size limit stands in for a full
 * disk, and the error table checks the reasons without provoking those errors.
 */
#include "platform/files/atomic_write.h"
#include "platform/files/read_file.h"
#include "platform/files/tests/temporary_directory.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// The 1 MiB limit is ample for these files. An unreadable file yields a text that no expected
// value matches, so the comparison fails visibly.
std::string ReadBack(const std::filesystem::path& path) {
    return ReadWholeFile(path, 1 << 20).bytes.value_or("<unreadable>");
}

// Counts every entry, including hidden ones, so a temporary file left beside the target shows up
// as one extra entry.
int EntryCount(const std::filesystem::path& directory) {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(directory))
        ++count;
    return count;
}

/// Lowers the file size limit so that writes beyond it fail, as on a full disk.
class FileSizeLimit {
public:
    // SIGXFSZ is ignored before the limit is lowered. A write past the limit then fails with an
    // error instead of ending the test process.
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited = previous_;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    // Undoes the constructor in reverse order: the limit goes back first, then the handler, so the
    // default handler never runs while the limit is low.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST(WriteFileAtomically, CreatesNewFileWithExactBytes) {
    testing::TemporaryDirectory directory;
    const auto target = directory.path() / "network.net";
    // The length is given explicitly so that the embedded NUL, the CR LF pair and the 0xff byte
    // are all part of the contents.
    const std::string bytes("a\0b\r\n\xff", 6);

    const auto result = WriteFileAtomically(target, bytes);

    ASSERT_TRUE(result.ok()) << result.detail;
    EXPECT_EQ(ReadBack(target), bytes);
    EXPECT_EQ(EntryCount(directory.path()), 1) << "no temporary file may be left behind";
}

// The old file is longer than the new contents, so any leftover tail would show in the read back;
// its mode 0640 must survive the replacement.
TEST(WriteFileAtomically, ReplacesExistingFileAndKeepsItsPermissions) {
    testing::TemporaryDirectory directory;
    const auto target = directory.path() / "report.txt";
    std::ofstream(target) << "old contents that are longer than the new ones";
    ::chmod(target.c_str(), 0640);

    ASSERT_TRUE(WriteFileAtomically(target, "new").ok());

    EXPECT_EQ(ReadBack(target), "new");
    struct stat status {};
    ASSERT_EQ(::stat(target.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u);
    EXPECT_EQ(EntryCount(directory.path()), 1);
}

TEST(WriteFileAtomically, ReportsMissingOrUnusableDirectory) {
    testing::TemporaryDirectory directory;
    const auto plainFile = directory.path() / "plain";
    std::ofstream(plainFile) << "x";

    // One parent does not exist and the other is a plain file. The single entry expected
    // afterwards is that plain file, so neither attempt leaves a temporary file.
    for (const auto& target : {directory.path() / "missing" / "a.net", plainFile / "a.net"}) {
        const auto result = WriteFileAtomically(target, "data");
        EXPECT_FALSE(result.ok()) << target;
        EXPECT_FALSE(result.detail.empty());
    }
    EXPECT_EQ(EntryCount(directory.path()), 1);
}

TEST(WriteFileAtomically, ReportsDirectoryThatNobodyCanWrite) {
    // Not even the super-user creates files in /proc.
    const auto result = WriteFileAtomically("/proc/atomic-write-test.net", "data");
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.stage, FileWriteStage::Create);
    EXPECT_FALSE(std::filesystem::exists("/proc/atomic-write-test.net"));
}

// Skipped for the super-user, who ignores the 0555 mode that removes write permission from the
// folder; the old contents must still read back.
TEST(WriteFileAtomically, ReportsUnwritableDirectory) {
    if (::geteuid() == 0) GTEST_SKIP() << "directory permissions do not bind the super-user";
    testing::TemporaryDirectory directory;
    const auto locked = directory.path() / "locked";
    std::filesystem::create_directory(locked);
    std::ofstream(locked / "a.net") << "old";
    ::chmod(locked.c_str(), 0555);

    const auto result = WriteFileAtomically(locked / "a.net", "new");

    EXPECT_FALSE(result.ok());
    EXPECT_EQ(ReadBack(locked / "a.net"), "old");
}

TEST(WriteFileAtomically, FailedWriteLeavesOldFileIntactAndNoTemporary) {
    testing::TemporaryDirectory directory;
    const auto target = directory.path() / "network.net";
    std::ofstream(target) << "old";

    FileWriteResult result;
    {
        // The 16-byte limit is far below the 4096 bytes written. The scope ends the limit before
        // the file is read back.
        FileSizeLimit limit(16);
        result = WriteFileAtomically(target, std::string(4096, 'n'));
    }

    EXPECT_FALSE(result.ok());
    EXPECT_EQ(ReadBack(target), "old");
    EXPECT_EQ(EntryCount(directory.path()), 1);
}

// A directory at the target path must be refused and left as a directory, not replaced by a file.
TEST(WriteFileAtomically, RefusesDirectoryAsTarget) {
    testing::TemporaryDirectory directory;
    std::filesystem::create_directory(directory.path() / "sub");
    EXPECT_FALSE(WriteFileAtomically(directory.path() / "sub", "x").ok());
    EXPECT_TRUE(std::filesystem::is_directory(directory.path() / "sub"));
}

TEST(WriteFileAtomically, FailuresSayWhyFromTheSystemError) {
    testing::TemporaryDirectory directory;
    std::filesystem::create_directory(directory.path() / "sub");
    EXPECT_EQ(WriteFailureReason(WriteFileAtomically(directory.path() / "sub", "x")),
              "The target is not a regular file.");
    EXPECT_EQ(WriteFailureReason(WriteFileAtomically(directory.path() / "no" / "a.net", "x")),
              "The folder does not exist.");
    // A successful write has no reason, so the reason is empty.
    EXPECT_EQ(WriteFailureReason(WriteFileAtomically(directory.path() / "b.net", "x")), "");
    // Errors a test cannot provoke portably, as the system reports them.
    const std::pair<int, std::string> errors[] = {
        {ENOSPC, "The disk is full."},
        {EROFS, "The disk is read-only."},
        {EACCES, "Permission denied: the folder or the file is read-only."},
        {EIO, "Input/output error."},
    };
    for (const auto& [code, reason] : errors) {
        // The stage is irrelevant to the reason here; only the generic error code selects the
        // sentence.
        const FileWriteResult failed{FileWriteStage::Write, {code, std::generic_category()}, {}};
        EXPECT_EQ(WriteFailureReason(failed), reason) << code;
    }
}

} // namespace
} // namespace platform
