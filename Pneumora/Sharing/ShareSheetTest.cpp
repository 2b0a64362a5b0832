// The share sheet as the user meets it: Open with when no application takes the file, and Save as…
// with a dialog that has room to be read at phone width, in the app's colours and font, that takes
// each way of typing a name and asks before it replaces a file.

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QWindow>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Pneumora/App/AppTestSupport.h"
#include "Pneumora/Sharing/FileSharing.h"
#include "Pneumora/Sharing/SharingTestSupport.h"
#include "VentaroPlatform/FilePaths.h"
#include "VentaroPlatform/RecordingFileOpener.h"
#include "VentaroUI/QmlTestSupport.h"

namespace ventaro {
namespace {

using namespace fixtures;
using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr const char* source = R"(
import QtQuick
import Pneumora

Item {
    id: page
    required property FileSharing sharing
    ShareSheet { sharing: page.sharing }
}
)";

QString text(QQuickItem* item) { return item ? item->property("text").toString() : QStringLiteral("<missing>"); }

// The texts of the buttons under an item.
QStringList buttonTexts(QQuickItem* root) {
    QStringList texts;
    for (QQuickItem* child : root->childItems()) {
        if (child->inherits("QQuickAbstractButton") && child->isVisible()) texts << text(child);
        texts << buttonTexts(child);
    }
    return texts;
}

// The buttons under an item that show the text.
QQuickItem* button(QQuickItem* root, const QString& label) {
    for (QQuickItem* child : root->childItems()) {
        if (child->inherits("QQuickAbstractButton") && child->isVisible() && text(child) == label) return child;
        if (QQuickItem* found = button(child, label)) return found;
    }
    return nullptr;
}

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
        sharing.share(CSVFile{"breath,volume\r\n1,0.5\r\n", "Pneumora Box 2026-03-05 0907 breaths.csv"});
        settle();
    }
    void TearDown() override { delete root; }
    void settle() { waitUntil([] { return false; }, 300); }
    QString size() const { return QStringLiteral("%1x%2").arg(GetParam().width()).arg(GetParam().height()); }
    QQuickItem* item(const char* name) { return findItem(view.contentItem(), QString::fromUtf8(name)); }
    QString inHome(const char* path) const { return QDir(home.path()).filePath(QString::fromUtf8(path)); }

    // The one shown: sheets of earlier tests in the process may leave theirs.
    QQuickWindow* saveWindow() const {
        for (QWindow* each : QGuiApplication::topLevelWindows())
            if (each->objectName() == QStringLiteral("saveAsWindow") && each->isVisible())
                return qobject_cast<QQuickWindow*>(each);
        return nullptr;
    }
    // Clicks "Save as…" and waits for its window and dialog.
    QQuickWindow* openSaveAs() {
        QMetaObject::invokeMethod(item("saveAsButton"), "clicked");
        QQuickWindow* window = saveWindow();
        if (window == nullptr || !waitUntil([&] { return window->isExposed() && dialogField(window) != nullptr; }))
            return nullptr;
        settle();
        return window;
    }
    static QQuickItem* dialogField(QQuickWindow* window) {
        QQuickItem* field = findItem(window->contentItem(), QStringLiteral("fileNameTextField"));
        return field != nullptr && field->isVisible() ? field : nullptr;
    }
    // Types the name into the dialog's file name field, as a user does, and clicks "Save".
    void typeAndSave(QQuickWindow* window, const QString& name) {
        QQuickItem* field = dialogField(window);
        ASSERT_NE(field, nullptr);
        field->forceActiveFocus();
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(window, Qt::Key_Backspace);
        for (const QChar letter : name) QTest::keyClick(window, letter.toLatin1());
        clickButton(window, QStringLiteral("Save"));
    }
    void clickButton(QQuickWindow* window, const QString& label) {
        QQuickItem* found = button(window->contentItem(), label);
        ASSERT_NE(found, nullptr) << label.toStdString();
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                          found->mapToScene(QPointF(found->width() / 2, found->height() / 2)).toPoint());
        settle();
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

