// The builder's editors offscreen inside a form, each over a draft: the parts with their phases,
// a phase's page, the per-level numbers, the dials, the length and the review. Each is saved as a
// picture under screens/ for review; any QML warning fails.

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Pneumora/App/ScreenTestSupport.h"
#include "Pneumora/Builder/BuilderDraft.h"
#include "VentaroUI/QmlTestSupport.h"

namespace ventaro {
namespace {

using namespace fixtures;
using ::testing::IsEmpty;

// A form page holding the given QML items; they reach the draft, a part and a phase through the
// page's properties.
QByteArray form(const QByteArray& content) {
    // The content lands inside the column, so it can use the Layout attached properties and reach
    // the draft as page.draft. The three properties are required: the page can't be created
    // without a value for each.
    return R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
Page {
    id: page
    required property BuilderDraft draft
    required property string partID
    required property string phaseID
    background: Rectangle { color: "#f2f2f7" }
    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 32
        ColumnLayout {
            id: column
            x: 16
            y: 16
            width: page.width - 32
            spacing: 20
            )" + content + R"(
        }
    }
}
)";
}

// Hosts the editors of one test over a real BuilderDraft: show() builds the page, then the test
// works its items by name and reads the outcome back from the draft. Members are destroyed in
// reverse order, so the engine goes before the draft its QML refers to, and the warnings
// collector, made first, outlives both.
class BuilderEditorsViewTest : public ::testing::Test {
protected:
    BuilderEditorsViewTest() {
        useAppStyle();
        draft.setLengthsText(QStringLiteral("1, 2, 3, 5, 10"));
        window.resize(360, 780);
    }
    ~BuilderEditorsViewTest() override {
        // Deleting the page before the check makes warnings raised during its teardown count too.
        delete root;
        EXPECT_THAT(warnings.messages(), IsEmpty());
    }

    void show(const QByteArray& content) {
        QQmlComponent component(&engine);
        component.setData(form(content), QUrl(QStringLiteral("qrc:/BuilderEditorsViewTest.qml")));
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        const auto& part = draft.draft().patterns.at(0);
        // A part without phases passes an empty phaseID, since the property still needs a value.
        QObject* object = component.createWithInitialProperties(
            {{QStringLiteral("draft"), QVariant::fromValue(&draft)},
             {QStringLiteral("partID"), idText(part.id)},
             {QStringLiteral("phaseID"), part.segments.empty() ? QString() : idText(part.segments[0].id)}});
        root = qobject_cast<QQuickItem*>(object);
        ASSERT_NE(root, nullptr);
        // A parent item shows the page in the window but doesn't own it, hence the delete in the
        // destructor. Nor does the page follow the window's size, so wide() sets it again.
        root->setParentItem(window.contentItem());
        root->setSize(window.size());
        window.show();
        ASSERT_TRUE(waitUntil([this] { return window.isExposed(); }));
    }
    void grab(const QString& name) { EXPECT_FALSE(savePicture(window, QStringLiteral("screens"), name).isNull()); }
    void wide() {
        window.resize(1280, 780);
        root->setSize(window.size());
    }
    QQuickItem* item(const QString& name) { return findItem(root, name); }
    void type(QQuickItem* field, const QString& typed) {
        ASSERT_NE(field, nullptr);
        // Setting the text from code doesn't emit editingFinished, so the signal is invoked by
        // hand, as if the user had pressed Return or left the field.
        field->setProperty("text", typed);
        QMetaObject::invokeMethod(field, "editingFinished");
    }
    // Opens the actions on the row's trailing edge.
    void swipe(QQuickItem* row) {
        ASSERT_NE(row, nullptr);
        // Evaluating in the row's own QML context lets the expression reach the row's swipe group
        // and resolve the SwipeDelegate enum through that file's imports.
        QQmlExpression open(qmlContext(row), row, QStringLiteral("swipe.open(SwipeDelegate.Right)"));
        open.evaluate();
        ASSERT_FALSE(open.hasError()) << open.error().toString().toStdString();
        // The condition never holds, so this is a plain 300 ms wait with the event loop running,
        // which lets the swipe finish.
        waitUntil([] { return false; }, 300);
    }
    // Looked up on each call, so an expectation after an edit sees the new values; the reference
    // itself shouldn't be kept across edits.
    const CustomExerciseDraft::Segment& firstPhase() const { return draft.draft().patterns[0].segments[0]; }

