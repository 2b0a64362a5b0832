#include "Pneumora/Sharing/FileSharing.h"

#include <fstream>

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "Pneumora/App/AppTestSupport.h"
#include "Pneumora/Sharing/SharingTestSupport.h"
#include "VentaroPlatform/FilePaths.h"
#include "VentaroPlatform/PrivateFolder.h"
#include "VentaroPlatform/RecordingFileOpener.h"

namespace ventaro {
namespace {

namespace fs = std::filesystem;
using fixtures::fileContents;

class FileSharingTest : public fixtures::SharingFolderFixture {
protected:
    RecordingFileOpener opener;
    FileSharing sharing{opener};
    QTemporaryDir chosen;
    int offers = 0;
    void SetUp() override {
        SharingFolderFixture::SetUp();
        QObject::connect(&sharing, &FileSharing::offered, [this] { ++offers; });
    }
    const std::string text = "breath,peak_pressure_cmH\xE2\x82\x82O\r\n1,51.0\r\n";
};

TEST_F(FileSharingTest, SaveAsWritesTheExactBytesWhereTheUserChose) {
    sharing.share(CSVFile{text, "Pneumora Box 2026-03-05 0907 breaths.csv"});
    ASSERT_TRUE(sharing.hasFile());
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(sharing.fileName(), QStringLiteral("Pneumora Box 2026-03-05 0907 breaths.csv"));
    EXPECT_EQ(sharing.proposedUrl().fileName(), sharing.fileName());
    EXPECT_EQ(sharing.nameFilters(), QStringList{QStringLiteral("CSV files (*.csv)")});

    const QString target = chosen.filePath(QStringLiteral("kept.csv"));
    EXPECT_TRUE(sharing.saveAs(QUrl::fromLocalFile(target)));
    EXPECT_EQ(fileContents(filesystemPath(target)), text);
    EXPECT_TRUE(sharing.error().isEmpty());
    // Saving again replaces the file.
    sharing.share(CSVFile{"second", "Pneumora Box 2026-03-05 0907 breaths.csv"});
    EXPECT_TRUE(sharing.saveAs(QUrl::fromLocalFile(target)));
    EXPECT_EQ(fileContents(filesystemPath(target)), "second");
}

TEST_F(FileSharingTest, AFailedWriteOffersNothingAndSaysWhy) {
    sharing.share(CSVFile{text, "../escape.csv"});
    EXPECT_FALSE(sharing.hasFile());
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(sharing.error(), QStringLiteral("Could not export: \"../escape.csv\" cannot be used as a file name."));

    sharing.share(CSVFile{text, "a.csv"});
    const QString missingFolder = chosen.filePath(QStringLiteral("gone/a.csv"));
    EXPECT_FALSE(sharing.saveAs(QUrl::fromLocalFile(missingFolder)));
    EXPECT_TRUE(sharing.error().startsWith(QStringLiteral("Could not export: Could not write \"%1\": ").arg(missingFolder)))
        << sharing.error().toStdString();
    EXPECT_TRUE(sharing.hasFile());  // still on offer, to save elsewhere
    EXPECT_FALSE(sharing.saveAs(QUrl(QStringLiteral("https://example.org/a.csv"))));
    EXPECT_TRUE(sharing.error().startsWith(QStringLiteral("Could not export: "))) << sharing.error().toStdString();

    sharing.dismiss();
    EXPECT_FALSE(sharing.hasFile());
    EXPECT_TRUE(sharing.error().isEmpty());
}

TEST_F(FileSharingTest, OpensTheWrittenFileWithTheDefaultApplication) {
    sharing.share(CSVFile{text, "a.csv"});
    EXPECT_TRUE(sharing.openWithDefaultApplication());
    ASSERT_EQ(opener.opened.size(), 1U);
    EXPECT_EQ(opener.opened.front(), sharingFolder() / "a.csv");
    EXPECT_EQ(fileContents(opener.opened.front()), text);

    opener.opens = false;
    EXPECT_FALSE(sharing.openWithDefaultApplication());
    EXPECT_EQ(sharing.error(), QStringLiteral("No application could open \"a.csv\"."));
}

TEST_F(FileSharingTest, OffersAFileWrittenElsewhereUnderItsKind) {
    const fs::path file = ensurePrivateFolder(sharingFolder()) / "Pneumora history 2026-03-05 0907.json";
    std::ofstream(file) << "{}";
    sharing.offer(file);
    EXPECT_EQ(sharing.nameFilters(), QStringList{QStringLiteral("JSON files (*.json)")});
    EXPECT_TRUE(sharing.saveAs(QUrl::fromLocalFile(chosen.filePath(QStringLiteral("h.json")))));
    EXPECT_EQ(fileContents(filesystemPath(chosen.filePath(QStringLiteral("h.json")))), "{}");
}

}  // namespace
}  // namespace ventaro
