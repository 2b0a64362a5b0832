#include "VentaroCore/NumberFormat.h"

#include <fmt/format.h>

namespace ventaro::numberFormat {

std::string fixed(double value, int decimals) { return fmt::format("{:.{}f}", value, decimals); }

std::string shortest(double value) { return fmt::format("{}", value); }

}  // namespace ventaro::numberFormat
