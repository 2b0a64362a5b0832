// Feeds arbitrary text to the deep-link parser. Every accepted link must build back to a link
// that parses equal.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "VentaroShared/VentaroLink.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto link = ventaro::VentaroLink::parse(text);
    if (!link) return 0;
    if (const auto built = link->url(); built && ventaro::VentaroLink::parse(*built) != link) std::abort();
    return 0;
}
