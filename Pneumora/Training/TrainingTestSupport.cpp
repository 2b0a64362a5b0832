/*
 * Wires the fakes of the fixture into one TrainingServices, so that a flow under test reaches them
 * through the same structure as real services. Controllers made through it are logged in made, and
 * the add functions save records to the history that the services refer to.
 */
#include "Pneumora/Training/TrainingTestSupport.h"

#include "VentaroStorage/ApneaRecord.h"
#include "VentaroStorage/LungTestRecord.h"
#include "VentaroStorage/ModelContext.h"
#include "VentaroStorage/VentaroStorage.h"

namespace ventaro::fixtures {

// The services hold references to other members, so services is declared last in the class and is
// built after them. The factory captures this, which ties it to the fixture's lifetime.
TrainingFlowFixture::TrainingFlowFixture()
    : history(VentaroStorage::container(true, std::nullopt, false)),
      services{.device = *trainer,
               .oximeter = *oximeter,
               .profile = profile,
               .history = history.mainContext(),
               .liveActivities = liveActivities,
               .makeController = [this](const Exercise& exercise, TrainingLevel level,
                                        std::int64_t durationSec, TrainingController::LungTest lungTest) {
                   // Logged before the controller is built, so the arguments are on record even if
                   // construction throws.
                   made.push_back({exercise, level, durationSec, lungTest});
                   return std::make_unique<TrainingController>(clock, *trainer, exercise, level, durationSec,
                                                               lungTest);
               },
               .clock = clock,
               .idleTimer = idleTimer,
               .haptics = haptics,
               .cues = CueDriverContext{clock, audioServices,
                                        VoiceLibrary(std::filesystem::temp_directory_path() / "pneumora-tests-no-voices",
                                                     std::nullopt),
                                        lifecycle}} {}

void TrainingFlowFixture::addLungTest(double vitalCapacity, double maxInspiratory, double maxExpiratory) {
    // Both kinds of record carry the same fixed timestamp, which keeps tests independent of the
    // current time.
    history.mainContext().insert(std::make_shared<LungTestRecord>(Date::fromUnix(1780000000), vitalCapacity,
                                                                  maxInspiratory, maxExpiratory, 5, 6, 30));
    history.mainContext().save();
}

void TrainingFlowFixture::addApneaHold(double seconds) {
    history.mainContext().insert(std::make_shared<ApneaRecord>(Date::fromUnix(1780000000), seconds, 120));
    history.mainContext().save();
}

void TrainingFlowFixture::releaseActivities() {
    // Repeats until releaseNext() reports that nothing was left to release.
    while (activityService.releaseNext()) {
    }
}

}  // namespace ventaro::fixtures