    QmlWarnings warnings;
    BuilderDraft draft;
    QQmlEngine engine;
    QQuickWindow window;
    QQuickItem* root = nullptr;
};

TEST_F(BuilderEditorsViewTest, PartsWithTheirPhasesAndRepeats) {
    // The draft starts with one part of two phases, so the added phase is at index 2. Its cleared
    // text gives the list a row without an instruction.
    draft.edit([](CustomExerciseDraft& d) {
        d.patterns[0].segments.push_back(BuilderDraft::newPhase());
        d.patterns[0].segments[2].text.clear();
        d.patterns[0].segments[2].hasTarget = true;
        d.patterns[0].segments[2].prepare = true;
    });
    show(R"(
        FormSection {
            heading: "Part 1"
            CustomPatternEditor { draft: page.draft; partID: page.partID; allowsEndless: true }
        }
        FormSection {
            heading: "Part 1 in an exercise of rounds"
            CustomPatternEditor { objectName: "rounds"; draft: page.draft; partID: page.partID }
        })");
    // Names are looked up over the whole page and the first match wins, so these checks and clicks
    // reach the first editor, the one that allows endless play.
    EXPECT_TRUE(item("endlessSwitch")->isVisible());
    EXPECT_EQ(text(item("repeatLabel")), "Play 1 time");
    grab(QStringLiteral("builder-parts"));

    QMetaObject::invokeMethod(item("addPhase"), "clicked");
    // Two phases from the start, one from the edit above and one from the click make four.
    EXPECT_EQ(draft.draft().patterns[0].segments.size(), 4u);
    // Rows count from 1 while segments count from 0: removing phaseRow_1 drops segments[0], and
    // the exhale phase moves up into its place.
    swipe(item("phaseRow_1"));
    QMetaObject::invokeMethod(item("removePhase"), "clicked");
    EXPECT_EQ(draft.draft().patterns[0].segments[0].text, "EXHALE SLOWLY");
    wide();
    grab(QStringLiteral("builder-parts-wide"));
}

TEST_F(BuilderEditorsViewTest, APhasesOwnPage) {
    show(R"(
        CustomSegmentEditor {
            Layout.fillWidth: true
            Layout.preferredHeight: 720
            draft: page.draft
            phaseID: page.phaseID
            number: 1
        })");
    QQuickItem* field = item("instructionField");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(text(field), "INHALE SLOWLY");
    // A click on a choice writes to the draft at once; no separate step commits the page.
    QMetaObject::invokeMethod(item("endPicker_1"), "clicked");
    EXPECT_EQ(firstPhase().end, CustomExerciseDraft::SegmentEnd::breaths);
    QMetaObject::invokeMethod(item("directionPicker_2"), "clicked");
    EXPECT_EQ(firstPhase().direction, Exercise::Direction::undefined);
    grab(QStringLiteral("builder-phase"));
}

TEST_F(BuilderEditorsViewTest, PerLevelNumbersOfAPhase) {
    draft.edit([](CustomExerciseDraft& d) {
        // Three different values give the seconds a row per level, levelRow_0 to levelRow_2, while
        // the single shared target gets levelRow_-1.
        d.patterns[0].segments[0].seconds = {4, 5, 6};
        d.patterns[0].segments[0].hasTarget = true;
    });
    show(R"(
        FormSection {
            heading: "Part 1, phase 1: INHALE SLOWLY"
            CustomSegmentLevels { draft: page.draft; phaseID: page.phaseID }
        })");
    EXPECT_EQ(findItems(root, QStringLiteral("levelRow_")).size(), 4u);  // three per level, one shared
    // Each row has a field of the same name, so the search starts from the row rather than the
    // page.
    type(findItem(item("levelRow_2"), QStringLiteral("numberField")), QStringLiteral("7.5"));
    EXPECT_EQ(firstPhase().seconds, (PerLevel<double>{4, 5, 7.5}));
    // The target is typed as a percentage and stored as a fraction: 75 becomes 0.75, for all
    // levels at once.
    type(findItem(item("levelRow_-1"), QStringLiteral("numberField")), QStringLiteral("75"));
    EXPECT_EQ(firstPhase().target, PerLevel<double>(0.75));
    // Text that is no number is dropped, and the field goes back to the 4 still stored for the
    // first level.
    type(findItem(item("levelRow_0"), QStringLiteral("numberField")), QStringLiteral("four"));
    EXPECT_EQ(text(findItem(item("levelRow_0"), QStringLiteral("numberField"))), "4");  // the stored value again
    grab(QStringLiteral("builder-levels"));
}

