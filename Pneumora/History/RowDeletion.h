#pragma once

// Deleting rows of a history list: the rows are read as records from the order shown before the
// first delete, so later rows keep meaning what the user saw; then each is deleted and committed.
// The first failure stops it and is returned ("Could not delete: …"); empty when all went.

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include <QList>
#include <QString>

#include "Pneumora/App/HistoryWrites.h"

namespace ventaro {

template <class Record>
QString deleteRows(ModelContext& context, QList<int> rows, int count,
                   const std::function<std::shared_ptr<Record>(int)>& shown) {
    std::sort(rows.begin(), rows.end());
    std::vector<std::shared_ptr<Record>> records;
    for (const int row : rows) {
        if (row < 0 || row >= count) continue;
        // None when the row's record could not be read: it is gone already.
        if (auto record = shown(row); record && (records.empty() || records.back() != record))
            records.push_back(std::move(record));
    }
    for (const auto& record : records)
        if (QString error = HistoryWrites::remove(context, record); !error.isEmpty()) return error;
    return {};
}

}  // namespace ventaro
