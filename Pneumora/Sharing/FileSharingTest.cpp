/*
 * Drives FileSharing as the share sheet would: offer a file or a failure, save or open it, then
 * dismiss it. The files are real, while a recording opener stands in for the desktop's default
 * application. The fixture counts offered() signals, which tells an offer that is shown from one
 * that still waits behind a held offer or a failure. The last two tests follow that waiting
 * through holdOffer(), releaseOffer() and dismiss(), where the order of calls decides what is
 * shown next.
 */
#include "Pneumora/Sharing/FileSharing.h"

#include <fstream>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "Pneumora/App/AppTestSupport.h"
#include "Pneumora/Sharing/SharingTestSupport.h"
#include "VentaroPlatform/FilePaths.h"
#include "VentaroPlatform/FullDiskTestSupport.h"
#include "VentaroPlatform/PrivateFolder.h"
#include "VentaroPlatform/RecordingFileOpener.h"

namespace ventaro {
namespace {

namespace fs = std::filesystem;
using fixtures::fileContents;

// Gives each test a fresh FileSharing with nothing on offer, and a temporary folder in the place
// of the one the user picks in Save as…
class FileSharingTest : public fixtures::SharingFolderFixture {
protected:
    RecordingFileOpener opener;
    // Keeps a reference to the opener, so the opener is declared first: it is built before this
    // object and destroyed after it.
    FileSharing sharing{opener};
    QTemporaryDir chosen;
    // Goes up for a failure put on show as well as for a file, but not for an offer that has to
    // wait.
    int offers = 0;
    void SetUp() override {
        SharingFolderFixture::SetUp();
        QObject::connect(&sharing, &FileSharing::offered, [this] { ++offers; });
    }
    // The multi-byte character and the CRLF line ends would reveal a copy that re-encodes text or
    // converts newlines.
    const std::string text = "breath,peak_pressure_cmH\xE2\x82\x82O\r\n1,51.0\r\n";
};

TEST_F(FileSharingTest, SaveAsWritesTheExactBytesWhereTheUserChose) {
    sharing.share(CSVFile{text, "Pneumora Box 2026-03-05 0907 breaths.csv"});
    ASSERT_TRUE(sharing.hasFile());
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(sharing.fileName(), QStringLiteral("Pneumora Box 2026-03-05 0907 breaths.csv"));
    EXPECT_EQ(sharing.nameFilters(), QStringList{QStringLiteral("CSV files (*.csv)")});

    const QString target = chosen.filePath(QStringLiteral("kept.csv"));
    EXPECT_TRUE(sharing.saveAs(QUrl::fromLocalFile(target)));
    EXPECT_EQ(fileContents(filesystemPath(target)), text);
    EXPECT_TRUE(sharing.error().isEmpty());
    // Saving again replaces the file.
    sharing.share(CSVFile{"second", "Pneumora Box 2026-03-05 0907 breaths.csv"});
    // The second share replaced the file on offer at once, because nothing was held and no error
    // was showing.
    EXPECT_TRUE(sharing.saveAs(QUrl::fromLocalFile(target)));
    EXPECT_EQ(fileContents(filesystemPath(target)), "second");
}

TEST_F(FileSharingTest, AFailedWriteOffersNothingAndSaysWhy) {
    sharing.share(CSVFile{text, "../escape.csv"});
    EXPECT_FALSE(sharing.hasFile());
    // share() catches the refused name and presents it as a failure, which is announced through
    // offered() like a file.
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(sharing.error(), QStringLiteral("Could not export: \"../escape.csv\" cannot be used as a file name."));

    // Without this the next share would wait behind the failure still on show, and saveAs() would
    // have no file to copy.
    sharing.dismiss();
    sharing.share(CSVFile{text, "a.csv"});
    // The folder "gone" is not created, so the copy cannot create its destination.
    const QString missingFolder = chosen.filePath(QStringLiteral("gone/a.csv"));
    EXPECT_FALSE(sharing.saveAs(QUrl::fromLocalFile(missingFolder)));
    EXPECT_TRUE(sharing.error().startsWith(QStringLiteral("Could not export: Could not write \"%1\": ").arg(missingFolder)))
        << sharing.error().toStdString();
    EXPECT_TRUE(sharing.hasFile());  // still on offer, to save elsewhere
    // A URL that is not a local file is turned down before copying starts; its message replaces
    // the one from the failed save.
    EXPECT_FALSE(sharing.saveAs(QUrl(QStringLiteral("https://example.org/a.csv"))));
    EXPECT_EQ(sharing.error(), QStringLiteral("Could not export: \"https://example.org/a.csv\" is not a file on this computer."));

    sharing.dismiss();
    EXPECT_FALSE(sharing.hasFile());
    EXPECT_TRUE(sharing.error().isEmpty());
}

TEST_F(FileSharingTest, OpensTheWrittenFileWithTheDefaultApplication) {
    int opened = 0;
    QObject::connect(&sharing, &FileSharing::opened, [&] { ++opened; });
    sharing.share(CSVFile{text, "a.csv"});
    sharing.openWithDefaultApplication();
    // The recording opener answers within the call, so the outcome can be checked without running
    // an event loop.
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(sharing.isOpening());
    ASSERT_EQ(opener.opened.size(), 1U);
    EXPECT_EQ(opener.opened.front(), sharingFolder() / "a.csv");
    EXPECT_EQ(fileContents(opener.opened.front()), text);
}

TEST_F(FileSharingTest, WhenNoApplicationOpensTheFileItSaysSoAndKeepsItForSaveAs) {
    int opened = 0;
    QObject::connect(&sharing, &FileSharing::opened, [&] { ++opened; });
    opener.opens = false;
    sharing.share(CSVFile{text, "a.csv"});
    sharing.openWithDefaultApplication();
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(sharing.error(), QStringLiteral("No application could open \"a.csv\"."));
    EXPECT_TRUE(sharing.hasFile());
    // The failed opening left the file on offer, and a save that succeeds clears the message.
    EXPECT_TRUE(sharing.saveAs(QUrl::fromLocalFile(chosen.filePath(QStringLiteral("a.csv")))));
    EXPECT_TRUE(sharing.error().isEmpty());
}

// A new account has no documents folder yet.
TEST_F(FileSharingTest, SaveAsProposesTheDocumentsFolderOrElseTheHomeFolder) {
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", chosen.path().toUtf8());
    // The temporary folder has no "Documents" inside it yet, so the proposal falls back to the
    // home folder itself.
    EXPECT_EQ(FileSharing::proposedFolder(), QUrl::fromLocalFile(chosen.path()));
    ASSERT_TRUE(QDir(chosen.path()).mkdir(QStringLiteral("Documents")));
    EXPECT_EQ(FileSharing::proposedFolder(), QUrl::fromLocalFile(chosen.filePath(QStringLiteral("Documents"))));
    // The variable belongs to the whole process; tests that run later would otherwise see the
    // temporary folder as home.
    qputenv("HOME", home);
}

TEST_F(FileSharingTest, SaveAsOnAFullDiskKeepsTheFileThereAndSaysWhy) {
    const fixtures::FullDisk disk(filesystemPath(chosen.filePath(QStringLiteral("disk"))));
    if (!disk.isMounted()) GTEST_SKIP() << fixtures::FullDisk::notPermitted;
    const fs::path kept = disk.folder() / "breaths.csv";
    std::ofstream(kept) << "good";
    disk.fill();
    // The private folder is not on the full disk, so sharing succeeds and only the copy made by
    // saveAs() runs out of space.
    sharing.share(CSVFile{text, "a.csv"});
    EXPECT_FALSE(sharing.saveAs(QUrl::fromLocalFile(qtPath(kept))));
    // Only the end is compared, since the message begins with the path of the temporary folder.
    EXPECT_TRUE(sharing.error().endsWith(QStringLiteral(": No space left on device"))) << sharing.error().toStdString();
    EXPECT_EQ(fileContents(kept), "good");
}

TEST_F(FileSharingTest, OffersAFileWrittenElsewhereUnderItsKind) {
    // offer() does not write the file or make its folder, as share() would, so the test does both
    // first.
    const fs::path file = ensurePrivateFolder(sharingFolder()) / "Pneumora history 2026-03-05 0907.json";
    std::ofstream(file) << "{}";
    sharing.offer(file);
    EXPECT_EQ(sharing.nameFilters(), QStringList{QStringLiteral("JSON files (*.json)")});
    EXPECT_TRUE(sharing.saveAs(QUrl::fromLocalFile(chosen.filePath(QStringLiteral("h.json")))));
    EXPECT_EQ(fileContents(filesystemPath(chosen.filePath(QStringLiteral("h.json")))), "{}");
}

// While Save as… is open the file on offer stays: an export that ends meanwhile, or the sheet
// closed under it, waits until the dialog closes; the latest offer then wins over a dismissal.
TEST_F(FileSharingTest, WhileHeldTheFileOnOfferStaysAndWhatCameMeanwhileFollows) {
    const fs::path history = ensurePrivateFolder(sharingFolder()) / "Pneumora history 2026-03-05 0907.json";
    std::ofstream(history) << "{}";
    sharing.share(CSVFile{text, "a.csv"});
    sharing.holdOffer();
    sharing.offer(history);
    // While held, a dismissal is only noted. releaseOffer() clears that note and, as a file waits,
    // shows the file instead of closing the sheet.
    sharing.dismiss();
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(sharing.fileName(), "a.csv");
    EXPECT_TRUE(sharing.saveAs(QUrl::fromLocalFile(chosen.filePath(QStringLiteral("a.csv")))));
    EXPECT_EQ(fileContents(filesystemPath(chosen.filePath(QStringLiteral("a.csv")))), text);
    EXPECT_TRUE(sharing.releaseOffer());
    EXPECT_EQ(offers, 2);
    EXPECT_EQ(sharing.fileName(), "Pneumora history 2026-03-05 0907.json");

    // Held with nothing offered meanwhile: a dismissal takes effect at the release, and only then.
    sharing.holdOffer();
    sharing.dismiss();
    EXPECT_TRUE(sharing.hasFile());
    // False says that nothing new came on show, even though the noted dismissal is carried out in
    // this same call.
    EXPECT_FALSE(sharing.releaseOffer());
    EXPECT_FALSE(sharing.hasFile());
    // A failure offered meanwhile shows once released; nothing is held any more after that.
    sharing.share(CSVFile{text, "b.csv"});
    sharing.holdOffer();
    sharing.failExport(QStringLiteral("disk full"));
    EXPECT_EQ(sharing.fileName(), "b.csv");
    // True for a waiting failure too: it takes the place of "b.csv", which is then no longer on
    // offer.
    EXPECT_TRUE(sharing.releaseOffer());
    EXPECT_EQ(sharing.error(), "Could not export: disk full");
    sharing.dismiss();
    sharing.share(CSVFile{text, "c.csv"});
    EXPECT_EQ(sharing.fileName(), "c.csv");
    // The five are "a.csv", the history file, "b.csv", the failure and "c.csv". Dismissing with
    // nothing waiting adds none.
    EXPECT_EQ(offers, 5);
}

// A failure is read before what comes after it: a save that fails while a file waits keeps its file
// on offer with the reason, to save elsewhere; the waiting file follows once the user closed it. So
// does a file that comes while a failure shows.
TEST_F(FileSharingTest, AFailureShowsUntilDismissedAndTheFileThatCameMeanwhileFollows) {
    const fs::path history = ensurePrivateFolder(sharingFolder()) / "Pneumora history 2026-03-05 0907.json";
    std::ofstream(history) << "{}";
    sharing.share(CSVFile{text, "a.csv"});
    sharing.holdOffer();
    sharing.offer(history);
    EXPECT_FALSE(sharing.saveAs(QUrl::fromLocalFile(chosen.filePath(QStringLiteral("gone/a.csv")))));
    // The hold ends here, but the save's error keeps the history file waiting, so nothing new is
    // shown and the count stays at 1.
    EXPECT_FALSE(sharing.releaseOffer());
    EXPECT_EQ(sharing.fileName(), "a.csv");
    EXPECT_TRUE(sharing.error().startsWith(QStringLiteral("Could not export: Could not write"))) << sharing.error().toStdString();
    EXPECT_EQ(offers, 1);
    // Clears the error first and then presents the waiting file; in the other order the file would
    // be sent back to wait.
    sharing.dismiss();
    EXPECT_EQ(offers, 2);
    EXPECT_EQ(sharing.fileName(), "Pneumora history 2026-03-05 0907.json");
    EXPECT_EQ(sharing.error(), QString());

    sharing.failExport(QStringLiteral("disk full"));
    // Nothing is held now; the failure on show is enough to make the file wait.
    sharing.offer(history);
    EXPECT_FALSE(sharing.hasFile());
    EXPECT_EQ(sharing.error(), "Could not export: disk full");
    sharing.dismiss();
    EXPECT_EQ(sharing.fileName(), "Pneumora history 2026-03-05 0907.json");
    // The failure was the third offer and the history file behind it the fourth.
    EXPECT_EQ(offers, 4);
    // Nothing waits any more, so this only empties the sheet and offered() is not emitted.
    sharing.dismiss();
    EXPECT_FALSE(sharing.hasFile());
    EXPECT_EQ(offers, 4);
}

}  // namespace
}  // namespace ventaro
