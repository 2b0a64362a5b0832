#pragma once

// The app's window on the test app, loaded offscreen, for the screen tests: finding, clicking and
// scrolling items, a scripted trainer that streams, and pictures saved under screens/ in the
// working folder for review. Any QML warning fails the test.

#include <memory>

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QString>
#include <QUuid>

#include "Pneumora/App/AppTestSupport.h"

namespace ventaro::fixtures {

// An item's text, or "<missing>" without the item.
QString text(QQuickItem* item);

class ScreenFixture : public AppFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Lets the window react for a moment.
    void settle();
    void grab(const QString& name, QSize size = QSize(390, 844));
    QQuickItem* stack(const QString& tab);
    QString title(const QString& tab);
    void scrollToEnd(QQuickItem* flickable);
    void click(QQuickItem* item);

    // A firmware-1 trainer that streams.
    void connectTrainer();
    // Readings 20 ms apart.
    void send(double hPa, int count);

    const QUuid trainerID = QUuid::fromString(QStringLiteral("7E1A0001-2B3C-4D5E-8F90-A1B2C3D4E5F6"));
    QmlWarnings warnings;
    std::unique_ptr<VentaroDesktopApp> app;
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;
    QQuickItem* root = nullptr;
};

}  // namespace ventaro::fixtures
