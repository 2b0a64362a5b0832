#pragma once

// The saved lung tests for the History tab: one row per test, newest first, with its date and
// summary, the strength and capacity charts over all tests (oldest on the left), and deletes that
// commit at once. It reads the history again after every committed save, also of an import or a
// sync: the charts from the tests' values, the rows (telling those that went and came), and a
// row's test with its page when the row is first shown, so a long history opens at once. Main
// thread only.

#include <memory>
#include <vector>

#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "Pneumora/App/HistoryStore.h"
#include "Pneumora/Controls/RowReplacingModel.h"
#include "Pneumora/History/RecordPages.h"
#include "VentaroStorage/LungTestRecord.h"
#include "VentaroUI/HistoryChart.h"

namespace ventaro {

class LungTestListModel : public RowReplacingModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the History tab.")
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(ventaro::HistoryChart strengthChart READ strengthChart NOTIFY changed)
    Q_PROPERTY(ventaro::HistoryChart capacityChart READ capacityChart NOTIFY changed)
    Q_PROPERTY(QString deleteError READ deleteError NOTIFY deleteErrorChanged)

public:
    enum Role { dateRole = Qt::UserRole + 1, summaryRole };

    explicit LungTestListModel(HistoryStore& history, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return records_.count(); }
    HistoryChart strengthChart() const { return strengthChart_; }
    HistoryChart capacityChart() const { return capacityChart_; }
    QString deleteError() const { return deleteError_; }

    // Deletes the tests at these rows as shown (newest first): all rows are read from the order
    // shown before the first delete. Committed at once.
    Q_INVOKABLE void remove(const QList<int>& rows);
    // The test at that row, known by its key however the rows move later (-1 for no such row);
    // what a question before its delete says; and that test deleted by its key, nothing when it
    // has gone meanwhile.
    Q_INVOKABLE qint64 key(int row) const;
    Q_INVOKABLE QString deleteQuestion(int row) const;
    Q_INVOKABLE void removeKey(qint64 key);
    void reload();

signals:
    void changed();
    void deleteErrorChanged();

private:
    std::shared_ptr<LungTestRecord> shown(int row) const { return records_.at(history_.context(), row); }
    void setDeleteError(QString error);

    HistoryStore& history_;
    RecordPages<LungTestRecord> records_;
    HistoryChart strengthChart_;
    HistoryChart capacityChart_;
    QString deleteError_;
};

}  // namespace ventaro
