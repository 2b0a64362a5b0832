// Feeds arbitrary bytes to the JSON event reader and to nlohmann's parser that the tree readers
// use: both must take or refuse the same documents, with the same values in the same order.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "VentaroCore/JsonEventsTestSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ventaro::jsonEventsTest;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (eventsOf(text) != referenceEventsOf(text)) std::abort();
    return 0;
}
