#include "VentaroCore/UnicodeText.h"

#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace ventaro {
namespace {

using Words = std::vector<std::string>;

TEST(UnicodeText, LowercasesBeyondAscii) {
    EXPECT_EQ(unicodeText::lowercased("ÀÉÎ ÕÜ ΣΑΣ CO2"), "àéî õü σας co2");
    EXPECT_EQ(unicodeText::lowercased(""), "");
}

TEST(UnicodeText, CapitalizesEachWord) {
    const std::pair<const char*, const char*> cases[] = {
        {"FINAL BREATH", "Final Breath"},
        {"BREATHE-UP", "Breathe-Up"},
        {"DON'T", "Don't"},
        {"DON\u2019T", "Don\u2019t"},
        {"hold 3rd.ROUND:NOW", "Hold 3Rd.round:now"},
        {"breathe.  in", "Breathe.  In"},
        {"'QUOTED' (hold)", "'Quoted' (Hold)"},
        {"ÉLAN ΣΟΦΙΑ", "Élan Σοφια"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(unicodeText::capitalized(text), expected) << text;
}

TEST(UnicodeText, SentenceCaseRaisesOnlyTheFirstCharacter) {
    const std::pair<const char*, const char*> cases[] = {
        {"HOLD YOUR BREATH", "Hold your breath"},
        {"c o 2 TABLE", "C o 2 table"},
        {"ÉLAN. BREATHE", "Élan. breathe"},
        {" LEADING BLANK", " leading blank"},
        {"x", "X"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(unicodeText::sentenceCased(text), expected) << text;
}

TEST(UnicodeText, FoldingRemovesCaseAndAccentsButKeepsSymbols) {
    // "Cafe\u0301" is already decomposed.
    const std::pair<const char*, const char*> cases[] = {
        {"Évite", "evite"},     {"CRÈME BRÛLÉE", "creme brulee"},
        {"Cafe\u0301", "cafe"}, {"CO₂", "co₂"},
        {"Straße", "strasse"},  {"", ""},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(unicodeText::folded(text), expected) << text;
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

TEST(UnicodeText, TrimsUnicodeWhitespaceAtBothEnds) {
    const std::pair<const char*, const char*> cases[] = {
        {"  Box breathing \n", "Box breathing"},
        {"\u3000\u00A0\t inner  space\u2029\r\n", "inner  space"},
        {"\u200Bkept\u200B", "\u200Bkept\u200B"},
        {" \n\u2003 ", ""},
        {"", ""},
        {" \xFF ", "\uFFFD"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(unicodeText::trimmed(text), expected) << text;
}

TEST(UnicodeText, CountsUserPerceivedCharacters) {
    const std::pair<const char*, std::size_t> cases[] = {
        {"", 0},
        {"Box", 3},
        {"e\u0301", 1},                                       // e with a combining acute accent
        {"\U0001F468\u200D\U0001F469\u200D\U0001F467", 1},  // family: three people joined
        {"\U0001F1E9\U0001F1EA", 1},                         // a flag of two regional indicators
        {"\U0001F44D\U0001F3FD", 1},                         // thumbs up with a skin tone
        {"\r\n", 1},
        {"a\xFF" "b", 3},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(unicodeText::graphemeCount(text), expected) << text;
}

TEST(UnicodeText, APrefixKeepsWholeCharacters) {
    const std::string family = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";
    const std::string accented = "e\xCC\x81";  // e and a combining acute accent
    EXPECT_EQ(unicodeText::graphemePrefix(accented + family + "ab", 2), accented + family);
    EXPECT_EQ(unicodeText::graphemePrefix("abc", 0), "");
    EXPECT_EQ(unicodeText::graphemePrefix("abc", 3), "abc");
    EXPECT_EQ(unicodeText::graphemePrefix("abc", 10), "abc");
    EXPECT_EQ(unicodeText::graphemePrefix("", 3), "");
    EXPECT_EQ(unicodeText::graphemePrefix(std::string(1'000'000, 'x') + accented, 60), std::string(60, 'x'));
    EXPECT_EQ(unicodeText::graphemePrefix("a" + accented, 2), "a" + accented);
}

// One character can carry any number of combining marks: the size bounds the prefix too.
TEST(UnicodeText, ABoundedPrefixKeepsWholeCharactersWithinItsBytes) {
    const std::string accented = "e\xCC\x81";  // 3 bytes
    std::string heavy = "e";
    for (int i = 0; i < 1000; ++i) heavy += "\xCC\x81";
    EXPECT_EQ(unicodeText::graphemePrefix("ab" + heavy + "cd", 100, 400), "ab");
    EXPECT_EQ(unicodeText::graphemePrefix(heavy, 100, 400), "");
    EXPECT_EQ(unicodeText::graphemePrefix(accented + accented + "x", 100, 6), accented + accented);
    EXPECT_EQ(unicodeText::graphemePrefix(accented + accented + "x", 100, 5), accented);
    EXPECT_EQ(unicodeText::graphemePrefix(accented + accented + "x", 1, 400), accented);
    EXPECT_EQ(unicodeText::graphemePrefix("abc", 10, 400), "abc");
}

// A name whose first character alone passes the bytes keeps that character's first code points,
// never half of one; otherwise it is cut as any text is.
TEST(UnicodeText, ANamePrefixIsNeverEmptiedByOneLongCharacter) {
    const std::string acute = "\xCC\x81";  // a combining mark of 2 bytes
    const std::string smile = "\xF0\x9F\x98\x80";  // one code point of 4 bytes
    std::string heavy = "e";
    for (int i = 0; i < 1000; ++i) heavy += acute;
    std::string marks;
    for (int i = 0; i < 199; ++i) marks += acute;
    struct Case {
        std::string text;
        std::size_t count;
        std::size_t maxBytes;
        std::string prefix;
    };
    const std::vector<Case> cases{
        {heavy, 100, 400, "e" + marks},             // the 400th byte is half a mark: left out whole
        {heavy + "abc", 100, 399, "e" + marks},     // 1 + 199 * 2 bytes fit exactly
        {"ab" + heavy, 100, 400, "ab"},             // whole characters fit: as graphemePrefix
        {smile + acute + acute, 10, 5, smile},      // the code point of 4 bytes stays whole
        {smile + acute, 10, 3, ""},                 // not even the first code point fits
        {heavy, 0, 400, ""},
        {"", 10, 400, ""},
        {"abc", 10, 400, "abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 8));
        EXPECT_EQ(unicodeText::namePrefix(c.text, c.count, c.maxBytes), c.prefix);
    }
}

}  // namespace
}  // namespace ventaro
