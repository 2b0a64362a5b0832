#include "VentaroPlatform/FileCopy.h"

#include <cerrno>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "VentaroPlatform/FileDescriptor.h"

namespace ventaro {
namespace {

namespace fs = std::filesystem;

// Large enough to copy at the disk's pace, small enough that a stop is heard at once.
constexpr std::size_t pieceSize = 1024 * 1024;

void writeAll(int fd, const char* bytes, std::size_t size) {
    // A short write is tried again for the rest, so that its cause comes to light as an error.
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) throw std::system_error(errno, std::generic_category());
        if (written == 0) throw std::system_error(EIO, std::generic_category());
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
}

void copyPieces(int in, int out, const CopiedPiece& copied) {
    std::vector<char> buffer(pieceSize);
    for (;;) {
        const ssize_t count = ::read(in, buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) throw std::system_error(errno, std::generic_category());
        if (count == 0) return;
        writeAll(out, buffer.data(), static_cast<std::size_t>(count));
        if (copied) copied(static_cast<std::uint64_t>(count));
    }
}

}  // namespace

void copyToNewFile(const fs::path& from, const fs::path& to, const CopiedPiece& copied) {
    const auto failure = [&](int error) {
        return fs::filesystem_error("cannot copy file", from, to, std::error_code(error, std::generic_category()));
    };
    // Only a regular file is opened: opening some devices acts on them. std::filesystem::copy_file
    // says EINVAL for anything else too.
    struct stat status {};
    if (::stat(from.c_str(), &status) != 0) throw failure(errno);
    if (!S_ISREG(status.st_mode)) throw failure(EINVAL);
    // O_NONBLOCK: a FIFO put in its place since would otherwise wait for a writer.
    const FileDescriptor in(::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (in.get() < 0) throw failure(errno);
    if (::fstat(in.get(), &status) != 0) throw failure(errno);
    if (!S_ISREG(status.st_mode)) throw failure(EINVAL);

    // 0666 as any new file: the user's umask decides.
    FileDescriptor out(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666));
    if (out.get() < 0) throw failure(errno);
    try {
        try {
            copyPieces(in.get(), out.get(), copied);
        } catch (const std::system_error& error) {
            throw failure(error.code().value());
        }
        // A network folder may report a failed write only as the file closes.
        if (::close(out.release()) != 0) throw failure(errno);
    } catch (...) {
        if (const int fd = out.release(); fd >= 0) ::close(fd);
        ::unlink(to.c_str());
        throw;
    }
}

}  // namespace ventaro
