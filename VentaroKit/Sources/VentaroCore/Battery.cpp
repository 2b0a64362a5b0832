/*
 * Looks the raw value up in a table of inclusive ranges chosen by the firmware text; a value in no
 * range gets a different fallback for each table.
 */
#include "VentaroCore/Battery.h"

#include <array>
#include <optional>

namespace ventaro::Battery {

namespace {

struct Step {
    int lowest, highest, percent;
};

constexpr std::array<Step, 5> firmware2Steps = {{
    {100, 100, 100},
    {70, 99, 80},
    {40, 69, 60},
    {10, 39, 40},
    {1, 9, 20},
}};

constexpr std::array<Step, 7> firmware1Steps = {{
    {67, 70, 7},
    {63, 66, 6},
    {57, 62, 5},
    {50, 56, 4},
    {42, 49, 3},
    {31, 41, 2},
    {1, 30, 1},
}};

template <std::size_t N>
std::optional<int> lookUp(const std::array<Step, N>& steps, int rawValue) {
    for (const Step& step : steps)
        if (rawValue >= step.lowest && rawValue <= step.highest) return step.percent;
    return std::nullopt;
}

}  // namespace

int estimatedPercent(int rawValue, std::string_view firmwareMajor) {
    // Needs exactly "2". A raw 85 lies in 70 to 99 and gives 80, while 0 and 101 match nothing and
    // give 1.
    if (firmwareMajor == "2") return lookUp(firmware2Steps, rawValue).value_or(1);
    return lookUp(firmware1Steps, rawValue).value_or(rawValue);
}

}  // namespace ventaro::Battery
