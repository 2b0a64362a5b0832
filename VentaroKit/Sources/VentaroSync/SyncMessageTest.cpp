/*
 * Checks the JSON form of the sync messages, what decoding tolerates and what it refuses. The
 * first test encodes each case, compares the text and decodes it again, so both directions have to
 * agree. The others decode text written by hand, to reach forms that encode does not produce, and
 * try a name that cannot be encoded.
 */
#include "VentaroSync/SyncMessage.h"

#include <gtest/gtest.h>

#include <string>

namespace ventaro {
namespace sync_message_test {

Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }
std::string textOf(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

SyncMessage decodeText(const std::string& text) { return SyncMessage::decode(bytesOf(text)); }

TEST(SyncMessage, EveryCaseEncodesToItsOneKeyFormAndBack) {
    HistoryManifest manifest;
    // Two lists are filled, one with a negative number, and the others stay as they start; all
    // must survive the round trip.
    manifest.lungTests = {1, 2};
    manifest.tire = {-5};
    // The 7 bytes of the sample file make Base64 with two padding signs. An empty file must still
    // appear as an empty string under "_0".
    const std::vector<std::pair<SyncMessage, std::string>> cases = {
        {{SyncMessage::Hello{1, "Ana’s Mac", 4821}},
         R"({"hello":{"_0":{"protocolVersion":1,"deviceName":"Ana’s Mac","code":4821}}})"},
        {{SyncMessage::Accept{}}, R"({"accept":{}})"},
        {{SyncMessage::Decline{}}, R"({"decline":{}})"},
        {{manifest}, ""},
        {{SyncMessage::Records{bytesOf("{\"x\":1}")}}, R"({"records":{"_0":"eyJ4IjoxfQ=="}})"},
        {{SyncMessage::Records{}}, R"({"records":{"_0":""}})"},
        {{SyncMessage::Done{12}}, R"({"done":{"added":12}})"},
        {{SyncMessage::Failed{"The sync was cancelled."}},
         R"({"failed":{"_0":"The sync was cancelled."}})"},
    };
    for (const auto& [message, text] : cases) {
        const Bytes encoded = message.encode();
        // The manifest row gives no text, so it is checked by the round trip alone.
        if (!text.empty()) {
            EXPECT_EQ(textOf(encoded), text);
        }
        EXPECT_EQ(SyncMessage::decode(encoded), message) << textOf(encoded);
    }
}

TEST(SyncMessage, DecodingIgnoresOtherKeysAndKeyOrder) {
    EXPECT_EQ(decodeText(R"({"extra":1,"accept":{"ignored":true}})"), SyncMessage{SyncMessage::Accept{}});
    EXPECT_EQ(decodeText(R"({"done":{"added":3,"unknown":"x"}})"), SyncMessage{SyncMessage::Done{3}});
    // Version 2 decodes although this side speaks 1, because the session decides about versions.
    EXPECT_EQ(decodeText(R"({"hello":{"_0":{"code":1234,"deviceName":"B","protocolVersion":2}}})"),
              SyncMessage{(SyncMessage::Hello{2, "B", 1234})});
    HistoryManifest apneaOnly;
    apneaOnly.apnea = {7};
    // The empty lists are written out; a manifest that names only one list is an error, as the
    // last row of the next test shows.
    EXPECT_EQ(decodeText(R"({"manifest":{"_0":{"tire":[],"apnea":[7],"training":[],"lungTests":[]}}})"),
              SyncMessage{apneaOnly});
}

TEST(SyncMessage, TheDecodingErrorsSayWhatIsWrong) {
    const std::string keyCount = "Invalid number of keys found, expected one.";
    struct Case {
        std::string text;
        std::string error;  // empty: any decoding error
    };
    // The rows go from the outside in: the text itself, the number of case names, the kind of the
    // body, then its members. Only the key count has a fixed wording.
    const std::vector<Case> cases = {
        {"", ""},
        {"not json", ""},
        {"[]", ""},
        {"{}", keyCount},
        {R"({"unknown":{}})", keyCount},
        {R"({"accept":{},"decline":{}})", keyCount},
        {R"({"accept":true})", ""},
        {R"({"hello":{}})", ""},
        {R"({"hello":{"_0":{"protocolVersion":1,"deviceName":"A"}}})", ""},
        {R"({"hello":{"_0":{"protocolVersion":"1","deviceName":"A","code":1}}})", ""},
        {R"({"hello":{"_0":{"protocolVersion":1,"deviceName":5,"code":1}}})", ""},
        {R"({"hello":{"_0":{"protocolVersion":1,"deviceName":"A","code":1.5}}})", ""},
        {R"({"done":{}})", ""},
        {R"({"done":{"added":"3"}})", ""},
        {R"({"failed":{"_0":3}})", ""},
        {R"({"records":{"_0":"not base64!"}})", ""},
        {R"({"records":{"data":""}})", ""},
        {R"({"manifest":{"_0":{"lungTests":[]}}})", ""},
    };
    for (const Case& c : cases) {
        try {
            // Another exception type would not be caught below and would fail the test.
            decodeText(c.text);
            ADD_FAILURE() << "decoded: " << c.text;
        } catch (const DecodingError& error) {
            if (!c.error.empty()) {
                // The right side is a std::string, so the texts are compared and not their
                // addresses.
                EXPECT_EQ(error.what(), c.error) << c.text;
            }
        }
    }
}

TEST(SyncMessage, TextThatIsNotUtf8CannotBeEncoded) {
    // The bytes 0xff and 0xfe never occur in UTF-8. The message can be built with them; only
    // writing the JSON fails.
    const SyncMessage hello{SyncMessage::Hello{1, std::string("\xff\xfe"), 1000}};
    EXPECT_THROW(hello.encode(), EncodingError);
}

} // namespace
} // namespace ventaro
