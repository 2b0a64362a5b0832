// The share sheet as the user meets it: Open with when no application takes the file, and Save as…
// in the desktop's file dialog, driven by keys as a user does: each way of typing a name, the
// question before a file is replaced, which names the folder, and the dialog as it was after Cancel.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Pneumora/App/AppTestSupport.h"
#include "Pneumora/Controls/DesktopDialogTestSupport.h"
#include "Pneumora/Controls/FileDialogTestSupport.h"
#include "Pneumora/Sharing/FileSharing.h"
#include "Pneumora/Sharing/SharingTestSupport.h"
#include "VentaroPlatform/FilePaths.h"
#include "VentaroPlatform/FullDiskTestSupport.h"
#include "VentaroPlatform/RecordingFileOpener.h"
#include "VentaroUI/QmlTestSupport.h"

namespace ventaro {
namespace {

using namespace fixtures;
using ::testing::Contains;
using ::testing::IsEmpty;

constexpr const char* source = R"(
import QtQuick
import Pneumora

Item {
    id: page
    required property FileSharing sharing
    ShareSheet { sharing: page.sharing }
}
)";

constexpr const char* csv = "breath,volume\r\n1,0.5\r\n";

QString text(QQuickItem* item) { return item ? item->property("text").toString() : QStringLiteral("<missing>"); }

class ShareSheetTest : public SharingFolderFixture, public ::testing::WithParamInterface<QSize> {
protected:
    // Save as… starts in the documents folder of a home of the test's own.
    ShareSheetTest() : previousHome(qgetenv("HOME")) {
        useAppStyle();
        qputenv("HOME", home.path().toUtf8());
        QDir(home.path()).mkpath(QStringLiteral("Documents"));
        QDir(home.path()).mkpath(QStringLiteral("exports"));
    }
    ~ShareSheetTest() override {
        EXPECT_THAT(warnings.messages(), IsEmpty());
        qputenv("HOME", previousHome);
    }

    void SetUp() override {
        QQmlComponent component(view.engine());
        component.setData(source, QUrl(QStringLiteral("qrc:/ShareSheetTest.qml")));
        root = qobject_cast<QQuickItem*>(
            component.createWithInitialProperties({{QStringLiteral("sharing"), QVariant::fromValue(&sharing)}}));
        ASSERT_NE(root, nullptr) << component.errorString().toStdString();
        root->setParentItem(view.contentItem());
        view.resize(GetParam());
        root->setSize(GetParam());
        view.show();
        ASSERT_TRUE(waitUntil([this] { return view.isExposed(); }));
        offer();
    }
    void TearDown() override { delete root; }
    void settle() { waitUntil([] { return false; }, 300); }
    void offer() {
        sharing.share(CSVFile{csv, "Pneumora Box 2026-03-05 0907 breaths.csv"});
        settle();
    }
    QString size() const { return QString::number(GetParam().width()); }
    QQuickItem* item(const char* name) { return findItem(view.contentItem(), QString::fromUtf8(name)); }
    bool sheetShows() const {
        const auto* sheet = root->findChild<QObject*>(QStringLiteral("shareSheet"));
        return sheet != nullptr && sheet->property("visible").toBool();
    }
    QString inHome(const char* path) const { return QDir(home.path()).filePath(QString::fromUtf8(path)); }
    void write(const QString& path, const char* contents) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    // Clicks "Save as…" and waits for the dialog.
    QFileDialog* openSaveAs() {
        QMetaObject::invokeMethod(item("saveAsButton"), "clicked");
        return shownFileDialog();
    }
    static QLineEdit* nameField(QFileDialog* dialog) { return dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }
    // Types over the name in the field and presses Return there.
    static void typeName(const QString& name) {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        typeKeys(name);
        pressKey(Qt::Key_Return);
    }