TEST_P(ShareSheetTest, SaveAsOpensADialogWithRoomThatSaysSave) {
    QQuickWindow* window = openSaveAs();
    ASSERT_NE(window, nullptr);
    EXPECT_GE(window->width(), 520);
    const QStringList buttons = buttonTexts(window->contentItem());
    EXPECT_THAT(buttons, Contains(QStringLiteral("Save")));
    EXPECT_THAT(buttons, Not(Contains(QStringLiteral("Open"))));
    EXPECT_THAT(layoutProblems(*window), IsEmpty());
    // In the documents folder, in the app's font (texts as written) and accent (teal, not the
    // style's pink).
    EXPECT_EQ(window->findChild<QObject*>(QStringLiteral("saveAsDialog"))->property("currentFolder").toUrl().toString(),
              QUrl::fromLocalFile(inHome("Documents")).toString());
    for (const QString& label : {QStringLiteral("Save"), QStringLiteral("Cancel")}) {
        QQuickItem* shown = button(window->contentItem(), label);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->property("font").value<QFont>().capitalization(), QFont::MixedCase) << label.toStdString();
        const QColor color = shown->property("contentItem").value<QQuickItem*>()->property("color").value<QColor>();
        EXPECT_NEAR(color.hslHue(), QColor(0x00, 0x96, 0x88).hslHue(), 12) << label.toStdString() << color.name().toStdString();
    }
    EXPECT_FALSE(savePicture(*window, QStringLiteral("screens"), "share-save-as-" + size()).isNull());
}

// Each way of typing a name, into the real dialog: a full path as it is, a name against the folder
// shown, "~/…" against the home folder, and the filter's suffix on a name without one.
TEST_P(ShareSheetTest, SaveAsTakesEachWayOfTypingANameAsMeant) {
    const std::pair<QString, QString> names[] = {
        {inHome("exports/pressure.csv"), inHome("exports/pressure.csv")},
        {QStringLiteral("relative.csv"), inHome("Documents/relative.csv")},
        {QStringLiteral("~/exports/tilde.csv"), inHome("exports/tilde.csv")},
        {QStringLiteral("allsessions"), inHome("Documents/allsessions.csv")},
    };
    for (const auto& [typed, written] : names) {
        SCOPED_TRACE(typed.toStdString());
        QQuickWindow* window = openSaveAs();
        ASSERT_NE(window, nullptr);
        typeAndSave(window, typed);
        EXPECT_TRUE(waitUntil([&] { return !window->isVisible(); }));
        EXPECT_EQ(sharing.error(), QString());
        EXPECT_EQ(fileContents(filesystemPath(written)), "breath,volume\r\n1,0.5\r\n");
        // The sheet closes after a save; the next round offers the file again.
        sharing.share(CSVFile{"breath,volume\r\n1,0.5\r\n", "Pneumora Box 2026-03-05 0907 breaths.csv"});
        settle();
    }
}

// A file that is there is replaced only after Replace; Cancel keeps the file and the dialog.
TEST_P(ShareSheetTest, SaveAsAsksBeforeReplacingAFile) {
    const QString existing = inHome("Documents/mybreaths.csv");
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("breath\r\n");
    }
    QQuickWindow* window = openSaveAs();
    ASSERT_NE(window, nullptr);
    QObject* question = window->findChild<QObject*>(QStringLiteral("replaceQuestion"));
    ASSERT_NE(question, nullptr);
    typeAndSave(window, QStringLiteral("mybreaths.csv"));
    ASSERT_TRUE(waitUntil([&] { return question->property("opened").toBool(); }));
    EXPECT_EQ(question->property("title").toString(), "\"mybreaths.csv\" already exists. Do you want to replace it?");
    EXPECT_EQ(window->activeFocusItem(), findItem(window->contentItem(), QStringLiteral("cancelReplaceButton")));
    EXPECT_EQ(fileContents(filesystemPath(existing)), "breath\r\n");
    EXPECT_THAT(layoutProblems(*window), IsEmpty());
    EXPECT_FALSE(savePicture(*window, QStringLiteral("screens"), "share-replace-question-" + size()).isNull());

    clickButton(window, QStringLiteral("Cancel"));
    EXPECT_TRUE(waitUntil([&] { return !question->property("visible").toBool(); }));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(waitUntil([&] { return dialogField(window) != nullptr; }));
    EXPECT_EQ(fileContents(filesystemPath(existing)), "breath\r\n");

    typeAndSave(window, QStringLiteral("mybreaths.csv"));
    ASSERT_TRUE(waitUntil([&] { return question->property("opened").toBool(); }));
    clickButton(window, QStringLiteral("Replace"));
    EXPECT_TRUE(waitUntil([&] { return !window->isVisible(); }));
    EXPECT_EQ(fileContents(filesystemPath(existing)), "breath,volume\r\n1,0.5\r\n");
    EXPECT_EQ(sharing.error(), QString());
}

INSTANTIATE_TEST_SUITE_P(Widths, ShareSheetTest, ::testing::Values(QSize(390, 844), QSize(1280, 800)),
                         [](const auto& tested) {
                             return std::to_string(tested.param.width()) + "x" + std::to_string(tested.param.height());
                         });

}  // namespace
}  // namespace ventaro
