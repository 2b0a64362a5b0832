#include "VentaroUI/QmlTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QQuickStyle>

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

void useAppStyle() {
    static const bool styled = [] {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        return true;
    }();
    (void)styled;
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

QImage savePicture(QQuickWindow& window, const QString& folder, const QString& name) {
    waitUntil([] { return false; }, 100);
    const QImage picture = window.grabWindow();
    const bool saved = !picture.isNull() && QDir().mkpath(folder) &&
                       picture.save(QStringLiteral("%1/%2.png").arg(folder, name));
    return saved ? picture : QImage();
}

QmlWarnings::QmlWarnings() {
    collected.clear();
    previous = qInstallMessageHandler(collect);
}

QmlWarnings::~QmlWarnings() { qInstallMessageHandler(previous); }

const QStringList& QmlWarnings::messages() const { return collected; }

}  // namespace ventaro::fixtures
