#include "Pneumora/App/AppTestSupport.h"

#include <fstream>
#include <sstream>

#include <QtQml/QQmlExtensionPlugin>

#include "Pneumora/App/PendingLink.h"
#include "VentaroStorage/VentaroStorage.h"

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
    auto trainer = std::make_unique<ScriptedBluetoothCentral>(clock);
    auto oximeter = std::make_unique<ScriptedBluetoothCentral>(clock);
    trainerCentral = trainer.get();
    oximeterCentral = oximeter.get();
    return AppSetup{
        .clock = clock,
        .standardDefaults = *standardSuite,
        .sharedDefaults = *sharedSuite,
        .trainerCentral = std::move(trainer),
        .oximeterCentral = std::move(oximeter),
        .openHistory = openHistory,
        .widgets = widgets,
        .lifecycle = lifecycle,
        .activities = activities,
        .idleTimer = idleTimer,
        .haptics = haptics,
        .files = files,
        .audio = audioServices,
        .voices = VoiceLibrary(voiceData, std::nullopt),
        .discovery = discovery,
    };
}

std::string fileContents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace ventaro::fixtures

// The leak checker of the sanitizer builds asks for this. Qt Quick Controls 6.4 keeps the tinted
// image of a combo box's indicator (image, texture, pixmap and the guard of its window) past the
// end of the process; the blocks are Qt's own, reached only from each other. Fontconfig keeps the
// patterns of a font fallback (looked up for a glyph the first font lacks) in its own cache.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:QImageData::create\n"
           "leak:QSGTexture::QSGTexture\n"
           "leak:QPixmap::fromImage\n"
           "leak:libQt6Quick.so\n"
           "leak:QtSharedPointer::ExternalRefCountData::getAndRef\n";
}
