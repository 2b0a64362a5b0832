#include "VentaroCore/UnicodeText.h"

#include <gtest/gtest.h>

namespace ventaro {
namespace {

using Words = std::vector<std::string>;

TEST(UnicodeText, LowercasesBeyondAscii) {
    EXPECT_EQ(unicodeText::lowercased("ÀÉÎ ÕÜ ΣΑΣ CO2"), "àéî õü σας co2");
    EXPECT_EQ(unicodeText::lowercased(""), "");
}

TEST(UnicodeText, InvalidUtf8BecomesReplacementCharacters) {
    EXPECT_EQ(unicodeText::lowercased("A\xFF"), "a\uFFFD");
    EXPECT_EQ(unicodeText::words("\xC3 x"), (Words{"\uFFFD", "x"}));
}

TEST(UnicodeText, WordsSplitAtEveryUnicodeWhitespace) {
    EXPECT_EQ(unicodeText::words("  one\ttwo\r\nthree\u00A0four\u2003five\u3000six\u2029"),
              (Words{"one", "two", "three", "four", "five", "six"}));
    EXPECT_EQ(unicodeText::words(" \n\u3000 "), Words{});
    EXPECT_EQ(unicodeText::words("a\u200Bb"), Words{"a\u200Bb"});  // zero-width space is no whitespace
}

}  // namespace
}  // namespace ventaro
