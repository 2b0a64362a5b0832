/*
 * Feeds hand-made names, firmware texts and packets to the protocol functions and compares the
 * results. For the packet parsers, inputs just below the needed length must give an absent value,
 * and longer ones show which bytes are used and which are ignored.
 */
#include "VentaroCore/VentaroProtocol.h"

#include <vector>

#include <gtest/gtest.h>

namespace ventaro {
namespace {

using Bytes = std::vector<std::uint8_t>;
namespace P = VentaroProtocol;

TEST(VentaroProtocol, RecognisesTrainersByName) {
    EXPECT_FALSE(P::isVentaro(std::nullopt));
    EXPECT_FALSE(P::isVentaro(std::string()));
    EXPECT_TRUE(P::isVentaro(std::string("ventaro air 0042")));
    EXPECT_TRUE(P::isVentaro(std::string("VENTARO PRO")));
    EXPECT_FALSE(P::isVentaro(std::string("My Ventaro Pro")));  // the entry must start the name
    // This word is found in the middle of a name and in mixed case, where a listed model name
    // would not be.
    EXPECT_TRUE(P::isVentaro(std::string("My SuMMiT trainer")));
    EXPECT_FALSE(P::isVentaro(std::string("Heart Strap")));
    for (auto name : P::allowedNames) EXPECT_TRUE(P::isVentaro(std::string(name)));
}

TEST(VentaroProtocol, MajorVersionAndReadingPeriod) {
    struct Case { std::optional<std::string> revision; std::string major; };
    // The text before the first dot is kept as it is: a leading dot gives an empty major version,
    // and a leading space is not trimmed.
    const std::vector<Case> cases = {
        {std::nullopt, "1"}, {"", "1"}, {"2.1.0", "2"}, {"2", "2"}, {"10", "10"},
        {".5", ""}, {" 2.0", " 2"}, {"2.0.7", "2"},
    };
    for (const auto& c : cases) EXPECT_EQ(P::majorVersion(c.revision), c.major) << c.major;

    EXPECT_EQ(P::timeBetweenReadings("2"), 50);
    // The comparison is with the exact text "2", so "02" and "2.0" get the 20 ms period as well.
    for (auto other : {"1", "", "02", "3", "2.0"}) EXPECT_EQ(P::timeBetweenReadings(other), 20) << other;
}

TEST(VentaroProtocol, PressureV1Layouts) {
    struct Case { Bytes packet; std::optional<double> hPa; };
    // The first byte selects the layout through bits 0 and 4. With neither set, 0x27 × 256 = 9984
    // gives 99.84 hPa, and the last bytes play no part.
    const std::vector<Case> cases = {
        {{}, std::nullopt},
        {{0x11}, std::nullopt},
        {{0x01, 0x86}, std::nullopt},                     // bit 0 needs a third byte
        {{0x11, 0x86, 0x01, 0xA0, 0x00}, 1000.00},        // bits 0 and 4
        {{0x01, 0x86, 0x01}, (0x86 * 256 + 0x01 * 65536) / 100.0},
        {{0x00, 0x27}, 99.84},                            // neither bit
        {{0x10, 0x80, 0x12, 0x34}, 460.98},               // bit 4 only
        {{0x10, 0x80}, ((0x80 + 0x80) * 256 + 0x10) / 100.0},  // last two bytes overlap the first
    };
    for (const auto& c : cases) {
        const auto got = P::parsePressureV1(c.packet);
        // Stops the test on a mismatch, so the value below is only read from a result that is
        // expected to have one.
        ASSERT_EQ(got.has_value(), c.hPa.has_value()) << c.packet.size();
        if (got) {
            EXPECT_DOUBLE_EQ(*got, *c.hPa);
        }
    }
}

TEST(VentaroProtocol, ReadingIndexV1) {
    EXPECT_EQ(P::parseReadingIndexV1(Bytes{0x10, 0x01, 0x02}), std::nullopt);
    EXPECT_EQ(P::parseReadingIndexV1(Bytes{0x01, 0x01, 0x02, 0x03}), std::nullopt);
    EXPECT_EQ(P::parseReadingIndexV1(Bytes{0x10, 0x34, 0x12, 0xFF}), 0x3410);  // b[n-4] + 256 × b[n-3]
}

TEST(VentaroProtocol, RawSampleV2) {
    EXPECT_EQ(P::parseRawSampleV2(Bytes(9, 0)), std::nullopt);
    EXPECT_EQ(P::parseRawSampleV2(Bytes{1, 0, 0, 0, 2, 0, 0, 0, 3, 0}), (P::RawSample{1, 2, 3}));
    // The eleventh byte is ignored, and the all-ones words show that the fields are read as
    // unsigned.
    EXPECT_EQ(P::parseRawSampleV2(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x78, 0x56, 0x34, 0x12, 0xFF, 0xFF, 9}),
              (P::RawSample{0xFFFFFFFFu, 0x12345678u, 0xFFFF}));
}

TEST(VentaroProtocol, Calibration) {
    EXPECT_EQ(P::parseCalibration(Bytes(11, 0)), std::nullopt);
    // Six words take 12 bytes; the two bytes after them must not show up in the result.
    const Bytes packet = {1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 0x34, 0x12, 0xEE, 0xEE};
    EXPECT_EQ(P::parseCalibration(packet), (std::vector<std::uint16_t>{1, 2, 3, 4, 5, 0x1234}));
}

TEST(VentaroProtocol, Gyro) {
    EXPECT_EQ(P::parseGyro(Bytes(5, 0)), std::nullopt);
    // The words are -1, -32768 and 1; at 0.00875 °/s per unit the second gives -286.72.
    const auto six = P::parseGyro(Bytes{0xFF, 0xFF, 0x00, 0x80, 0x01, 0x00});
    ASSERT_TRUE(six);
    EXPECT_DOUBLE_EQ(six->x, -0.00875);
    EXPECT_DOUBLE_EQ(six->y, -286.72);
    EXPECT_DOUBLE_EQ(six->z, 0.00875);
    // The nines fill the first group, so they would show up in the rates if the wrong half were
    // read.
    const auto twelve = P::parseGyro(Bytes{9, 9, 9, 9, 9, 9, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00});
    ASSERT_TRUE(twelve);
    EXPECT_DOUBLE_EQ(twelve->x, 0.00875);
    EXPECT_DOUBLE_EQ(twelve->z, 3 * 0.00875);
}

}  // namespace
}  // namespace ventaro
