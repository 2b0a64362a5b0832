/*
 * Checks the packet parser against a table of raw bytes and expected results, then the equality
 * and pulse rules of the types it returns. The table separates two outcomes that are easily
 * confused: a reading with all its fields absent is still a packet, while a malformed one is no
 * packet at all.
 */
#include "VentaroCore/JumperOximeter.h"

#include <vector>

#include <gtest/gtest.h>

namespace ventaro {
namespace {

using Bytes = std::vector<std::uint8_t>;
using JumperOximeter::Packet;
using JumperOximeter::Waveform;

TEST(JumperOximeter, ParsesEveryPacketKind) {
    struct Case {
        Bytes value;
        std::optional<Packet> packet;
    };
    // In the first row 0x48 is 72, 0x62 is 98 and 0x2D is 45 tenths, so 4.5. The second row shows
    // that bytes after the fourth are ignored.
    const std::vector<Case> cases = {
        {{0x81, 0x48, 0x62, 0x2D}, OximeterReading{72, 98, 4.5}},
        {{0x81, 0x48, 0x62, 0x2D, 0x00, 0x00}, OximeterReading{72, 98, 4.5}},
        {{0x81, 0xFF, 0x7F, 0x00}, OximeterReading{}},            // every value out of range
        {{0x81, 0x19, 0x23, 0xC8}, OximeterReading{25, 35, 20}},  // lowest pulse and SpO₂, highest perfusion
        {{0x81, 0xFA, 0x64, 0x01}, OximeterReading{250, 100, 0.1}},
        {{0x81, 0x18, 0x22, 0xC9}, OximeterReading{}},  // one past each limit
        {{0x81, 0xFB, 0x65, 0xFF}, OximeterReading{}},
        {{0x81, 0x48, 0x62}, std::nullopt},  // too short
        {{0x81}, std::nullopt},
        {{0x80}, std::nullopt},
        {{0x80, 0x01, 0x02, 0x03}, Waveform{{1, 2, 3}}},
        {{0x80, 0x00}, Waveform{{0}}},
        {{0x82, 0x00, 0x00, 0x00}, std::nullopt},
        {{0x00, 0x48, 0x62, 0x2D}, std::nullopt},
        {{}, std::nullopt},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(JumperOximeter::parse(cases[i].value), cases[i].packet) << "case " << i;
}

// A pulse alone is enough for hasPulse, while oxygen and perfusion without a pulse are not.
TEST(JumperOximeter, ReadingEqualityAndPulse) {
    EXPECT_EQ(OximeterReading{}, OximeterReading{});
    EXPECT_NE((OximeterReading{72, std::nullopt, std::nullopt}), OximeterReading{});
    EXPECT_TRUE((OximeterReading{72, std::nullopt, std::nullopt}).hasPulse());
    EXPECT_FALSE((OximeterReading{std::nullopt, 98, 4.5}).hasPulse());
    // A reading and a waveform are never equal packets.
    EXPECT_NE(Packet(OximeterReading{}), Packet(Waveform{}));
}

}  // namespace
}  // namespace ventaro
