#pragma once

// One suite of defaults: small typed values under text keys that survive restarts. The app has a
// standard suite and an app-group suite shared with its extension (JsonFileDefaults); tests use
// InMemoryDefaults. A value reads back only as its own kind: a text, even "0.3", is not a number.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ventaro {

using DefaultsValue = std::variant<bool, std::int64_t, double, std::string, std::vector<std::uint8_t>>;
using DefaultsValues = std::map<std::string, DefaultsValue, std::less<>>;

class Defaults {
public:
    virtual ~Defaults() = default;

    virtual std::optional<DefaultsValue> value(std::string_view key) const = 0;

    // Stores value under key, replacing what was there. A non-finite double throws EncodingError;
    // a backend that cannot keep the value throws std::runtime_error and keeps the earlier one.
    // Only callers that show the error to the user write this way.
    void set(std::string_view key, DefaultsValue value);
    virtual void remove(std::string_view key) = 0;

    // The same writes for everything that must not throw (device objects, stores, slots, timers):
    // false when the change was not kept, and the earlier value stays.
    bool trySet(std::string_view key, DefaultsValue value) noexcept;
    bool tryRemove(std::string_view key) noexcept;
    // The same write for a setting the user just changed: the backend's reason when the change was
    // not kept (the earlier value stays), for the screen to say; absent when it was kept.
    std::optional<std::string> failureToSet(std::string_view key, DefaultsValue value) noexcept;

    // Typed reads: absent when the key is missing or holds another kind of value.
    std::optional<bool> boolean(std::string_view key) const;
    std::optional<std::int64_t> integer(std::string_view key) const;
    // An integer also reads as a number, as stored numbers do on the platform.
    std::optional<double> number(std::string_view key) const;
    std::optional<std::string> text(std::string_view key) const;
    std::optional<std::vector<std::uint8_t>> data(std::string_view key) const;

protected:
    // Called with a checked value.
    virtual void store(std::string_view key, DefaultsValue value) = 0;
};

}  // namespace ventaro
