#pragma once

// The app for tests: scripted centrals, in-memory settings and database, recording app services
// and a manual clock; helpers to run the event loop, find items and catch QML warnings.

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <QQuickItem>
#include <QString>

#include "Pneumora/VentaroDesktopApp.h"
#include "VentaroBluetoothCentral/ScriptedBluetoothCentral.h"
#include "VentaroPlatform/InMemoryDefaults.h"
#include "VentaroPlatform/ManualAppLifecycle.h"
#include "VentaroPlatform/ManualClock.h"
#include "VentaroPlatform/RecordingHaptics.h"
#include "VentaroPlatform/RecordingIdleTimer.h"
#include "VentaroPlatform/RecordingWidgetCenter.h"
#include "VentaroPlatform/ScriptedActivityService.h"

namespace ventaro::fixtures {

class AppFixture : public ::testing::Test {
protected:
    AppFixture();
    ~AppFixture() override;

    // The set-up of an app over the members; the database is opened with openHistory.
    AppSetup setup();
    // Keeps the scripted centrals of the last setup().
    ScriptedBluetoothCentral* trainerCentral = nullptr;
    ScriptedBluetoothCentral* oximeterCentral = nullptr;

    std::function<ModelContainer()> openHistory;
    ManualClock clock;
    InMemoryDefaults standardDefaults;
    InMemoryDefaults sharedDefaults;
    RecordingWidgetCenter widgets;
    ManualAppLifecycle lifecycle;
    ScriptedActivityService activities;
    RecordingIdleTimer idleTimer;
    RecordingHaptics haptics;
};

// Runs the event loop until done() or the time is up; the last done().
bool waitUntil(const std::function<bool()>& done, int milliseconds = 10000);

// The first item in the visual tree under root with the name, or null.
QQuickItem* findItem(QQuickItem* root, const QString& objectName);
// Every such item, in tree order.
std::vector<QQuickItem*> findItems(QQuickItem* root, const QString& prefix);

// Collects every warning the QML engine or a QML file reports while it lives.
class QmlWarnings {
public:
    QmlWarnings();
    ~QmlWarnings();
    QmlWarnings(const QmlWarnings&) = delete;
    QmlWarnings& operator=(const QmlWarnings&) = delete;

    const QStringList& messages() const;
};

}  // namespace ventaro::fixtures
