// The exercise builder in the app's window: its five steps from the Training tab, the saved
// exercise listed and started, Escape, duplicating from the setup form and deleting with a
// confirmation; and a road on a store file from building an exercise to its saved session. Each
// step is saved as a picture under screens/ for review; any QML warning fails.

#include <QQuickWindow>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Pneumora/App/ScreenTestSupport.h"
#include "Pneumora/Builder/CustomExerciseBuilder.h"
#include "Pneumora/Builder/CustomExerciseBuilderHost.h"
#include "VentaroCore/ExerciseCatalog.h"
#include "VentaroStorage/CustomExerciseRecord.h"
#include "VentaroStorage/StorageTestSupport.h"
#include "VentaroStorage/TrainingRecord.h"

namespace ventaro {
namespace {

using namespace fixtures;
using ::testing::ElementsAre;

// Adds typing and a complete walk through the builder to the app and window that ScreenFixture
// provides. Items are found by their QML object names, so renaming one there breaks the tests that
// look for it.
class BuilderScreenTest : public ScreenFixture {
protected:
    // Types into a text field as a user does.
    void type(QQuickItem* field, const QString& typed) {
        // An ASSERT in a helper ends only the helper. The calling test goes on, so later failures
        // can follow from this one.
        ASSERT_NE(field, nullptr);
        // Setting the property does not raise textEdited, which Qt keeps for edits made by the
        // user, so the signal is invoked by hand. The text has to be in place first, as handlers
        // read it.
        field->setProperty("text", typed);
        QMetaObject::invokeMethod(field, "textEdited");
        settle();
    }
    QQuickItem* builderLayer() { return findItem(root, QStringLiteral("builderLayer")); }
    // From the Training tab's "New exercise", a named exercise saved with the builder's defaults.
    void buildExercise(const QString& name) {
        app->router().setTab(AppTab::training);
        settle();
        click(findItem(stack(QStringLiteral("training")), QStringLiteral("newExercise")));
        ASSERT_TRUE(builderLayer()->property("active").toBool());
        type(findItem(builderLayer(), QStringLiteral("nameField")), name);
        // Five steps have four moves between them: the loop runs for 1 to 4 and ends on the last
        // step, where the save button is.
        for (int step = 1; step < 5; ++step) click(findItem(builderLayer(), QStringLiteral("nextButton")));
        click(findItem(builderLayer(), QStringLiteral("saveButton")));
        // A save that goes through closes the builder, so callers continue on the Training tab.
        ASSERT_FALSE(builderLayer()->property("active").toBool());
    }
};

TEST_F(BuilderScreenTest, TheBuilderWalksItsFiveStepsAndTheSavedExerciseIsListedAndStarts) {
    app->router().setTab(AppTab::training);
    settle();
    QQuickItem* training = stack(QStringLiteral("training"));
    // The footer stands in while there are no own exercises. It is expected to be hidden once the
    // first one is saved.
    EXPECT_TRUE(findItem(training, QStringLiteral("yourExercisesFooter"))->isVisible());
    click(findItem(training, QStringLiteral("newExercise")));
    QQuickItem* builder = builderLayer();
    ASSERT_TRUE(builder->property("active").toBool());
    EXPECT_EQ(text(findItem(builder, QStringLiteral("navigationTitle"))), "New exercise");
    // The first step has nothing before it.
    EXPECT_FALSE(findItem(builder, QStringLiteral("stepBackButton"))->property("enabled").toBool());
    type(findItem(builder, QStringLiteral("nameField")), QStringLiteral("Box breathing"));
    grab(QStringLiteral("builder-1-name"));

    // Picture names for the steps after the first, in the order the next button reaches them. The
    // loop clicks before it grabs, so the names must follow the order of the steps.
    const std::vector<QString> steps = {"builder-2-parts", "builder-3-levels", "builder-4-dials", "builder-5-review"};
    for (const QString& step : steps) {
        click(findItem(builder, QStringLiteral("nextButton")));
        grab(step);
        // A detour on the parts step: into one phase's page, back again, and down to the end of
        // the list. It has to end on the parts step, or the next click would not lead to the
        // levels.
        if (step == "builder-2-parts") {
            click(findItem(builder, QStringLiteral("phaseRow_2")));
            EXPECT_EQ(text(findItem(builder, QStringLiteral("navigationTitle"))), "Phase 2");
            grab(QStringLiteral("builder-2-phase-page"));
            click(findItem(builder, QStringLiteral("backButton")));
            // Waits for the parts list to be back, as the scroll that follows acts on it.
            EXPECT_TRUE(waitUntil([&] { return findItem(builder, QStringLiteral("addPart")) != nullptr; }));
            scrollToEnd(findItem(builder, QStringLiteral("builderScroll")));
            grab(QStringLiteral("builder-2-parts-end"));
        }
    }
    // The last step offers saving in place of a next button.
    EXPECT_EQ(findItem(builder, QStringLiteral("nextButton")), nullptr);
    EXPECT_TRUE(findItem(builder, QStringLiteral("readyToSave"))->isVisible());
    window->resize(1280, 800);
    settle();
    grab(QStringLiteral("builder-5-review-wide"), QSize(1280, 800));
    // Back to the narrow size, so that the rest of the test does not run in the wide layout.
    window->resize(390, 844);
    click(findItem(builder, QStringLiteral("saveButton")));
    EXPECT_FALSE(builder->property("active").toBool());

    // Read from the app's own main context, so this proves the record exists but not that it
    // reached a file. BuilderEndToEndTest covers the file.
    const auto records = app->history().mainContext().fetch<CustomExerciseRecord>();
    ASSERT_EQ(records.size(), 1u);
    // The first own exercise gets the ID 9000000, and the same number is kept in the defaults as
    // the highest one given.
    EXPECT_EQ(records[0]->exerciseID(), 9000000);
    EXPECT_EQ(standardDefaults.integer("ventaro.highestCustomExerciseID"), 9000000);
    QQuickItem* row = findItem(training, QStringLiteral("yourExercise_0"));
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(findItem(training, QStringLiteral("yourExercisesFooter"))->isVisible());
    // The row has to survive a search in lower case for the start of its name.
    findItem(training, QStringLiteral("searchField"))->setProperty("text", QStringLiteral("box"));
    settle();
    EXPECT_NE(findItem(training, QStringLiteral("yourExercise_0")), nullptr);
    grab(QStringLiteral("training-your-exercises"));

    // Looked up again and not taken from row, since filtering the list may have replaced the item.
    click(findItem(training, QStringLiteral("yourExercise_0")));
    ASSERT_TRUE(app->router().hasTraining());
    // A click on the row hands the saved exercise to the router, and the setup form then shows its
    // name.
    EXPECT_EQ(app->router().training()->exercise.id, 9000000);
    QQuickItem* layer = findItem(root, QStringLiteral("trainingLayer"));
    EXPECT_EQ(text(findItem(layer, QStringLiteral("navigationTitle"))), "Box breathing");
    EXPECT_NE(findItem(layer, QStringLiteral("phaseRow_0-0")), nullptr);
    EXPECT_FALSE(findItem(layer, QStringLiteral("duplicateButton"))->isVisible());  // already the user's own
}

// A name of 60 characters of 18 bytes each is within the count but over the bytes an import keeps:
// the review says so beside the count's message and "Save" waits, as for a name that is too long.
TEST_F(BuilderScreenTest, ANameOverTheBytesIsListedAsTooLongAndBlocksTheSave) {
    // Three emoji of 4 bytes joined by two zero width joiners of 3 bytes: 12 + 6 = 18 bytes that
    // read as one character. Repeated 60 times this makes 1080 bytes, far above the limit of 240.
    const QString family = QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    app->router().setTab(AppTab::training);
    settle();
    click(findItem(stack(QStringLiteral("training")), QStringLiteral("newExercise")));
    QQuickItem* builder = builderLayer();
    ASSERT_TRUE(builder->property("active").toBool());
    type(findItem(builder, QStringLiteral("nameField")), family.repeated(60));
    grab(QStringLiteral("builder-1-name-of-many-bytes"));
    // The next button still works with a name that is too long; only saving is held back.
    for (int step = 1; step < 5; ++step) click(findItem(builder, QStringLiteral("nextButton")));
    std::vector<QString> problems;
    for (QQuickItem* problem : findItems(builder, QStringLiteral("problem"))) problems.push_back(text(problem));
    // Exactly one problem is expected, so the 60 characters themselves must pass and only the
    // bytes count against the name.
    EXPECT_THAT(problems,
                ElementsAre("Keep the name to 240 bytes or fewer; emoji and accented letters take 2 or more each."));
    EXPECT_FALSE(findItem(builder, QStringLiteral("saveButton"))->property("enabled").toBool());
    grab(QStringLiteral("builder-5-review-name-of-many-bytes"));

    // 60 characters of 4 bytes fill the bytes exactly.
    for (int step = 1; step < 5; ++step) click(findItem(builder, QStringLiteral("stepBackButton")));
    type(findItem(builder, QStringLiteral("nameField")), QString::fromUtf8("\U0001F600").repeated(60));
    for (int step = 1; step < 5; ++step) click(findItem(builder, QStringLiteral("nextButton")));
    EXPECT_TRUE(findItem(builder, QStringLiteral("readyToSave"))->isVisible());
    EXPECT_TRUE(findItem(builder, QStringLiteral("saveButton"))->property("enabled").toBool());
}

// After "Move down" each part's editor shows the part it now holds: the repeat label and count, the
// phases, laid out one under the other, and Tab reaches only what shows.
TEST_F(BuilderScreenTest, APartMovedDownIsShownAsTheEditorOfItsNewPlace) {
    // Opens the builder through its host, without the way over the Training tab.
    app->builders().openNew();
    settle();
    QQuickItem* builder = builderLayer();
    // One step on is the parts step. The missing name does not hold this back.
    click(findItem(builder, QStringLiteral("nextButton")));
    CustomExerciseBuilder* model = app->builders().builder();
    // Called on the model directly; settling afterwards lets the window build the new part's
    // editor.
    model->addPart();
    settle();
    // The first part plays three times, the second once.
    QQuickItem* count = findItem(findItem(builder, QStringLiteral("partActions_0"))->parentItem()->parentItem(),
                                   QStringLiteral("repeatStepper"));
    ASSERT_NE(count, nullptr);
    // As with type(), the value is set first and the signal of a user's change is then raised by
    // hand, since the property alone would not count as an edit. A count of 3 against 1 also helps
    // to tell the two editors apart after the move.
    count->setProperty("value", 3);
    QMetaObject::invokeMethod(count, "valueModified");
    settle();
    // Taken before the move, because the ID of the first part is needed to name the part that
    // moves.
    const QVariantList before = model->parts();
    ASSERT_EQ(before.size(), 2);
    // What each part's editor shows: its repeat label, count and the phase rows' titles.
    const auto shown = [&](int part) {
        // Climbs two parents from the actions to the item that holds the whole part. This depends
        // on the nesting in the QML: another layer in between would make the lookups below search
        // the wrong item.
        QQuickItem* editor = findItem(builder, QStringLiteral("partActions_") + QString::number(part))->parentItem()->parentItem();
        QStringList texts;
        QQuickItem* label = findItem(editor, QStringLiteral("repeatLabel"));
        // A placeholder keeps the label and the count at fixed places in the list, so a hidden
        // control differs from a shown one in the comparison.
        texts << (visible(label) ? text(label) : QStringLiteral("<hidden>"));
        QQuickItem* stepper = findItem(editor, QStringLiteral("repeatStepper"));
        texts << (visible(stepper) ? stepper->property("value").toString() : QStringLiteral("<hidden>"));
        // Positions are taken in scene coordinates, as the label and the rows may have different
        // parents. With a hidden label the first row is only checked against 0.
        double lastBottom = visible(label) ? label->mapToScene(QPointF(0, label->height())).y() : 0;
        for (QQuickItem* row : findItems(editor, QStringLiteral("phaseRow_"))) {
            if (!row->isVisible()) continue;
            const double top = row->mapToScene(QPointF(0, 0)).y();
            // Each row must start at or below the end of the one before, with half a pixel allowed
            // for rounding. After a bottom of 200, a top of 199.6 passes and 199.4 fails. This
            // catches rows left overlapping by the move, which the compared texts alone would
            // miss.
            EXPECT_GE(top + 0.5, lastBottom) << "part " << part << " " << row->objectName().toStdString();
            lastBottom = top + row->height();
            texts << row->objectName();
        }
        return texts;
    };
    // Both editors are read before the move, as they are updated in place afterwards.
    const QStringList first = shown(0);
    const QStringList second = shown(1);
    model->move(before[0].toMap().value(QStringLiteral("id")).toString(), 1);
    settle();
    grab(QStringLiteral("builder-part-moved-down"));
    // Compared crosswise: each place must now show exactly what the other one showed before.
    EXPECT_EQ(shown(0), second);
    EXPECT_EQ(shown(1), first);
}

TEST_F(BuilderScreenTest, EscapeClosesTheBuilderWithoutSavingOnceTheUserAgreesToDiscard) {
    app->router().setTab(AppTab::training);
    settle();
    click(findItem(stack(QStringLiteral("training")), QStringLiteral("newExercise")));
    type(findItem(builderLayer(), QStringLiteral("nameField")), QStringLiteral("Box"));
    // With a name typed, Escape only brings up the question. The builder stays active until the
    // discard button is clicked.
    key(Qt::Key_Escape);
    EXPECT_TRUE(builderLayer()->property("active").toBool());
    click(findItem(root, QStringLiteral("discardButton")));
    EXPECT_FALSE(builderLayer()->property("active").toBool());
    EXPECT_TRUE(app->history().mainContext().fetch<CustomExerciseRecord>().empty());
}

TEST_F(BuilderScreenTest, TheSetupFormDuplicatesABuiltInExercise) {
    // Opens the setup form through the router, without picking the exercise from the list.
    app->router().setTraining(TrainingStart::make(ExerciseCatalog::recoveryBreathing(), std::nullopt));
    settle();
    QQuickItem* layer = findItem(root, QStringLiteral("trainingLayer"));
    click(findItem(layer, QStringLiteral("duplicateButton")));
    QQuickItem* builder = builderLayer();
    ASSERT_TRUE(builder->property("active").toBool());
    EXPECT_EQ(text(findItem(builder, QStringLiteral("navigationTitle"))), "Duplicate as your exercise");
    // The copy arrives with its name filled in, the original's followed by " (copy)".
    EXPECT_EQ(text(findItem(builder, QStringLiteral("nameField"))),
              QString::fromStdString(ExerciseCatalog::recoveryBreathing().name) + " (copy)");
    grab(QStringLiteral("builder-duplicate"));
    // Nothing was changed in the copy, so cancelling closes the builder at once, without the
    // question that a typed name brings up.
    click(findItem(builder, QStringLiteral("cancelButton")));
    EXPECT_FALSE(builder->property("active").toBool());
    EXPECT_TRUE(app->router().hasTraining());  // the setup form is still there
}

TEST_F(BuilderScreenTest, DeletingAnOwnExerciseAsksFirst) {
    buildExercise(QStringLiteral("Box breathing"));
    QQuickItem* training = stack(QStringLiteral("training"));
    // A plain QObject and not a visual item, so it is found with findChild and not with findItem.
    QObject* exercises = training->findChild<QObject*>(QStringLiteral("yourExercises"));
    ASSERT_NE(exercises, nullptr);
    // Invoked by name at run time with the row's index, so a renamed method would show up only
    // when the test runs.
    QMetaObject::invokeMethod(exercises, "askDelete", Q_ARG(int, 0));
    settle();
    // The dialog is read from a property of the section as a QObject, since a Qt Quick popup is
    // not an item itself.
    auto* dialog = findItem(training, QStringLiteral("yourExercisesSection"))
                       ->property("deleteConfirmation")
                       .value<QObject*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->property("visible").toBool());
    EXPECT_EQ(dialog->property("title").toString(), "Delete Box breathing?");
    grab(QStringLiteral("training-delete-confirmation"));
    key(Qt::Key_Escape);  // cancels
    // The record outlives a cancelled question, and asking a second time has to work as the first
    // did.
    EXPECT_EQ(app->history().mainContext().fetch<CustomExerciseRecord>().size(), 1u);
    QMetaObject::invokeMethod(exercises, "askDelete", Q_ARG(int, 0));
    settle();
    // Searched from the root, because the contents of a Qt Quick popup are placed in the window's
    // overlay and not below the item that declares it.
    click(findItem(root, QStringLiteral("confirmDeleteButton")));
    EXPECT_TRUE(app->history().mainContext().fetch<CustomExerciseRecord>().empty());
    EXPECT_EQ(findItem(training, QStringLiteral("yourExercise_0")), nullptr);
}

// On a store file: the exercise built, started from "Your exercises" with the trainer, ended,
// and its session read back from the file.
class BuilderEndToEndTest : public BuilderScreenTest {
protected:
    void SetUp() override {
        // Set before the base class's SetUp, so that the app started there works on the file. The
        // path is copied into the lambda, which therefore does not depend on the fixture's member.
        openHistory = [file = file] { return test::openStore(file); };
        BuilderScreenTest::SetUp();
    }

