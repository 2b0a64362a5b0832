#pragma once

// Stored and exchanged enumerations keep exact raw strings. Each enumeration specialises
// RawValues with its table of cases and raw strings, in declaration order; these helpers map both
// ways (case-sensitive) and list the cases.

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace ventaro {

template <class E>
struct RawValues;  // static constexpr std::array<std::pair<E, std::string_view>, N> table;

template <class E>
constexpr std::string_view rawValue(E value) {
    for (const auto& [c, raw] : RawValues<E>::table)
        if (c == value) return raw;
    return {};
}

template <class E>
constexpr std::optional<E> fromRaw(std::string_view raw) {
    for (const auto& [c, r] : RawValues<E>::table)
        if (r == raw) return c;
    return std::nullopt;
}

template <class E>
constexpr auto allCases() {
    constexpr auto& table = RawValues<E>::table;
    std::array<E, table.size()> cases{};
    for (std::size_t i = 0; i < table.size(); ++i) cases[i] = table[i].first;
    return cases;
}

}  // namespace ventaro
