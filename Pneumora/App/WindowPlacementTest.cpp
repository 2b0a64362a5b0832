#include "Pneumora/App/WindowPlacement.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace ventaro
