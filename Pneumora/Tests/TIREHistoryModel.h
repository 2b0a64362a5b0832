#pragma once

// The saved TIRE tests, newest first, for the introduction's history: one row per test with its
// date and values, a chart of the total SMIP over time, oldest on the left, with its one-line
// summary, and deleting a row at once. It reads the history again after every committed save and
// tells the rows that went and came.
// Main thread only.

#include <memory>
#include <vector>

#include <QList>
#include <QPointF>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "Pneumora/App/HistoryStore.h"
#include "Pneumora/Controls/RowReplacingModel.h"
#include "VentaroStorage/TIRERecord.h"
#include "VentaroUI/ChartDomain.h"

namespace ventaro {

class TIREHistoryModel : public RowReplacingModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the TIRE test screen.")
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    // (date in seconds, total SMIP), oldest first.
    Q_PROPERTY(QList<QPointF> points READ points NOTIFY changed)
    Q_PROPERTY(ventaro::ChartDomain xDomain READ xDomain NOTIFY changed)
    Q_PROPERTY(ventaro::ChartDomain yDomain READ yDomain NOTIFY changed)
    Q_PROPERTY(QVariantList xLabels READ xLabels NOTIFY changed)
    Q_PROPERTY(QVariantList yLabels READ yLabels NOTIFY changed)
    Q_PROPERTY(QString deleteError READ deleteError NOTIFY deleteErrorChanged)  // empty unless one failed

public:
    enum Role { dateRole = Qt::UserRole + 1, valuesRole };

    explicit TIREHistoryModel(HistoryStore& history, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return static_cast<int>(rows_.size()); }
    // Oldest first, as the chart draws them.
    const std::vector<std::shared_ptr<TIRERecord>>& records() const { return records_; }
    QString summary() const;
    QList<QPointF> points() const;
    ChartDomain xDomain() const;
    ChartDomain yDomain() const;
    QVariantList xLabels() const;
    QVariantList yLabels() const;
    QString deleteError() const { return deleteError_; }

    // Deletes the record of a row as shown (newest first) and commits at once.
    Q_INVOKABLE void remove(int row);
    void reload();

signals:
    void changed();
    void deleteErrorChanged();

private:
    const TIRERecord& shown(int row) const { return *rows_[static_cast<std::size_t>(row)]; }

    HistoryStore& history_;
    std::vector<std::shared_ptr<TIRERecord>> records_;
    // The rows: the same records, newest first.
    std::vector<std::shared_ptr<TIRERecord>> rows_;
    QString deleteError_;
};

}  // namespace ventaro
