/*
 * Compares the event reader with a reference, nlohmann's SAX parser run after the signed-zero
 * rewrite. Both sides turn a document into one line of text, or into nothing when it is refused,
 * so one equality check covers acceptance as well as the order and content of the events. A second
 * test spells out the expected line for numbers, which holds the reader to fixed results and not
 * just to agreement with the reference.
 */
#include "VentaroCore/JsonEventReader.h"

#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "VentaroCore/JsonEventsTestSupport.h"

namespace ventaro {
namespace {

using namespace jsonEventsTest;

TEST(JsonEventReader, TakesExactlyWhatTheTreeReadersTake) {
    // Strings with an explicit length keep an embedded NUL byte and what follows it. Several
    // number entries sit in pairs around a limit: 4.9e-324 is the smallest double above zero while
    // 2.4e-324 rounds to zero, and 1.7976931348623159e308 is just past the largest double.
    const std::vector<std::string> documents = {
        // Structure.
        R"({})", R"([])", R"({"a":[1,{"b":null}],"c":{}})", " \t\r\n[ 1 , 2 ]\n ", R"([[[[[]]]]])",
        R"({"a":1,"a":2})", R"([1,])", R"({"a":1,})", R"({,})", R"([,1])", R"({"a" 1})", R"({"a":})",
        R"({1:2})", R"([1 2])", "[1]]", "[1", "{\"a\":1", "", " ", "[] []", "[]x", "[]\x00", "{'a':1}",
        "[1]/*c*/", "[1]//", std::string("[1]\0x", 5), std::string("\"a\" \0{", 6), std::string("[1,\0]", 6),
        std::string("\0[1]", 4), std::string("[\"a\0\"]", 6), std::string(1000, '[') + std::string(1000, ']'), std::string(1000, '['),
        // Literals and scalars at the top.
        "true", "false", "null", "tru", "truex", "nul", "[True]", "[nan]", "[Infinity]", "1", "\"a\"",
        // Numbers.
        "[0,-0,-0.0,0.0,-0e0,0e-0,1E+2,-1.5e-3,12345678901234567890,-12345]", "[01]", "[-]", "[-a]",
        "[1.]", "[.5]", "[1.e5]", "[1e]", "[1e+]", "[+1]", "[1.5.3]", "[0x10]", "[1e400]", "[-1e400]",
        "[1e-400]", "[-1e-400]", "[4.9e-324]", "[2.4e-324]", "[1.7976931348623157e308]",
        "[1.7976931348623159e308]", "[18446744073709551615]", "[18446744073709551616]",
        "[9223372036854775807]", "[9223372036854775808]", "[-9223372036854775808]",
        "[-9223372036854775809]", "[-18446744073709551616]", "[" + std::string(400, '9') + "]",
        "[" + std::string(300, '9') + "]", "[0." + std::string(400, '0') + "1]", "[-0 ]", "[-0,-0]",
        "[-00]", "[- 1]", "[1 .5]", "[\"-0\",-0]", "{\"-0\":-0}",
        // Strings and escapes.
        R"(["a\"b\\c\/d\be\ff\ng\rh\ti"])", R"(["\u0041\u00e9\u20AC\ud83d\ude00\u0000"])", R"(["\x"])",
        R"(["\u12"])", R"(["\u12g4"])", R"(["\ud800"])", R"(["\ud800x"])", R"(["\ud800\u0041"])",
        R"(["\udc00"])", R"(["\udbff\udfff"])", R"(["\ud800\ud800"])", "[\"a\tb\"]", "[\"a\x01\"]",
        "[\"a\x7f\"]", "[\"unterminated]", "[\"ends in escape\\", "[\"" + std::string(100, 'x') + "\\/\"]",
        // UTF-8.
        "[\"\xc3\xa9\"]", "[\"\xe2\x82\xac\"]", "[\"\xf0\x9f\x98\x80\"]", "[\"\xc0\xaf\"]", "[\"\xc3\"]",
        "[\"\xe0\x80\xaf\"]", "[\"\xed\xa0\x80\"]", "[\"\xf4\x90\x80\x80\"]", "[\"\xf5\x80\x80\x80\"]",
        "[\"\x80\"]", "[\"\xff\"]", "[\xc3\xa9]", "[\"abcdefg\xc3\xa9hijklmn\"]", "[\"abcdefgh\xe2\x82\"]",
        // Byte-order mark.
        "\xef\xbb\xbf[1]", "\xef\xbb[1]", "\xef\xbb\xbf\xef\xbb\xbf[1]", " \xef\xbb\xbf[1]"};
    // A document refused halfway compares as absent, so the events sent before the failure don't
    // count.
    for (const std::string& document : documents)
        EXPECT_EQ(eventsOf(document), referenceEventsOf(document)) << document;
}

TEST(JsonEventReader, ReadsNumbersByTheRulesOfEveryForm) {
    // One number out of range refuses the whole document, including the four good values read
    // before it.
    EXPECT_EQ(eventsOf("[-0,0,-1,18446744073709551615,1e400]"), std::nullopt);
    const auto events = eventsOf("[-0,0,-1,18446744073709551615,18446744073709551616,2.5]");
    ASSERT_TRUE(events);
    // Doubles are compared by their bits in hex, since -0.0 == 0.0 would hide a lost sign.
    // 18446744073709551616 is 2^64, one past the unsigned range, so it arrives as a double with
    // the too-large flag, shown as "!".
    EXPECT_EQ(*events, fmt::format("[|{}|u0|i-1|u18446744073709551615|{}|{}|]|", numberEvent({-0.0}),
                                   numberEvent({18446744073709551616.0, true}), numberEvent({2.5})));
}

}  // namespace
}  // namespace ventaro
