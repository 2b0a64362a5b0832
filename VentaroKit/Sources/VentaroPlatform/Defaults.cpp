/*
 * Puts the checks, the writes that do not throw and the typed reads on top of a backend's value,
 * store and remove. Every write of a value goes through set, so a number is checked before store
 * sees it, and the non-throwing forms turn its exception into a result.
 */
#include "VentaroPlatform/Defaults.h"

#include <exception>
#include <utility>

#include "VentaroCore/Json.h"

namespace ventaro {
namespace {

template <class T>
std::optional<T> held(const std::optional<DefaultsValue>& value) {
    // Tests the kind exactly, without converting: a stored true is not the integer 1. A missing
    // key and another kind both come back absent.
    if (value && std::holds_alternative<T>(*value)) return std::get<T>(*value);
    return std::nullopt;
}

}  // namespace

void Defaults::set(std::string_view key, DefaultsValue value) {
    // Throws before store is called, which is why a refused number leaves the earlier value
    // untouched.
    if (const double* number = std::get_if<double>(&value)) json::finite(*number, key);
    store(key, std::move(value));
}

bool Defaults::trySet(std::string_view key, DefaultsValue value) noexcept {
    // No failure text means the value was kept, hence the negation.
    return !failureToSet(key, std::move(value));
}

std::optional<std::string> Defaults::failureToSet(std::string_view key, DefaultsValue value) noexcept {
    try {
        set(key, std::move(value));
        return std::nullopt;
    } catch (const std::exception& error) {
        return std::string(error.what());
    }
}

bool Defaults::tryRemove(std::string_view key) noexcept {
    try {
        remove(key);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<bool> Defaults::boolean(std::string_view key) const {
    return held<bool>(value(key));
}

std::optional<std::int64_t> Defaults::integer(std::string_view key) const {
    return held<std::int64_t>(value(key));
}

std::optional<double> Defaults::number(std::string_view key) const {
    const auto stored = value(key);
    // The integer is tried first and widened, so a stored 3 reads as 3.0; beyond 2^53 the double
    // may be rounded. The reverse does not hold: integer() finds nothing in a stored 3.0.
    if (const auto integral = held<std::int64_t>(stored)) return static_cast<double>(*integral);
    return held<double>(stored);
}

std::optional<std::string> Defaults::text(std::string_view key) const {
    return held<std::string>(value(key));
}

std::optional<std::vector<std::uint8_t>> Defaults::data(std::string_view key) const {
    return held<std::vector<std::uint8_t>>(value(key));
}

}  // namespace ventaro
