#pragma once

// The history database: its record types and the factory that opens it.

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "VentaroStorage/ModelContainer.h"
#include "VentaroStorage/Schema.h"

namespace ventaro::VentaroStorage {

inline constexpr std::string_view schemaVersion = "1.0.0";

// The record types, in schema order: lung test, training, apnea, custom exercise, TIRE.
const std::vector<EntityDescription>& models();
Schema schema();

// Opens the history database: in memory, or in the app group's folder (the app's own folder
// without one); read-write, creating the store when missing, or read-only. Throws DatabaseError.
ModelContainer container(bool inMemory, const std::optional<std::string>& appGroup, bool readOnly);

// What the app shows when it cannot start because the database did not open.
std::string openFailureMessage(const std::exception& error);

}  // namespace ventaro::VentaroStorage
