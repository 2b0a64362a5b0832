/*
 * Reads a whole regular file into memory, up to a cap in bytes. The type check, the size check and
 * the reading share one descriptor, so they concern the same file even if the path is replaced
 * meanwhile.
 */
#include "VentaroPlatform/SharedFileRead.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "VentaroPlatform/FileDescriptor.h"

namespace ventaro {
namespace {

SharedFileRead failed(int error) {
    return {.outcome = SharedFileRead::Outcome::failed, .bytes = {}, .error = std::strerror(error)};
}

}  // namespace

SharedFileRead readSharedFile(const std::filesystem::path& file, std::size_t largest) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        const int error = errno;
        // A path that leads nowhere gives the default result, as does anything but a regular file
        // below; other errors, such as denied permission, carry their text.
        if (error == ENOENT || error == ENOTDIR || error == ENXIO || error == ELOOP) return {};
        return failed(error);
    }
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0) return failed(errno);
    if (!S_ISREG(status.st_mode)) return {};
    // The sign is tested first, because the cast would turn a negative size into a huge one.
    if (status.st_size < 0 || static_cast<std::uintmax_t>(status.st_size) > largest)
        return {.outcome = SharedFileRead::Outcome::tooLarge, .bytes = {}, .error = {}};

    // The file may grow while it is read: never past the cap.
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    char chunk[16 * 1024];
    // A file exactly at the cap needs one more read to show its end. With a cap of 100, 100 bytes
    // go round again and read 0, while 101 leave the loop as too large.
    while (bytes.size() <= largest) {
        const ssize_t count = ::read(fd.get(), chunk, sizeof chunk);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return failed(errno);
        if (count == 0) break;
        bytes.append(chunk, static_cast<std::size_t>(count));
    }
    if (bytes.size() > largest) return {.outcome = SharedFileRead::Outcome::tooLarge, .bytes = {}, .error = {}};
    return {.outcome = SharedFileRead::Outcome::read, .bytes = std::move(bytes), .error = {}};
}

}  // namespace ventaro
