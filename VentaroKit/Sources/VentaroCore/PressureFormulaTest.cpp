#include "VentaroCore/PressureFormula.h"

#include <gtest/gtest.h>

namespace ventaro {
namespace {

TEST(PressureFormula, RawValuesTitlesAndOrder) {
    const auto cases = allCases<PressureFormula>();
    ASSERT_EQ(cases.size(), 2u);
    EXPECT_EQ(cases[0], PressureFormula::datasheet);
    EXPECT_EQ(cases[1], PressureFormula::ventaroLegacy);

    EXPECT_EQ(fromRaw<PressureFormula>("datasheet"), PressureFormula::datasheet);
    EXPECT_EQ(fromRaw<PressureFormula>("ventaroLegacy"), PressureFormula::ventaroLegacy);
    for (auto other : {"Datasheet", "ventarolegacy", "", " datasheet"})
        EXPECT_EQ(fromRaw<PressureFormula>(other), std::nullopt) << other;

    EXPECT_EQ(title(PressureFormula::datasheet), "Sensor datasheet (new Ventaro app)");
    EXPECT_EQ(title(PressureFormula::ventaroLegacy), "Ventaro Legacy with drift factor");
}

}  // namespace
}  // namespace ventaro
