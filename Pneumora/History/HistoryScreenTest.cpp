// The History tab offscreen in its tab's stack with the share sheet: empty, with lung tests and
// sessions, at large text, and a session's detail opened from its row; saved as pictures under
// screens/ for review. Any QML warning fails.

#include <functional>

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Pneumora/App/AppTestSupport.h"
#include "Pneumora/App/ScreenTestSupport.h"
#include "Pneumora/App/ScreenServicesTestSupport.h"
#include "Pneumora/Controls/FileDialogTestSupport.h"
#include "Pneumora/History/HistoryTestSupport.h"
#include "Pneumora/Sharing/SharingTestSupport.h"
#include "VentaroPlatform/FilePaths.h"
#include "VentaroStorage/LungTestRecord.h"

namespace ventaro {
namespace {

using namespace fixtures;
using ::testing::IsEmpty;

// The sharing property is required, so the component can only be created with an initial value for
// it, and show() hands over the fixture's sharing object.
constexpr const char* tabSource = R"(
import QtQuick
import Pneumora

TabStack {
    id: tab
    required property FileSharing sharing
    screenTitle: "History"
    screen: Component { HistoryScreen {} }
    ShareSheet { sharing: tab.sharing }
}
)";

// Members are destroyed in reverse order, so the view goes before the warnings collector and the
// sharing folder it was used with. Tests call fill() before show() when the screen should find
// records as it is created, and insert after show() when it should react to a change.
class HistoryScreenTest : public ScreenServicesFixture {
protected:
    HistoryScreenTest() { useAppStyle(); }
    // The body runs after the test and before any member is destroyed, so it judges the warnings
    // of the whole test. The font is application-wide and would otherwise carry over into the next
    // test.
    ~HistoryScreenTest() override {
        EXPECT_THAT(warnings.messages(), IsEmpty());
        QGuiApplication::setFont(standardFont);
    }

