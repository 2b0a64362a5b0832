// Feeds arbitrary bytes to every reader of the stored session forms: vital-sign traces (stored and
// keyed), phase lists, breath lists and the binary session trace. Whatever reads must write back
// and read again to the same value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "VentaroCore/BreathEntry.h"
#include "VentaroCore/Json.h"
#include "VentaroCore/SessionPhase.h"
#include "VentaroCore/SessionTrace.h"
#include "VentaroCore/VitalTrace.h"

namespace {

using namespace ventaro;

void require(bool condition) {
    if (!condition) std::abort();
}

template <class T, class Encode, class Decode>
void roundTrips(const std::optional<T>& read, Encode encode, Decode decode) {
    if (!read) return;
    const auto written = encode(*read);
    require(written.has_value());  // everything a reader accepts is finite and writable
    require(decode(*written) == read);
}

void vitalTrace(std::string_view text) {
    roundTrips(
        VitalTrace::fromData(text), [](const VitalTrace& t) { return t.data(); }, VitalTrace::fromData);
    const auto keyed = json::decodeOrAbsent([&] { return VitalTrace::fromJson(json::parse(text)); });
    if (keyed) require(VitalTrace::fromJson(json::parse(json::dump(keyed->toJson()))) == *keyed);
}

void sessionTrace(std::span<const std::uint8_t> bytes) {
    const auto trace = SessionTrace::fromData(bytes, 0.1);
    require(trace.has_value() == (bytes.size() % SessionTrace::bytesPerPoint == 0));
    if (!trace) return;
    (void)trace->decimated(static_cast<std::int64_t>(bytes.size() % 7));
    // Widening and narrowing again is exact except for the payload of a signalling NaN.
    const auto again = SessionTrace::fromData(trace->data(), 0.1);
    require(again.has_value() && again->points.size() == trace->points.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    vitalTrace(text);
    roundTrips(SessionPhase::decode(text), SessionPhase::encode, SessionPhase::decode);
    roundTrips(BreathEntry::decode(text), BreathEntry::encode, BreathEntry::decode);
    sessionTrace({data, size});
    return 0;
}
