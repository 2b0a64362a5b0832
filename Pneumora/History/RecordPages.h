#pragma once

// The records of a long list in the order shown, read a page at a time when a row of the page is
// first asked for, so that a list of hundreds of thousands opens at once. Main thread only.

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "VentaroStorage/DatabaseError.h"
#include "VentaroStorage/ModelContext.h"

namespace ventaro {

template <class Record>
class RecordPages {
public:
    // `order` is the fetch of all rows in the order shown.
    explicit RecordPages(FetchDescriptor<Record> order) : order_(std::move(order)) {}

    // Forgets every page read: the list now has this many rows.
    void reset(std::size_t count) { records_.assign(count, nullptr); }
    int count() const { return static_cast<int>(records_.size()); }

    // The record at that row; null for no such row or when its page cannot be read.
    std::shared_ptr<Record> at(ModelContext& context, int row) const {
        if (row < 0 || row >= count()) return nullptr;
        const auto index = static_cast<std::size_t>(row);
        if (!records_[index]) {
            const std::size_t first = index / pageSize * pageSize;
            try {
                FetchDescriptor<Record> page = order_;
                auto fetched = context.fetch(page.offset(first).limit(pageSize));
                for (std::size_t i = 0; i < fetched.size() && first + i < records_.size(); ++i)
                    records_[first + i] = std::move(fetched[i]);
            } catch (const DatabaseError&) {
                // the row stays empty until the list is read again
            }
        }
        return records_[index];
    }

private:
    static constexpr std::size_t pageSize = 100;

    FetchDescriptor<Record> order_;
    mutable std::vector<std::shared_ptr<Record>> records_;
};

}  // namespace ventaro
