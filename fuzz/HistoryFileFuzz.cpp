// Feeds arbitrary bytes to the history file reader. Every failure must be one of its two error
// types; whatever it accepts must write again, read back, and write the same text a second time
// (dates pass through seconds since 1970, so the written text is what must hold still).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "VentaroCore/Json.h"
#include "VentaroStorage/HistoryArchive.h"

namespace {

using namespace ventaro;

void require(bool condition) {
    if (!condition) std::abort();
}

// The archive with every date left out of the comparison.
HistoryArchive withoutDates(HistoryArchive archive) {
    archive.exported = {};
    for (auto& entry : archive.lungTests) entry.date = {};
    for (auto& entry : archive.training) entry.date = {};
    for (auto& entry : archive.apnea) entry.date = {};
    for (auto& entry : archive.tire) entry.date = {};
    for (auto& entry : archive.customExercises) entry.created = entry.updated = {};
    return archive;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    HistoryArchive archive;
    try {
        archive = HistoryArchive::decode(bytes);
    } catch (const HistoryArchive::ArchiveError&) {
        return 0;
    } catch (const DecodingError&) {
        return 0;
    }
    const std::string written = archive.encoded();  // anything read is finite UTF-8: no error
    const HistoryArchive again = HistoryArchive::decode(written);
    require(withoutDates(again) == withoutDates(archive));
    require(again.encoded() == written);
    return 0;
}
