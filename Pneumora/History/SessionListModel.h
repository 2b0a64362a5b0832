#pragma once

// The saved training sessions for the History tab: one row per session, newest first, with its
// name, date, level and dial line and summary; a row opens the session's detail, shares its
// breaths, or is deleted at once. Also the table of all sessions, oldest first. It reads the
// sessions' rows again after every committed save, also of an import or a sync, and tells the
// rows that went and came, and reads a row's session with its page when the row is first shown,
// so a long history opens at once. Main thread only.

#include <memory>
#include <vector>

#include <QList>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "Pneumora/Sharing/CSVFile.h"
#include "Pneumora/Sharing/FileSharing.h"
#include "Pneumora/App/HistoryStore.h"
#include "Pneumora/Controls/RowReplacingModel.h"
#include "Pneumora/History/RecordPages.h"
#include "VentaroCore/Calendar.h"
#include "VentaroStorage/TrainingRecord.h"

namespace ventaro {

class SessionDetailModel;

class SessionListModel : public RowReplacingModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the History tab.")
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(QString deleteError READ deleteError NOTIFY deleteErrorChanged)

public:
    enum Role { nameRole = Qt::UserRole + 1, dateRole, levelAndDialRole, summaryRole };

    SessionListModel(HistoryStore& history, FileSharing* sharing, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return records_.count(); }
    QString deleteError() const { return deleteError_; }

    // The detail of the session at that row; the caller's (QML's) to keep. Null for no such row.
    Q_INVOKABLE ventaro::SessionDetailModel* detail(int row);
    // Whether the session at that row keeps its breaths (its context menu then shares them).
    Q_INVOKABLE bool hasBreaths(int row) const;
    Q_INVOKABLE void shareBreaths(int row);
    Q_INVOKABLE void shareAllSessions();
    // Deletes the sessions at these rows as shown: all rows are read from the order shown before
    // the first delete. Committed at once.
    Q_INVOKABLE void remove(const QList<int>& rows);
    // The session at that row, known by its key however the rows move later (-1 for no such
    // row); what a question before its delete says; and that session deleted by its key, nothing
    // when it has gone meanwhile.
    Q_INVOKABLE qint64 key(int row) const;
    Q_INVOKABLE QString deleteQuestion(int row) const;
    Q_INVOKABLE void removeKey(qint64 key);

    // "Pneumora sessions <stamp>.csv": every session's summary row, oldest first.
    CSVFile sessionsFile(Date now, const Calendar& calendar = Calendar::current()) const;
    void reload();

signals:
    void changed();
    void deleteErrorChanged();

private:
    // The session shown at that row; null for no such row or when it cannot be read.
    std::shared_ptr<TrainingRecord> record(int row) const { return records_.at(history_.context(), row); }
    void setDeleteError(QString error);

    HistoryStore& history_;
    QPointer<FileSharing> sharing_;
    RecordPages<TrainingRecord> records_;
    QString deleteError_;
};

}  // namespace ventaro
