#pragma once

// The history file leaving and entering the app. Export: the context is saved, snapshotted and
// encoded on the main thread, the file is written atomically into the private sharing folder on
// a worker thread, then offered to the user (Save as…, Open with). Import: the chosen file is
// read, decoded and merged in one transaction, and the outcome is the alert's title and text; a
// failed import leaves the history as it was. Main thread only, apart from the write.

#include <filesystem>
#include <string>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include "Pneumora/App/FileSharing.h"
#include "Pneumora/App/HistoryStore.h"

namespace ventaro {

class HistoryTransfer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the History tab.")
    Q_PROPERTY(bool isExporting READ isExporting NOTIFY exportingChanged)
    Q_PROPERTY(bool hasMessage READ hasMessage NOTIFY messageChanged)
    Q_PROPERTY(QString messageTitle READ messageTitle NOTIFY messageChanged)
    Q_PROPERTY(QString messageText READ messageText NOTIFY messageChanged)

public:
    HistoryTransfer(HistoryStore& history, FileSharing* sharing, QObject* parent = nullptr);

    bool isExporting() const { return exporting_; }
    bool hasMessage() const { return !messageTitle_.isEmpty(); }
    QString messageTitle() const { return messageTitle_; }
    QString messageText() const { return messageText_; }

    // Writes "Pneumora history <stamp>.json" and offers it; a failure shows "Could not export: …"
    // in the share sheet.
    Q_INVOKABLE void exportHistory();
    // Imports the history file at that place and says how it went.
    Q_INVOKABLE void importFile(const QUrl& file);
    Q_INVOKABLE void dismissMessage();

signals:
    void exportingChanged();
    // After an export's write, whatever its outcome.
    void exported();
    void messageChanged();

private:
    void setMessage(QString title, QString text);
    void finishExport(const std::filesystem::path& file, const QString& error);

    HistoryStore& history_;
    QPointer<FileSharing> sharing_;
    bool exporting_ = false;
    QString messageTitle_;
    QString messageText_;
};

}  // namespace ventaro
