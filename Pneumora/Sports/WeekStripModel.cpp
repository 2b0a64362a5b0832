/*
 * Holds the day cards of a week for QML as a flat list: setDays replaces the whole set, data turns
 * one card into role values, and item leads from a day and entry position back to the plan item
 * behind it.
 */
#include "Pneumora/Sports/WeekStripModel.h"

#include <QVariantList>
#include <QVariantMap>

namespace ventaro {

int WeekStripModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(days_.size());
}

QVariant WeekStripModel::data(const QModelIndex& index, int role) const {
    // The check also compares the row with rowCount, so the cast and subscript below stay within
    // days_.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const CategoryPage::DayCard& day = days_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case labelRole: return QString::fromStdString(day.label);
        case isTodayRole: return day.isToday;
        // Rest is derived, not stored: a day without entries counts as a rest day.
        case restRole: return day.entries.empty();
        case entriesRole: {
            QVariantList entries;
            for (const CategoryPage::PlanEntry& entry : day.entries)
                entries.append(QVariantMap{{QStringLiteral("name"), QString::fromStdString(entry.name)},
                                           {QStringLiteral("detail"), QString::fromStdString(entry.detail)},
                                           {QStringLiteral("done"), entry.done}});
            return entries;
        }
        default: return {};
    }
}

QHash<int, QByteArray> WeekStripModel::roleNames() const {
    return {{labelRole, "label"}, {isTodayRole, "isToday"}, {restRole, "rest"}, {entriesRole, "entries"}};
}

void WeekStripModel::setDays(std::vector<CategoryPage::DayCard> days) {
    // The assignment must sit between the two reset calls, because views drop their indexes and
    // read every row again.
    beginResetModel();
    days_ = std::move(days);
    endResetModel();
}

std::optional<PlanItem> WeekStripModel::item(int day, int entry) const {
    // The sign is tested before the cast, which would turn -1 into a huge number.
    if (day < 0 || static_cast<std::size_t>(day) >= days_.size()) return std::nullopt;
    const auto& entries = days_[static_cast<std::size_t>(day)].entries;
    if (entry < 0 || static_cast<std::size_t>(entry) >= entries.size()) return std::nullopt;
    return entries[static_cast<std::size_t>(entry)].item;
}

}  // namespace ventaro
