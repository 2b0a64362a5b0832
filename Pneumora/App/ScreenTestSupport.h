#pragma once

// The app's window for screen tests: the app over the test fixtures, shown offscreen, with helpers
// to drive it like a user (tabs, clicks, keys) and a scripted trainer; any QML warning fails.

#include <cstdint>
#include <memory>

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QUuid>

#include <QTemporaryDir>

#include "Pneumora/App/AppTestSupport.h"
#include "VentaroBluetoothCentral/ScriptedPeripheral.h"
#include "VentaroPlatform/FullDiskTestSupport.h"
#include "VentaroPlatform/JsonFileDefaults.h"

namespace ventaro::fixtures {

// The text of an item, "<missing>" when there is none.
QString text(QQuickItem* item);
// Whether an item exists and shows.
bool visible(QQuickItem* item);

class ScreenFixture : public AppFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Lets the window react and draw.
    void settle();
    // Saves a picture under screens/ and checks its size.
    void grab(const QString& name, QSize size = QSize(390, 844));
    QQuickItem* stack(const QString& tab);
    // Opens the screen of that name from the More list; the More tab's stack.
    QQuickItem* openFromMore(const QString& screen);
    QString title(const QString& tab);
    // A flickable or a scroll view.
    void scrollToEnd(QQuickItem* scroll);
    void key(Qt::Key key);
    void click(QQuickItem* item);
    // A press and release of the left button at the item's centre, as a user's: the control under
    // it changes its own state.
    void press(QQuickItem* item);

    // One record of each kind a row shows (two training sessions, a lung test, an apnea and a TIRE
    // test, an exercise of the user's own) and two pinned programs, so every kind of row is there.
    void storeOneRowOfEachKind();
    // Starts a session of recovery breathing on the timer alone; the training layer.
    QQuickItem* startTimerOnlySession();
    // A firmware-1 trainer that streams, or the trainer given.
    void connectTrainer();
    void connectTrainer(ScriptedPeripheral trainer);
    // Readings 20 ms apart.
    void send(double hPa, int count);
    // A worn pulse oximeter.
    void connectOximeter();
    // One second of readings from both devices.
    void breathe(double hPa, std::uint8_t pulse);

    const QUuid trainerID = QUuid::fromString(QStringLiteral("7E1A0001-2B3C-4D5E-8F90-A1B2C3D4E5F6"));
    const QUuid oximeterID = QUuid::fromString(QStringLiteral("0C5A0001-2B3C-4D5E-8F90-A1B2C3D4E5F6"));
    QmlWarnings warnings;
    std::unique_ptr<VentaroDesktopApp> app;
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;
    QQuickItem* root = nullptr;
};

// The app's two settings suites in files on a small file system that a test fills up; the tests
// skip where it cannot be mounted.
class FullDiskScreenFixture : public ScreenFixture {
protected:
    FullDiskScreenFixture();
    void SetUp() override;
    void TearDown() override;

    QTemporaryDir folder;
    FullDisk disk;
    JsonFileDefaults standardFile;
    JsonFileDefaults sharedFile;
};

}  // namespace ventaro::fixtures
