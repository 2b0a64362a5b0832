#pragma once

// The app opens each of its settings files once and is their one writer: two objects on one file
// would each rewrite it whole and undo the other's changes. A damaged file is not overwritten
// unseen: it is kept aside under a name of its own, the settings start afresh, and the caller is
// told once (the next start finds no damaged file).

#include <filesystem>
#include <memory>
#include <string>

#include "VentaroPlatform/Defaults.h"

namespace ventaro {

struct WritableDefaults {
    std::unique_ptr<Defaults> defaults;
    // Empty when the file opened as it was; else what happened to it, for the user.
    std::string problem;
};

WritableDefaults openWritableDefaults(const std::filesystem::path& file);

// Where a damaged file is kept: "defaults.damaged.json" beside "defaults.json", then
// "defaults.damaged-2.json" and on when an earlier one is there.
std::filesystem::path damagedFileName(const std::filesystem::path& file, int number);

}  // namespace ventaro
