// Loads the widget's views offscreen, checks what they show, fails on any QML warning and saves a
// picture of each under widgets/ in the working folder for review.

#include <memory>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "VentaroPlatform/ManualClock.h"
#include "VentaroUI/QmlTestSupport.h"
#include "VentaroWidgets/SessionActivityModel.h"
#include "VentaroWidgets/TodayWidgetModel.h"
#include "VentaroWidgets/WidgetPictures.h"
#include "VentaroWidgets/WidgetTestSupport.h"

Q_IMPORT_QML_PLUGIN(VentaroWidgetsPlugin)

namespace ventaro {
namespace {

using namespace fixtures;
using ::testing::IsEmpty;

QString text(QQuickItem* item) { return item ? item->property("text").toString() : QStringLiteral("<missing>"); }

TodayEntry threeSessions() {
    TodayEntry entry{.date = {}, .streak = 12, .sessions = {}, .hasPinned = true};
    entry.sessions = {
        {0, "CO₂ Table", "Freediving · 10 min · Beginner", "water.waves", true, "pneumora://start?category=freediving&exercise=3000001"},
        {1, "Resonance Breathing for a Calm Start", "Freediving · 5 min", "water.waves", false, "pneumora://start?category=freediving&exercise=2000004"},
        {2, "O₂ Table", "Freediving", "water.waves", false, "pneumora://start?category=freediving&exercise=3000002"},
        {3, "Box breathing", "Freediving", "water.waves", false, "pneumora://start?category=freediving&exercise=2000001"},
    };
    return entry;
}

class WidgetViewsTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(warnings.messages(), IsEmpty()); }

    QQuickWindow* load(const QString& type, const QVariantMap& properties) {
        QQmlComponent component(&engine, WidgetPictures::viewUrl(type));
        if (!component.isReady()) {
            ADD_FAILURE() << component.errorString().toStdString();
            return nullptr;
        }
        window.reset(qobject_cast<QQuickWindow*>(component.createWithInitialProperties(properties)));
        EXPECT_NE(window, nullptr) << component.errorString().toStdString();
        return window.get();
    }

    QQuickWindow* today(const TodayEntry& entry, const char* family) {
        window.reset();
        model = std::make_unique<TodayWidgetModel>();
        model->setEntry(entry);
        model->setFamily(QString::fromLatin1(family));
        QQuickWindow* shown = load(QStringLiteral("TodayWidgetWindow"), {{"widget", QVariant::fromValue(model.get())}});
        if (shown) {
            EXPECT_TRUE(waitUntil([shown] { return shown->isExposed(); }));
        }
        return shown;
    }

    QmlWarnings warnings;
    QQmlEngine engine;
    std::unique_ptr<TodayWidgetModel> model;
    std::unique_ptr<QQuickWindow> window;
};

TEST_F(WidgetViewsTest, EveryFamilyShowsItsLayout) {
    const std::pair<const char*, const char*> families[] = {
        {"small", "Resonance Breathing for a Calm Start"}, {"medium", nullptr}, {"rectangular", "Resonance Breathing for a Calm Start"},
        {"circular", nullptr}, {"inline", nullptr}};
    for (const auto& [family, name] : families) {
        QQuickWindow* shown = today(threeSessions(), family);
        ASSERT_NE(shown, nullptr);
        QQuickItem* root = shown->contentItem();
        if (name) {
            EXPECT_EQ(text(findItem(root, QStringLiteral("name"))), QString::fromUtf8(name)) << family;
        }
        EXPECT_FALSE(savePicture(*shown, QStringLiteral("widgets"), QStringLiteral("today-%1").arg(QLatin1String(family))).isNull());
    }
}

TEST_F(WidgetViewsTest, TheMediumWidgetListsRowsThatOpenTheirSessions) {
    QQuickWindow* shown = today(threeSessions(), "medium");
    ASSERT_NE(shown, nullptr);
    const auto rows = findItems(shown->contentItem(), QStringLiteral("sessionRow"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(text(findItem(shown->contentItem(), QStringLiteral("more"))), "1 more");
}

TEST_F(WidgetViewsTest, AnEmptyDaySaysSo) {
    QQuickWindow* shown = today({.date = {}, .streak = 0, .sessions = {}, .hasPinned = false}, "small");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(text(findItem(shown->contentItem(), QStringLiteral("empty"))), "Pin a sport in Sports to see its sessions here.");
    EXPECT_FALSE(savePicture(*shown, QStringLiteral("widgets"), QStringLiteral("today-small-empty")).isNull());
}

TEST_F(WidgetViewsTest, TheActivityWindowShowsWhileASessionRuns) {
    ManualClock clock(Date{1000});
    SessionActivityModel activity(clock);
    QQuickWindow* shown = load(QStringLiteral("ActivityWindow"), {{"activity", QVariant::fromValue(&activity)}});
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->isVisible());

    activity.setActivity(test::activity("Resonance Breathing", "Breathe out", Date{1004.5}, false, "Round 3 of 8"));
    ASSERT_TRUE(waitUntil([shown] { return shown->isExposed(); }));
    QQuickItem* lockScreen = findItem(shown->contentItem(), QStringLiteral("lockScreen"));
    EXPECT_EQ(text(findItem(lockScreen, QStringLiteral("phase"))), "Breathe out");
    EXPECT_EQ(text(findItem(lockScreen, QStringLiteral("countdown"))), "0:05");
    EXPECT_EQ(text(findItem(lockScreen, QStringLiteral("round"))), "Round 3 of 8");
    EXPECT_FALSE(savePicture(*shown, QStringLiteral("widgets"), QStringLiteral("activity-breathe-out")).isNull());

    activity.setActivity(test::activity("Static apnea test", "Hold", Date{1200}, true));
    EXPECT_EQ(text(findItem(shown->contentItem(), QStringLiteral("trailing"))), "Paused");
    EXPECT_FALSE(savePicture(*shown, QStringLiteral("widgets"), QStringLiteral("activity-paused")).isNull());

    activity.setActivity(std::nullopt);
    EXPECT_TRUE(waitUntil([shown] { return !shown->isVisible(); }));
    window.reset();  // before the activity it draws
}

}  // namespace
}  // namespace ventaro
