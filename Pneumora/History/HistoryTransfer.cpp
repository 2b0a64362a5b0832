/*
 * Moves the history out to a file and back in along two separate paths, each of which runs one job
 * at a time. An export or import raises its busy flag on the main thread, gives the slow part to
 * another thread and comes back through its finish method, which lowers the flag and reports. An
 * export reports to the sharing object, an import through the message title and text. Exceptions
 * become text where they are caught, so a failure travels back as a plain string.
 */
#include "Pneumora/History/HistoryTransfer.h"

#include <exception>
#include <string>

#include <QCoreApplication>
#include <QFile>
#include <QThreadPool>

#include "Pneumora/Builder/CustomExerciseIDs.h"
#include "Pneumora/Sharing/CSVFile.h"
#include "VentaroStorage/HistoryArchive.h"
#include "VentaroStorage/SaveAnnouncement.h"
#include "VentaroUI/RecordSummary.h"

namespace ventaro {

namespace {

QString text(const std::exception& error) { return QString::fromUtf8(error.what()); }

}  // namespace

HistoryTransfer::HistoryTransfer(HistoryStore& history, FileSharing* sharing, const Defaults& standardDefaults,
                                 QObject* parent)
    : QObject(parent), history_(history), sharing_(sharing), standardDefaults_(standardDefaults) {}

void HistoryTransfer::exportHistory() {
    // A call made while an earlier export is still being written is dropped, not queued.
    if (exporting_) return;
    std::string encoded;
    try {
        ModelContext& context = history_.context();
        context.save();
        encoded = HistoryArchive::snapshot(context, history_.now()).encoded();
    } catch (const std::exception& error) {
        // The flag is not up yet, so finishExport reports the failure without an exportingChanged.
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
        // Posted to the application object because the transfer may be destroyed during the write.
        // The guard is tested inside the posted call, on the main thread, and a transfer that has
        // gone gets no result.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, file, error] {
                if (HistoryTransfer* transfer = guard) transfer->finishExport(file, error);
            },
            Qt::QueuedConnection);
    });
}

void HistoryTransfer::finishExport(const std::filesystem::path& file, const QString& error) {
    // The exchange yields the old value, so the signal is sent only when the export had got as far
    // as the write.
    if (std::exchange(exporting_, false)) emit exportingChanged();
    // Once the sharing object has been destroyed the pointer is null: the file is not offered, but
    // exported() still follows.
    if (FileSharing* sharing = sharing_) {
        if (error.isEmpty())
            sharing->offer(file);
        else
            sharing->failExport(error);
    }
    emit exported();
}

namespace {
struct ImportOutcome {
    QString title;
    QString text;
};

// Reads, decodes and merges on the calling thread, through the given context.
ImportOutcome importHistory(const QString& path, const std::shared_ptr<ModelContext>& context,
                            std::int64_t highestGivenID) {
    const QString failed = QStringLiteral("Import failed");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {failed, file.errorString()};
    const QByteArray bytes = file.readAll();
    // readAll returns whatever it got before a failure, so the error state is what tells a cut-off
    // read from a whole file.
    if (file.error() != QFileDevice::NoError) return {failed, file.errorString()};
    try {
        const HistoryArchive archive =
            HistoryArchive::decode(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        const HistoryArchive::ImportSummary summary = archive.importRecords(*context, highestGivenID);
        // An import that adds no record announces no save.
        if (summary.added() > 0) announceSaveOnMainThread(context);
        return {QStringLiteral("History imported"), QString::fromStdString(summary.message())};
    } catch (const std::exception& error) {
        return {failed, text(error)};
    }
}
}  // namespace

void HistoryTransfer::importFile(const QUrl& url) {
    if (importing_) return;
    if (!url.isLocalFile()) {
        setMessage(QStringLiteral("Import failed"), QStringLiteral("The file is not on this computer."));
        return;
    }
    std::shared_ptr<ModelContext> background;
    try {
        background = history_.context().backgroundContext();
    } catch (const std::exception& error) {
        setMessage(QStringLiteral("Import failed"), text(error));
        return;
    }
    // Raised only once the background context exists, so the early returns above need not lower
    // it. The path and the highest id given out are captured on this thread, before the worker
    // starts.
    importing_ = true;
    emit importingChanged();
    // A long history takes a while to decode and merge: the window stays live meanwhile.
    work_.run([this, background, path = url.toLocalFile(),
               highest = CustomExerciseIDs::highestGiven(standardDefaults_)]() -> BackgroundQueue::Continuation {
        ImportOutcome outcome = importHistory(path, background, highest);
        return [this, outcome = std::move(outcome)] { finishImport(outcome.title, outcome.text); };
    });
}

void HistoryTransfer::finishImport(const QString& title, const QString& text) {
    // Lowered before the message is set, so a handler of messageChanged can already start the next
    // import.
    importing_ = false;
    emit importingChanged();
    setMessage(title, text);
}

// hasMessage looks at the title alone, so an empty title is what closes the alert.
void HistoryTransfer::dismissMessage() { setMessage({}, {}); }

void HistoryTransfer::setMessage(QString title, QString text) {
    messageTitle_ = std::move(title);
    messageText_ = std::move(text);
    // Sent once both texts are in place, so a reader never pairs a new title with the old text.
    emit messageChanged();
}

}  // namespace ventaro
