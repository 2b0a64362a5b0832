#include "VentaroCore/SessionTrace.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "VentaroCore/AppendInChunks.h"
#include "VentaroCore/NumberConversion.h"

namespace ventaro {

namespace {

// The stored form is little-endian binary32, so on the platforms the app runs on a number is
// copied as it is. Number by number, which the compiler turns into vector conversions.
static_assert(std::endian::native == std::endian::little);

void putNumber(std::uint8_t* out, double value) {
    const auto narrowed = static_cast<float>(value);
    std::memcpy(out, &narrowed, sizeof narrowed);
}

double getNumber(const std::uint8_t* in) {
    float value;
    std::memcpy(&value, in, sizeof value);
    return static_cast<double>(value);
}

void encode(std::span<const SessionTrace::Point> points, std::uint8_t* out) noexcept {
    for (const SessionTrace::Point& point : points) {
        putNumber(out, point.time);
        putNumber(out + 4, point.pressure);
        putNumber(out + 8, point.flow);
        out += SessionTrace::bytesPerPoint;
    }
}

}  // namespace

SessionTrace SessionTrace::withRate(double samplesPerSecond) {
    return {1 / samplesPerSecond, {}};
}

void SessionTrace::reserve(double seconds) {
    // At most two hours up front: a session said to be longer grows its trace as it goes.
    constexpr double longest = 2 * 3600;
    if (!(seconds > 0 && interval > 0)) return;
    const double more = std::ceil(std::min(seconds, longest) / interval) + 1;
    points.reserve(points.size() + static_cast<std::size_t>(more));
}

void SessionTrace::append(const BreathSample& sample) {
    // A not-a-number gap compares false and so admits the point.
    if (!points.empty() && sample.time - points.back().time < 0.9 * interval) return;
    points.push_back({sample.time, sample.pressure, sample.flow});
}

SessionTrace::Points SessionTrace::decimated(std::int64_t maxPoints) const {
    const auto count = static_cast<std::int64_t>(points.size());
    if (maxPoints <= 0 || count <= maxPoints) return points;
    // count > maxPoints ≥ 1, so the step lies in 2 … count.
    const auto step =
        *checkedCast<std::size_t>(std::ceil(static_cast<double>(count) / static_cast<double>(maxPoints)));
    Points kept;
    kept.reserve((points.size() + step - 1) / step);
    for (std::size_t i = 0; i < points.size(); i += step) kept.push_back(points[i]);
    return kept;
}

std::vector<std::uint8_t> SessionTrace::data() const {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(points.size() * bytesPerPoint);
    appendInChunks<256, bytesPerPoint>(bytes, points.size(),
                                       [&](std::size_t first, std::size_t count, std::uint8_t* out) {
                                           encode(std::span(points).subspan(first, count), out);
                                           return true;
                                       });
    return bytes;
}

std::optional<SessionTrace> SessionTrace::fromData(std::span<const std::uint8_t> data, double interval) {
    if (data.size() % bytesPerPoint != 0) return std::nullopt;
    // Every point is written below, so the storage is not zeroed first.
    SessionTrace trace{interval, Points(data.size() / bytesPerPoint)};
    const std::uint8_t* in = data.data();
    for (Point& point : trace.points) {
        point = {getNumber(in), getNumber(in + 4), getNumber(in + 8)};
        in += bytesPerPoint;
    }
    return trace;
}

}  // namespace ventaro
