#pragma once

// A file replaced whole or not at all: the bytes go into a new file beside it and take its place
// only once all of them are on disk. A write that fails (a full disk, a folder that is gone) leaves
// the earlier file as it was and throws std::runtime_error with the system's reason, such as
// "No space left on device"; a std::system_error where the system gave one, whose code tells a
// name too long for its folder (std::errc::filename_too_long) from the rest.
//
// The new file is named after the file, with temporaryNameBytes more; where that passes the
// folder's limit for a name, it takes as much of the file's name as fits.
//
// The new file takes the place of the name itself, so whatever another program left there (a link
// to another file or a device, a FIFO) gives way to it and is never written through. Only a file
// the user chose may follow a link, as desktop editors do.
//
// Every write goes straight to the file and is checked: Qt 6.4.2's QSaveFile::commit() reports
// success after its buffered flush failed, which put a truncated file in place.

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace ventaro {

class AtomicFile {
public:
    // What the new file's name adds to the file's: a dot and twelve random hexadecimal digits.
    static constexpr std::size_t temporaryNameBytes = 13;

    // What a link standing at the file's name leads to.
    enum class Link {
        replaced,  // nothing: the link gives way, as for every file the app keeps for itself
        followed,  // the file to replace, as for a file the user chose
    };

    // Throws when the new file cannot be made.
    explicit AtomicFile(const std::filesystem::path& file, Link link = Link::replaced);
    // A file not committed is dropped; the earlier one stays.
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    void write(std::string_view bytes);
    // Puts the file in place.
    void commit();

private:
    [[noreturn]] void fail(int error);
    void drop();

    std::filesystem::path file_;
    std::filesystem::path temporary_;  // empty once committed or dropped
    int descriptor_ = -1;
};

// The whole file at once, in place of the name.
void writeAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace ventaro
