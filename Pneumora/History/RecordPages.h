#pragma once

// The records of a long list in the order shown, read a page at a time when a row of the page is
// asked for, so that a list of hundreds of thousands opens at once. The list's rows (their row
// identities, in order) are read after each save; a page is read by its rows, so that a page deep
// down the list costs what the first one does. Only the pages read last are kept: scrolling through the
// whole list holds no more than a screen or two of records. Main thread only.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "VentaroStorage/DatabaseError.h"
#include "VentaroStorage/ModelContext.h"

namespace ventaro {

template <class Record>
class RecordPages {
public:
    static constexpr std::size_t pageSize = 100;
    // More rows than a tall window shows with the list's rows made ahead of the view.
    static constexpr std::size_t keptPages = 4;

    // `order` is the fetch of all rows in the order shown.
    explicit RecordPages(FetchDescriptor<Record> order) : order_(std::move(order)) {}

    // The list's rows as the database holds them now, each its record's row there, in the order
    // shown; an unreadable history holds none.
    std::vector<std::int64_t> read(ModelContext& context) const {
        std::vector<std::int64_t> rows;
        try {
            rows = context.fetchRows(order_);
        } catch (const DatabaseError&) {
            return {};
        }
        rows.resize(std::min<std::size_t>(rows.size(), std::numeric_limits<int>::max()));
        rows.shrink_to_fit();
        return rows;
    }
    // The rows held, as read: a list model makes them the rows read next, row by row, and forgets
    // the pages read before and after (a page holds the records of its rows as they stood).
    std::vector<std::int64_t>& rows() { return rows_; }
    void forget() { pages_.clear(); }
    int count() const { return static_cast<int>(rows_.size()); }
    // The row's key, its record's row in the database; -1 for no such row.
    std::int64_t key(int row) const { return row >= 0 && row < count() ? rows_[static_cast<std::size_t>(row)] : -1; }
    // The record of that key as the database holds it now; null when it has gone or cannot be read.
    std::shared_ptr<Record> find(ModelContext& context, std::int64_t key) const {
        try {
            FetchDescriptor<Record> one = order_;
            auto found = context.fetch(one.rows({key}));
            return found.empty() ? nullptr : std::move(found.front());
        } catch (const DatabaseError&) {
            return nullptr;
        }
    }

    // The record at that row; null for no such row or when its page cannot be read.
    std::shared_ptr<Record> at(ModelContext& context, int row) const {
        if (row < 0 || row >= count()) return nullptr;
        const Page* page = read(context, static_cast<std::size_t>(row) / pageSize);
        const std::size_t offset = static_cast<std::size_t>(row) % pageSize;
        return page != nullptr && offset < page->records.size() ? page->records[offset] : nullptr;
    }

private:
    struct Page {
        std::size_t index;
        std::uint64_t lastRead;
        std::vector<std::shared_ptr<Record>> records;
    };

    const Page* read(ModelContext& context, std::size_t index) const {
        const auto held = std::ranges::find(pages_, index, &Page::index);
        if (held != pages_.end()) {
            held->lastRead = ++reads_;
            return &*held;
        }
        const std::size_t first = index * pageSize;
        const std::vector<std::int64_t> rows(rows_.begin() + static_cast<std::ptrdiff_t>(first),
                                             rows_.begin() + static_cast<std::ptrdiff_t>(std::min(first + pageSize, rows_.size())));
        std::vector<std::shared_ptr<Record>> fetched;
        try {
            FetchDescriptor<Record> page = order_;
            fetched = context.fetch(page.rows(rows));
        } catch (const DatabaseError&) {
            return nullptr;  // the page is read again when one of its rows is next asked for
        }
        // Each at its row; a record deleted since the rows were read leaves its row empty.
        std::vector<std::shared_ptr<Record>> records(rows.size());
        for (auto& record : fetched)
            if (const auto id = record->id())
                if (const auto row = std::ranges::find(rows, id->rowID); row != rows.end())
                    records[static_cast<std::size_t>(row - rows.begin())] = std::move(record);
        if (pages_.size() == keptPages) pages_.erase(std::ranges::min_element(pages_, {}, &Page::lastRead));
        pages_.push_back({index, ++reads_, std::move(records)});
        return &pages_.back();
    }

    FetchDescriptor<Record> order_;
    std::vector<std::int64_t> rows_;
    mutable std::vector<Page> pages_;
    mutable std::uint64_t reads_ = 0;
};

}  // namespace ventaro