    void show(QSize size = {390, 844}) {
        QQmlComponent component(view.engine());
        component.setData(tabSource, QUrl(QStringLiteral("qrc:/HistoryScreenTest.qml")));
        root = qobject_cast<QQuickItem*>(
            component.createWithInitialProperties({{QStringLiteral("sharing"), QVariant::fromValue(&sharing)}}));
        // A mistake in the QML leaves root null, and errorString then holds the reason; the assert
        // leaves show() before root is used.
        ASSERT_NE(root, nullptr) << component.errorString().toStdString();
        root->setParentItem(view.contentItem());
        // The root is parented by hand instead of being loaded by the view, so the view does not
        // resize it and both need the size.
        view.resize(size);
        root->setSize(size);
        view.show();
        ASSERT_TRUE(waitUntil([this] { return view.isExposed(); }));
        settle();
    }
    // The condition never holds, so the wait runs to its limit of 300 and gives bindings,
    // transitions and list layout time to finish.
    void settle() { waitUntil([] { return false; }, 300); }
    void grab(const QString& name) { EXPECT_FALSE(savePicture(view, QStringLiteral("screens"), name).isNull()); }
    // The lung tests lie 20 days apart with rising values, the first one 4.4, 4.5 and 4.6, so the
    // charts have a slope. The sessions fall on the day before sessionDate, on its default date
    // and on the day after.
    void fill() {
        for (int day = 0; day < 3; ++day)
            context().insert(std::make_shared<LungTestRecord>(
                Date{sessionDate.secondsSinceReference + day * 20 * 86'400.0}, 4.4 + 0.1 * day, 95 + 4 * day,
                140 + 3 * day, 5, 6, 30));
        context().insert(timerOnlySession(Date{sessionDate.secondsSinceReference - 86'400}));
        context().insert(detailedSession());
        // This is the newest session, so it becomes sessionRow_0, and its long name puts the row's
        // layout under strain.
        auto longName = detailedSession(Date{sessionDate.secondsSinceReference + 86'400});
        longName->setExerciseName("Inspiratory muscle strength ladder with long holds");
        context().insert(longName);
        context().save();
    }

    // Initialised before the constructor body calls useAppStyle(), so this is the font as it was
    // before the test changed anything.
    const QFont standardFont = QGuiApplication::font();
    ScopedSharingFolder sharingFolder;
    QmlWarnings warnings;
    QQuickView view;
    QQuickItem* root = nullptr;
};

TEST_F(HistoryScreenTest, AnEmptyHistorySaysWhatWillShowThere) {
    show();
    EXPECT_EQ(text(findItem(root, QStringLiteral("strengthEmpty"))), "Take a lung test to start tracking your strength.");
    EXPECT_TRUE(visible(findItem(root, QStringLiteral("capacityEmpty"))));
    EXPECT_FALSE(visible(findItem(root, QStringLiteral("lungTestsSection"))));
    EXPECT_TRUE(visible(findItem(root, QStringLiteral("sessionsEmpty"))));
    grab(QStringLiteral("history-empty"));
}

TEST_F(HistoryScreenTest, TestsAndSessionsWithTheirChartsAndADetailFromARow) {
    fill();
    show();
    EXPECT_TRUE(visible(findItem(root, QStringLiteral("strengthChart"))));
    // Rows count from 0, so row 2 is the last of the three lung tests from fill().
    EXPECT_TRUE(visible(findItem(root, QStringLiteral("lungTestRow_2"))));
    EXPECT_FALSE(visible(findItem(root, QStringLiteral("sessionsEmpty"))));
    grab(QStringLiteral("history-populated"));
    auto* list = findItem(root, QStringLiteral("historyList"));
    // The sessions stand below the lung tests and rows are made only near the visible part, so the
    // list has to scroll before a session row can be looked up.
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    settle();
    grab(QStringLiteral("history-populated-end"));

    // Sessions are listed newest first: row 0 is the long name a day later, row 1 the detailed
    // session, row 2 the timer-only one.
    QQuickItem* row = findItem(root, QStringLiteral("sessionRow_1"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(text(findItem(row, QStringLiteral("sessionName"))), "Box 4:4 / calm");
    // Emitting the signal directly tests what a click leads to, not whether the pointer hits the
    // row.
    QMetaObject::invokeMethod(row, "clicked");
    settle();
    EXPECT_EQ(text(findItem(root, QStringLiteral("navigationTitle"))), "Box 4:4 / calm");
    // A depth of 2 means the detail lies on top of the history list, which is still in the stack.
    EXPECT_EQ(findItem(root, QStringLiteral("navigationStack"))->property("depth").toInt(), 2);
}

// The rows of items below `item` whose objectName starts with the prefix.
int rowsMade(QQuickItem* item, const QString& prefix) {
    // The count covers rows that exist, shown or not, because a hidden row costs as much to make
    // as a visible one.
    int count = item->objectName().startsWith(prefix) ? 1 : 0;
    // The walk follows visual children, since a list's rows hang below its content item and need
    // not be its QObject children.
    for (QQuickItem* child : item->childItems()) count += rowsMade(child, prefix);
    return count;
}

// A long history makes rows only for what shows, also as the list scrolls to its end.
TEST_F(HistoryScreenTest, OnlyTheRowsThatShowAreMade) {
    for (int i = 0; i < 2'000; ++i) {
        // Each step goes an hour further back, so the highest index, 1999, is the oldest record
        // and ends up last in its section.
        const Date date{sessionDate.secondsSinceReference - i * 3'600.0};
        context().insert(std::make_shared<LungTestRecord>(date, 4.5, 95, 140, 5, 6, 30));
        context().insert(timerOnlySession(date));
    }
    context().save();
    show();
    EXPECT_TRUE(visible(findItem(root, QStringLiteral("lungTestRow_0"))));
    // The limit leaves room for rows kept ready just outside the view, yet is far below the 2,000
    // that a list without recycling would make.
    EXPECT_LT(rowsMade(root, QStringLiteral("lungTestRow_")), 40);
    // All the lung tests stand above the first session, so no session row is near the view yet.
    EXPECT_EQ(rowsMade(root, QStringLiteral("sessionRow_")), 0);
    QMetaObject::invokeMethod(findItem(root, QStringLiteral("historyList")), "positionViewAtEnd");
    settle();
    EXPECT_TRUE(visible(findItem(root, QStringLiteral("sessionRow_1999"))));
    // Both kinds are added up, so lung test rows that were kept after scrolling away would count
    // against the limit too.
    EXPECT_LT(rowsMade(root, QStringLiteral("sessionRow_")) + rowsMade(root, QStringLiteral("lungTestRow_")), 40);
}

// The list shown from its top stays there when the first lung test arrives (a save, an import, a
// sync): the charts that take the place of their empty texts show whole from their heading on.
TEST_F(HistoryScreenTest, TheListStaysAtItsTopWhenTheFirstLungTestArrives) {
    for (int i = 0; i < 20; ++i) context().insert(timerOnlySession(Date{sessionDate.secondsSinceReference - i * 3'600.0}));
    context().save();
    show();
    auto* list = findItem(root, QStringLiteral("historyList"));
    // The list has to start at its top, or the same check after the insert would prove nothing.
    ASSERT_TRUE(list->property("atYBeginning").toBool());
    // The record arrives while the screen is already showing, so the list has to grow above the
    // sessions without being rebuilt by show().
    context().insert(std::make_shared<LungTestRecord>(sessionDate, 4.4, 95, 140, 5, 6, 30));
    context().save();
    settle();
    EXPECT_TRUE(list->property("atYBeginning").toBool()) << list->property("contentY").toDouble();
    QQuickItem* strength = findItem(root, QStringLiteral("strengthSection"));
    ASSERT_TRUE(visible(findItem(root, QStringLiteral("strengthChart"))));
    // In the list's own coordinates a negative y lies above its top edge, so this shows that the
    // section's heading is not cut off.
    EXPECT_GE(strength->mapToItem(list, QPointF(0, 0)).y(), 0);
    grab(QStringLiteral("history-first-lung-test"));
}

TEST_F(HistoryScreenTest, EditModeDeletesARowAndTheDesktopWidthShowsAll) {
    fill();
    show({1280, 800});
    QMetaObject::invokeMethod(findItem(root, QStringLiteral("editButton")), "clicked");
    settle();
    grab(QStringLiteral("history-edit-desktop"));
    QQuickItem* row = findItem(root, QStringLiteral("sessionRow_0"));
    ASSERT_NE(row, nullptr);
    QMetaObject::invokeMethod(findItem(row, QStringLiteral("editDeleteButton")), "clicked");
    settle();
    // Counting in the context shows that the record itself was deleted, not just its row: three
    // sessions from fill() less one.
    EXPECT_EQ(context().fetch<TrainingRecord>().size(), 2U);
}

// The import dialog opens in the documents folder with the name field focused, whatever the app's
// width. Return opens a typed path, and in the list the row that shows the focus: Tab there
// chooses the top row, a folder entered keeps no name of the folder before, and after going up and
// into another folder the file focused there. Escape cancels.
TEST_F(HistoryScreenTest, ImportOpensWhatReturnIsPressedOn) {
    QTemporaryDir home{QDir::tempPath() + QStringLiteral("/pneumora-home-XXXXXX")};
    const QByteArray previousHome = qgetenv("HOME");
    // HOME has to change before show(), so that the documents folder the dialog opens in lies
    // inside the temporary directory, which is removed at the end of the test.
    qputenv("HOME", home.path().toUtf8());
    const QDir documents(QDir(home.path()).filePath(QStringLiteral("Documents")));
    for (const char* name : {"Archive/older.json", "Other/other.json", "Pneumora history 2026-03-05 0907.json"}) {
        const QString path = documents.filePath(QString::fromLatin1(name));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::WriteOnly));
        // An empty object is valid JSON but no history file, so each import ends in a known
        // message and adds no records.
        written.write("{}");
    }

    for (const QSize size : {QSize(390, 844), QSize(1280, 800)}) {
        SCOPED_TRACE(size.width());
        show(size);
        // Both objects belong to the screen, which is made anew for each width, so they are looked
        // up again in each round.
        QObject* transfer = findItem(root, QStringLiteral("historyScreen"))->property("transfer").value<QObject*>();
        QObject* importer = findItem(root, QStringLiteral("historyScreen"))->findChild<QObject*>(QStringLiteral("importDialog"));
        ASSERT_NE(importer, nullptr);
        const auto openImport = [&] {
            QMetaObject::invokeMethod(findItem(root, QStringLiteral("importHistoryItem")), "triggered");
            return shownFileDialog();
        };
        // The file imported, once the import has said how it went.
        const auto imported = [&] {
            EXPECT_TRUE(fileDialogCloses());
            EXPECT_TRUE(waitUntil([&] { return transfer->property("hasMessage").toBool(); }));
            EXPECT_EQ(transfer->property("messageText").toString(), "This file is not a Pneumora history file.");
            // A message left standing would end the next wait at once, before that import had run,
            // and would fail the check after Escape.
            QMetaObject::invokeMethod(transfer, "dismissMessage");
            return importer->property("selectedFile").toUrl().toLocalFile();
        };

        // The first path is relative to the folder the dialog shows, the second absolute.
        for (const QString& typed : {QStringLiteral("Archive/older.json"), documents.filePath(QStringLiteral("Other/other.json"))}) {
            SCOPED_TRACE(typed.toStdString());
            QFileDialog* dialog = openImport();
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), "Import history file");
            EXPECT_EQ(dialog->directory().absolutePath(), documents.path());
            EXPECT_EQ(dialog->nameFilters(), QStringList{QStringLiteral("JSON files (*.json)")});
            EXPECT_EQ(focusedControl(), "fileNameEdit");
            typeKeys(typed);
            pressKey(Qt::Key_Return);
            // QDir::filePath returns an absolute path unchanged, so the one expression gives the
            // expected file for both forms.
            EXPECT_EQ(imported(), QFileInfo(documents.filePath(typed)).absoluteFilePath());
        }

        QFileDialog* dialog = openImport();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(tabToFileList());
        EXPECT_EQ(focusedRow(), "Archive");
        EXPECT_FALSE(savePicture(*dialog, QStringLiteral("screens"), QStringLiteral("history-import-%1").arg(size.width()))
                         .isNull());
        pressKey(Qt::Key_Return);
        EXPECT_EQ(dialog->directory().absolutePath(), documents.filePath(QStringLiteral("Archive")));
        // Asking for the dialog again waits until the new folder has been read and shows that
        // Return entered the folder without closing the dialog.
        ASSERT_EQ(shownFileDialog(), dialog);
        EXPECT_EQ(focusedRow(), "");
        pressKey(Qt::Key_Down);
        EXPECT_EQ(focusedRow(), "older.json");
        EXPECT_EQ(nameFieldText(), "older.json");
        pressKey(Qt::Key_Backspace);
        EXPECT_EQ(dialog->directory().absolutePath(), documents.path());
        ASSERT_EQ(shownFileDialog(), dialog);
        // A name kept from Archive would refer to a file that is not in this folder.
        EXPECT_EQ(nameFieldText(), "");
        // Documents holds three entries, so three steps down are enough from any start, and the
        // bound keeps a missing row from looping forever.
        for (int i = 0; i < 3 && focusedRow() != QLatin1String("Other"); ++i) pressKey(Qt::Key_Down);
        ASSERT_EQ(focusedRow(), "Other");
        pressKey(Qt::Key_Return);
        ASSERT_EQ(shownFileDialog(), dialog);  // the folder read
        pressKey(Qt::Key_Down);
        EXPECT_EQ(focusedRow(), "other.json");
        EXPECT_FALSE(savePicture(*dialog, QStringLiteral("screens"),
                                 QStringLiteral("history-import-other-%1").arg(size.width()))
                         .isNull());
        pressKey(Qt::Key_Return);
        EXPECT_EQ(imported(), documents.filePath(QStringLiteral("Other/other.json")));

        ASSERT_NE(openImport(), nullptr);
        pressKey(Qt::Key_Escape);
        EXPECT_TRUE(waitUntil([] { return QApplication::activeModalWidget() == nullptr; }));
        // The pause gives an import started by mistake time to report before its absence is
        // checked.
        settle();
        EXPECT_FALSE(transfer->property("hasMessage").toBool());
        // The next round's show() overwrites root, so the old screen is removed first and does not
        // stay in the view beneath the new one.
        delete root;
        root = nullptr;
    }
    qputenv("HOME", previousHome);
}

// "Share all sessions as CSV" while a history export writes: the export that ends while the CSV's
// Save as… is open leaves the sheet on the CSV, the dialog writes the CSV, and the history file is
// on offer once the dialog has closed.
TEST_F(HistoryScreenTest, AnExportEndingWhileSaveAsIsOpenChangesNothingItWrites) {
    QTemporaryDir home{QDir::tempPath() + QStringLiteral("/pneumora-home-XXXXXX")};
    const QByteArray previousHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("Documents")));
    fill();
    show();
    QQuickItem* screen = findItem(root, QStringLiteral("historyScreen"));
    QMetaObject::invokeMethod(screen->property("sessions").value<QObject*>(), "shareAllSessions");
    settle();
    ASSERT_TRUE(sharing.file().has_value());
    // Path and name are copied now, because the sharing object moves on to the history file later
    // in the test.
    const std::filesystem::path table = *sharing.file();
    const QString tableName = sharing.fileName();
    // The sheet's items are looked up from the view's content item, which also reaches items
    // outside root.
    QMetaObject::invokeMethod(findItem(view.contentItem(), QStringLiteral("saveAsButton")), "clicked");
    ASSERT_NE(shownFileDialog(), nullptr);

    QObject* transfer = screen->property("transfer").value<QObject*>();
    QMetaObject::invokeMethod(transfer, "exportHistory");
    ASSERT_TRUE(waitUntil([&] { return !transfer->property("isExporting").toBool(); }));
    // The export has ended, and this pause gives it the chance to replace the sheet's file, which
    // must not happen while the dialog is open.
    settle();
    EXPECT_EQ(sharing.fileName(), tableName);
    EXPECT_EQ(text(findItem(view.contentItem(), QStringLiteral("shareFileName"))), tableName);

    // Selecting all makes the typed name replace the proposed one. It has no suffix, and the
    // dialog adds it: "sessions" becomes sessions.csv.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    typeKeys(QStringLiteral("sessions"));
    pressKey(Qt::Key_Return);
    EXPECT_TRUE(fileDialogCloses());
    const std::string written = fileContents(filesystemPath(QDir(home.path()).filePath(QStringLiteral("Documents/sessions.csv"))));
    EXPECT_EQ(written, fileContents(table));
    // Equal contents alone would also hold if the export had overwritten the shared table, so this
    // rules out JSON in both.
    EXPECT_FALSE(written.starts_with("{"));
    settle();
    EXPECT_TRUE(sharing.fileName().startsWith(QStringLiteral("Pneumora history "))) << sharing.fileName().toStdString();
    EXPECT_EQ(text(findItem(view.contentItem(), QStringLiteral("shareFileName"))), sharing.fileName());
    qputenv("HOME", previousHome);
}

TEST_F(HistoryScreenTest, AtALargeTextSizeTheNameStandsAboveTheDate) {
    QFont large = standardFont;
    large.setPixelSize(22);
    // The font is set before show(), so the screen is laid out at the large size from the start.
    QGuiApplication::setFont(large);
    fill();
    show({360, 740});
    QQuickItem* row = findItem(root, QStringLiteral("sessionRow_0"));
    ASSERT_NE(row, nullptr);
    QQuickItem* name = findItem(row, QStringLiteral("sessionName"));
    QQuickItem* date = findItem(row, QStringLiteral("sessionDate"));
    EXPECT_GT(date->y(), name->y());
    // With one column the date wraps below the name instead of standing beside it.
    EXPECT_EQ(findItem(row, QStringLiteral("sessionHeaderLine"))->property("columns").toInt(), 1);
    auto* list = findItem(root, QStringLiteral("historyList"));
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    settle();
    grab(QStringLiteral("history-large-text-360"));
}

}  // namespace
}  // namespace ventaro
