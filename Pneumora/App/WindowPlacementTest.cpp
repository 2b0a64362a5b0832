#include "Pneumora/App/WindowPlacement.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

#include <gtest/gtest.h>

#include "VentaroUI/QmlTestSupport.h"

namespace ventaro {
namespace {

TEST(WindowPlacement, OpensPhoneSizedInsideTheFreeAreaAndCentredInItButNeverBelowTheSmallestSize) {
    struct Case {
        const char* screen;
        QRect available;
        QRect expected;
    };
    const Case cases[] = {
        {"a large screen", QRect(0, 0, 1920, 1080), QRect(765, 118, 390, 844)},
        {"a laptop below its panel", QRect(0, 27, 1366, 741), QRect(488, 27, 390, 741)},
        // 1366 x 768 with the text scaled 1.5 times, in logical pixels.
        {"a scaled laptop", QRect(0, 0, 911, 512), QRect(261, 0, 390, 512)},
        {"a free area narrower than the smallest window", QRect(0, 0, 300, 600), QRect(0, 0, 360, 600)},
        // 360 x 640 with the text scaled 1.5 times, below a panel.
        {"a scaled phone-sized screen", QRect(0, 20, 240, 407), QRect(0, 20, 360, 440)},
        {"the second of two screens", QRect(1920, 0, 1280, 1024), QRect(2365, 90, 390, 844)},
        {"no known free area", QRect(), QRect(0, 0, 390, 844)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.screen);
        const QRect geometry = WindowPlacement::openingGeometry(test.available);
        EXPECT_EQ(geometry, test.expected);
        const QSize smallest = WindowPlacement::minimumSize;
        if (test.available.width() >= smallest.width() && test.available.height() >= smallest.height()) {
            EXPECT_TRUE(test.available.contains(geometry));
        }
    }
}

// A window manager draws a title bar of 20 above the content and a border of 1 around it.
TEST(WindowPlacement, TheFrameAndItsTitleBarOpenInsideTheFreeArea) {
    const QMargins frame(1, 20, 1, 1);
    struct Case {
        const char* screen;
        QRect available;
        QRect expected;  // the content
    };
    const Case cases[] = {
        {"a laptop", QRect(0, 0, 1366, 768), QRect(488, 20, 390, 747)},
        {"a laptop below its panel of 30", QRect(0, 30, 1366, 738), QRect(488, 50, 390, 717)},
        {"a large screen", QRect(0, 0, 1920, 1080), QRect(765, 127, 390, 844)},
        {"a scaled laptop", QRect(0, 0, 911, 512), QRect(261, 20, 390, 491)},
        // Too small for the smallest window and its frame: the title bar still begins on it.
        {"a scaled phone-sized screen", QRect(0, 20, 240, 407), QRect(1, 40, 360, 440)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.screen);
        const QRect content = WindowPlacement::openingGeometry(test.available, frame);
        EXPECT_EQ(content, test.expected);
        const QRect framed = content + frame;
        EXPECT_TRUE(test.available.contains(framed.topLeft()));
        const QSize smallest = WindowPlacement::minimumSize.grownBy(frame);
        if (test.available.width() >= smallest.width() && test.available.height() >= smallest.height()) {
            EXPECT_TRUE(test.available.contains(framed));
        }
    }
}

// The offscreen platform draws a small frame around a window, known once the window shows.
TEST(WindowPlacement, AnOpenedWindowKeepsItsFrameOnTheScreensFreeArea) {
    QQuickWindow window;
    WindowPlacement::open(window);
    window.show();
    ASSERT_TRUE(fixtures::waitUntil([&] { return window.isExposed(); }));
    fixtures::waitUntil([] { return false; }, 200);
    const QRect available = window.screen()->availableGeometry();
    ASSERT_FALSE(window.frameMargins().isNull());
    EXPECT_TRUE(available.contains(window.frameGeometry()))
        << "frame at " << window.frameGeometry().y() << " down to " << window.frameGeometry().bottom() << " of "
        << available.bottom();
    EXPECT_EQ(window.frameGeometry().top(), available.top());
}

}  // namespace
}  // namespace ventaro
