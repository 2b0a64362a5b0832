#pragma once

// A list model that goes from the rows it holds to the rows read next by the rows that went and
// the rows that came (RowChanges), so that its views keep their current row and what they show
// through a save; the rows both reads hold are told changed, as their records may be. Main thread
// only.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include <QAbstractListModel>

#include "Pneumora/Controls/RowChanges.h"

namespace ventaro {

class RowReplacingModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

protected:
    // Makes `rows` hold `next`, row by row, keyed by `key` (a row → its key); `settled` runs once
    // they are those of `next`, before their data is told changed.
    template <class Row, class Key>
    void replaceRows(std::vector<Row>& rows, std::vector<Row> next, Key key, const std::function<void()>& settled = {}) {
        std::vector<std::int64_t> before;
        std::vector<std::int64_t> after;
        before.reserve(rows.size());
        after.reserve(next.size());
        for (const Row& row : rows) before.push_back(key(row));
        for (const Row& row : next) after.push_back(key(row));
        const std::optional<RowChanges> changes = RowChanges::between(before, after);
        if (!changes) {
            beginResetModel();
            rows = std::move(next);
            if (settled) settled();
            endResetModel();
            return;
        }
        for (auto span = changes->removed.rbegin(); span != changes->removed.rend(); ++span) {
            beginRemoveRows({}, span->first, span->last);
            rows.erase(rows.begin() + span->first, rows.begin() + span->last + 1);
            endRemoveRows();
        }
        for (const RowChanges::Span& span : changes->inserted) {
            beginInsertRows({}, span.first, span.last);
            rows.insert(rows.begin() + span.first, next.begin() + span.first, next.begin() + span.last + 1);
            endInsertRows();
        }
        rows = std::move(next);
        if (settled) settled();
        if (!rows.empty()) emit dataChanged(index(0), index(static_cast<int>(rows.size()) - 1));
    }
};

}  // namespace ventaro
