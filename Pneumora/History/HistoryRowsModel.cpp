/*
 * Joins two list models into one flat list without copying a record: positions are worked out from
 * the number of lung tests, and data is asked of the model that owns the row. Changes in either
 * source are passed on as changes of this list, moved to where that source's rows start.
 */
#include "Pneumora/History/HistoryRowsModel.h"

namespace ventaro {

// Both models are kept by reference and must outlive this one.
HistoryRowsModel::HistoryRowsModel(LungTestListModel& tests, SessionListModel& sessions, QObject* parent)
    : QAbstractListModel(parent), tests_(tests), sessions_(sessions) {
    follow(tests_);
    follow(sessions_);
}

void HistoryRowsModel::follow(QAbstractListModel& source) {
    // Each "about to" signal has to open the change here before the source's count moves, since
    // rowCount reads the counts live; the matching "done" signal closes it. A reset of one source
    // resets the whole list.
    connect(&source, &QAbstractItemModel::modelAboutToBeReset, this, &HistoryRowsModel::beginResetModel);
    connect(&source, &QAbstractItemModel::modelReset, this, &HistoryRowsModel::endResetModel);
    connect(&source, &QAbstractItemModel::rowsAboutToBeInserted, this, [this, &source](const QModelIndex&, int first, int last) {
        // With 2 lung tests, sessions inserted at 0 to 1 are announced as rows 2 to 3.
        beginInsertRows({}, offset(source) + first, offset(source) + last);
    });
    connect(&source, &QAbstractItemModel::rowsInserted, this, &HistoryRowsModel::endInsertRows);
    connect(&source, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this, &source](const QModelIndex&, int first, int last) {
        beginRemoveRows({}, offset(source) + first, offset(source) + last);
    });
    connect(&source, &QAbstractItemModel::rowsRemoved, this, &HistoryRowsModel::endRemoveRows);
    connect(&source, &QAbstractItemModel::dataChanged, this, [this, &source](const QModelIndex& from, const QModelIndex& to) {
        // No roles are passed on, which tells views to read all of them again.
        emit dataChanged(index(offset(source) + from.row()), index(offset(source) + to.row()));
    });
}

int HistoryRowsModel::offset(const QAbstractListModel& source) const {
    // Told apart by address; a source other than the tests counts as the sessions.
    return &source == &tests_ ? 0 : tests_.count();
}

int HistoryRowsModel::rowCount(const QModelIndex& parent) const {
    // A flat list: rows have no children.
    return parent.isValid() ? 0 : tests_.count() + sessions_.count();
}

QVariant HistoryRowsModel::data(const QModelIndex& index, int role) const {
    // Rejects invalid, foreign and out-of-range indexes, so the row passed on below exists in its
    // own model.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const bool isTest = index.row() < tests_.count();
    // With 2 lung tests, row 1 is test 1 and row 2 is session 0.
    const int row = isTest ? index.row() : index.row() - tests_.count();
    switch (role) {
        case kindRole: return isTest ? QStringLiteral("lungTest") : QStringLiteral("session");
        case sectionRole: return isTest ? QStringLiteral("Lung tests") : QStringLiteral("Training sessions");
        case rowRole: return row;
        case dateRole:
            return isTest ? tests_.data(tests_.index(row), LungTestListModel::dateRole)
                          : sessions_.data(sessions_.index(row), SessionListModel::dateRole);
        case summaryRole:
            return isTest ? tests_.data(tests_.index(row), LungTestListModel::summaryRole)
                          : sessions_.data(sessions_.index(row), SessionListModel::summaryRole);
        // Lung tests give an empty string here, so QML gets text rather than undefined.
        case nameRole: return isTest ? QString() : sessions_.data(sessions_.index(row), SessionListModel::nameRole);
        case levelAndDialRole:
            return isTest ? QString() : sessions_.data(sessions_.index(row), SessionListModel::levelAndDialRole);
        default: return {};
    }
}

QHash<int, QByteArray> HistoryRowsModel::roleNames() const {
    return {{kindRole, "kind"},   {sectionRole, "section"}, {rowRole, "row"},
            {dateRole, "date"},   {summaryRole, "summary"}, {nameRole, "name"},
            {levelAndDialRole, "levelAndDial"}};
}

}  // namespace ventaro
