#include "VentaroCore/SessionTrace.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "VentaroCore/NumberConversion.h"

namespace ventaro {

namespace {

// The stored form is little-endian binary32, so on the platforms the app runs on a point's numbers
// are copied as they are; four points at a time, which the compiler turns into vector conversions.
static_assert(std::endian::native == std::endian::little);
constexpr std::size_t pointsPerBlock = 4;

void putPoint(std::uint8_t* out, const SessionTrace::Point& point) {
    const float values[3] = {static_cast<float>(point.time), static_cast<float>(point.pressure),
                             static_cast<float>(point.flow)};
    std::memcpy(out, values, sizeof values);
}

SessionTrace::Point getPoint(const std::uint8_t* in) {
    float values[3];
    std::memcpy(values, in, sizeof values);
    return {static_cast<double>(values[0]), static_cast<double>(values[1]), static_cast<double>(values[2])};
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
    std::size_t i = 0;
    for (; i + pointsPerBlock <= points.size(); i += pointsPerBlock) {
        const Point* p = &points[i];
        const float values[pointsPerBlock * 3] = {
            static_cast<float>(p[0].time), static_cast<float>(p[0].pressure), static_cast<float>(p[0].flow),
            static_cast<float>(p[1].time), static_cast<float>(p[1].pressure), static_cast<float>(p[1].flow),
            static_cast<float>(p[2].time), static_cast<float>(p[2].pressure), static_cast<float>(p[2].flow),
            static_cast<float>(p[3].time), static_cast<float>(p[3].pressure), static_cast<float>(p[3].flow)};
        std::memcpy(out, values, sizeof values);
        out += sizeof values;
    }
    for (; i < points.size(); ++i, out += bytesPerPoint) putPoint(out, points[i]);
    return bytes;
}

std::optional<SessionTrace> SessionTrace::fromData(std::span<const std::uint8_t> data, double interval) {
    if (data.size() % bytesPerPoint != 0) return std::nullopt;
    SessionTrace trace{interval, std::vector<Point>(data.size() / bytesPerPoint)};
    const std::uint8_t* in = data.data();
    std::vector<Point>& points = trace.points;
    std::size_t i = 0;
    for (; i + pointsPerBlock <= points.size(); i += pointsPerBlock) {
        float values[pointsPerBlock * 3];
        std::memcpy(values, in, sizeof values);
        in += sizeof values;
        Point* p = &points[i];
        p[0] = {static_cast<double>(values[0]), static_cast<double>(values[1]), static_cast<double>(values[2])};
        p[1] = {static_cast<double>(values[3]), static_cast<double>(values[4]), static_cast<double>(values[5])};
        p[2] = {static_cast<double>(values[6]), static_cast<double>(values[7]), static_cast<double>(values[8])};
        p[3] = {static_cast<double>(values[9]), static_cast<double>(values[10]), static_cast<double>(values[11])};
    }
    for (; i < points.size(); ++i, in += bytesPerPoint) points[i] = getPoint(in);
    return trace;
}

}  // namespace ventaro
