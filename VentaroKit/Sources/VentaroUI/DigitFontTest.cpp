#include "VentaroUI/DigitFont.h"

#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace ventaro {
namespace {

// Whatever the app's font, the family chosen for numbers draws its ten digits equally wide.
TEST(DigitFont, TheChosenFamilyHasDigitsOfOneWidth) {
    EXPECT_FALSE(DigitFont::family().isEmpty());
    EXPECT_TRUE(DigitFont::hasEqualDigits(QFont(DigitFont::family())));
    for (const char* family : {"DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif"}) {
        SCOPED_TRACE(family);
        const QFont font(QString::fromLatin1(family));
        const QString chosen = DigitFont::familyFor(font);
        EXPECT_TRUE(DigitFont::hasEqualDigits(QFont(chosen)));
        // A font whose digits are already tabular keeps its own look.
        if (DigitFont::hasEqualDigits(font)) {
            EXPECT_EQ(chosen, QFontInfo(font).family());
        }
    }
}

}  // namespace
}  // namespace ventaro
