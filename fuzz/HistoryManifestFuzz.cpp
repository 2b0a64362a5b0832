// Feeds arbitrary bytes to the manifest reader (after the JSON parser). Every failure must be a
// DecodingError; whatever it accepts must write and read back as the same manifest.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "VentaroCore/Json.h"
#include "VentaroStorage/HistoryManifest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ventaro;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const HistoryManifest manifest = HistoryManifest::fromJson(json::parse(bytes));
        if (HistoryManifest::fromJson(json::parseOrdered(json::dump(manifest.toJson()))) != manifest)
            std::abort();
    } catch (const DecodingError&) {
    }
    return 0;
}