TEST_F(BuilderEditorsViewTest, DialsSharedAndPerLevel) {
    show(R"(
        FormSection {
            footer: "The dial letters and numbers to set on the trainer before the exercise."
            CustomDialsEditor { draft: page.draft }
        })");
    // The suffix -1 marks the picker shared by all levels; once the dials are per level, suffix 2
    // is the third level's.
    EXPECT_NE(item("inhalePicker_-1"), nullptr);
    grab(QStringLiteral("builder-dials"));
    // Setting checked from code doesn't emit toggled, so the state is set first and the signal
    // then invoked by hand.
    item("dialsPerLevelSwitchToggle")->setProperty("checked", true);
    QMetaObject::invokeMethod(item("dialsPerLevelSwitchToggle"), "toggled");
    EXPECT_NE(item("exhalePicker_2"), nullptr);
    grab(QStringLiteral("builder-dials-per-level"));
}

TEST_F(BuilderEditorsViewTest, TheLengthByChosenTimeOrRounds) {
    show(R"(
        FormSection {
            heading: "Length"
            BuilderLengthEditor { draft: page.draft }
        })");
    QQuickItem* lengths = item("lengthsField");
    ASSERT_NE(lengths, nullptr);
    lengths->setProperty("text", QStringLiteral("2, 4"));
    // The draft follows textEdited, so it changes while the user types, without waiting for the
    // field to be left. Minutes become seconds: "2, 4" is stored as 120 and 240.
    QMetaObject::invokeMethod(lengths, "textEdited");
    EXPECT_EQ(draft.draft().durationsSec, (std::vector<std::int64_t>{120, 240}));
    EXPECT_EQ(item("defaultLengthPickerBox")->property("currentText").toString(), "4 min");
    grab(QStringLiteral("builder-length-chosen"));

    // Here the signal alone switches the draft to rounds; the item's checked state isn't set
    // first.
    QMetaObject::invokeMethod(item("endsAfterRounds"), "toggled");
    EXPECT_EQ(draft.draft().length, CustomExerciseDraft::Length::rounds);
    EXPECT_EQ(text(item("roundsLabel")), "Rounds: 1");
    grab(QStringLiteral("builder-length-rounds"));
}

TEST_F(BuilderEditorsViewTest, TheReviewReadyOrWithWhatToFix) {
    show(R"(
        BuilderReviewStep { objectName: "review"; draft: page.draft })");
    EXPECT_EQ(item("reviewRow_Name")->property("value").toString(), "–");
    EXPECT_FALSE(item("readyToSave")->isVisible());
    // The one problem is the missing name. The lengths text from the constructor is readable, so
    // it adds none, and naming the exercise below is enough to make it ready.
    EXPECT_EQ(findItems(root, QStringLiteral("problem")).size(), 1u);
    grab(QStringLiteral("builder-review-issues"));

    draft.edit([](CustomExerciseDraft& d) { d.name = "Box breathing with a rather long name for a phone"; });
    EXPECT_TRUE(item("readyToSave")->isVisible());
    grab(QStringLiteral("builder-review-ready"));
    // The draft is still valid here: a failed save alone hides the ready message.
    item("review")->setProperty("saveError", QStringLiteral("Could not save: the disk is full."));
    EXPECT_FALSE(item("readyToSave")->isVisible());
    grab(QStringLiteral("builder-review-save-error"));
}

}  // namespace
}  // namespace ventaro
