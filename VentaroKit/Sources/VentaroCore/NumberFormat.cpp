#include "VentaroCore/NumberFormat.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

namespace ventaro::numberFormat {

namespace {

constexpr std::array<double, 10> powersOfTen{1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// The common case without the general algorithm: the value times 10^decimals, rounded to an
// integer. The product carries at most half an ulp of error, well under 2^-12 below 2^40, so
// unless its fraction lies that close to one half, the product rounds the way the exact value
// does. Returns false for everything else (large values, many decimals, near-ties).
bool appendFixedFast(std::string& out, double value, int decimals) {
    if (decimals < 0 || decimals >= static_cast<int>(powersOfTen.size())) return false;
    const double scaled = std::fabs(value) * powersOfTen[static_cast<std::size_t>(decimals)];
    if (!(scaled < 0x1p40)) return false;
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) < 0x1p-10) return false;
    auto units = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);

    // Digits from the right: the decimals, the point, then the integer part (at least "0").
    std::array<char, 32> buffer{};
    char* end = buffer.data() + buffer.size();
    char* begin = end;
    for (int i = 0; i < decimals; ++i, units /= 10) *--begin = static_cast<char>('0' + units % 10);
    if (decimals > 0) *--begin = '.';
    do {
        *--begin = static_cast<char>('0' + units % 10);
        units /= 10;
    } while (units != 0);
    if (std::signbit(value)) *--begin = '-';
    out.append(begin, end);
    return true;
}

}  // namespace

std::string fixed(double value, int decimals) {
    std::string text;
    appendFixed(text, value, decimals);
    return text;
}

void appendFixed(std::string& out, double value, int decimals) {
    if (std::isfinite(value) && appendFixedFast(out, value, decimals)) return;
    fmt::format_to(std::back_inserter(out), "{:.{}f}", value, decimals);
}

std::string shortest(double value) { return fmt::format("{}", value); }

}  // namespace ventaro::numberFormat
