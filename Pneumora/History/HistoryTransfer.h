#pragma once

// The history file leaving and entering the app. Export: the context is saved, snapshotted and
// encoded on the main thread, the file is written atomically into the private sharing folder on
// a worker thread, then offered to the user (Save as…, Open with). Import: the chosen file is
// read, decoded and merged in one transaction on a worker thread with a database connection of
// its own, and the outcome is the alert's title and text; a failed import leaves the history as
// it was. Main thread only, apart from the write and the import.

#include <filesystem>
#include <string>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include "Pneumora/Sharing/FileSharing.h"
#include "Pneumora/App/HistoryStore.h"
#include "VentaroPlatform/BackgroundQueue.h"
#include "VentaroPlatform/Defaults.h"

namespace ventaro {

class HistoryTransfer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the History tab.")
    Q_PROPERTY(bool isExporting READ isExporting NOTIFY exportingChanged)
    Q_PROPERTY(bool isImporting READ isImporting NOTIFY importingChanged)
    Q_PROPERTY(bool hasMessage READ hasMessage NOTIFY messageChanged)
    Q_PROPERTY(QString messageTitle READ messageTitle NOTIFY messageChanged)
    Q_PROPERTY(QString messageText READ messageText NOTIFY messageChanged)
    // Where the import dialog starts: the documents folder, else the home folder.
    Q_PROPERTY(QUrl importFolder READ importFolder CONSTANT)

public:
    // The standard defaults tell which exercise ids this device has handed out, which an import
    // leaves alone.
    HistoryTransfer(HistoryStore& history, FileSharing* sharing, const Defaults& standardDefaults,
                    QObject* parent = nullptr);

    bool isExporting() const { return exporting_; }
    bool isImporting() const { return importing_; }
    bool hasMessage() const { return !messageTitle_.isEmpty(); }
    QString messageTitle() const { return messageTitle_; }
    QString messageText() const { return messageText_; }
    static QUrl importFolder() { return FileSharing::proposedFolder(); }

    // Writes "Pneumora history <stamp>.json" and offers it; a failure shows "Could not export: …"
    // in the share sheet.
    Q_INVOKABLE void exportHistory();
    // Imports the history file at that place and, once done, says how it went. One at a time.
    Q_INVOKABLE void importFile(const QUrl& file);
    Q_INVOKABLE void dismissMessage();

signals:
    void exportingChanged();
    void importingChanged();
    // After an export's write, whatever its outcome.
    void exported();
    void messageChanged();

private:
    void setMessage(QString title, QString text);
    void finishExport(const std::filesystem::path& file, const QString& error);
    void finishImport(const QString& title, const QString& text);

    HistoryStore& history_;
    QPointer<FileSharing> sharing_;
    const Defaults& standardDefaults_;
    bool exporting_ = false;
    bool importing_ = false;
    BackgroundQueue work_;
    QString messageTitle_;
    QString messageText_;
};

}  // namespace ventaro
