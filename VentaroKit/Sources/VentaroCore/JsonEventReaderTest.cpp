#include "VentaroCore/JsonEventReader.h"

#include <bit>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "VentaroCore/Json.h"

namespace ventaro {
namespace {

std::string numberEvent(const json::Number& number) {
    if (const auto* integer = std::get_if<std::int64_t>(&number.value)) return fmt::format("i{}", *integer);
    if (const auto* large = std::get_if<std::uint64_t>(&number.value)) return fmt::format("u{}", *large);
    const double real = std::get<double>(number.value);
    return fmt::format("d{:x}{}", std::bit_cast<std::uint64_t>(real), number.integerTooLarge ? "!" : "");
}

// The events of a document as one line, or absent when the reader refuses it.
class Recorder final : public json::EventHandler {
public:
    bool null() override { return add("null"); }
    bool boolean(bool value) override { return add(value ? "true" : "false"); }
    bool number(json::Number value) override { return add(numberEvent(value)); }
    bool string(std::string& value) override { return add("s" + value); }
    bool key(std::string& name) override { return add("k" + name); }
    bool startObject() override { return add("{"); }
    bool endObject() override { return add("}"); }
    bool startArray() override { return add("["); }
    bool endArray() override { return add("]"); }

    std::string events;

private:
    bool add(const std::string& event) {
        events += event + '|';
        return true;
    }
};

std::optional<std::string> eventsOf(std::string_view text) {
    Recorder recorder;
    if (!json::readEvents(text, recorder)) return std::nullopt;
    return recorder.events;
}

// The same events from nlohmann's parser, which the tree readers use, after the signed-zero rule.
struct ReferenceRecorder {
    bool null() { return add("null"); }
    bool boolean(bool value) { return add(value ? "true" : "false"); }
    bool number_integer(std::int64_t value) { return add(numberEvent({value})); }
    bool number_unsigned(std::uint64_t value) { return add(numberEvent({value})); }
    bool number_float(double value, const std::string& text) {
        return add(numberEvent({value, text.find_first_of(".eE") == std::string::npos}));
    }
    bool string(std::string& value) { return add("s" + value); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool key(std::string& name) { return add("k" + name); }
    bool start_object(std::size_t) { return add("{"); }
    bool end_object() { return add("}"); }
    bool start_array(std::size_t) { return add("["); }
    bool end_array() { return add("]"); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

    bool add(const std::string& event) {
        events += event + '|';
        return true;
    }
    std::string events;
};

std::optional<std::string> referenceEventsOf(std::string_view text) {
    const std::optional<std::string> spelled = json::withSignedZeros(text);
    const std::string_view input = spelled ? std::string_view(*spelled) : text;
    ReferenceRecorder recorder;
    if (!nlohmann::json::sax_parse(input.begin(), input.end(), &recorder)) return std::nullopt;
    return recorder.events;
}

TEST(JsonEventReader, TakesExactlyWhatTheTreeReadersTake) {
    const std::vector<std::string> documents = {
        // Structure.
        R"({})", R"([])", R"({"a":[1,{"b":null}],"c":{}})", " \t\r\n[ 1 , 2 ]\n ", R"([[[[[]]]]])",
        R"({"a":1,"a":2})", R"([1,])", R"({"a":1,})", R"({,})", R"([,1])", R"({"a" 1})", R"({"a":})",
        R"({1:2})", R"([1 2])", "[1]]", "[1", "{\"a\":1", "", " ", "[] []", "[]x", "[]\x00", "{'a':1}",
        "[1]/*c*/", "[1]//", std::string(1000, '[') + std::string(1000, ']'), std::string(1000, '['),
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
    for (const std::string& document : documents)
        EXPECT_EQ(eventsOf(document), referenceEventsOf(document)) << document;
}

TEST(JsonEventReader, ReadsNumbersByTheRulesOfEveryForm) {
    EXPECT_EQ(eventsOf("[-0,0,-1,18446744073709551615,1e400]"), std::nullopt);
    const auto events = eventsOf("[-0,0,-1,18446744073709551615,18446744073709551616,2.5]");
    ASSERT_TRUE(events);
    EXPECT_EQ(*events, fmt::format("[|{}|u0|i-1|u18446744073709551615|{}|{}|]|", numberEvent({-0.0}),
                                   numberEvent({18446744073709551616.0, true}), numberEvent({2.5})));
}

}  // namespace
}  // namespace ventaro
