#pragma once

// A file replaced whole or not at all, for every file the app writes: the bytes go into a new file
// beside it and take its place only once all of them are on disk. A write that fails (a full disk,
// a folder that is gone) leaves the earlier file as it was and throws std::runtime_error with the
// system's reason, such as "No space left on device".
//
// Qt 6.4.2's QSaveFile::commit() reports success after its buffered flush failed, which put a
// truncated file in place: the file is written unbuffered and every write is checked.

#include <filesystem>
#include <memory>
#include <string_view>

class QSaveFile;

namespace ventaro {

class AtomicFile {
public:
    // Throws when the new file cannot be made.
    explicit AtomicFile(const std::filesystem::path& file);
    // A file not committed is dropped; the earlier one stays.
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    void write(std::string_view bytes);
    // Puts the file in place.
    void commit();

private:
    [[noreturn]] void fail();

    std::unique_ptr<QSaveFile> file_;
};

// The whole file at once.
void writeAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace ventaro
