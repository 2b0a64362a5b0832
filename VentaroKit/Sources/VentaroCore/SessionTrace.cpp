#include "VentaroCore/SessionTrace.h"

#include <bit>
#include <cmath>

#include "VentaroCore/NumberConversion.h"

namespace ventaro {

namespace {

void putFloat(std::uint8_t* out, double value) {
    const auto bits = std::bit_cast<std::uint32_t>(static_cast<float>(value));
    out[0] = static_cast<std::uint8_t>(bits);
    out[1] = static_cast<std::uint8_t>(bits >> 8);
    out[2] = static_cast<std::uint8_t>(bits >> 16);
    out[3] = static_cast<std::uint8_t>(bits >> 24);
}

double getFloat(const std::uint8_t* in) {
    const std::uint32_t bits = std::uint32_t{in[0]} | std::uint32_t{in[1]} << 8 | std::uint32_t{in[2]} << 16 |
                               std::uint32_t{in[3]} << 24;
    return static_cast<double>(std::bit_cast<float>(bits));
}

}  // namespace

SessionTrace SessionTrace::withRate(double samplesPerSecond) {
    return {1 / samplesPerSecond, {}};
}

void SessionTrace::append(const BreathSample& sample) {
    // A not-a-number gap compares false and so admits the point.
    if (!points.empty() && sample.time - points.back().time < 0.9 * interval) return;
    points.push_back({sample.time, sample.pressure, sample.flow});
}

std::vector<SessionTrace::Point> SessionTrace::decimated(std::int64_t maxPoints) const {
    const auto count = static_cast<std::int64_t>(points.size());
    if (maxPoints <= 0 || count <= maxPoints) return points;
    // count > maxPoints ≥ 1, so the step lies in 2 … count.
    const auto step =
        *checkedCast<std::size_t>(std::ceil(static_cast<double>(count) / static_cast<double>(maxPoints)));
    std::vector<Point> kept;
    kept.reserve((points.size() + step - 1) / step);
    for (std::size_t i = 0; i < points.size(); i += step) kept.push_back(points[i]);
    return kept;
}

std::vector<std::uint8_t> SessionTrace::data() const {
    std::vector<std::uint8_t> bytes(points.size() * bytesPerPoint);
    std::uint8_t* out = bytes.data();
    for (const Point& point : points) {
        putFloat(out, point.time);
        putFloat(out + 4, point.pressure);
        putFloat(out + 8, point.flow);
        out += bytesPerPoint;
    }
    return bytes;
}

std::optional<SessionTrace> SessionTrace::fromData(std::span<const std::uint8_t> data, double interval) {
    if (data.size() % bytesPerPoint != 0) return std::nullopt;
    SessionTrace trace{interval, {}};
    trace.points.reserve(data.size() / bytesPerPoint);
    for (std::size_t offset = 0; offset < data.size(); offset += bytesPerPoint) {
        const std::uint8_t* in = data.data() + offset;
        trace.points.push_back({getFloat(in), getFloat(in + 4), getFloat(in + 8)});
    }
    return trace;
}

}  // namespace ventaro
