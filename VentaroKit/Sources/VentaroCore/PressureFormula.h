#pragma once

// Which formula turns a firmware-2 trainer's raw sensor conversions into a pressure. Stored by raw
// value; the device screen lists the cases in this order.

#include <array>
#include <string_view>
#include <utility>

#include "VentaroCore/RawEnum.h"

namespace ventaro {

enum class PressureFormula { datasheet, ventaroLegacy };

template <>
struct RawValues<PressureFormula> {
    static constexpr std::array<std::pair<PressureFormula, std::string_view>, 2> table = {{
        {PressureFormula::datasheet, "datasheet"},
        {PressureFormula::ventaroLegacy, "ventaroLegacy"},
    }};
};

std::string_view title(PressureFormula formula);

}  // namespace ventaro
