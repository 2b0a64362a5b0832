#include "VentaroPlatform/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
#include <QRandomGenerator>

#include "VentaroPlatform/FilePaths.h"

namespace ventaro {
namespace {

namespace fs = std::filesystem;

// Its what() is the system's reason alone, as strerror() says it.
std::system_error systemError(int error) { return std::system_error(error, std::generic_category()); }

fs::path linkTarget(const fs::path& file) {
    std::error_code error;
    if (!fs::is_symlink(file, error)) return file;
    fs::path target = fs::weakly_canonical(file, error);
    if (error) throw std::runtime_error(error.message());
    return target;
}

// Beside the file, so that the rename stays on one file system, under a name no one can have
// prepared: a random suffix, and O_EXCL refuses anything already there, a link too. A name that
// fits its folder gets a temporary that fits as well: as much of the name as leaves room for the
// suffix, up to a whole character.
fs::path temporaryBeside(const fs::path& file) {
    const std::string name = file.filename().native();
    const std::size_t longest = longestName(file.parent_path());
    if (name.size() > longest) throw systemError(ENAMETOOLONG);
    std::size_t kept = std::min(name.size(), longest - std::min(longest, AtomicFile::temporaryNameBytes));
    while (kept > 0 && kept < name.size() && (static_cast<unsigned char>(name[kept]) & 0xC0) == 0x80) --kept;
    const quint64 suffix = QRandomGenerator::system()->generate64() & 0xFFFF'FFFF'FFFF;
    return file.parent_path() / fmt::format("{}.{:012x}", std::string_view(name).substr(0, kept), suffix);
}

// The permissions of the regular file standing under the name, which the new one keeps; anything
// else there is not a file to keep anything of.
std::optional<mode_t> permissionsToKeep(const fs::path& file) {
    struct stat status {};
    if (::lstat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return status.st_mode & 0777;
}

}  // namespace

AtomicFile::AtomicFile(const fs::path& file, Link link)
    : file_(link == Link::followed ? linkTarget(file) : file), temporary_(temporaryBeside(file_)) {
    const std::optional<mode_t> permissions = permissionsToKeep(file_);
    // A file its user may not write is not replaced, as desktop editors do.
    if (permissions && ::access(file_.c_str(), W_OK) != 0) throw systemError(errno);
    // 0666 as any new file: the user's umask decides.
    descriptor_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (descriptor_ < 0) throw systemError(errno);
    if (permissions && ::fchmod(descriptor_, *permissions) != 0) fail(errno);
}

AtomicFile::~AtomicFile() { drop(); }

void AtomicFile::write(std::string_view bytes) {
    // A short write is tried again for the rest, so that its cause comes to light as an error.
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) fail(errno);
        if (written == 0) fail(EIO);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void AtomicFile::commit() {
    if (::fsync(descriptor_) != 0) fail(errno);
    const int closed = ::close(descriptor_);
    descriptor_ = -1;
    if (closed != 0) fail(errno);
    if (::rename(temporary_.c_str(), file_.c_str()) != 0) fail(errno);
    temporary_.clear();
}

void AtomicFile::fail(int error) {
    drop();
    throw systemError(error);
}

void AtomicFile::drop() {
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = -1;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
}

void writeAtomically(const fs::path& file, std::string_view bytes) {
    AtomicFile target(file);
    target.write(bytes);
    target.commit();
}

}  // namespace ventaro
