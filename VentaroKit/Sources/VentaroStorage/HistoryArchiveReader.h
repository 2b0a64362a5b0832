#pragma once

// Reads a history file in one pass of the JSON event reader, building the entries as the values
// arrive, so that the file is never held as a tree and each blob's text is decoded straight from
// the reader's buffer.
//
// The file must first pass as a history file at all (valid JSON, an object, a text "format" and
// an integer "version"); only then do the problems of its content count. So the first content
// problem is noted and the rest of the document is still read for its syntax and header.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "VentaroCore/JsonEventReader.h"
#include "VentaroStorage/HistoryArchive.h"
#include "VentaroStorage/HistoryArchiveEntries.h"

namespace ventaro {

class HistoryArchiveReader final : public json::EventHandler {
    using Number = historyArchiveEntries::Number;
    using Scalar = historyArchiveEntries::Scalar;
    using ListReader = historyArchiveEntries::ListReader;

public:
    // Throws HistoryArchive::ArchiveError or DecodingError.
    static HistoryArchive read(std::string_view bytes);

    HistoryArchiveReader();
    ~HistoryArchiveReader();
    HistoryArchiveReader(const HistoryArchiveReader&) = delete;
    HistoryArchiveReader& operator=(const HistoryArchiveReader&) = delete;

    // The parser's events.
    bool null() override { return scalar(nullptr); }
    bool boolean(bool value) override { return scalar(value); }
    bool number(Number value) override { return scalar(value); }
    bool string(std::string& value) override { return scalar(&value); }
    bool startObject() override;
    bool key(std::string& name) override;
    bool endObject() override;
    bool startArray() override;
    bool endArray() override;

private:
    bool enterSkippedContainer();
    void headerValueIsContainer();
    enum class TopKey { none, format, version, exported, list, ignored };

    bool scalar(Scalar value);
    bool topScalar(Scalar& value);
    void fail(std::string_view problem, std::string_view key);
    HistoryArchive finish(bool parsed);

    HistoryArchive archive_;
    std::array<std::unique_ptr<ListReader>, 5> lists_;
    std::array<bool, 5> listSeen_{};
    ListReader* list_ = nullptr;  // the list being read

    int depth_ = 0;  // open objects and arrays
    int skip_ = 0;   // of those, the ones whose content is ignored
    bool skipNextValue_ = false;
    bool topIsObject_ = false;
    TopKey topKey_ = TopKey::none;
    std::size_t topList_ = 0;  // the list named by the last top-level key

    // Absent when missing, null or of the wrong type: all make the file no history file.
    std::optional<std::string> format_;
    std::optional<std::int64_t> version_;
    bool exportedSeen_ = false;
    std::optional<std::string> problem_;  // the first problem of the content
};

}  // namespace ventaro
