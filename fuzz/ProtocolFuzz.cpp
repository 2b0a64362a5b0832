// Feeds arbitrary bytes to every trainer packet parser.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "VentaroCore/VentaroProtocol.h"

// The results are discarded, so a parser fails here only by crashing, letting an exception escape
// or tripping a sanitizer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace P = ventaro::VentaroProtocol;
    const P::Bytes packet(data, size);
    (void)P::parsePressureV1(packet);
    (void)P::parseReadingIndexV1(packet);
    (void)P::parseRawSampleV2(packet);
    (void)P::parseCalibration(packet);
    (void)P::parseGyro(packet);
    // Built with an explicit length, so zero bytes inside the input stay in the text.
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)P::isVentaro(text);
    (void)P::timeBetweenReadings(P::majorVersion(text));
    return 0;
}
