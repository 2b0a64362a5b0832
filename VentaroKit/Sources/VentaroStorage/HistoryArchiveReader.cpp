/*
 * Turns the parser's events into a HistoryArchive and keeps its place by counting open containers:
 * depth 1 is the top-level object, 2 a list's array, 3 an entry, 4 an entry's list of numbers. A
 * key settles what the next value belongs to; the value is then checked against the depth it
 * arrives at and handed to the header fields or to the list being read. A problem of the content
 * only starts skipping, so that parsing goes on to the end, where finish() decides which error is
 * thrown. One instance serves one document, as finish() moves the archive out of it.
 */
#include "VentaroStorage/HistoryArchiveReader.h"

#include <fmt/format.h>

#include "VentaroCore/Json.h"

namespace ventaro {

using namespace historyArchiveEntries;

// The list readers fill archive_ in place, so archive_ must stay declared before lists_: members
// are initialised in the order of their declaration.
HistoryArchiveReader::HistoryArchiveReader() : lists_(listReaders(archive_)) {}

HistoryArchiveReader::~HistoryArchiveReader() = default;

// Only the first problem is kept. When a container is at fault its opening is already counted in
// depth_, so depth_ - 1 covers it too. A bad property value at depth 3 gives a skip_ of 2, for the
// entry and its list; a bad "exported" number at depth 1 gives 0, and the next header key is read
// as usual.
void HistoryArchiveReader::fail(std::string_view problem, std::string_view key) {
    if (!problem_) {
        problem_ = list_ != nullptr
                       ? fmt::format("The history file couldn't be read: {} for \"{}\" in {} entry {}.",
                                     problem, key, list_->name(), list_->entryNumber())
                       : fmt::format("The history file couldn't be read: {} for \"{}\".", problem, key);
    }
    // Everything up to the top-level object is passed over from here on.
    skip_ = depth_ - 1;
    // Cleared last, because the message above needs the list's name and entry number.
    list_ = nullptr;
}

bool HistoryArchiveReader::scalar(Scalar value) {
    if (skip_ > 0) return true;
    if (skipNextValue_) {
        skipNextValue_ = false;
        return true;
    }
    switch (depth_) {
        case 0:
            // topIsObject_ stays false, so finish() refuses the document whatever the parser
            // reports.
            return false;  // the document is no object
        case 1:
            return topScalar(value);
        case 2:
            fail(expectedObject, list_->name());
            return true;
        case 3:
            if (const Problem problem = list_->value(value); !problem.empty()) fail(problem, list_->field());
            return true;
        default:
            if (const Problem problem = list_->number(value); !problem.empty()) fail(problem, list_->field());
            return true;
    }
}

// Each case sets its state afresh, so the last of several equal keys counts: "version": 1 followed
// by "version": null leaves no version. A null "exported" or list counts as missing, not as a
// value of the wrong type.
bool HistoryArchiveReader::topScalar(Scalar& value) {
    const bool isNull = std::holds_alternative<std::nullptr_t>(value);
    switch (topKey_) {
        case TopKey::format: {
            auto* const* text = std::get_if<std::string*>(&value);
            format_ = text != nullptr ? std::optional<std::string>(std::move(**text)) : std::nullopt;
            break;
        }
        case TopKey::version: {
            std::int64_t version = 0;
            const auto* number = std::get_if<Number>(&value);
            version_ = number != nullptr && toInt64(*number, version).empty() ? std::optional(version)
                                                                              : std::nullopt;
            break;
        }
        case TopKey::exported:
            exportedSeen_ = !isNull;
            if (!isNull)
                if (const Problem problem = assign(value, archive_.exported); !problem.empty())
                    fail(problem, "exported");
            break;
        case TopKey::list:
            listSeen_[topList_] = !isNull;
            if (!isNull) fail(expectedArray, lists_[topList_]->name());
            break;
        default:
            break;
    }
    topKey_ = TopKey::none;
    return true;
}

bool HistoryArchiveReader::key(std::string& name) {
    if (skip_ > 0) return true;
    if (depth_ == 1) {
        topKey_ = TopKey::ignored;
        if (name == "format") topKey_ = TopKey::format;
        if (name == "version") topKey_ = TopKey::version;
        if (name == "exported") topKey_ = TopKey::exported;
        for (std::size_t i = 0; i < lists_.size(); ++i) {
            if (name == lists_[i]->name()) {
                topKey_ = TopKey::list;
                topList_ = i;
            }
        }
        // After a problem the records are no longer read; the header still counts.
        if (topKey_ == TopKey::list && problem_) topKey_ = TopKey::ignored;
        skipNextValue_ = topKey_ == TopKey::ignored;
        return true;
    }
    if (!list_->selectField(name)) skipNextValue_ = true;
    return true;
}

// A container where a value was expected: a list's array, an entry's object, a list of numbers.
// Opens a container; true when it lies inside a skipped value or is one itself.
bool HistoryArchiveReader::enterSkippedContainer() {
    // Counted before any check, since the closing events take one off in every case. For an
    // unknown key with the value {"a": [1]}, skip_ goes 1, 2, 1, 0, and the key after it is read
    // normally.
    ++depth_;
    if (skip_ > 0) {
        ++skip_;
        return true;
    }
    if (skipNextValue_) {
        skipNextValue_ = false;
        skip_ = 1;
        return true;
    }
    return false;
}

// A header value that is an object or array: "exported" fails; any other is dropped and skipped.
void HistoryArchiveReader::headerValueIsContainer() {
    if (topKey_ == TopKey::exported) {
        exportedSeen_ = true;
        fail(expectedNumber, "exported");
        return;
    }
    // Also drops what an earlier key of the same name left behind, so that an unusable value can't
    // hide behind a good one.
    if (topKey_ == TopKey::format) format_.reset();
    if (topKey_ == TopKey::version) version_.reset();
    skip_ = 1;
}

bool HistoryArchiveReader::startObject() {
    if (enterSkippedContainer()) return true;
    switch (depth_) {
        case 1:
            topIsObject_ = true;
            return true;
        case 2:  // a header value or a list that is an object
            if (topKey_ == TopKey::list) {
                listSeen_[topList_] = true;
                fail(expectedArray, lists_[topList_]->name());
            } else {
                headerValueIsContainer();
            }
            topKey_ = TopKey::none;
            return true;
        case 3:
            list_->beginEntry();
            return true;
        default:
            fail(list_->unexpectedContainer(), list_->field());
            return true;
    }
}

bool HistoryArchiveReader::startArray() {
    if (enterSkippedContainer()) return true;
    switch (depth_) {
        case 1:
            return false;  // the document is no object
        case 2:
            if (topKey_ == TopKey::list) {
                listSeen_[topList_] = true;
                list_ = lists_[topList_].get();
                // A list named twice starts over instead of growing, so the entry numbers in
                // messages match the array being read.
                list_->clear();
            } else {
                headerValueIsContainer();
            }
            topKey_ = TopKey::none;
            return true;
        case 3:
            fail(expectedObject, list_->name());
            return true;
        case 4:
            if (const Problem problem = list_->beginNumbers(); !problem.empty())
                fail(problem, list_->field());
            return true;
        default:
            fail(expectedNumber, list_->field());
            return true;
    }
}

bool HistoryArchiveReader::endObject() {
    --depth_;
    if (skip_ > 0) {
        --skip_;
        return true;
    }
    // The depth is the one after closing: 2 means that an entry has ended, 0 that the document
    // has. An entry with a missing property is not added, so entryNumber() still names it in the
    // message.
    if (depth_ == 2)
        if (const Problem problem = list_->endEntry(); !problem.empty()) {
            fail(problem, list_->field());
            // The entry's object is closed already: only its list is left to pass over.
        }
    return true;
}

bool HistoryArchiveReader::endArray() {
    --depth_;
    if (skip_ > 0) {
        --skip_;
        return true;
    }
    // At depth 1 the list itself has closed; at depth 3 it was a list of numbers, and its entry is
    // still being read.
    if (depth_ == 1) list_ = nullptr;
    return true;
}

HistoryArchive HistoryArchiveReader::finish(bool parsed) {
    // The header is judged before the content: a file of a later version may hold lists that look
    // wrong here, and has to be reported as newer, not as damaged.
    if (!parsed || !topIsObject_ || format_ != HistoryArchive::formatName || !version_)
        throw HistoryArchive::ArchiveError::notAnArchive();
    if (*version_ > HistoryArchive::currentVersion)
        throw HistoryArchive::ArchiveError::newerVersion(*version_);
    // Must come before the search for missing lists: key() ignores the lists that follow a
    // problem, so they were never marked in listSeen_.
    if (problem_) throw DecodingError(*problem_);
    if (!exportedSeen_)
        throw DecodingError(
            fmt::format("The history file couldn't be read: {} for \"exported\".", missingKey));
    for (std::size_t i = 0; i < lists_.size(); ++i)
        if (!listSeen_[i])
            throw DecodingError(fmt::format("The history file couldn't be read: {} for \"{}\".", missingKey,
                                            lists_[i]->name()));
    archive_.format = std::move(*format_);
    archive_.version = *version_;
    return std::move(archive_);
}

HistoryArchive HistoryArchiveReader::read(std::string_view bytes) {
    HistoryArchiveReader reader;
    const bool parsed = json::readEvents(bytes, reader);
    return reader.finish(parsed);
}

}  // namespace ventaro
