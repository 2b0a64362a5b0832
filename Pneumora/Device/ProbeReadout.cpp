/*
 * Formats probe bytes as text for the device screen, in two passes over the same probe.
 * probeRows() lists the characteristics whether or not data came, while valueRows() adds a line
 * only where the inputs are present and can be turned into values. Both assemble multi-byte
 * numbers through word(), whose callers check the length first.
 */
#include "Pneumora/Device/ProbeReadout.h"

#include <bit>

#include <fmt/format.h>

#include "VentaroCore/Ms5607Datasheet.h"
#include "VentaroCore/VentaroProtocol.h"

namespace ventaro::ProbeReadout {
namespace {

// Needs offset + 4 bytes in the span and does not check it. The bytes CD 8B 01 00 give 0x00018BCD,
// 101325. Each byte is widened before its shift so that the top one cannot run into an int's sign
// bit.
std::uint32_t word(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint32_t>(bytes[offset]) | static_cast<std::uint32_t>(bytes[offset + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[offset + 2]) << 16 | static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
}

std::string reading(double hPa, double celsius, std::int64_t index) {
    return fmt::format("{:.2f} hPa · {:.2f} °C · index {}", hPa, celsius, index);
}

// Without bytes the row still appears, with "no data yet" and no trial reading; a missing count
// stays empty, which differs from "0 updates".
ProbeRow row(std::string title, const std::optional<VentaroDeviceProbe::Bytes>& bytes, std::optional<int> count) {
    ProbeRow row{std::move(title), hex(bytes), std::nullopt, std::nullopt};
    if (bytes) row.firstFour = firstFour(*bytes);
    if (count) row.count = fmt::format("{} updates", *count);
    return row;
}

}  // namespace

std::string hex(const std::optional<VentaroDeviceProbe::Bytes>& bytes) {
    if (!bytes) return "no data yet";
    std::string text;
    // The blank goes before each byte but the first, so none trails. Bytes that are present but
    // empty give an empty text.
    for (const std::uint8_t byte : *bytes) text += (text.empty() ? "" : " ") + fmt::format("{:02X}", byte);
    return text;
}

std::optional<std::string> firstFour(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 4) return std::nullopt;
    // One bit pattern, three readings: 00 00 80 3F shows as 1065353216, as float 1.000000 and as
    // Int32 / 100 10653532.160000.
    const std::uint32_t bits = word(bytes, 0);
    return fmt::format("first 4 bytes: {} · as float {:.6f} · as Int32 / 100 {:.6f}", bits,
                       static_cast<double>(std::bit_cast<float>(bits)),
                       static_cast<double>(std::bit_cast<std::int32_t>(bits)) / 100);
}

std::vector<ProbeRow> probeRows(const VentaroDeviceProbe& probe) {
    return {row("AF03 calculated pressure", probe.calculatedPressure, probe.calculatedPressureCount),
            row("AF04 read/write", probe.af04, std::nullopt),
            row("AF11 orientation", probe.gyro, probe.gyroCount)};
}

std::vector<ValueRow> valueRows(const VentaroDeviceProbe& probe,
                                const std::optional<std::vector<std::uint16_t>>& calibration) {
    std::vector<ValueRow> rows;
    if (probe.raw && calibration) {
        // The formula can decline its inputs, and then the row is left out.
        if (const auto compensated = ms5607Datasheet(probe.raw->rawPressure, probe.raw->rawTemperature, *calibration))
            rows.push_back({"AF02 with datasheet formula",
                            reading(compensated->pressure, compensated->temperature, probe.raw->index)});
    }
    // Three words at offsets 0, 4 and 8 need 12 bytes; longer data is accepted and its rest
    // ignored. The temperature alone is signed, so a word of -250 reads -2.50 °C.
    if (probe.calculatedPressure && probe.calculatedPressure->size() >= 12) {
        const std::span<const std::uint8_t> bytes(*probe.calculatedPressure);
        rows.push_back({"AF03 read as Pa, centi-°C, index",
                        reading(static_cast<double>(word(bytes, 0)) / 100,
                                static_cast<double>(std::bit_cast<std::int32_t>(word(bytes, 4))) / 100, word(bytes, 8))});
    }
    if (probe.gyro) {
        if (const auto gyro = VentaroProtocol::parseGyro(*probe.gyro))
            rows.push_back({"AF11 as gyro", fmt::format("x {:.2f}  y {:.2f}  z {:.2f} °/s", gyro->x, gyro->y, gyro->z)});
    }
    return rows;
}

}  // namespace ventaro::ProbeReadout
