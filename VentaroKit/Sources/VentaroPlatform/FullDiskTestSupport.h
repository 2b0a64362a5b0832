#pragma once

// A small file system of a test's own (tmpfs) that the test fills up, so that writes to it fail as
// on a full disk. Mounting needs root, as CI runs the tests; where it is not permitted the tests
// that need it skip.

#include <filesystem>
#include <string_view>

namespace ventaro::fixtures {

class FullDisk {
public:
    static constexpr std::string_view notPermitted = "mounting a small file system is not permitted here";

    // Mounts at folder, which is made when missing and should be empty.
    explicit FullDisk(std::filesystem::path folder);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool isMounted() const { return mounted_; }
    const std::filesystem::path& folder() const { return folder_; }
    // Takes every byte left: the next write of data fails with "No space left on device".
    void fill() const;

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
};

}  // namespace ventaro::fixtures
