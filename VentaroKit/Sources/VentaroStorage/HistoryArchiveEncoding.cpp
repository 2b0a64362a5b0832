// The history file as text: one pass over the archive into one reserved buffer.

#include <fmt/format.h>

#include "VentaroCore/Base64.h"
#include "VentaroCore/HugePages.h"
#include "VentaroCore/Json.h"
#include "VentaroCore/PrettyJsonWriter.h"
#include "VentaroStorage/HistoryArchive.h"
#include "VentaroStorage/HistoryArchiveFields.h"

namespace ventaro {

namespace {

// Dates go out as Unix seconds, which the reader turns back with Date::fromUnix; the two must
// change together. The name is passed a second time so that an error can say which value was
// refused.
void write(PrettyJsonWriter& writer, std::string_view name, Date value) {
    writer.key(name);
    writer.number(value.unixSeconds(), name);
}
void write(PrettyJsonWriter& writer, std::string_view name, double value) {
    writer.key(name);
    writer.number(value, name);
}
void write(PrettyJsonWriter& writer, std::string_view name, std::int64_t value) {
    writer.key(name);
    writer.integer(value);
}
void write(PrettyJsonWriter& writer, std::string_view name, const std::string& value) {
    writer.key(name);
    writer.string(value, name);
}
void write(PrettyJsonWriter& writer, std::string_view name, const Bytes& value) {
    writer.key(name);
    writer.base64(value);
}
// An empty list is still written, as []. That differs from an absent optional, whose key is left
// out.
void write(PrettyJsonWriter& writer, std::string_view name, const std::vector<double>& value) {
    writer.key(name);
    writer.beginArray();
    for (double element : value) writer.number(element, name);
    writer.endArray();
}
// An absent value is left out, key and all.
template <class T>
void write(PrettyJsonWriter& writer, std::string_view name, const std::optional<T>& value) {
    if (value) write(writer, name, *value);
}

// Writes one list of the file. The properties come from the record's schema, so the functions
// above must cover each type a property can have.
template <class Record>
void writeEntries(PrettyJsonWriter& writer, std::string_view listName,
                  const std::vector<typename Record::Values>& entries) {
    writer.key(listName);
    writer.beginArray();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        writer.beginObject();
        try {
            // The properties are visited in sorted order because the file promises sorted keys and
            // the writer gets them one after another.
            for (const auto* property : historyArchiveFields::sorted<Record>())
                std::visit([&](auto member) { write(writer, property->name, entries[i].*member); },
                           property->member);
        } catch (const EncodingError& error) {
            // The inner error knows only the property, so the list and the entry are added here.
            // Entries count from 1: index 2 is reported as entry 3.
            throw EncodingError(fmt::format("{} ({}, entry {})", error.what(), listName, i + 1));
        }
        writer.endObject();
    }
    writer.endArray();
}

// Room for the whole file, so that the buffer is never copied to grow (a copy would hold the file
// twice): the Base64 of every blob as if each character were an escaped slash, and a generous
// allowance for everything else. Room that is never written takes no memory.
std::size_t expectedSize(const HistoryArchive& archive) {
    constexpr std::size_t perEntry = 1024;
    // Three bytes become four Base64 characters, for which eight are reserved.
    const auto blob = [](const auto& bytes) { return 2 * base64::encodedLength(bytes.size()); };
    const auto optionalBlob = [&](const std::optional<Bytes>& bytes) { return bytes ? blob(*bytes) : 0; };
    // The extra `perEntry` covers the outer object: two records without blobs reserve 1024 + 2 *
    // 1024 = 3072 characters.
    std::size_t size = perEntry + archive.recordCount() * perEntry;
    for (const auto& entry : archive.training)
        size += optionalBlob(entry.breathData) + optionalBlob(entry.traceData) +
                optionalBlob(entry.heartRateData) + optionalBlob(entry.phaseData) +
                optionalBlob(entry.oxygenData) + optionalBlob(entry.perfusionData);
    for (const auto& entry : archive.apnea)
        size += optionalBlob(entry.heartRateData) + optionalBlob(entry.oxygenData) +
                optionalBlob(entry.perfusionData);
    // These lists can have any length, so they are counted apart from the fixed allowance, at 32
    // characters a number.
    for (const auto& entry : archive.tire)
        size += 32 * (entry.breathSMIP.size() + entry.breathPeaks.size() + entry.breathDurations.size());
    for (const auto& entry : archive.customExercises) size += blob(entry.json);
    return size;
}

}  // namespace

// The members are put in alphabetical order by hand, so a new one has to be inserted at its sorted
// place. When a value cannot be written, the exception leaves before the return and the partial
// text is dropped.
std::string HistoryArchive::encoded() const {
    std::string out;
    out.reserve(expectedSize(*this));
    // Has to follow reserve(), which fixes the address and size passed here, and precede the
    // writing that first touches the memory.
    preferHugePages(out.data(), out.capacity());
    PrettyJsonWriter writer(out);
    writer.beginObject();
    writeEntries<ApneaRecord>(writer, "apnea", apnea);
    writeEntries<CustomExerciseRecord>(writer, "customExercises", customExercises);
    write(writer, "exported", exported);
    write(writer, "format", format);
    writeEntries<LungTestRecord>(writer, "lungTests", lungTests);
    writeEntries<TIRERecord>(writer, "tire", tire);
    writeEntries<TrainingRecord>(writer, "training", training);
    write(writer, "version", version);
    writer.endObject();
    return out;
}

}  // namespace ventaro
