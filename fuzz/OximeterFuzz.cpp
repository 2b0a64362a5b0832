// Feeds arbitrary notification values to the oximeter packet parser and checks that every value it
// reports lies within the device's ranges.
#include <cstddef>
#include <cstdint>
#include <variant>

#include "VentaroCore/JumperOximeter.h"

namespace {

void require(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace J = ventaro::JumperOximeter;
    const auto packet = J::parse({data, size});
    if (!packet) return 0;
    if (const auto* reading = std::get_if<ventaro::OximeterReading>(&*packet)) {
        require(size >= 4 && data[0] == 0x81);
        require(!reading->pulse || (*reading->pulse >= 25 && *reading->pulse <= 250));
        require(!reading->oxygen || (*reading->oxygen >= 35 && *reading->oxygen <= 100));
        require(!reading->perfusion || (*reading->perfusion > 0 && *reading->perfusion <= 20));
    } else {
        require(data[0] == 0x80 && std::get<J::Waveform>(*packet).samples.size() == size - 1);
    }
    return 0;
}
