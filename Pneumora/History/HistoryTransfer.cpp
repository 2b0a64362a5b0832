#include "Pneumora/History/HistoryTransfer.h"

#include <exception>
#include <string>

#include <QCoreApplication>
#include <QFile>
#include <QThreadPool>

#include "Pneumora/App/CSVFile.h"
#include "VentaroStorage/HistoryArchive.h"
#include "VentaroUI/RecordSummary.h"

namespace ventaro {

namespace {

QString text(const std::exception& error) { return QString::fromUtf8(error.what()); }

}  // namespace

HistoryTransfer::HistoryTransfer(HistoryStore& history, FileSharing* sharing, QObject* parent)
    : QObject(parent), history_(history), sharing_(sharing) {}

void HistoryTransfer::exportHistory() {
    if (exporting_) return;
    std::string encoded;
    try {
        ModelContext& context = history_.context();
        context.save();
        encoded = HistoryArchive::snapshot(context, history_.now()).encoded();
    } catch (const std::exception& error) {
        finishExport({}, text(error));
        return;
    }
    exporting_ = true;
    emit exportingChanged();
    // The write may take a while for a long history: off the main thread, back on it to offer.
    QThreadPool::globalInstance()->start([guard = QPointer<HistoryTransfer>(this), encoded = std::move(encoded),
                                          name = RecordSummary::historyExportFileName(history_.now())]() mutable {
        std::filesystem::path file;
        QString error;
        try {
            file = CSVFile{std::move(encoded), name}.writeForSharing();
        } catch (const std::exception& failure) {
            error = text(failure);
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, file, error] {
                if (HistoryTransfer* transfer = guard) transfer->finishExport(file, error);
            },
            Qt::QueuedConnection);
    });
}

void HistoryTransfer::finishExport(const std::filesystem::path& file, const QString& error) {
    if (std::exchange(exporting_, false)) emit exportingChanged();
    if (FileSharing* sharing = sharing_) {
        if (error.isEmpty())
            sharing->offer(file);
        else
            sharing->failExport(error);
    }
    emit exported();
}

void HistoryTransfer::importFile(const QUrl& url) {
    QFile file(url.toLocalFile());
    if (!url.isLocalFile() || !file.open(QIODevice::ReadOnly)) {
        setMessage(QStringLiteral("Import failed"),
                   url.isLocalFile() ? file.errorString() : QStringLiteral("The file is not on this computer."));
        return;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        setMessage(QStringLiteral("Import failed"), file.errorString());
        return;
    }
    try {
        const HistoryArchive archive = HistoryArchive::decode(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        const HistoryArchive::ImportSummary summary = archive.importRecords(history_.context());
        setMessage(QStringLiteral("History imported"), QString::fromStdString(summary.message()));
    } catch (const std::exception& error) {
        setMessage(QStringLiteral("Import failed"), text(error));
    }
}

void HistoryTransfer::dismissMessage() { setMessage({}, {}); }

void HistoryTransfer::setMessage(QString title, QString text) {
    messageTitle_ = std::move(title);
    messageText_ = std::move(text);
    emit messageChanged();
}

}  // namespace ventaro
