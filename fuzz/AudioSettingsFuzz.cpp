// Feeds arbitrary bytes to the reader of the stored sound settings, which the app and its widget
// share through a file. Whatever it accepts must write and read back to the same value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "VentaroCore/AudioSettings.h"
#include "VentaroCore/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ventaro;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = json::decodeOrAbsent([&] { return AudioSettings::fromJson(json::parse(text)); });
    if (!read) return 0;
    // Parsed JSON holds only finite numbers and valid text, so everything read can be written.
    const auto written = json::encodeOrAbsent([&] { return json::dump(read->toJson()); });
    if (!written || AudioSettings::fromJson(json::parse(*written)) != *read) std::abort();
    return 0;
}
