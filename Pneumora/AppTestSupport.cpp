#include "Pneumora/AppTestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickStyle>
#include <QtQml/QQmlExtensionPlugin>

#include "Pneumora/PendingLink.h"
#include "VentaroStorage/VentaroStorage.h"

Q_IMPORT_QML_PLUGIN(PneumoraPlugin)

namespace ventaro::fixtures {
namespace {

QStringList collected;
QtMessageHandler previous = nullptr;

void collect(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const QLatin1String category(context.category ? context.category : "");
    const bool fromQml = category == QLatin1String("qml") || category == QLatin1String("js") ||
                         message.contains(QLatin1String(".qml")) || message.contains(QLatin1String("qrc:/"));
    if (type != QtDebugMsg && type != QtInfoMsg && fromQml) collected.push_back(message);
    if (previous) previous(type, context, message);
}

}  // namespace

AppFixture::AppFixture() {
    // Once, before the first window of the process.
    static const bool styled = [] {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        return true;
    }();
    (void)styled;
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
    };
}

bool waitUntil(const std::function<bool()>& done, int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

QQuickItem* findItem(QQuickItem* root, const QString& objectName) {
    if (root == nullptr) return nullptr;
    if (root->objectName() == objectName) return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = findItem(child, objectName)) return found;
    return nullptr;
}

std::vector<QQuickItem*> findItems(QQuickItem* root, const QString& prefix) {
    std::vector<QQuickItem*> found;
    if (root == nullptr) return found;
    if (root->objectName().startsWith(prefix)) found.push_back(root);
    for (QQuickItem* child : root->childItems()) {
        const auto below = findItems(child, prefix);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

QmlWarnings::QmlWarnings() {
    collected.clear();
    previous = qInstallMessageHandler(collect);
}

QmlWarnings::~QmlWarnings() { qInstallMessageHandler(previous); }

const QStringList& QmlWarnings::messages() const { return collected; }

}  // namespace ventaro::fixtures
