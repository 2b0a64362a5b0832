/*
 * Pins down which texts become links and which text each link becomes. A table of text and
 * expected result drives parse, and separate tests cover the length cap, the built text, the round
 * trip from link to text and back, bytes that are not UTF-8, and equality. Expected links are made
 * with the same factories the app code uses, so the tests lean on equality telling destinations
 * and payloads apart, which the last test checks. The tests share no changing state and can run in
 * any order.
 */
#include "VentaroShared/VentaroLink.h"

#include <string>

#include <gtest/gtest.h>

namespace ventaro {
namespace {

// One row of the table: the text goes to parse as it stands, and an absent expected link means the
// text must be refused.
struct ParseCase {
    std::string text;
    std::optional<VentaroLink> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ParseCase. Without it a failing row would be printed as raw bytes instead of its text.
void PrintTo(const ParseCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class VentaroLinkParse : public ::testing::TestWithParam<ParseCase> {};

// Compares two optionals, so a refused text that should parse fails just as a parsed text that
// should be refused does.
TEST_P(VentaroLinkParse, AcceptsExactlyTheAppsLinks) {
    EXPECT_EQ(VentaroLink::parse(GetParam().text), GetParam().expected);
}

// A typed empty optional, which fits the expected field of a row directly.
const auto none = std::optional<VentaroLink>();

// Rows are numbered by position in the test names, so a row put in the middle renumbers those
// after it. Many refused rows differ in one detail from an accepted one, which shows the rule at
// work: 9223372036854775807 is accepted and 9223372036854775808 is not. An id with a zero byte
// needs an explicit length, as in std::string("a/b\0c", 5), because a plain literal would stop at
// the zero.
INSTANTIATE_TEST_SUITE_P(
    Texts, VentaroLinkParse,
    ::testing::Values(
        ParseCase{"pneumora://start?category=golf&exercise=12", VentaroLink::start("golf", 12)},
        ParseCase{"pneumora://start?exercise=12&category=golf", VentaroLink::start("golf", 12)},
        ParseCase{"pneumora://start?category=golf&exercise=+12", VentaroLink::start("golf", 12)},
        ParseCase{"pneumora://start?category=golf&exercise=-7", VentaroLink::start("golf", -7)},
        ParseCase{"pneumora://start?category=golf&exercise=9223372036854775807",
                  VentaroLink::start("golf", INT64_MAX)},
        ParseCase{"pneumora://start?category=golf&exercise=-9223372036854775808",
                  VentaroLink::start("golf", INT64_MIN)},
        ParseCase{"pneumora://start?category=golf&exercise=9223372036854775808", none},
        ParseCase{"pneumora://start?category=golf&exercise=-9223372036854775809", none},
        ParseCase{"pneumora://start?category=golf&exercise=99999999999999999999999", none},
        ParseCase{"pneumora://start?category=golf&exercise=", none},
        ParseCase{"pneumora://start?category=golf&exercise=12a", none},
        ParseCase{"pneumora://start?category=golf&exercise=%2012", none},   // a leading blank
        ParseCase{"pneumora://start?category=golf&exercise=+", none},
        ParseCase{"pneumora://start?category=golf&exercise=-", none},
        ParseCase{"pneumora://start?category=golf&exercise=+-1", none},
        ParseCase{"pneumora://start?category=golf&exercise=1.0", none},
        ParseCase{"pneumora://start?category=golf&exercise=%EF%BC%91", none},  // a full-width digit
        ParseCase{"pneumora://start?category=golf&exercise=%2B12", VentaroLink::start("golf", 12)},
        ParseCase{"pneumora://start?category=golf", none},
        ParseCase{"pneumora://start?exercise=12", none},
        ParseCase{"pneumora://start?category&category=golf&exercise=1", none},  // first item has no value
        ParseCase{"pneumora://start?category=golf&category=tennis&exercise=1", VentaroLink::start("golf", 1)},
        ParseCase{"pneumora://start?category=golf&exercise=1&exercise=x", VentaroLink::start("golf", 1)},
        ParseCase{"pneumora://start?category=golf&exercise=x&exercise=1", none},
        ParseCase{"pneumora://start?category=a+b&exercise=1", VentaroLink::start("a+b", 1)},
        ParseCase{"pneumora://start?category=a%2Bb&exercise=1", VentaroLink::start("a+b", 1)},
        ParseCase{"pneumora://start?category=a%20b%26c%3Dd&exercise=1", VentaroLink::start("a b&c=d", 1)},
        ParseCase{"pneumora://start?category=x=y&exercise=1", VentaroLink::start("x=y", 1)},
        ParseCase{"pneumora://start?c%61tegory=golf&exercise=1", VentaroLink::start("golf", 1)},
        ParseCase{"pneumora://start?Category=golf&exercise=1", none},
        ParseCase{"pneumora://category?id=running", VentaroLink::category("running")},
        ParseCase{"pneumora://category?id=", VentaroLink::category("")},
        ParseCase{"pneumora://category?id", none},
        ParseCase{"pneumora://category", none},
        ParseCase{"pneumora://category?id=a%2Fb%00c", VentaroLink::category(std::string("a/b\0c", 5))},
        ParseCase{"pneumora://today", VentaroLink::today()},
        ParseCase{"pneumora://today/some/path?x=1#top", VentaroLink::today()},
        ParseCase{"pneumora://user@today:80?x", VentaroLink::today()},
        ParseCase{"pneumora://session", VentaroLink::session()},
        ParseCase{"pneumora://session?anything=else", VentaroLink::session()},
        ParseCase{"Pneumora://today", none},
        ParseCase{"PNEUMORA://today", none},
        ParseCase{"pneumora://Today", none},
        ParseCase{"pneumora://TODAY", none},
        ParseCase{"pneumora://%74oday", none},  // the host is compared as written
        ParseCase{"pneumora:today", none},
        ParseCase{"pneumora:///today", none},
        ParseCase{"pneumora://", none},
        ParseCase{"pneumora://other", none},
        ParseCase{"https://today", none},
        ParseCase{"", none},
        ParseCase{" pneumora://today", none},
        ParseCase{"\tpneumora://today", none},
        ParseCase{"pneumora://today ", none},
        ParseCase{"pneumora://today:8x", none},
        ParseCase{"pneumora://category?id=a b", none},
        ParseCase{"pneumora://category?id=%4", none},
        ParseCase{"pneumora://category?id=[x]", none},
        ParseCase{"pneumora://category?id=%5Bx%5D", VentaroLink::category("[x]")},
        ParseCase{"pneumora://[::1]/today", none},
        ParseCase{"pneumora://category?id=%zz", none},
        ParseCase{"pneumora://category?id=caf\xC3\xA9", none},  // raw non-ASCII is no URL
        ParseCase{"pneumora://category?id=caf%C3%A9", VentaroLink::category("caf\xC3\xA9")},
        ParseCase{"pneumora://today#?x", VentaroLink::today()},
        ParseCase{"pneumora://category#?id=x", none}));  // the query lies in the fragment

TEST(VentaroLink, RefusesTextOverTheLengthCap) {
    const std::string prefix = "pneumora://category?id=";
    // The prefix has 23 characters, so 4096 - 23 = 4073 letters fill the text to exactly the cap,
    // which is still accepted.
    const std::string fits = prefix + std::string(VentaroLink::maxTextLength - prefix.size(), 'a');
    EXPECT_EQ(VentaroLink::parse(fits), VentaroLink::category(std::string(fits.size() - prefix.size(), 'a')));
    // One character more, 4097, is refused although the text is otherwise a good link.
    EXPECT_EQ(VentaroLink::parse(fits + "a"), std::nullopt);
    // A megabyte of letters has no scheme either, so this shows that large input comes back as
    // absent, not which check refused it.
    EXPECT_EQ(VentaroLink::parse(std::string(1 << 20, 'a')), std::nullopt);
}

TEST(VentaroLink, BuildsTheDocumentedForms) {
    // The literals fix the item order and spelling. Parsing takes the items in either order, so a
    // round trip alone would not notice a swap.
    EXPECT_EQ(VentaroLink::start("golf", 12).url(), "pneumora://start?category=golf&exercise=12");
    EXPECT_EQ(VentaroLink::start("golf", -3).url(), "pneumora://start?category=golf&exercise=-3");
    EXPECT_EQ(VentaroLink::category("running").url(), "pneumora://category?id=running");
    // A blank has to be written as "%20"; a "+" would read back as a plus sign.
    EXPECT_EQ(VentaroLink::category("deep sea").url(), "pneumora://category?id=deep%20sea");
    EXPECT_EQ(VentaroLink::today().url(), "pneumora://today");
    EXPECT_EQ(VentaroLink::session().url(), "pneumora://session");
}

TEST(VentaroLink, BuiltLinksOfAwkwardIdsParseBackEqual) {
    // Each id holds something that could upset the text if written raw. Unescaped, "a&exercise=1"
    // would put a second exercise item before the real one, and the first one wins. "%41" would
    // come back as "A", so it has to be written as "%2541". The last id consists of characters
    // that are kept as they are.
    const std::string awkward[] = {
        "",           "deep sea",  "a+b",     "a&exercise=1", "x=y",        "100%",    "%41",
        "#top",       "?q",        "a/b",     "caf\xC3\xA9",  "tab\there", "line\n", std::string("nul\0x", 5),
        "[v6]",      "\"<>\\^`{|}", "  lead",  "~._-!$'()*,;:@",
    };
    for (const std::string& id : awkward) {
        // Each id is tried in both link kinds that carry text, with the two ends of the 64-bit
        // range and zero as the exercise.
        for (const VentaroLink& link : {VentaroLink::category(id), VentaroLink::start(id, INT64_MIN),
                                        VentaroLink::start(id, INT64_MAX), VentaroLink::start(id, 0)}) {
            const auto text = link.url();
            // Stops the test when no text was built, since the next line dereferences it.
            ASSERT_TRUE(text) << id;
            EXPECT_EQ(VentaroLink::parse(*text), link) << *text;
        }
    }
    // These two carry no id, so one round trip each is enough.
    EXPECT_EQ(VentaroLink::parse(*VentaroLink::today().url()), VentaroLink::today());
    EXPECT_EQ(VentaroLink::parse(*VentaroLink::session().url()), VentaroLink::session());
}

// Decoded bytes that are not UTF-8 give no value, so no link; the builder makes no such text.
TEST(VentaroLink, ValuesThatDoNotDecodeToUTF8GiveNoLink) {
    // The escapes here are well-formed, so the refusal comes from the decoded bytes: FF occurs
    // nowhere in UTF-8, C3 lacks its second byte, ED A0 80 is a surrogate and C0 AF an overlong
    // "/". The last text shows that an exercise value is held to the same rule.
    for (const char* text : {"pneumora://start?category=%FF&exercise=12", "pneumora://category?id=caf%C3",
                             "pneumora://category?id=%ED%A0%80", "pneumora://category?id=%C0%AF",
                             "pneumora://start?category=golf&exercise=%FF1"})
        EXPECT_EQ(VentaroLink::parse(text), std::nullopt) << text;
    EXPECT_EQ(VentaroLink::parse("pneumora://category?id=caf%C3%A9"), VentaroLink::category("caf\xC3\xA9"));
    // A four-byte sequence, U+1FAC1, shows that characters beyond the 16-bit range pass.
    EXPECT_EQ(VentaroLink::parse("pneumora://category?id=%F0%9F%AB%81"), VentaroLink::category("\xF0\x9F\xAB\x81"));
    // The builder looks at the raw id, so bad bytes are refused rather than escaped into text that
    // parse would reject.
    EXPECT_EQ(VentaroLink::category("\xFF\xFE").url(), std::nullopt);
    EXPECT_EQ(VentaroLink::start("caf\xC3", 1).url(), std::nullopt);
}

// A link whose text would pass the length cap is not built: the parser would refuse it.
TEST(VentaroLink, NothingPastTheLengthCapIsBuilt) {
    const std::string prefix = "pneumora://category?id=";
    // The letter "a" is written unescaped, so id length plus prefix length is the text length,
    // here exactly the cap.
    const std::string fits(VentaroLink::maxTextLength - prefix.size(), 'a');
    ASSERT_TRUE(VentaroLink::category(fits).url());
    EXPECT_EQ(VentaroLink::parse(*VentaroLink::category(fits).url()), VentaroLink::category(fits));
    EXPECT_EQ(VentaroLink::category(fits + "a").url(), std::nullopt);
    // Escapes count: 1,400 spaces become 4,200 characters.
    EXPECT_EQ(VentaroLink::category(std::string(1400, ' ')).url(), std::nullopt);
}

// The category and start links compared here both hold "golf", so they differ by destination kind
// alone. Ids are compared with case.
TEST(VentaroLink, EqualityIsByCaseAndPayload) {
    EXPECT_EQ(VentaroLink::start("golf", 1), VentaroLink::start("golf", 1));
    EXPECT_NE(VentaroLink::start("golf", 1), VentaroLink::start("Golf", 1));
    EXPECT_NE(VentaroLink::start("golf", 1), VentaroLink::start("golf", 2));
    EXPECT_NE(VentaroLink::category("golf"), VentaroLink::start("golf", 0));
    EXPECT_NE(VentaroLink::today(), VentaroLink::session());
}

}  // namespace
}  // namespace ventaro