    // Named in full: the test's application name holds the "/" of a parameter.
    QTemporaryDir home{QDir::tempPath() + QStringLiteral("/pneumora-home-XXXXXX")};
    QByteArray previousHome;
    QmlWarnings warnings;
    RecordingFileOpener opener;
    FileSharing sharing{opener};
    QQuickView view;
    QQuickItem* root = nullptr;
};

TEST_P(ShareSheetTest, WhenNoApplicationOpensTheFileTheSheetSaysSoAndStays) {
    opener.opens = false;
    ASSERT_TRUE(item("shareSheet") == nullptr || item("shareSheet")->isVisible());
    QMetaObject::invokeMethod(item("openWithButton"), "clicked");
    settle();
    EXPECT_EQ(text(item("shareError")),
              QStringLiteral("No application could open \"Pneumora Box 2026-03-05 0907 breaths.csv\"."));
    EXPECT_TRUE(item("shareError")->isVisible());
    EXPECT_TRUE(item("saveAsButton")->isVisible());
    EXPECT_TRUE(sharing.hasFile());
    EXPECT_FALSE(savePicture(view, QStringLiteral("screens"), "share-open-failed-" + size()).isNull());
}

// The dialog opens in the documents folder with the file's name in the name field, which has the
// keys; Tab reaches every control; Escape cancels and writes nothing.
TEST_P(ShareSheetTest, SaveAsOpensInTheDocumentsFolderWithTheNameFieldFocused) {
    QFileDialog* dialog = openSaveAs();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Save as");
    EXPECT_EQ(dialog->directory().absolutePath(), inHome("Documents"));
    EXPECT_EQ(focusedControl(), "fileNameEdit");
    EXPECT_EQ(nameField(dialog)->text(), "Pneumora Box 2026-03-05 0907 breaths.csv");
    EXPECT_FALSE(savePicture(*dialog, QStringLiteral("screens"), "share-save-as-" + size()).isNull());
    const QStringList stops = tabStops();
    for (const char* control : {"fileNameEdit", "fileTypeCombo", "QPushButton Save", "QPushButton Cancel", "lookInCombo",
                                "sidebar", "treeView"})
        EXPECT_THAT(stops, Contains(QString::fromLatin1(control))) << stops.join(", ").toStdString();

    // The first key typed goes into the name field.
    ASSERT_EQ(focusedControl(), "fileNameEdit");
    pressKey(Qt::Key_Escape);
    EXPECT_TRUE(fileDialogCloses());
    EXPECT_TRUE(QDir(inHome("Documents")).isEmpty());
    EXPECT_TRUE(item("shareSheet") == nullptr || item("shareSheet")->isVisible());
}

// Each way of typing a name, into the real dialog, with Return in the name field: a full path as it
// is, a name in the folder shown, "~/…" in the home folder, and the file's suffix on a name
// without one.
TEST_P(ShareSheetTest, SaveAsTakesEachWayOfTypingANameAsMeant) {
    const std::pair<QString, QString> names[] = {
        {inHome("exports/pressure.csv"), inHome("exports/pressure.csv")},
        {QStringLiteral("relative.csv"), inHome("Documents/relative.csv")},
        {QStringLiteral("~/exports/tilde.csv"), inHome("exports/tilde.csv")},
        {QStringLiteral("allsessions"), inHome("Documents/allsessions.csv")},
    };
    for (const auto& [typed, written] : names) {
        SCOPED_TRACE(typed.toStdString());
        ASSERT_NE(openSaveAs(), nullptr);
        typeName(typed);
        EXPECT_TRUE(fileDialogCloses());
        EXPECT_EQ(sharing.error(), QString());
        EXPECT_EQ(fileContents(filesystemPath(written)), csv);
        // The sheet closes after a save; the next round offers the file again.
        offer();
    }
}

// A name that is there: the question names the folder and has Cancel focused, so Return keeps the
// file; the dialog is then as it was, and a new name goes into the folder shown.
TEST_P(ShareSheetTest, AfterCancelOnTheReplaceQuestionANewNameIsSavedInTheFolderShown) {
    write(inHome("Documents/x.csv"), "kept\r\n");
    QFileDialog* dialog = openSaveAs();
    ASSERT_NE(dialog, nullptr);
    typeName(QStringLiteral("x"));
    QMessageBox* question = shownReplaceQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->text(), QStringLiteral("\"x.csv\" already exists in \"%1\".").arg(inHome("Documents")));
    EXPECT_EQ(question->informativeText(), "Do you want to replace it?");
    EXPECT_EQ(focusedControl(), "cancelReplaceButton");
    EXPECT_FALSE(savePicture(*question, QStringLiteral("screens"), "share-replace-question-" + size()).isNull());

