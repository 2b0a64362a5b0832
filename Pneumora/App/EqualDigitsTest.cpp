// Numbers that change in place or stand in columns keep one width when the user's font has digits
// of different widths: the Device readout, the lung test's time left and live value and the TIRE
// test's values, each in the app's window. Any QML warning fails.

#include <optional>

#include <QQmlContext>
#include <QQmlExpression>

#include <gtest/gtest.h>

#include "Pneumora/App/DigitsTestSupport.h"
#include "Pneumora/App/ScreenTestSupport.h"
#include "VentaroBluetooth/ScriptedTrainer.h"

namespace ventaro {
namespace {

using namespace fixtures;

class EqualDigitsTest : public ScreenFixture {
protected:
    void SetUp() override {
        font.emplace(QStringLiteral(VENTARO_TEST_DATA "/ProportionalDigits.ttf"));
        ASSERT_TRUE(font->isInUse());
        ScreenFixture::SetUp();
    }
    void TearDown() override {
        ScreenFixture::TearDown();
        font.reset();
    }

    QQuickItem* more() { return stack(QStringLiteral("more")); }
    QQuickItem* item(const char* name) { return findItem(more(), QString::fromLatin1(name)); }
    void open(const char* screen) {
        app->router().setTab(AppTab::more);
        settle();
        click(findItem(more(), QStringLiteral("moreRow_") + QString::fromLatin1(screen)));
    }

    std::optional<ProportionalDigitsFont> font;
};

TEST_F(EqualDigitsTest, TheDeviceReadout) {
    connectTrainer();
    open("DeviceScreen");
    send(1003, 20);
    settle();
    ASSERT_TRUE(text(item("pressureReadout")).endsWith(QStringLiteral(" hPa")));
    EXPECT_TRUE(hasEqualDigits(item("pressureReadout")));
}

TEST_F(EqualDigitsTest, TheLungTestsTimeLeftAndLiveValue) {
    open("LungTestScreen");
    connectTrainer();
    settle();
    click(item("beginButton"));
    click(item("startStepButton"));
    send(1000, 10);
    send(980, 50);
    send(1020, 60);
    settle();
    ASSERT_TRUE(visible(item("runningView")));
    for (const char* name : {"timeLeft", "liveValue"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(hasEqualDigits(item(name)));
    }
}

TEST_F(EqualDigitsTest, TheTIRETestsValuesWhileRunningAndInItsResult) {
    open("GamesAndTestsScreen");
    QQuickItem* navigation = item("navigationStack");
    QQmlExpression push(qmlContext(navigation), navigation,
                        QStringLiteral("push(Qt.resolvedUrl(\"qrc:/qt-project.org/imports/Pneumora/TIRETestScreen.qml\"), "
                                       "{ title: \"TIRE Test\" })"));
    push.evaluate();
    ASSERT_FALSE(push.hasError()) << push.error().toString().toStdString();
    connectTrainer();
    settle();
    click(item("startTestButton"));
    send(1000, 10);
    send(970, 50);
    settle();
    EXPECT_TRUE(hasEqualDigits(item("tireLiveValues")));
    send(1000, 20);
    settle();
    EXPECT_TRUE(hasEqualDigits(item("tireRestLeft")));
    for (int breath = 1; breath < 6; ++breath) {
        click(item("skipRestButton"));
        send(970, 50 + 5 * breath);
        send(1000, 20);
    }
    settle();
    ASSERT_NE(item("tireTotal"), nullptr);
    for (const char* name : {"tireSummaryValue_0", "breathCell_0_number", "breathCell_0_smip"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(hasEqualDigits(item(name)));
    }
}

}  // namespace
}  // namespace ventaro
