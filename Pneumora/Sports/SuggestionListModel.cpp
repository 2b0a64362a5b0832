/*
 * Holds the page's suggestions as a flat list and hands them to QML by role. The page replaces all
 * rows at once through setEntries, and a tapped row is turned back into an exercise through
 * exerciseID.
 */
#include "Pneumora/Sports/SuggestionListModel.h"

namespace ventaro {

int SuggestionListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant SuggestionListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const CategoryPage::SuggestionEntry& entry = entries_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case headingRole: return QString::fromStdString(entry.heading);
        case nameRole: return QString::fromStdString(entry.name);
        case reasonRole: return QString::fromStdString(entry.suggestion.reason);
        // QVariant takes qint64 directly, while std::int64_t can be a different type of the same
        // width on some platforms.
        case exerciseIDRole: return static_cast<qint64>(entry.suggestion.exerciseID);
        default: return {};
    }
}

QHash<int, QByteArray> SuggestionListModel::roleNames() const {
    return {{headingRole, "heading"}, {nameRole, "name"}, {reasonRole, "reason"}, {exerciseIDRole, "exerciseID"}};
}

void SuggestionListModel::setEntries(std::vector<CategoryPage::SuggestionEntry> entries) {
    // The swap must sit between the two reset calls, so that views drop their old indexes before
    // the rows change.
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
}

std::optional<std::int64_t> SuggestionListModel::exerciseID(int row) const {
    // With three entries, rows 0 to 2 give an id, while -1 and 3 give nothing.
    if (row < 0 || static_cast<std::size_t>(row) >= entries_.size()) return std::nullopt;
    return entries_[static_cast<std::size_t>(row)].suggestion.exerciseID;
}

}  // namespace ventaro
