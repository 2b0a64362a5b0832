// Loads the component galleries offscreen with fixture data, fails on any QML warning and saves a
// picture of each under gallery/ in the working folder for review.

#include <cmath>
#include <memory>

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "VentaroUI/ChartAxis.h"
#include "VentaroUI/QmlTestSupport.h"

Q_IMPORT_QML_PLUGIN(VentaroUIPlugin)

namespace ventaro {
namespace {

using namespace fixtures;
using ::testing::IsEmpty;

class GalleryTest : public ::testing::Test {
protected:
    GalleryTest() { useAppStyle(); }
    void TearDown() override { EXPECT_THAT(warnings.messages(), IsEmpty()); }

    QQuickWindow* load(const QString& page, const QVariantMap& properties) {
        QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(VENTARO_TEST_DATA "/") + page));
        // Qt 6.4 crashes when it creates from a component that failed to load.
        if (!component.isReady()) {
            ADD_FAILURE() << component.errorString().toStdString();
            return nullptr;
        }
        window.reset(qobject_cast<QQuickWindow*>(component.createWithInitialProperties(properties)));
        EXPECT_NE(window, nullptr) << component.errorString().toStdString();
        if (window) {
            EXPECT_TRUE(waitUntil([this] { return window->isExposed(); }));
        }
        return window.get();
    }
    void grab(const QString& name) {
        waitUntil([] { return false; }, 100);
        const QImage picture = window->grabWindow();
        ASSERT_FALSE(picture.isNull());
        QDir().mkpath(QStringLiteral("gallery"));
        EXPECT_TRUE(picture.save(QStringLiteral("gallery/%1.png").arg(name)));
    }

    QmlWarnings warnings;
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
};

TEST_F(GalleryTest, ChartItems) {
    QList<QPointF> points;
    for (int index = 0; index <= 300; ++index) points.push_back({index * 0.1, 18 * std::sin(index * 0.05)});
    const ChartDomain x{0, 30};
    const ChartDomain y{-25, 20};
    const auto number = [](double value) { return QString::number(value); };
    ASSERT_NE(load(QStringLiteral("ChartsGallery.qml"),
                   {{"points", QVariant::fromValue(points)},
                    {"xDomain", QVariant::fromValue(x)},
                    {"yDomain", QVariant::fromValue(y)},
                    {"xLabels", ChartAxis::labels(x, 4, number)},
                    {"yLabels", ChartAxis::labels(y, 4, number)}}),
              nullptr);
    QQuickItem* line = findItem(window->contentItem(), QStringLiteral("line"));
    ASSERT_NE(line, nullptr);
    EXPECT_GT(line->width(), 300);
    grab(QStringLiteral("charts"));
}

}  // namespace
}  // namespace ventaro
