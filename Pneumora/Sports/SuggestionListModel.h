#pragma once

// A program page's suggested exercises, grouped by purpose, as a list for QML: each row carries
// its purpose's heading when it is the first of its purpose.

#include <optional>
#include <vector>

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include "Pneumora/Sports/CategoryPage.h"

namespace ventaro {

class SuggestionListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the program page.")

public:
    enum Role { headingRole = Qt::UserRole + 1, nameRole, reasonRole, exerciseIDRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const std::vector<CategoryPage::SuggestionEntry>& entries() const { return entries_; }
    void setEntries(std::vector<CategoryPage::SuggestionEntry> entries);
    std::optional<std::int64_t> exerciseID(int row) const;

private:
    std::vector<CategoryPage::SuggestionEntry> entries_;
};

}  // namespace ventaro
