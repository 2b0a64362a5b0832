#pragma once

// Reading a small file from a folder that other programs can write into (the app group): whatever
// stands under the name is opened without blocking, so a FIFO never stalls the reader, and only a
// regular file up to a size cap is read, so a link to a device or a huge file cannot take the
// reader's memory.

#include <cstddef>
#include <filesystem>
#include <string>

namespace ventaro {

struct SharedFileRead {
    enum class Outcome {
        read,      // bytes holds the whole file
        missing,   // nothing there, or something that is not a regular file
        tooLarge,  // a regular file over the cap; nothing of it is read
        failed,    // a regular file that could not be read; error says why
    };
    Outcome outcome = Outcome::missing;
    std::string bytes;
    std::string error;
};

SharedFileRead readSharedFile(const std::filesystem::path& file, std::size_t largest);

}  // namespace ventaro
