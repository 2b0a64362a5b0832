#pragma once

// What a screen's view model is tested on: a history store file, a clock standing still on a
// Wednesday morning in Berlin, a profile on in-memory defaults and a router.

#include <cstdint>
#include <memory>

#include <gtest/gtest.h>

#include "Pneumora/App/AppRouter.h"
#include "Pneumora/App/HistoryStore.h"
#include "VentaroCore/CalendarTestSupport.h"
#include "VentaroPlatform/InMemoryDefaults.h"
#include "VentaroPlatform/ManualClock.h"
#include "VentaroStorage/ProfileStore.h"
#include "VentaroStorage/StorageTestSupport.h"
#include "VentaroStorage/TrainingRecord.h"

namespace ventaro::fixtures {

// Wednesday 6 March 2024, 10:00 in Berlin.
inline const Date wednesdayMorning = testing::wallClock(2024, 3, 6, 10, 0, 1);
inline constexpr double day = 86'400;

class ScreenModelFixture : public ::testing::Test {
protected:
    // Saves a training record of the exercise.
    void train(Date date, double totalTime = 60, std::int64_t exerciseID = 3000001) {
        context.insert(std::make_shared<TrainingRecord>(date, exerciseID, "x", "beginner", totalTime, std::nullopt,
                                                        std::nullopt, std::nullopt, std::nullopt, 0, DialSetting{}));
        context.save();
    }

    test::TemporaryFolder folder;
    ModelContainer container = test::openStore(folder.path() / "history.store");
    ModelContext& context = container.mainContext();
    ManualClock clock{wednesdayMorning};
    HistoryStore history{context, clock};
    InMemoryDefaults defaults;
    ProfileStore profile{defaults};
    AppRouter router;
};

}  // namespace ventaro::fixtures
