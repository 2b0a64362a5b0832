#include "VentaroStorage/StoreFile.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "VentaroStorage/DatabaseError.h"
#include "VentaroStorage/SqliteConnection.h"
#include "VentaroStorage/StoreLayout.h"

namespace ventaro::storeFile {

namespace {
constexpr std::size_t headerSize = 100;
constexpr std::string_view magic{"SQLite format 3\0", 16};
constexpr std::size_t applicationIDOffset = 68;

// The first bytes of the file, read without following a link or waiting on a FIFO; absent for any
// other regular file.
std::optional<Content> examine(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return Content::notARegularFile;
    struct stat status {};
    std::array<unsigned char, headerSize> header{};
    std::size_t size = 0;
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        ssize_t got = 0;
        while (size < header.size() && (got = ::read(descriptor, header.data() + size, header.size() - size)) > 0)
            size += static_cast<std::size_t>(got);
    }
    ::close(descriptor);
    if (!S_ISREG(status.st_mode)) return Content::notARegularFile;
    if (status.st_size == 0) return Content::empty;
    if (size < headerSize || std::memcmp(header.data(), magic.data(), magic.size()) != 0) return std::nullopt;

    std::int32_t id = 0;
    for (std::size_t i = 0; i < 4; ++i)  // big-endian
        id = static_cast<std::int32_t>((static_cast<std::uint32_t>(id) << 8) | header[applicationIDOffset + i]);
    if (id == storeLayout::applicationID) return Content::historyStore;
    if (id != 0) return std::nullopt;
    // Unmarked: perhaps a store of an earlier version, known by its tables, read without a trace.
    try {
        SqliteConnection look(file, SqliteConnection::Mode::immutable);
        if (storeLayout::isHistoryStore(look)) return Content::historyStore;
    } catch (const DatabaseError&) {
    }
    return std::nullopt;
}
}  // namespace

Content requireHistoryStoreOrEmpty(const std::filesystem::path& file) {
    const std::optional<Content> content = examine(file);
    if (!content) throw DatabaseError("The file is not a history database.");
    return *content;
}

}  // namespace ventaro::storeFile
