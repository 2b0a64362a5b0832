#pragma once

// An open file descriptor that closes when it goes.

#include <utility>

#include <unistd.h>

namespace ventaro {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Hands the descriptor over, for a close whose error counts.
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

}  // namespace ventaro
