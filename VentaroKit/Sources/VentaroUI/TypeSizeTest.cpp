/*
 * Checks how a font's pixel size becomes a scale, a large-text switch and a column width, first
 * for given fonts and then for the application's own font.
 */
#include "VentaroUI/TypeSize.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace ventaro {
namespace {

QFont pixels(int size) {
    QFont font;
    font.setPixelSize(size);
    return font;
}

TEST(TypeSize, AFontFrom135PercentOfTheStandardSizeIsLargeText) {
    struct Case {
        int pixels;
        bool large;
    };
    // The limit of 1.35 falls between 18 and 19 pixels: 18 / 14 is about 1.29 and 19 / 14 about
    // 1.36.
    for (const Case& test : {Case{12, false}, Case{14, false}, Case{18, false}, Case{19, true}, Case{28, true}}) {
        SCOPED_TRACE(test.pixels);
        EXPECT_EQ(TypeSize::isAccessibilitySize(pixels(test.pixels)), test.large);
    }
    EXPECT_DOUBLE_EQ(TypeSize::scale(pixels(21)), 1.5);
}

TEST(TypeSize, TheReadableColumnWidensOnlyWithAFontLargerThanTheStandard) {
    struct Case {
        int pixels;
        int width;
    };
    // At 22 pixels, 640 * 22 / 14 is 1005.7, rounded to 1006. At 12 the ratio would give 549, but
    // the width never drops below 640.
    for (const Case& test : {Case{12, 640}, Case{14, 640}, Case{21, 960}, Case{22, 1006}}) {
        SCOPED_TRACE(test.pixels);
        EXPECT_EQ(TypeSize::readableWidth(pixels(test.pixels)), test.width);
    }
}

TEST(TypeSize, AFontInPointsIsMeasuredInPixels) {
    QFont points;
    points.setPointSizeF(24);
    EXPECT_GT(TypeSize::pixelSize(points), 24);
    EXPECT_TRUE(TypeSize::isAccessibilitySize(points));
}

TEST(TypeSize, FollowsTheApplicationFont) {
    // The application font is shared by the whole process, so it is put back at the end. The
    // checks are EXPECTs, which carry on after a failure, so that line is still reached.
    const QFont before = QGuiApplication::font();
    TypeSize size;
    int changes = 0;
    QObject::connect(&size, &TypeSize::changed, [&changes] { ++changes; });
    QGuiApplication::setFont(pixels(14));
    EXPECT_FALSE(size.isAccessibilitySize());
    QGuiApplication::setFont(pixels(22));
    EXPECT_TRUE(size.isAccessibilitySize());
    EXPECT_EQ(size.pixelSize(), 22);
    EXPECT_GE(changes, 1);
    QGuiApplication::setFont(before);
}

}  // namespace
}  // namespace ventaro
