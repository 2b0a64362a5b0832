/*
 * Checks how a trainer's kind is told from its firmware major and name, and that each kind leads
 * to a complete table of its own. The lookups are tried with valid and invalid dial keys, and the
 * tables are compared with each other so that a row copied into the wrong one shows up.
 */
#include "VentaroCore/DeviceConstants.h"

#include <vector>

#include <gtest/gtest.h>

namespace ventaro {
namespace {

using Kind = DeviceConstants::Kind;

TEST(DeviceConstants, KindFromFirmwareAndName) {
    struct Case {
        const char* major;
        std::optional<std::string> name;
        Kind kind;
    };
    // The name decides only when the major is exactly "2". "vexolin" is one letter short of the
    // prefix, while "vexolindX" may go on after it.
    const std::vector<Case> cases = {
        {"1", std::nullopt, Kind::firmware1},
        {"1", "Vexolind 7", Kind::firmware1},
        {"", "vexolind", Kind::firmware1},
        {"2.0", "vexolind", Kind::firmware1},  // only the exact major "2" is firmware 2
        {"2", std::nullopt, Kind::stride2},
        {"2", "", Kind::stride2},
        {"2", "Ventaro Air", Kind::stride2},
        {"2", "VEXOLIND 12", Kind::vexolind},
        {"2", "vexolindX", Kind::vexolind},
        {"2", "vexolin", Kind::stride2},
        {"2", "My Vexolind", Kind::stride2},  // must begin the name
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DeviceConstants::kind(c.major, c.name), c.kind) << c.major << " " << c.name.value_or("-");
        // Comparing addresses shows that both overloads return the very same table, not just equal
        // values.
        EXPECT_EQ(&DeviceConstants::table(c.major, c.name), &DeviceConstants::table(c.kind));
    }
}

TEST(DeviceConstants, KindRawValues) {
    EXPECT_EQ(rawValue(Kind::firmware1), "Firmware 1");
    EXPECT_EQ(rawValue(Kind::stride2), "Stride 2");
    EXPECT_EQ(rawValue(Kind::vexolind), "Vexolind");
    EXPECT_EQ(fromRaw<Kind>("Stride 2"), Kind::stride2);
    // Raw values are matched by their exact text, so case and the space both count.
    EXPECT_EQ(fromRaw<Kind>("stride2"), std::nullopt);
}

TEST(DeviceConstants, EveryTableHasExactlyTheTwelveDialKeys) {
    // Going through allCases brings a newly added kind under this test without a change here.
    for (Kind kind : allCases<Kind>()) {
        const auto& table = DeviceConstants::table(kind);
        for (auto dial : {"A", "B", "C", "D", "E", "F", "1", "2", "3", "4", "5", "6"})
            EXPECT_TRUE(DeviceConstants::coefficients(table, dial)) << rawValue(kind) << " " << dial;
        // Each differs from a real key by case, range or length; "A " shows that blanks are not
        // trimmed.
        for (auto other : {"a", "G", "0", "7", "", "A "})
            EXPECT_FALSE(DeviceConstants::coefficients(table, other)) << rawValue(kind) << " " << other;
    }
}

TEST(DeviceConstants, TablesTellTheKindsApart) {
    // The two firmware-2 kinds share the outermost dials and differ on all others.
    for (auto dial : {"A", "F", "1", "6"})
        EXPECT_EQ(DeviceConstants::coefficients(DeviceConstants::stride2, dial),
                  DeviceConstants::coefficients(DeviceConstants::vexolind, dial))
            << dial;
    // With the four dials above, these eight make up the full twelve.
    for (auto dial : {"B", "C", "D", "E", "2", "3", "4", "5"})
        EXPECT_NE(DeviceConstants::coefficients(DeviceConstants::stride2, dial),
                  DeviceConstants::coefficients(DeviceConstants::vexolind, dial))
            << dial;
    // Firmware 1 subtracts a fixed amount; its a is negative on every dial.
    for (const auto& [dial, c] : DeviceConstants::firmware1) EXPECT_LT(c.a, 0) << dial;
}

}  // namespace
}  // namespace ventaro
