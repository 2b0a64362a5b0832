/*
 * Runs one list of raw values through both mappings, using the borders of the ranges and values
 * beyond them.
 */
#include "VentaroCore/Battery.h"

#include <vector>

#include <gtest/gtest.h>

namespace ventaro {
namespace {

TEST(Battery, EstimatedPercentByFirmware) {
    struct Case {
        int raw;
        int firmware2;
        int firmware1;
    };
    const std::vector<Case> cases = {
        {101, 1, 101}, {100, 100, 100}, {99, 80, 99}, {71, 80, 71}, {70, 80, 7}, {69, 60, 7}, {67, 60, 7},
        {66, 60, 6},   {63, 60, 6},     {62, 60, 5},  {57, 60, 5},  {56, 60, 4}, {50, 60, 4}, {49, 60, 3},
        {42, 60, 3},   {41, 60, 2},     {40, 60, 2},  {39, 40, 2},  {31, 40, 2}, {30, 40, 1}, {10, 40, 1},
        {9, 20, 1},    {1, 20, 1},      {0, 1, 0},    {-5, 1, -5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Battery::estimatedPercent(c.raw, "2"), c.firmware2) << c.raw;
        EXPECT_EQ(Battery::estimatedPercent(c.raw, "1"), c.firmware1) << c.raw;
        // The major version is compared as a whole text, so "2.0" takes the same path as "1": a
        // raw 99 stays 99 instead of becoming 80.
        EXPECT_EQ(Battery::estimatedPercent(c.raw, "2.0"), c.firmware1) << c.raw;
    }
}

}  // namespace
}  // namespace ventaro
