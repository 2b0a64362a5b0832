#pragma once

// What an intent runs against: the clock and calendar of "today", the history database that it
// opens itself for the one call, and the shared settings it reads the pinned programs from.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "VentaroCore/Calendar.h"
#include "VentaroPlatform/Clock.h"
#include "VentaroPlatform/Defaults.h"
#include "VentaroStorage/ModelContainer.h"
#include "VentaroStorage/TrainingRecord.h"

namespace ventaro {

struct IntentContext {
    const Clock& clock;
    Calendar calendar;
    // Opens the database for the call; absent when there is no history yet. Throws DatabaseError.
    std::function<std::optional<ModelContainer>()> openHistory;
    // The shared settings as saved at the moment of the call.
    std::function<std::unique_ptr<Defaults>()> sharedDefaults;
};

namespace IntentHistory {

// The history as the intents read it: the store file, read-only, where a read waits up to
// lockWait for another process's lock; absent while the user has none, which it does not create.
// Throws DatabaseError.
std::optional<ModelContainer> read(const std::filesystem::path& store, std::chrono::milliseconds lockWait);

// The training records dated from the start of today on. Throws DatabaseError.
std::vector<TrainingRecord::Values> sessionsToday(const IntentContext& context);

}  // namespace IntentHistory

}  // namespace ventaro