    // Must stay above file, whose initializer calls folder.path(): members are initialized in the
    // order of their declaration.
    test::TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "history.store";
};

TEST_F(BuilderEndToEndTest, AnExerciseBuiltInTheAppIsStartedFromYourExercisesAndItsSessionSaved) {
    // The trainer is connected before the exercise starts, as the start button is expected to lead
    // straight to zeroing.
    connectTrainer();
    buildExercise(QStringLiteral("Box breathing"));
    click(findItem(stack(QStringLiteral("training")), QStringLiteral("yourExercise_0")));
    QQuickItem* layer = findItem(root, QStringLiteral("trainingLayer"));
    ASSERT_TRUE(app->router().hasTraining());
    click(findItem(layer, QStringLiteral("startButton")));
    ASSERT_NE(findItem(layer, QStringLiteral("zeroingView")), nullptr);
    // Sent while the zeroing view shows. The values that follow lie 5 below or 5 above this 1000.
    send(1000, 10);
    // Seconds 0 to 3 send 995 and 4 to 9 send 1005, then the same again: two cycles of ten
    // seconds, each with both directions.
    for (int second = 0; second < 20; ++second) send(second % 10 < 4 ? 995 : 1005, 50);
    settle();
    ASSERT_NE(findItem(layer, QStringLiteral("uprightView")), nullptr);
    grab(QStringLiteral("e2e-own-exercise-player"));
    click(findItem(layer, QStringLiteral("endButton")));
    // Ending the exercise has already saved the session, so the button offers to undo that. The
    // test never clicks save for the session.
    EXPECT_EQ(text(findItem(layer, QStringLiteral("saveButton"))), "Undo save");

    // A second container on the same file, so what it finds was really written and does not come
    // from the app's own context.
    ModelContainer reader = test::openStore(file, true);
    const auto records = reader.mainContext().fetch<TrainingRecord>();
    ASSERT_EQ(records.size(), 1u);
    // The session carries the ID and the name of the exercise itself, so both are checked on the
    // record.
    EXPECT_EQ(records[0]->exerciseID(), 9000000);
    EXPECT_EQ(records[0]->exerciseName(), "Box breathing");
    EXPECT_EQ(reader.mainContext().fetch<CustomExerciseRecord>().size(), 1u);
}

}  // namespace
}  // namespace ventaro