    pressKey(Qt::Key_Return);
    EXPECT_TRUE(replaceQuestionCloses());
    EXPECT_EQ(fileContents(filesystemPath(inHome("Documents/x.csv"))), "kept\r\n");
    ASSERT_EQ(shownFileDialog(), dialog);
    EXPECT_EQ(dialog->directory().absolutePath(), inHome("Documents"));
    EXPECT_EQ(nameField(dialog)->text(), "x");
    EXPECT_EQ(focusedControl(), "fileNameEdit");
    EXPECT_FALSE(savePicture(*dialog, QStringLiteral("screens"), "share-save-as-after-cancel-" + size()).isNull());

    typeName(QStringLiteral("y"));
    EXPECT_TRUE(fileDialogCloses());
    EXPECT_EQ(fileContents(filesystemPath(inHome("Documents/y.csv"))), csv);
    EXPECT_EQ(fileContents(filesystemPath(inHome("Documents/x.csv"))), "kept\r\n");
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("y.csv"))));
}

// A typed full path: Escape on the question keeps the file and the path; Save asks again, and
// Replace writes at that path.
TEST_P(ShareSheetTest, ATypedFullPathIsReplacedThereAfterCancelAndReplace) {
    const QString path = inHome("exports/pressure.csv");
    write(path, "kept\r\n");
    QFileDialog* dialog = openSaveAs();
    ASSERT_NE(dialog, nullptr);
    typeName(path);
    QMessageBox* question = shownReplaceQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->text(), QStringLiteral("\"pressure.csv\" already exists in \"%1\".").arg(inHome("exports")));
    pressKey(Qt::Key_Escape);
    EXPECT_TRUE(replaceQuestionCloses());
    ASSERT_EQ(shownFileDialog(), dialog);
    EXPECT_EQ(nameField(dialog)->text(), path);

    pressKey(Qt::Key_Return);
    question = shownReplaceQuestion();
    ASSERT_NE(question, nullptr);
    pressKey(Qt::Key_Tab);
    ASSERT_EQ(focusedControl(), "replaceButton");
    pressKey(Qt::Key_Return);
    EXPECT_TRUE(fileDialogCloses());
    EXPECT_EQ(sharing.error(), QString());
    EXPECT_EQ(fileContents(filesystemPath(path)), csv);
}

// The dialog closed while the question shows takes the question with it; the next Save as… starts
// without one.
TEST_P(ShareSheetTest, ClosingSaveAsWhileTheQuestionShowsLeavesNothingOpen) {
    write(inHome("Documents/x.csv"), "kept\r\n");
    QFileDialog* dialog = openSaveAs();
    ASSERT_NE(dialog, nullptr);
    typeName(QStringLiteral("x.csv"));
    ASSERT_NE(shownReplaceQuestion(), nullptr);
    dialog->close();
    EXPECT_TRUE(fileDialogCloses());
    EXPECT_TRUE(replaceQuestionCloses());
    EXPECT_EQ(fileContents(filesystemPath(inHome("Documents/x.csv"))), "kept\r\n");

    ASSERT_NE(openSaveAs(), nullptr);
    EXPECT_EQ(focusedControl(), "fileNameEdit");
    EXPECT_TRUE(replaceQuestionCloses());
    pressKey(Qt::Key_Escape);
    EXPECT_TRUE(fileDialogCloses());
}

