/*
 * Turns a sync message into JSON bytes and back. Encoding picks the case from the variant and puts
 * its content under the case name; decoding looks for exactly one known name and reads the content
 * below it. The names therefore have to agree between caseNames, encode and decodeCase. Most
 * content sits under "_0", while done names its number "added" and accept and decline carry an
 * empty object.
 */
#include "VentaroSync/SyncMessage.h"

#include <array>
#include <string_view>

#include "VentaroCore/Base64.h"

namespace ventaro {

namespace {

// A case must be listed here to be decoded, since a name that is missing counts as an unknown key.
constexpr std::array<std::string_view, 7> caseNames = {"hello",   "accept", "decline", "manifest",
                                                       "records", "done",   "failed"};

Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

Bytes encodeObject(std::string_view caseName, OrderedJson payload) {
    OrderedJson message = OrderedJson::object();
    message[std::string(caseName)] = std::move(payload);
    return bytesOf(json::dump(message));
}

// The history file rides as Base64 text; built by hand so a large payload is not copied into a
// JSON tree first.
Bytes encodeRecords(const SyncMessage::Records& records) {
    // Base64 text holds no character that JSON would escape, so it can stand between the quotes as
    // it is.
    std::string text = R"({"records":{"_0":")";
    // The 3 is for the closing quote and the two braces added below.
    text.reserve(text.size() + base64::encodedLength(records.historyFile.size()) + 3);
    base64::append(text, records.historyFile);
    text += R"("}})";
    return bytesOf(text);
}

SyncMessage::Hello decodeHello(const Json& payload) {
    json::requireObject(payload, "hello");
    // The version is only read here, not judged, so that the session can answer a hello of another
    // version.
    return {json::requireInt64(payload, "protocolVersion"), json::requireString(payload, "deviceName"),
            json::requireInt64(payload, "code")};
}

SyncMessage decodeCase(std::string_view caseName, const Json& body) {
    if (caseName == "accept") return {SyncMessage::Accept{}};
    if (caseName == "decline") return {SyncMessage::Decline{}};
    // The three cases up to here are settled before "_0" is required, because they have none.
    if (caseName == "done") return {SyncMessage::Done{json::requireInt64(body, "added")}};
    const Json& payload = json::requireMember(body, "_0");
    if (caseName == "hello") return {decodeHello(payload)};
    if (caseName == "manifest") return {HistoryManifest::fromJson(payload)};
    if (caseName == "failed") return {SyncMessage::Failed{json::asString(payload, "_0")}};
    // Only records is left: the name comes from caseNames, and the other six have returned.
    auto bytes = base64::decode(json::asString(payload, "_0"));
    // Bad Base64 comes back as an empty optional, so the decoding error has to be raised here.
    if (!bytes) json::fail("_0", "expected Base64 data");
    return {SyncMessage::Records{std::move(*bytes)}};
}

} // namespace

Bytes SyncMessage::encode() const {
    return std::visit(
        [](const auto& payload) -> Bytes {
            using Case = std::decay_t<decltype(payload)>;
            if constexpr (std::is_same_v<Case, Hello>) {
                OrderedJson hello = {{"protocolVersion", payload.protocolVersion},
                                     {"deviceName", payload.deviceName},
                                     {"code", payload.code}};
                return encodeObject("hello", {{"_0", std::move(hello)}});
            } else if constexpr (std::is_same_v<Case, Accept>) {
                return encodeObject("accept", OrderedJson::object());
            } else if constexpr (std::is_same_v<Case, Decline>) {
                return encodeObject("decline", OrderedJson::object());
            } else if constexpr (std::is_same_v<Case, HistoryManifest>) {
                return encodeObject("manifest", {{"_0", payload.toJson()}});
            } else if constexpr (std::is_same_v<Case, Records>) {
                return encodeRecords(payload);
            } else if constexpr (std::is_same_v<Case, Done>) {
                return encodeObject("done", {{"added", payload.added}});
            } else {
                // Failed is what remains. A new case in the variant needs its own branch above, or
                // it lands here.
                return encodeObject("failed", {{"_0", payload.reason}});
            }
        },
        value);
}

SyncMessage SyncMessage::decode(std::span<const std::uint8_t> payload) {
    const Json message =
        json::parse(std::string_view(reinterpret_cast<const char*>(payload.data()), payload.size()));
    json::requireObject(message, "message");
    std::string_view found;
    int count = 0;
    // Other keys are passed over: an "extra" beside "accept" still counts one, "accept" beside
    // "decline" counts two, and an empty object none.
    for (std::string_view name : caseNames) {
        if (message.contains(name)) {
            found = name;
            ++count;
        }
    }
    if (count != 1) throw DecodingError("Invalid number of keys found, expected one.");
    const Json& body = message.at(std::string(found));
    // Holds for the cases without content too, so "accept" with the value true is refused.
    json::requireObject(body, found);
    return decodeCase(found, body);
}

} // namespace ventaro
