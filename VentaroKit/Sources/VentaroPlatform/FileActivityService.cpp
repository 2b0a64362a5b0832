/*
 * Keeps each live activity as one JSON file whose name is the activity's identifier. A request
 * makes the folder and a fresh identifier; later calls turn an identifier back into a path through
 * fileOf, which refuses any other text. Nothing is cached between calls, so a second service on
 * the same folder sees the same activities. Updates and ends swallow their file errors and still
 * report completion, while a request throws.
 */
#include "VentaroPlatform/FileActivityService.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>
#include <QUuid>

#include "VentaroPlatform/AtomicFile.h"
#include "VentaroPlatform/FilePaths.h"
#include "VentaroPlatform/PrivateFolder.h"
#include "VentaroPlatform/SharedFileRead.h"

namespace ventaro {
namespace {

constexpr std::string_view attributesKey = "attributes";
constexpr std::string_view stateKey = "state";
constexpr std::string_view extension = ".json";

// Only names the service itself gives, so a stray file never becomes a path to write.
bool isIdentifier(std::string_view id) {
    const QString text = QString::fromUtf8(id.data(), static_cast<qsizetype>(id.size()));
    // The text must survive the round trip unchanged, so an upper-case or braced form is refused
    // though it parses. Malformed text parses to the null UUID, and the null check also refuses
    // the null UUID written out in full.
    return text == QUuid::fromString(text).toString(QUuid::WithoutBraces) && !QUuid::fromString(text).isNull();
}

// Far more than any activity the app writes; a larger file is not an activity, and reading it
// whole would let whoever wrote it hold the reader's memory.
constexpr std::size_t largestActivity = 64 * 1024;

// Absent covers a file that is gone, too large, not JSON, or JSON whose top level is not an
// object.
std::optional<Json> readActivity(const std::filesystem::path& file) {
    const SharedFileRead read = readSharedFile(file, largestActivity);
    if (read.outcome != SharedFileRead::Outcome::read) return std::nullopt;
    return json::decodeOrAbsent([&] {
        Json activity = json::parse(read.bytes);
        json::requireObject(activity, "activity");
        return activity;
    });
}

}  // namespace

FileActivityService::FileActivityService(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::vector<std::string> FileActivityService::activities() const {
    std::vector<std::string> ids;
    std::error_code error;
    // The error code turns a missing folder into an empty range, so listing before the first
    // request gives no activities instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        const std::filesystem::path& path = entry.path();
        if (path.extension() != extension || !entry.is_regular_file(error)) continue;
        std::string id = path.stem().string();
        if (isIdentifier(id)) ids.push_back(std::move(id));
    }
    // Directory order is unspecified. Identifiers are random, so the sorted order says nothing
    // about age.
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::string FileActivityService::request(const Json& attributes, const Json& state) {
    ensurePrivateFolder(folder_);
    const std::string id = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    Json activity = Json::object();
    activity[attributesKey] = attributes;
    activity[stateKey] = state;
    try {
        // The identifier was just made in the form isIdentifier accepts, so fileOf has a value
        // here.
        writeAtomically(*fileOf(id), json::dump(activity));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(
            fmt::format("The activity could not be written to {}: {}", folder_.string(), error.what()));
    }
    return id;
}

void FileActivityService::update(const std::string& id, const Json& state, Completion done) {
    // An ended activity has no file and stays ended.
    if (const auto file = fileOf(id)) {
        // The caller passes only the state; the attributes have to come from the file, so an
        // unreadable file is left as it is.
        if (auto activity = readActivity(*file)) {
            (*activity)[stateKey] = state;
            if (const auto text = json::encodeOrAbsent([&] { return json::dump(*activity); })) {
                try {
                    writeAtomically(*file, *text);
                } catch (const std::runtime_error&) {
                    // No error path: the activity keeps its last state.
                }
            }
        }
    }
    // Runs before update returns, also when the identifier is unknown or the write failed.
    done();
}

std::optional<Json> FileActivityService::read(const std::string& id) const {
    const auto file = fileOf(id);
    return file ? readActivity(*file) : std::nullopt;
}

void FileActivityService::end(const std::string& id, Completion done) {
    if (const auto file = fileOf(id)) {
        std::error_code ignored;
        // With the error code, ending an activity whose file is already gone is no error.
        std::filesystem::remove(*file, ignored);
    }
    done();
}

// Identifiers from callers pass this check before they become part of a path: "../notes" gives no
// path at all.
std::optional<std::filesystem::path> FileActivityService::fileOf(std::string_view id) const {
    if (!isIdentifier(id)) return std::nullopt;
    return folder_ / (std::string(id) + std::string(extension));
}

}  // namespace ventaro
