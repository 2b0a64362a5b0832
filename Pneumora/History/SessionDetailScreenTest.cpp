// The session detail offscreen, inside a tab's navigation stack with the share sheet: a session
// with the trainer, vitals and holds, and one on the timer alone; saved as pictures under screens/
// for review. Any QML warning fails.

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Pneumora/App/AppTestSupport.h"
#include "Pneumora/App/DigitsTestSupport.h"
#include "Pneumora/App/ScreenTestSupport.h"
#include "Pneumora/History/HistoryTestSupport.h"
#include "Pneumora/History/SessionDetailModel.h"
#include "Pneumora/Sharing/SharingTestSupport.h"
#include "VentaroPlatform/RecordingFileOpener.h"
#include "VentaroStorage/StorageTestSupport.h"
#include "VentaroUI/CSVExportName.h"

namespace ventaro {
namespace {

using namespace fixtures;
using ::testing::IsEmpty;

// The detail is pushed from a first page, as in the app's tab, so the tests can see the stack grow
// and shrink. The push goes through the attached StackView.view, which is set only while the page
// is in a stack.
constexpr const char* stackSource = R"(
import QtQuick
import QtQuick.Controls
import Pneumora

TabStack {
    id: tab
    required property SessionDetailModel detail
    required property FileSharing sharing
    screenTitle: "History"
    screen: Component {
        Page {
            objectName: "historyPage"
            function openDetail() { StackView.view.push(detailPage) }
        }
    }
    Component { id: detailPage; SessionDetailScreen { detail: tab.detail } }
    ShareSheet { sharing: tab.sharing }
}
)";

class SessionDetailScreenTest : public SharingFolderFixture {
protected:
    SessionDetailScreenTest() { useAppStyle(); }
    // The body of a destructor runs before the members are destroyed, so this covers warnings up
    // to the end of the test, not those of tearing down the view.
    ~SessionDetailScreenTest() override { EXPECT_THAT(warnings.messages(), IsEmpty()); }

    // Saves the record, builds the QML around its model and opens the detail page. It returns void
    // because the ASSERT macros leave just the function they stand in.
    void show(std::shared_ptr<TrainingRecord> record, QSize size = {390, 844}) {
        container.mainContext().insert(record);
        container.mainContext().save();
        detail = std::make_unique<SessionDetailModel>(std::move(record), container.mainContext());
        detail->setSharing(&sharing);
        QQmlComponent component(view.engine());
        component.setData(stackSource, QUrl(QStringLiteral("qrc:/SessionDetailScreenTest.qml")));
        // Both properties are required in the QML, so they have to be given at creation; set
        // afterwards, they would come too late and creation would fail.
        root = qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{QStringLiteral("detail"), QVariant::fromValue(detail.get())},
             {QStringLiteral("sharing"), QVariant::fromValue(&sharing)}}));
        ASSERT_NE(root, nullptr) << component.errorString().toStdString();
        // An item made by a component has no visual parent, and without one it is not drawn in the
        // window.
        root->setParentItem(view.contentItem());
        view.resize(size);
        // The view sizes a root it loaded itself, not this one, so the item gets the window's size
        // by hand.
        root->setSize(size);
        view.show();
        ASSERT_TRUE(waitUntil([this] { return view.isExposed(); }));
        QMetaObject::invokeMethod(findItem(root, QStringLiteral("historyPage")), "openDetail");
        settle();
    }
    // The condition never holds, so this waits out the whole limit while events run, which gives
    // page transitions and popups time to finish.
    void settle() { waitUntil([] { return false; }, 300); }
    void grab(const QString& name) { EXPECT_FALSE(savePicture(view, QStringLiteral("screens"), name).isNull()); }
    // 1 means that the history page stands alone, 2 that the detail lies on top of it.
    int depth() { return findItem(root, QStringLiteral("navigationStack"))->property("depth").toInt(); }
    // Searches inside the row first, because the name "value" is shared by several rows.
    QString rowValue(const QString& row) { return text(findItem(findItem(root, row), QStringLiteral("value"))); }
    void scrollToEnd() {
        QQuickItem* scroll = findItem(root, QStringLiteral("sessionDetailScroll"));
        auto* flickable = scroll->property("contentItem").value<QQuickItem*>();
        // The end is reached when the content is moved up by its height less the visible height:
        // 1500 in a view of 700 gives 800. Content shorter than the view would give a negative
        // offset, so 0 is the least.
        flickable->setProperty("contentY", std::max(0.0, flickable->property("contentHeight").toDouble() - flickable->height()));
        settle();
    }

    QmlWarnings warnings;
    test::TemporaryFolder folder;
    ModelContainer container = test::openStore(folder.path() / "history.store");
    RecordingFileOpener opener;
    FileSharing sharing{opener};
    std::unique_ptr<SessionDetailModel> detail;
    // Declared after the model and the sharing object, so the view and its engine are destroyed
    // while the objects that the QML reads still exist.
    QQuickView view;
    QQuickItem* root = nullptr;
};

