#pragma once

// The seven day cards of a program page's week strip, Monday first, as a list for QML.

#include <vector>

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include "Pneumora/Sports/CategoryPage.h"

namespace ventaro {

class WeekStripModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the program page.")

public:
    // "entries" are maps with "name", "detail" and "done".
    enum Role { labelRole = Qt::UserRole + 1, isTodayRole, restRole, entriesRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const std::vector<CategoryPage::DayCard>& days() const { return days_; }
    void setDays(std::vector<CategoryPage::DayCard> days);
    // The plan item of a day's entry; absent for a place that holds none.
    std::optional<PlanItem> item(int day, int entry) const;

private:
    std::vector<CategoryPage::DayCard> days_;
};

}  // namespace ventaro
