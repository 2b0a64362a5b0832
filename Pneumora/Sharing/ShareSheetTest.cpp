// The share sheet as the user meets it: Open with when no application takes the file, and Save as…
// with a dialog that has room to be read at phone width.

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QWindow>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Pneumora/Sharing/FileSharing.h"
#include "Pneumora/Sharing/SharingTestSupport.h"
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

class ShareSheetTest : public SharingFolderFixture, public ::testing::WithParamInterface<QSize> {
protected:
    ShareSheetTest() { useAppStyle(); }
    ~ShareSheetTest() override { EXPECT_THAT(warnings.messages(), IsEmpty()); }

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
    QMetaObject::invokeMethod(item("saveAsButton"), "clicked");
    settle();
    QQuickWindow* window = nullptr;
    for (QWindow* each : QGuiApplication::topLevelWindows())
        if (each->objectName() == QStringLiteral("saveAsWindow")) window = qobject_cast<QQuickWindow*>(each);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(waitUntil([&] { return window->isExposed(); }));
    settle();
    EXPECT_GE(window->width(), 520);
    const QStringList buttons = buttonTexts(window->contentItem());
    EXPECT_THAT(buttons, Contains(QStringLiteral("Save")));
    EXPECT_THAT(buttons, Not(Contains(QStringLiteral("Open"))));
    EXPECT_THAT(layoutProblems(*window), IsEmpty());
    EXPECT_FALSE(savePicture(*window, QStringLiteral("screens"), "share-save-as-" + size()).isNull());
}

INSTANTIATE_TEST_SUITE_P(Widths, ShareSheetTest, ::testing::Values(QSize(390, 844), QSize(1280, 800)),
                         [](const auto& tested) {
                             return std::to_string(tested.param.width()) + "x" + std::to_string(tested.param.height());
                         });

}  // namespace
}  // namespace ventaro