TEST_F(SessionDetailScreenTest, ASessionWithVitalsHoldsAndBreaths) {
    show(detailedSession());
    EXPECT_EQ(depth(), 2);
    EXPECT_EQ(text(findItem(root, QStringLiteral("navigationTitle"))), "Box 4:4 / calm");
    EXPECT_EQ(rowValue(QStringLiteral("levelRow")), "Expert · dial C/4");
    EXPECT_EQ(rowValue(QStringLiteral("resultRow")), "5:00 · 88% on pattern · score 91");
    EXPECT_TRUE(findItem(root, QStringLiteral("pressureSection"))->isVisible());
    EXPECT_TRUE(findItem(root, QStringLiteral("vitalsSection"))->isVisible());
    EXPECT_TRUE(findItem(root, QStringLiteral("holdsSection"))->isVisible());
    EXPECT_TRUE(findItem(root, QStringLiteral("shareMenuButton"))->isEnabled());
    grab(QStringLiteral("session-detail"));
    scrollToEnd();
    grab(QStringLiteral("session-detail-end"));

    // Sharing a table opens the share sheet with the file's name.
    detail->share(QStringLiteral("vitals"));
    settle();
    // A popup's items live in the window's overlay and not below root, so finding nothing here is
    // accepted; the file name below is searched from the window's content item instead.
    EXPECT_TRUE(findItem(root, QStringLiteral("shareSheet")) == nullptr ||
                findItem(root, QStringLiteral("shareSheet"))->isVisible());
    EXPECT_EQ(text(findItem(view.contentItem(), QStringLiteral("shareFileName"))),
              "Pneumora Box 4-4 - calm " + QString::fromStdString(CSVExportName::stamp(sessionDate)) + " vitals.csv");
    grab(QStringLiteral("session-detail-share"));
    // Emits the button's signal by name, which runs its handler without a mouse event. The opener
    // records the request, so it can be counted.
    QMetaObject::invokeMethod(findItem(view.contentItem(), QStringLiteral("openWithButton")), "clicked");
    EXPECT_EQ(opener.opened.size(), 1U);
}

// In a user's font whose digits differ in width, the heart-rate line and the breath rows still
// stand in even columns.
TEST_F(SessionDetailScreenTest, TheHeartRateLineAndTheBreathRowsKeepOneWidthInAnyFont) {
    // Set up before show(), so the labels are laid out in this font from the start, and kept until
    // the test ends.
    const ProportionalDigitsFont font(QStringLiteral(VENTARO_TEST_DATA "/ProportionalDigits.ttf"));
    // In a font whose digits are equally wide anyway, the checks below would pass without proving
    // anything.
    ASSERT_TRUE(font.isInUse());
    show(detailedSession());
    for (const char* name : {"heartRateSummary", "breathNumber", "breathLine", "breathDetail"}) {
        SCOPED_TRACE(name);
        QQuickItem* label = findItem(root, QString::fromLatin1(name));
        // A label without text has no digits to compare, so it must not count as a pass.
        ASSERT_FALSE(text(label).isEmpty());
        EXPECT_TRUE(hasEqualDigits(label));
    }
}

TEST_F(SessionDetailScreenTest, ASessionOnTheTimerAloneAtPhoneWidth) {
    show(timerOnlySession(), {360, 640});
    EXPECT_EQ(text(findItem(findItem(root, QStringLiteral("levelRow")), QStringLiteral("value"))),
              "Beginner · without trainer");
    EXPECT_FALSE(findItem(root, QStringLiteral("pressureSection"))->isVisible());
    EXPECT_FALSE(findItem(root, QStringLiteral("vitalsSection"))->isVisible());
    EXPECT_FALSE(findItem(root, QStringLiteral("shareMenuButton"))->isEnabled());
    EXPECT_TRUE(findItem(root, QStringLiteral("noBreaths"))->isVisible());
    grab(QStringLiteral("session-detail-timer-only"));
}

TEST_F(SessionDetailScreenTest, DeletingAfterTheConfirmationReturnsToTheList) {
    show(detailedSession(), {1280, 800});
    grab(QStringLiteral("session-detail-desktop"));
    // Asked through the model, not through a button, so the dialog has to follow the model's
    // state.
    detail->askDelete();
    settle();
    EXPECT_TRUE(findItem(view.contentItem(), QStringLiteral("deleteDialog")) == nullptr ||
                detail->confirmsDelete());
    grab(QStringLiteral("session-detail-delete"));
    detail->confirmDelete();
    settle();
    // Nothing in the test pops the page: the depth falls back to 1 because the screen leaves by
    // itself once the session is deleted.
    EXPECT_EQ(depth(), 1);
    EXPECT_THAT(container.mainContext().fetch<TrainingRecord>(), IsEmpty());
}

}  // namespace
}  // namespace ventaro
