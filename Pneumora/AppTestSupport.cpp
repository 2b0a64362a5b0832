/*
 * Assembles an app's set-up from the fixture's members, so a test can drive and inspect the same
 * fakes the app runs on, and empties the shared pending link afterwards.
 */
#include "Pneumora/AppTestSupport.h"

#include <QtQml/QQmlExtensionPlugin>

#include "Pneumora/PendingLink.h"
#include "VentaroStorage/VentaroStorage.h"

// Static QML plugins need a reference from C++, or the linker may drop them along with their
// types.
Q_IMPORT_QML_PLUGIN(PneumoraPlugin)
Q_IMPORT_QML_PLUGIN(VentaroUIPlugin)

namespace ventaro::fixtures {

AppFixture::AppFixture() {
    useAppStyle();
    openHistory = [] { return VentaroStorage::container(true, std::nullopt, false); };
}

AppFixture::~AppFixture() {
    // The process's one slot must not carry a link into the next test.
    PendingLink::shared().setLink(std::nullopt);
}

AppSetup AppFixture::setup() {
    // The raw pointers are taken before the moves below hand ownership to the AppSetup, so they
    // last only as long as its centrals do.
    auto trainer = std::make_unique<ScriptedBluetoothCentral>(clock);
    auto oximeter = std::make_unique<ScriptedBluetoothCentral>(clock);
    trainerCentral = trainer.get();
    oximeterCentral = oximeter.get();
    return AppSetup{
        .clock = clock,
        .standardDefaults = standardDefaults,
        .sharedDefaults = sharedDefaults,
        .trainerCentral = std::move(trainer),
        .oximeterCentral = std::move(oximeter),
        .openHistory = openHistory,
        .widgets = widgets,
        .lifecycle = lifecycle,
        .activities = activities,
        .idleTimer = idleTimer,
        .haptics = haptics,
        .audio = audioServices,
        .voices = VoiceLibrary(std::filesystem::temp_directory_path() / "pneumora-tests-no-voices", std::nullopt),
    };
}

}  // namespace ventaro::fixtures
