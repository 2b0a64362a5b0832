/*
 * Draws the widgets into PNG files through real QML windows. save() opens one window for each
 * family over a model of its own and grabs it whole, then, if an activity runs, opens one more
 * window and grabs four items inside it. A window that cannot be made ends the work at once, while
 * a picture that fails only turns the result false, so the remaining ones are still tried.
 */
#include "VentaroWidgets/WidgetPictures.h"

#include <cstdio>
#include <memory>

#include <QDir>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QTimer>

#include "VentaroWidgets/WidgetOptions.h"

namespace ventaro::WidgetPictures {
namespace {

constexpr int settleMs = 200;  // lets the first frame and the fonts settle

std::unique_ptr<QQuickWindow> makeWindow(QQmlEngine& engine, const QString& type, const QVariantMap& properties) {
    QQmlComponent component(&engine, viewUrl(type));
    auto* window = qobject_cast<QQuickWindow*>(component.createWithInitialProperties(properties));
    if (window == nullptr) std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
    return std::unique_ptr<QQuickWindow>(window);
}

// Runs a nested event loop, since a plain sleep would also hold up the drawing it waits for.
void settle() {
    QEventLoop loop;
    QTimer::singleShot(settleMs, &loop, &QEventLoop::quit);
    loop.exec();
}

bool saveImage(const QImage& image, const QString& file) {
    if (!image.isNull() && image.save(file)) return true;
    std::fprintf(stderr, "Could not save the picture %s\n", qPrintable(file));
    return false;
}

bool saveItem(QQuickItem* item, const QString& file) {
    const QSharedPointer<QQuickItemGrabResult> result = item ? item->grabToImage() : nullptr;
    if (!result) {
        std::fprintf(stderr, "Could not draw the picture %s\n", qPrintable(file));
        return false;
    }
    // The grab finishes later, through the event loop. The timer bounds the wait at five seconds;
    // without a ready signal by then the image is still null, and saveImage reports it.
    QEventLoop loop;
    QObject::connect(result.data(), &QQuickItemGrabResult::ready, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    return saveImage(result->image(), file);
}

}  // namespace

QUrl viewUrl(const QString& typeName) {
    return QUrl(QStringLiteral("qrc:/qt-project.org/imports/Ventaro/Widgets/%1.qml").arg(typeName));
}

bool save(QQmlEngine& engine, const TodayWidgetModel& today, SessionActivityModel& activity, const QString& folder) {
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "Could not make the folder %s\n", qPrintable(folder));
        return false;
    }
    const QDir target(folder);
    bool saved = true;
    for (const std::string& family : WidgetOptions::families()) {
        // Declared before the window, so the window is destroyed first in each pass and never
        // outlives the model it shows.
        TodayWidgetModel model;
        model.setEntry(today.entry());
        model.setFamily(QString::fromStdString(family));
        const auto window = makeWindow(engine, QStringLiteral("TodayWidgetWindow"), {{QStringLiteral("widget"), QVariant::fromValue(&model)}});
        if (!window) return false;
        settle();
        // The saving stands left of && so that it runs even after an earlier failure; the other
        // way round, one false would skip all later pictures.
        saved = saveImage(window->grabWindow(), target.filePath(QStringLiteral("today-%1.png").arg(QString::fromStdString(family)))) && saved;
    }
    if (!activity.active()) return saved;

    const auto window = makeWindow(engine, QStringLiteral("ActivityWindow"), {{QStringLiteral("activity"), QVariant::fromValue(&activity)}});
    if (!window) return false;
    settle();
    const std::pair<const char*, const char*> presentations[] = {
        {"lockScreen", "activity-lockscreen.png"}, {"islandExpanded", "activity-expanded.png"},
        {"islandCompact", "activity-compact.png"}, {"islandMinimal", "activity-minimal.png"}};
    // The names are the items' object names in the QML. One that is not found gives null, which
    // saveItem reports as a failed picture.
    for (const auto& [name, file] : presentations)
        saved = saveItem(window->findChild<QQuickItem*>(QString::fromLatin1(name)),
                         target.filePath(QString::fromLatin1(file))) && saved;
    return saved;
}

}  // namespace ventaro::WidgetPictures
