/*
 * Turns a notification packet into a reading or a run of waveform samples, chosen by its first
 * byte. An empty, truncated or unknown packet gives nothing, whereas an out-of-range value in a
 * complete reading just leaves that field absent.
 */
#include "VentaroCore/JumperOximeter.h"

namespace ventaro::JumperOximeter {

namespace {

constexpr std::uint8_t readingMarker = 0x81;
constexpr std::uint8_t waveformMarker = 0x80;
constexpr double highestPerfusion = 20;  // per cent

std::optional<double> within(ClosedRange range, std::uint8_t value) {
    if (!range.contains(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<Packet> parse(std::span<const std::uint8_t> value) {
    if (value.empty()) return std::nullopt;
    switch (value[0]) {
        case readingMarker: {
            if (value.size() < 4) return std::nullopt;
            // The byte counts tenths: 45 gives 4.5, 200 gives 20 and is kept, 201 gives 20.1 and
            // is dropped.
            const double perfusion = value[3] / 10.0;
            return OximeterReading{
                within(pulseRange, value[1]),
                within(oxygenRange, value[2]),
                perfusion > 0 && perfusion <= highestPerfusion ? std::optional(perfusion) : std::nullopt,
            };
        }
        case waveformMarker:
            if (value.size() == 1) return std::nullopt;
            return Waveform{{value.begin() + 1, value.end()}};
        default:
            return std::nullopt;
    }
}

}  // namespace ventaro::JumperOximeter
