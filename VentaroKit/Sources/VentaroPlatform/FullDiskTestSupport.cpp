/*
 * Mounts a 4 MiB tmpfs for a test, fills it on request and unmounts it on destruction.
 */
#include "VentaroPlatform/FullDiskTestSupport.h"

#include <array>
#include <system_error>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace ventaro::fixtures {

FullDisk::FullDisk(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
    // A refused mount is only recorded, so the test can skip.
    mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=4m,mode=0700") == 0;
}

FullDisk::~FullDisk() {
    // A lazy unmount works even while a file there is still open.
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
}

void FullDisk::fill() const {
    const int filler = ::open((folder_ / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (filler < 0) return;
    const std::array<char, 4096> page{};
    // Ends at the first failed write, after at most 1024 pages of 4096 bytes.
    while (::write(filler, page.data(), page.size()) > 0) {
    }
    ::close(filler);
}

}  // namespace ventaro::fixtures
