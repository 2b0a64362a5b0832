#pragma once

// Defaults that live as long as the object, for tests.

#include "VentaroPlatform/Defaults.h"

namespace ventaro {

class InMemoryDefaults final : public Defaults {
public:
    std::optional<DefaultsValue> value(std::string_view key) const override;
    void remove(std::string_view key) override;

private:
    void store(std::string_view key, DefaultsValue value) override;

    DefaultsValues values_;
};

}  // namespace ventaro
