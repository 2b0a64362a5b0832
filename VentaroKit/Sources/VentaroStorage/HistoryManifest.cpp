/*
 * Reduces a store to the date keys of its records, carries those keys through JSON, and uses a
 * peer's keys to cut an archive down to what that peer lacks. In a sync, one side calls snapshot
 * and toJson, and the other calls fromJson and then missing. Each kind keeps its own set, so a key
 * listed for one kind has no effect on another. The writer and the reader share the name
 * constants, which keeps the two JSON directions in step.
 */
#include "VentaroStorage/HistoryManifest.h"

#include "VentaroStorage/HistoryArchive.h"
#include "VentaroStorage/StoredDateKeys.h"

namespace ventaro {

namespace {
constexpr std::string_view lungTestsKey = "lungTests";
constexpr std::string_view trainingKey = "training";
constexpr std::string_view apneaKey = "apnea";
constexpr std::string_view tireKey = "tire";

// Going through a set drops duplicates, so two records whose dates round to the same key are
// listed once.
template <class Record>
std::set<std::int64_t> storedKeys(ModelContext& context, std::string_view kind) {
    const auto keys = storedDateKeys<Record>(context, kind);
    return {keys.begin(), keys.end()};
}

template <class J>
std::set<std::int64_t> keysFromJson(const J& object, std::string_view name) {
    const J& array = json::requireMember(object, name);
    // Checked before the loop so that null or {} is rejected rather than read as an empty list.
    json::requireArray(array, name);
    std::set<std::int64_t> keys;
    for (const J& element : array) keys.insert(json::asInt64(element, name));
    return keys;
}

template <class J>
HistoryManifest manifestFromJson(const J& value) {
    json::requireObject(value, "manifest");
    // The initialisers fill the fields by position. All four have the same type, so a swapped pair
    // would compile and silently mix up the kinds.
    return {keysFromJson(value, lungTestsKey), keysFromJson(value, trainingKey),
            keysFromJson(value, apneaKey), keysFromJson(value, tireKey)};
}

// The entries whose keys the peer does not list; an entry without a key is no peer's.
template <class Entry, class KeyOf>
std::vector<Entry> notListed(const std::vector<Entry>& entries, const std::set<std::int64_t>& listed,
                             KeyOf keyOf) {
    std::vector<Entry> out;
    for (const Entry& entry : entries) {
        const auto key = keyOf(entry).identityKey();
        // The empty key is tested first because dereferencing it would be undefined. Entries that
        // stay keep their order, and duplicates among them stay too.
        if (!key || !listed.contains(*key)) out.push_back(entry);
    }
    return out;
}
}  // namespace

HistoryManifest HistoryManifest::snapshot(ModelContext& context) {
    HistoryManifest manifest;
    manifest.lungTests = storedKeys<LungTestRecord>(context, "a lung test");
    manifest.training = storedKeys<TrainingRecord>(context, "a training session");
    manifest.apnea = storedKeys<ApneaRecord>(context, "an apnea test");
    manifest.tire = storedKeys<TIRERecord>(context, "a TIRE test");
    return manifest;
}

OrderedJson HistoryManifest::toJson() const {
    return OrderedJson{
        {lungTestsKey, lungTests}, {trainingKey, training}, {apneaKey, apnea}, {tireKey, tire}};
}

HistoryManifest HistoryManifest::fromJson(const Json& value) {
    return manifestFromJson(value);
}

HistoryManifest HistoryManifest::fromJson(const OrderedJson& value) {
    return manifestFromJson(value);
}

HistoryArchive HistoryArchive::missing(const HistoryManifest& peer) const {
    // Generic because each kind has its own entry type; all that is needed of it is a date member.
    const auto date = [](const auto& entry) { return entry.date; };
    HistoryArchive out;
    out.format = format;
    out.version = version;
    out.exported = exported;
    out.lungTests = notListed(lungTests, peer.lungTests, date);
    out.training = notListed(training, peer.training, date);
    out.apnea = notListed(apnea, peer.apnea, date);
    out.tire = notListed(tire, peer.tire, date);
    out.customExercises = customExercises;
    return out;
}

}  // namespace ventaro
