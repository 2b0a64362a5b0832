#pragma once

// The file the app offers the user (a CSV table, a history file): first written into the private
// sharing folder, then saved where the user chooses or opened with the desktop's default
// application for its kind. One file is on offer at a time; the root view's share sheet shows it,
// or why it could not be written. While the user chooses where Save as… writes it, it stays the
// file on offer: a file offered meanwhile (a history export that ends) waits until the choice is
// made. A failure stays on show until the user closed it, also when a save failed while a file
// waited: what is offered meanwhile follows it. Main thread only.

#include <filesystem>
#include <optional>

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include "Pneumora/Sharing/CSVFile.h"
#include "VentaroPlatform/FileOpener.h"

namespace ventaro {

class FileSharing : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app shares its files through one object.")
    Q_PROPERTY(bool hasFile READ hasFile NOTIFY changed)
    Q_PROPERTY(QString fileName READ fileName NOTIFY changed)
    // Where "Save as…" opens: the user's documents folder, the home folder when there is none.
    Q_PROPERTY(QUrl proposedFolder READ proposedFolder NOTIFY changed)
    // The file dialog's filter for the file's kind, e.g. "CSV files (*.csv)".
    Q_PROPERTY(QStringList nameFilters READ nameFilters NOTIFY changed)
    // "Could not export: …" and the like; empty while all went well.
    Q_PROPERTY(QString error READ error NOTIFY changed)
    // The default application is being asked to open the file.
    Q_PROPERTY(bool isOpening READ isOpening NOTIFY changed)

public:
    explicit FileSharing(FileOpener& opener, QObject* parent = nullptr);

    // Writes the table into the private folder and offers it.
    void share(const CSVFile& file);
    // Offers a file already written into the private folder.
    void offer(std::filesystem::path file);
    // Offers nothing and shows "Could not export: " and the reason.
    void failExport(const QString& reason);

    bool hasFile() const { return file_.has_value(); }
    const std::optional<std::filesystem::path>& file() const { return file_; }
    QString fileName() const;
    static QUrl proposedFolder();
    QStringList nameFilters() const;
    QString error() const { return error_; }
    bool isOpening() const { return opening_; }

    // Writes the offered file's exact bytes to the file Save as… chose, atomically, replacing a file
    // there. False, with the reason in error, when that fails (the earlier file there stays) or the
    // place is not a file on this computer.
    Q_INVOKABLE bool saveAs(const QUrl& file);
    // Asks the default application to open the file; opened() follows, or the reason in error.
    Q_INVOKABLE void openWithDefaultApplication();
    // The user closed the offer: what waited behind a failure is on offer now (offered()).
    Q_INVOKABLE void dismiss();
    // Save as… opens: the file on offer stays until releaseOffer(); what is offered or dismissed
    // meanwhile waits.
    Q_INVOKABLE void holdOffer();
    // Save as… closed: true when a file (or failure) offered meanwhile is on offer now; a save that
    // failed keeps it waiting until the failure is dismissed. Else a dismissal that came meanwhile
    // takes effect.
    Q_INVOKABLE bool releaseOffer();

signals:
    void changed();
    // Something new to show: a file on offer or a failure.
    void offered();
    // An application took the file on offer.
    void opened();

private:
    struct Offer {
        std::optional<std::filesystem::path> file;
        QString error;
    };

    void setState(std::optional<std::filesystem::path> file, QString error);
    void present(Offer offer);

    FileOpener& opener_;
    std::optional<std::filesystem::path> file_;
    QString error_;
    bool opening_ = false;
    bool held_ = false;
    std::optional<Offer> waiting_;
    bool dismissedWhileHeld_ = false;
};

}  // namespace ventaro
