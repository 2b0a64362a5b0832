/*
 * Converts breath lists to and from JSON text, with one function per direction for a single entry.
 * The public functions run the whole conversion inside a wrapper, so a failure in one entry leaves
 * no result at all.
 */
#include "VentaroCore/BreathEntry.h"

#include "VentaroCore/Json.h"

namespace ventaro {

namespace {

OrderedJson entryJson(const BreathEntry& entry) {
    // This order becomes the stored key order; reading goes by name and does not depend on it.
    return OrderedJson{
        {"direction", rawValue(entry.direction)},
        {"start", json::finite(entry.start, "start")},
        {"duration", json::finite(entry.duration, "duration")},
        {"volume", json::finite(entry.volume, "volume")},
        {"peakPressure", json::finite(entry.peakPressure, "peakPressure")},
        {"peakFlow", json::finite(entry.peakFlow, "peakFlow")},
        {"work", json::finite(entry.work, "work")},
    };
}

BreathEntry entryFromJson(const Json& object) {
    json::requireObject(object, "breath");
    // Filled by position, so the order must match the member declarations. Six neighbours are
    // doubles, and the compiler would accept a swap.
    return {
        json::requireCase<BreathEntry::Direction>(object, "direction"),
        json::requireDouble(object, "start"),
        json::requireDouble(object, "duration"),
        json::requireDouble(object, "volume"),
        json::requireDouble(object, "peakPressure"),
        json::requireDouble(object, "peakFlow"),
        json::requireDouble(object, "work"),
    };
}

}  // namespace

std::optional<std::string> BreathEntry::encode(const std::vector<BreathEntry>& entries) {
    return json::encodeOrAbsent([&] { return json::dump(json::toArray<OrderedJson>(entries, entryJson)); });
}

std::optional<std::vector<BreathEntry>> BreathEntry::decode(std::string_view data) {
    return json::decodeOrAbsent(
        [&] { return json::asArray<BreathEntry>(json::parse(data), "breaths", entryFromJson); });
}

}  // namespace ventaro
