#pragma once

// The stored apnea tests as the freediving screen lists them, newest first, each with its date,
// hold, personal-best mark, first contraction and the lowest pulse of the hold. New records tell
// the rows that went and came.

#include <memory>
#include <optional>
#include <vector>

#include <QtQml/qqmlregistration.h>

#include "Pneumora/Controls/RowReplacingModel.h"
#include "VentaroStorage/ApneaRecord.h"

namespace ventaro {

class ApneaHistoryList : public RowReplacingModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the freediving screen.")

public:
    enum Role { dateRole = Qt::UserRole + 1, durationRole, isBestRole, contractionRole, lowRole };

    struct Row {
        std::int64_t key = -1;  // the record's row in the database
        QString date;
        QString duration;
        bool isBest = false;
        QString contraction;  // "contraction 1:05"; empty without one
        QString low;          // "low 58 bpm"; empty without a pulse during the hold
    };

    using RowReplacingModel::RowReplacingModel;

    // Records oldest first, as the store gives them; `best` indexes them.
    void show(const std::vector<std::shared_ptr<ApneaRecord>>& records, std::optional<std::size_t> best);
    static Row row(const ApneaRecord& record, bool isBest);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<Row> rows_;
};

}  // namespace ventaro