// Where the desktop shows its own dialog, that dialog checks the name as the user typed it, and Qt
// adds the suffix after: a name that the suffix makes an existing file is asked about here, naming
// the folder, with the desktop's dialog put away meanwhile. Nothing is written before Replace;
// Cancel leaves the file as it was and brings the desktop's dialog back with the name as typed.
TEST_P(ShareSheetTest, OnADesktopOfItsOwnDialogANameTheSuffixMakesAnExistingFileIsAskedAbout) {
    DesktopFileDialogs desktop;
    write(inHome("Documents/x.csv"), "kept\r\n");
    QMetaObject::invokeMethod(item("saveAsButton"), "clicked");
    ASSERT_TRUE(desktop.shows());
    EXPECT_EQ(desktop.folder(), inHome("Documents"));
    EXPECT_EQ(desktop.name(), "Pneumora Box 2026-03-05 0907 breaths.csv");
    EXPECT_TRUE(desktop.checksBeforeReplacing());

    desktop.choose(QStringLiteral("x"));
    QMessageBox* question = shownReplaceQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->text(), QStringLiteral("\"x.csv\" already exists in \"%1\".").arg(inHome("Documents")));
    EXPECT_TRUE(desktop.closes());
    EXPECT_EQ(focusedControl(), "cancelReplaceButton");
    EXPECT_EQ(fileContents(filesystemPath(inHome("Documents/x.csv"))), "kept\r\n");
    EXPECT_FALSE(savePicture(*question, QStringLiteral("screens"), "share-desktop-replace-question-" + size()).isNull());
    pressKey(Qt::Key_Return);
    EXPECT_TRUE(replaceQuestionCloses());
    ASSERT_TRUE(desktop.shows());
    EXPECT_EQ(desktop.folder(), inHome("Documents"));
    EXPECT_EQ(desktop.name(), "x");
    EXPECT_EQ(fileContents(filesystemPath(inHome("Documents/x.csv"))), "kept\r\n");
    EXPECT_TRUE(sheetShows());

    desktop.choose(QStringLiteral("x"));
    ASSERT_NE(shownReplaceQuestion(), nullptr);
    EXPECT_EQ(fileContents(filesystemPath(inHome("Documents/x.csv"))), "kept\r\n");
    pressKey(Qt::Key_Tab);
    ASSERT_EQ(focusedControl(), "replaceButton");
    pressKey(Qt::Key_Return);
    EXPECT_TRUE(replaceQuestionCloses());
    EXPECT_TRUE(desktop.closes());
    EXPECT_EQ(sharing.error(), QString());
    EXPECT_EQ(fileContents(filesystemPath(inHome("Documents/x.csv"))), csv);
}

// The names the desktop's dialog checked itself are written as chosen, without a second question:
// a new name, with the suffix added, and a file there typed in full, which it asked about.
TEST_P(ShareSheetTest, OnADesktopOfItsOwnDialogTheNamesItCheckedAreWrittenAsChosen) {
    write(inHome("Documents/x.csv"), "kept\r\n");
    const std::pair<QString, QString> names[] = {
        {QStringLiteral("new"), inHome("Documents/new.csv")},
        {QStringLiteral("x.csv"), inHome("Documents/x.csv")},
        {inHome("exports/full"), inHome("exports/full.csv")},
    };
    for (const auto& [typed, written] : names) {
        SCOPED_TRACE(typed.toStdString());
        DesktopFileDialogs desktop;
        QMetaObject::invokeMethod(item("saveAsButton"), "clicked");
        desktop.choose(typed);
        EXPECT_TRUE(desktop.closes());
        EXPECT_TRUE(replaceQuestionCloses());
        EXPECT_EQ(sharing.error(), QString());
        EXPECT_EQ(fileContents(filesystemPath(written)), csv);
        offer();
    }
}

// A history export that ends while Save as… is open for another file: the dialog writes the file
// it was opened for, the sheet shows that file meanwhile, and the export's file is on offer once
// the dialog has closed.
TEST_P(ShareSheetTest, AFileOfferedWhileSaveAsIsOpenWaitsAndTheDialogWritesItsOwn) {
    QFileDialog* dialog = openSaveAs();
    ASSERT_NE(dialog, nullptr);
    sharing.offer(CSVFile{"{\"history\":true}", "Pneumora history 2026-03-05 0907.json"}.writeForSharing());
    settle();
    EXPECT_EQ(sharing.fileName(), "Pneumora Box 2026-03-05 0907 breaths.csv");
    EXPECT_EQ(text(item("shareFileName")), "Pneumora Box 2026-03-05 0907 breaths.csv");
    typeName(QStringLiteral("x"));
    EXPECT_TRUE(fileDialogCloses());
    EXPECT_EQ(fileContents(filesystemPath(inHome("Documents/x.csv"))), csv);
    settle();
    EXPECT_EQ(sharing.fileName(), "Pneumora history 2026-03-05 0907.json");
    EXPECT_TRUE(sheetShows());
    EXPECT_EQ(text(item("shareFileName")), "Pneumora history 2026-03-05 0907.json");
}

