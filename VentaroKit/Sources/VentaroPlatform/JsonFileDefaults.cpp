/*
 * Keeps a defaults suite in memory and mirrors it to a JSON file. The constructor reads and checks
 * the whole file once, and lookups are then answered from values_ without touching the disk. Each
 * change is made on a copy, written out in full by write(), and only then moved into values_, so
 * memory never runs ahead of the file. encode() and decodeEntry() must agree on the names of the
 * kinds.
 */
#include "VentaroPlatform/JsonFileDefaults.h"

#include <stdexcept>
#include <string>

#include <fmt/format.h>
#include <QByteArray>
#include <QDir>
#include <QFileInfo>

#include "VentaroCore/Json.h"
#include "VentaroPlatform/AtomicFile.h"
#include "VentaroPlatform/FilePaths.h"
#include "VentaroPlatform/SharedFileRead.h"

namespace ventaro {
namespace {

// The file holds one object: key → {"type": kind, "value": value}; data is Base64 text.
constexpr std::string_view typeKey = "type";
constexpr std::string_view valueKey = "value";

std::string base64(const std::vector<std::uint8_t>& bytes) {
    const QByteArray raw(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    return raw.toBase64().toStdString();
}

std::vector<std::uint8_t> fromBase64(const std::string& text, std::string_view key) {
    // Without this option Qt skips characters that are not Base64, and damaged text would quietly
    // decode to other bytes.
    const auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromStdString(text),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) json::fail(key, "expected Base64 data");
    return {decoded.decoded.begin(), decoded.decoded.end()};
}

Json entry(std::string_view type, Json value) {
    Json object = Json::object();
    object[typeKey] = type;
    object[valueKey] = std::move(value);
    return object;
}

Json encode(const DefaultsValues& values) {
    Json file = Json::object();
    for (const auto& [key, value] : values) {
        // The kind follows the type held, not the look of the value: 3.0 is stored as "number" and
        // 3 as "integer". A type added to DefaultsValue needs a branch here and one in
        // decodeEntry().
        file[key] = std::visit(
            [](const auto& held) -> Json {
                using T = std::decay_t<decltype(held)>;
                if constexpr (std::is_same_v<T, bool>) return entry("bool", held);
                if constexpr (std::is_same_v<T, std::int64_t>) return entry("integer", held);
                if constexpr (std::is_same_v<T, double>) return entry("number", held);
                if constexpr (std::is_same_v<T, std::string>) return entry("text", held);
                if constexpr (std::is_same_v<T, std::vector<std::uint8_t>>)
                    return entry("data", base64(held));
            },
            value);
    }
    return file;
}

// The key is passed along so that an error can name the entry at fault. A value must fit its
// recorded kind; for example 3.5 under "integer" is refused, not rounded.
DefaultsValue decodeEntry(const Json& object, const std::string& key) {
    json::requireObject(object, key);
    const std::string type = json::requireString(object, typeKey);
    const Json& value = json::requireMember(object, valueKey);
    if (type == "bool") return json::asBool(value, key);
    if (type == "integer") return json::asInt64(value, key);
    if (type == "number") return json::asDouble(value, key);
    if (type == "text") return json::asString(value, key);
    if (type == "data") return fromBase64(json::asString(value, key), key);
    json::fail(key, "unknown kind of value");
}

DefaultsValues decode(const Json& file) {
    json::requireObject(file, "defaults");
    DefaultsValues values;
    // One bad entry throws out of the loop, so a suite is loaded whole or not at all.
    for (const auto& [key, object] : file.items()) values.emplace(key, decodeEntry(object, key));
    return values;
}

}  // namespace

JsonFileDefaults::JsonFileDefaults(std::filesystem::path file) : file_(std::move(file)) {
    const SharedFileRead read = readSharedFile(file_, largestFile);
    switch (read.outcome) {
        case SharedFileRead::Outcome::missing:
            return;
        // Throwing here leaves no object behind that could later write over the file.
        case SharedFileRead::Outcome::tooLarge:
            throw DecodingError("The settings file is larger than any settings file of this app.");
        case SharedFileRead::Outcome::failed:
            throw std::runtime_error(fmt::format("Could not read the settings file: {}", read.error));
        case SharedFileRead::Outcome::read:
            break;
    }
    values_ = decode(json::parse(read.bytes));
}

std::optional<DefaultsValue> JsonFileDefaults::value(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

void JsonFileDefaults::remove(std::string_view key) {
    const auto found = values_.find(key);
    // An absent key returns before write(), so removing it neither creates nor rewrites the file.
    if (found == values_.end()) return;
    DefaultsValues next = values_;
    // Erased by key because found points into values_, not into the copy.
    next.erase(std::string(key));
    write(next);
    values_ = std::move(next);
}

void JsonFileDefaults::store(std::string_view key, DefaultsValue value) {
    DefaultsValues next = values_;
    next.insert_or_assign(std::string(key), std::move(value));
    // Must come before the move: when it throws, values_ still holds the earlier value.
    write(next);
    values_ = std::move(next);
}

void JsonFileDefaults::write(const DefaultsValues& values) const {
    std::string text;
    try {
        // The text is complete before the disk is touched, so a key or text that cannot be encoded
        // leaves the file as it was.
        text = json::dump(encode(values));
    } catch (const nlohmann::json::type_error&) {
        throw EncodingError("A settings key or text is not valid UTF-8.");
    }
    const QString path = qtPath(file_);
    // The first write may find no folder yet; mkpath() also succeeds when the folder is already
    // there.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        throw std::runtime_error("Could not save the settings file: its folder could not be created.");
    try {
        writeAtomically(file_, text);
    } catch (const std::runtime_error& error) {
        // Puts the action before the cause, as in "Could not save the settings file: No space left
        // on device".
        throw std::runtime_error(fmt::format("Could not save the settings file: {}", error.what()));
    }
}

}  // namespace ventaro
