#pragma once

// The app's window for screen tests: the app on the fixture's scripted world, its window shown
// offscreen, helpers to find, click and scroll items and to save pictures under screens/ for
// review, and the scripted trainer and oximeter. Any QML warning fails the test.

#include <cstdint>
#include <memory>

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QUuid>

#include "Pneumora/App/AppTestSupport.h"

namespace ventaro::fixtures {

// An item's text, "<missing>" without the item.
QString itemText(QQuickItem* item);

class AppWindowFixture : public AppFixture {
protected:
    // Opens the history with openHistory, which a test may set before.
    void SetUp() override;
    void TearDown() override;

    // Lets the window react for a moment.
    void settle();
    // The picture must have the window's size in points.
    void grab(const QString& name, QSize size = QSize(390, 844));
    QQuickItem* stack(const QString& tab);
    QString title(const QString& tab);
    void scrollToEnd(QQuickItem* flickable);
    void click(QQuickItem* item);

    // A firmware-1 trainer that streams.
    void connectTrainer();
    // Readings 20 ms apart.
    void send(double hPa, int count);
    void connectOximeter();

    const QUuid trainerID = QUuid::fromString(QStringLiteral("7E1A0001-2B3C-4D5E-8F90-A1B2C3D4E5F6"));
    const QUuid oximeterID = QUuid::fromString(QStringLiteral("0C5A0001-2B3C-4D5E-8F90-A1B2C3D4E5F6"));
    QmlWarnings warnings;
    std::unique_ptr<VentaroDesktopApp> app;
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;
    QQuickItem* root = nullptr;
};

}  // namespace ventaro::fixtures