// A name typed longer than a folder takes: the sheet says so in words, nothing is written and the
// file stays on offer; a name as long as the folder takes is written as typed.
TEST_P(ShareSheetTest, ATypedNameTooLongForTheFolderIsSaidInWords) {
    ASSERT_NE(openSaveAs(), nullptr);
    const QString tooLong = QString(252, QLatin1Char('x')) + QStringLiteral(".csv");
    typeName(tooLong);
    EXPECT_TRUE(fileDialogCloses());
    settle();
    EXPECT_TRUE(sheetShows());
    EXPECT_EQ(text(item("shareError")), QStringLiteral("Could not export: the name \"%1\" is too long for a file in \"%2\". "
                                                       "Choose a shorter name.")
                                            .arg(tooLong, inHome("Documents")));
    EXPECT_TRUE(item("shareError")->isVisible());
    EXPECT_TRUE(QDir(inHome("Documents")).isEmpty());
    EXPECT_EQ(text(item("shareFileName")), "Pneumora Box 2026-03-05 0907 breaths.csv");
    EXPECT_FALSE(savePicture(view, QStringLiteral("screens"), "share-name-too-long-" + size()).isNull());

    ASSERT_NE(openSaveAs(), nullptr);
    const QString longest = QString(251, QLatin1Char('x')) + QStringLiteral(".csv");
    typeName(longest);
    EXPECT_TRUE(fileDialogCloses());
    EXPECT_EQ(sharing.error(), QString());
    EXPECT_EQ(fileContents(filesystemPath(inHome("Documents")) / longest.toStdString()), csv);
    EXPECT_EQ(QDir(inHome("Documents")).entryList(QDir::Files), QStringList{longest});
}

// A history export that ends while Save as… writes to a full disk: the sheet says why the table
// was not written, with the table still on offer; once the user closed that, with Escape or with the
// mouse on Close, the history file is on offer.
TEST_P(ShareSheetTest, ASaveThatFailsWhileAFileWaitsSaysSoBeforeTheFileIsOffered) {
    const FullDisk disk(filesystemPath(inHome("full")));
    if (!disk.isMounted()) GTEST_SKIP() << FullDisk::notPermitted;
    disk.fill();
    const char* history = "Pneumora history 2026-03-05 0907.json";
    for (const bool byKeys : {true, false}) {
        SCOPED_TRACE(byKeys ? "Escape" : "Close");
        ASSERT_NE(openSaveAs(), nullptr);
        sharing.offer(CSVFile{"{\"history\":true}", history}.writeForSharing());
        typeName(inHome("full/x.csv"));
        EXPECT_TRUE(fileDialogCloses());
        settle();
        EXPECT_TRUE(sheetShows());
        EXPECT_EQ(text(item("shareFileName")), "Pneumora Box 2026-03-05 0907 breaths.csv");
        EXPECT_TRUE(item("shareError")->isVisible());
        EXPECT_TRUE(text(item("shareError")).endsWith(QStringLiteral(": No space left on device")))
            << text(item("shareError")).toStdString();
        if (byKeys) {
            EXPECT_FALSE(savePicture(view, QStringLiteral("screens"), "share-save-failed-" + size()).isNull());
            QTest::keyClick(&view, Qt::Key_Escape);
        } else {
            QQuickItem* close = item("closeShareButton");
            QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier,
                              close->mapToScene(QPointF(close->width() / 2, close->height() / 2)).toPoint());
        }
        settle();
        EXPECT_TRUE(sheetShows());
        EXPECT_EQ(text(item("shareFileName")), history);
        EXPECT_FALSE(item("shareError")->isVisible());
        // The sheet has the keys again, on its safe choice.
        EXPECT_TRUE(item("closeShareButton")->hasActiveFocus());
        QTest::keyClick(&view, Qt::Key_Escape);
        settle();
        EXPECT_FALSE(sheetShows());
        EXPECT_FALSE(sharing.hasFile());
        offer();
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, ShareSheetTest, ::testing::Values(QSize(390, 844), QSize(1280, 800)),
                         [](const auto& tested) {
                             return std::to_string(tested.param.width()) + "x" + std::to_string(tested.param.height());
                         });

}  // namespace
}  // namespace ventaro
