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

#include "VentaroCore/DialSetting.h"
#include "VentaroPlatform/InMemoryDefaults.h"
#include "VentaroSessions/LiveTrace.h"
#include "VentaroStorage/ProfileStore.h"
#include "VentaroUI/BreathingCircle.h"
#include "VentaroUI/ChartAxis.h"
#include "VentaroUI/ComparisonTable.h"
#include "VentaroUI/DialInstruction.h"
#include "VentaroUI/PauseBanner.h"
#include "VentaroUI/PressureChart.h"
#include "VentaroUI/PressureGauge.h"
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

TEST_F(GalleryTest, LiveSessionComponents) {
    LiveTrace trace(10);
    for (int index = 0; index <= 600; ++index) {
        const double time = index * 0.02;
        trace.append(BreathSample::make(time, -22 * std::sin(time * 1.2), 0.5));
    }
    InMemoryDefaults defaults;
    ProfileStore profile(defaults);
    profile.editAudio([](AudioSettings& audio) { audio.musicEnabled = false; });
    const QVariantList banners = {QVariant::fromValue(PauseBanner::make(SessionPause::byUser)),
                                  QVariant::fromValue(PauseBanner::make(SessionPause::trainerLost)),
                                  QVariant::fromValue(PauseBanner::make(SessionPause::trainerBack))};
    const ComparisonTable comparison = ComparisonTable::make(
        ComparisonHeader::make(Date::fromUnix(1772700420)),
        {DeltaRow::make("Score", "82", "75", MetricDelta{82, 75, true, 1}, QString::fromStdString(DeltaRow::signedChange(7, "%.0f"))),
         DeltaRow::make("On pattern", "64%", "71%", MetricDelta{64, 71, true, 2}, QString::fromStdString(DeltaRow::signedChange(-7, "%.0f%%"))),
         DeltaRow::make("Breaths", "24", "24", MetricDelta{24, 24, true, 0}, "0"),
         DeltaRow::make("Average power", "1.8 W", "1.2 W", MetricDelta{1.8, 1.2, true, 0.1}, "+0.6 W", false)});
    ASSERT_NE(load(QStringLiteral("ComponentsGallery.qml"),
                   {{"chart", QVariant::fromValue(PressureChart::make(trace, -25))},
                    {"gauge", QVariant::fromValue(PressureGauge::make(31, 30, 60))},
                    {"circleScale", BreathingCircle::scale(Exercise::Direction::in, Exercise::Ventilation::normal, 0.3)},
                    {"dialBoxes", DialInstruction::boxes({"C", "4"})},
                    {"banners", banners},
                    {"comparison", QVariant::fromValue(comparison)},
                    {"profile", QVariant::fromValue(&profile)}}),
              nullptr);
    QQuickItem* root = window->contentItem();
    EXPECT_FALSE(findItem(root, QStringLiteral("comparisonWide"))->property("stacked").toBool());
    EXPECT_TRUE(findItem(root, QStringLiteral("comparisonNarrow"))->property("stacked").toBool());
    EXPECT_EQ(findItems(root, QStringLiteral("soundToggle_")).size(), 5u);
    QQuickItem* voice = findItem(root, QStringLiteral("soundToggle_voice"));
    ASSERT_NE(voice, nullptr);
    QMetaObject::invokeMethod(voice, "clicked");
    EXPECT_FALSE(profile.audio().voiceEnabled);
    grab(QStringLiteral("components"));
}

}  // namespace
}  // namespace ventaro
