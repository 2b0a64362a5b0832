// The device screen's pure parts: the chart's history, the probe's readings and the services text.

#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Pneumora/Device/DeviceServicesText.h"
#include "Pneumora/Device/PressureHistory.h"
#include "Pneumora/Device/ProbeReadout.h"

namespace ventaro {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each reading takes the next number as its x, from 1 on, and 200 of them are held. The empty
// chart already spans 200 places, 0 to 199, so the axis is equally wide in all three states
// checked here.
TEST(PressureHistory, KeepsTheNewest200AndScrollsOnceFull) {
    PressureHistory history;
    EXPECT_THAT(history.points(), IsEmpty());
    EXPECT_EQ(history.xDomain(), (ChartDomain{0, 199}));

    for (int i = 1; i <= 200; ++i) history.take(1000 + i);
    EXPECT_EQ(history.points().size(), 200);
    EXPECT_EQ(history.points().constFirst(), QPointF(1, 1001));
    EXPECT_EQ(history.xDomain(), (ChartDomain{1, 200}));

    // Fifty more readings push out the first fifty: the counter runs on to 250, and the oldest
    // point left is 250 - 200 + 1 = 51.
    for (int i = 201; i <= 250; ++i) history.take(1000 + i);
    EXPECT_EQ(history.counter(), 250);
    EXPECT_EQ(history.points().constFirst(), QPointF(51, 1051));
    EXPECT_EQ(history.points().constLast(), QPointF(250, 1250));
    EXPECT_EQ(history.xDomain(), (ChartDomain{51, 250}));
    // The y axis follows the points still held, 1051 to 1250, with some room beyond both ends.
    const ChartDomain y = history.yDomain();
    EXPECT_LT(y.lower, 1051);
    EXPECT_GT(y.upper, 1250);
    EXPECT_GT(y.lower, 0);  // not held to zero
}

TEST(ProbeReadout, AProbeWithoutDataShowsItsThreeRowsOnly) {
    const VentaroDeviceProbe empty;
    EXPECT_THAT(ProbeReadout::probeRows(empty),
                ElementsAre(ProbeReadout::ProbeRow{"AF03 calculated pressure", "no data yet", std::nullopt, "0 updates"},
                            ProbeReadout::ProbeRow{"AF04 read/write", "no data yet", std::nullopt, std::nullopt},
                            ProbeReadout::ProbeRow{"AF11 orientation", "no data yet", std::nullopt, "0 updates"}));
    // Calibration words alone give no value row: there is no raw sample to apply them to.
    EXPECT_THAT(ProbeReadout::valueRows(empty, std::vector<std::uint16_t>{1, 2, 3, 4, 5, 6}), IsEmpty());
}

TEST(ProbeReadout, TheFirstFourBytesAndTheTwelveByteReading) {
    VentaroDeviceProbe probe;
    // The numbers are little-endian: 10 27 00 00 is 0x2710 = 10000, or 100.00 hPa when read as Pa;
    // C4 09 00 00 is 0x09C4 = 2500, or 25.00 °C in hundredths; the last four bytes give index 7.
    // As a float the first four are far too small for six decimals, hence 0.000000.
    probe.calculatedPressure = VentaroDeviceProbe::Bytes{0x10, 0x27, 0, 0, 0xC4, 0x09, 0, 0, 7, 0, 0, 0};
    probe.calculatedPressureCount = 3;
    const auto rows = ProbeReadout::probeRows(probe);
    EXPECT_EQ(rows[0].bytes, "10 27 00 00 C4 09 00 00 07 00 00 00");
    EXPECT_EQ(rows[0].firstFour, "first 4 bytes: 10000 · as float 0.000000 · as Int32 / 100 100.000000");
    EXPECT_EQ(rows[0].count, "3 updates");
    EXPECT_THAT(ProbeReadout::valueRows(probe, std::nullopt),
                ElementsAre(ProbeReadout::ValueRow{"AF03 read as Pa, centi-°C, index",
                                                   "100.00 hPa · 25.00 °C · index 7"}));

    // Short packets: hex only below 4 bytes, no reading below 12.
    probe.calculatedPressure = VentaroDeviceProbe::Bytes{0xAB, 1, 2};
    EXPECT_EQ(ProbeReadout::probeRows(probe)[0].bytes, "AB 01 02");
    EXPECT_EQ(ProbeReadout::probeRows(probe)[0].firstFour, std::nullopt);
    // 00 00 80 3F is 0x3F800000: the float 1.0, and 1065353216 as an integer. The fifth byte has
    // no part in this line, and five bytes are still too few for the twelve-byte reading.
    probe.calculatedPressure = VentaroDeviceProbe::Bytes{0, 0, 0x80, 0x3F, 0xFF};
    EXPECT_EQ(ProbeReadout::probeRows(probe)[0].firstFour,
              "first 4 bytes: 1065353216 · as float 1.000000 · as Int32 / 100 10653532.160000");
    EXPECT_THAT(ProbeReadout::valueRows(probe, std::nullopt), IsEmpty());
    // A packet that came empty differs from none at all: its bytes show as an empty text, not as
    // "no data yet".
    probe.calculatedPressure = VentaroDeviceProbe::Bytes{};
    EXPECT_EQ(ProbeReadout::probeRows(probe)[0].bytes, "");
}

TEST(ProbeReadout, TheRawSampleNeedsTheCalibrationAndTheGyroSixBytes) {
    VentaroDeviceProbe probe;
    // The second number is 256 times the fifth calibration word below, 31553. Only the end of the
    // value is checked, so this test does not pin the figures the formula gives.
    probe.raw = VentaroProtocol::RawSample{6000000, 31553u * 256u, 12};
    EXPECT_THAT(ProbeReadout::valueRows(probe, std::nullopt), IsEmpty());  // a firmware-1 trainer
    const std::vector<std::uint16_t> calibration = {46372, 43981, 29059, 27842, 31553, 28165};
    const auto rows = ProbeReadout::valueRows(probe, calibration);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].title, "AF02 with datasheet formula");
    EXPECT_THAT(rows[0].value, ::testing::EndsWith(" °C · index 12"));

    // With the raw sample gone the calibration gives no row, so what follows depends on the gyro
    // bytes alone. Three axes share six bytes, two each; five are one short.
    probe.raw.reset();
    probe.gyro = VentaroDeviceProbe::Bytes{1, 2, 3, 4, 5};
    EXPECT_THAT(ProbeReadout::valueRows(probe, calibration), IsEmpty());
    probe.gyro = VentaroDeviceProbe::Bytes{0, 0, 0, 0, 0, 0};
    EXPECT_THAT(ProbeReadout::valueRows(probe, calibration),
                ElementsAre(ProbeReadout::ValueRow{"AF11 as gyro", "x 0.00  y 0.00  z 0.00 °/s"}));
}

// A signed write does not make a characteristic writable here, while a write without response
// does.
TEST(DeviceServicesText, WritableRowsAndTheCopiedLines) {
    const GATTEntry read{"180A", "2A26", {"read"}};
    const GATTEntry signedWrite{"AF00", "AF05", {"read", "signed write"}};
    const GATTEntry writable{"AF00", "AF04", {"read", "write without response", "notify"}};
    EXPECT_FALSE(DeviceServicesText::isWritable(read));
    EXPECT_FALSE(DeviceServicesText::isWritable(signedWrite));
    EXPECT_TRUE(DeviceServicesText::isWritable(writable));
    // Line breaks stand between entries only: three entries have two, the last line ends without
    // one, and an empty table gives an empty text.
    const std::string text = DeviceServicesText::copyText({read, signedWrite, writable});
    EXPECT_EQ(text, "180A  2A26  read\nAF00  AF05  read, signed write\nAF00  AF04  read, write without response, notify");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
    EXPECT_EQ(DeviceServicesText::copyText({}), "");
}

}  // namespace
}  // namespace ventaro
