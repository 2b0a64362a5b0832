/*
 * Tests the setup form against real storage records and the fixture's devices. Most tests build a
 * form that has already appeared, change a record, a choice or a connection, and then read the
 * form or call begin. Two lists show what begin did: made holds the arguments the factory was
 * called with, and started holds the controllers the form handed on. A begin that is refused adds
 * to neither.
 */
#include "Pneumora/Training/TrainingSetupModel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Pneumora/Training/TrainingTestSupport.h"
#include "VentaroCore/ExerciseCatalog.h"
#include "VentaroCore/FreedivingTables.h"
#include "VentaroStorage/CustomExerciseRecord.h"

namespace ventaro {
namespace {

using namespace fixtures;
using ::testing::Contains;
using ::testing::Field;
using ::testing::Not;

class TrainingSetupModelTest : public TrainingFlowFixture {
protected:
    // Appears at once, so level and length hold their starting values when a test gets the form.
    // Stored records that should count from the beginning must be added before this call.
    std::unique_ptr<TrainingSetupModel> form(Exercise exercise,
                                             std::optional<TrainingLevel> level = std::nullopt,
                                             std::optional<std::int64_t> minutes = std::nullopt) {
        auto model =
            std::make_unique<TrainingSetupModel>(services, std::move(exercise), level, minutes,
                                                 [this](std::unique_ptr<TrainingController> controller) {
                                                     started.push_back(std::move(controller));
                                                 });
        model->appear();
        return model;
    }

    // The rounds are removed because with them the form would ignore planned minutes and the
    // session would get the fixed hour instead of the chosen length.
    static Exercise lengths(std::vector<std::int64_t> offered, std::int64_t byDefault) {
        Exercise e = inOutExercise();
        e.rounds.reset();
        e.durationsSec = std::move(offered);
        e.defaultDurationSec = byDefault;
        return e;
    }
    // Needs breath readings: its second phase ends after a number of breaths.
    static Exercise needsTrainer() {
        Exercise e = lengths({60}, 60);
        // Setting a count is not enough: the duration has to go as well, so that breaths are all
        // that can end the phase.
        e.patterns[0].segments[1].durationMs.reset();
        e.patterns[0].segments[1].count = PerLevel<std::int64_t>(3);
        return e;
    }

    // Owns the controllers until the test ends. Members of this class are destroyed before those
    // of the base fixture.
    std::vector<std::unique_ptr<TrainingController>> started;
    // Compared as a whole with the note's text, so a change of wording there has to be made here
    // too.
    static constexpr const char* apneaNote =
        "Take a static apnea test in Freediving to build this table from your personal best. Until then it "
        "uses "
        "fixed holds.";
};

// The user's exercise is edited while its form is open: the form shows the saved edit; a deleted
// exercise leaves the form as it was.
TEST_F(TrainingSetupModelTest, AnEditOfTheUsersExerciseShowsInAnOpenForm) {
    Exercise own = inOutExercise();
    // At or above firstCustomID, so a refresh looks for a stored record with this id.
    own.id = 9'000'004;
    own.key = "custom_9000004";
    own.name = "Evening calm";
    auto record = std::make_shared<CustomExerciseRecord>(own, Date::fromUnix(1780000000));
    history.mainContext().insert(record);
    history.mainContext().save();
    auto model = form(own);
    EXPECT_EQ(model->title(), "Evening calm");

    Exercise edited = own;
    // Changes a phase as well as the name, to show that the whole exercise is taken over and not
    // just its title.
    edited.name = "Night calm";
    edited.patterns[0].segments[0].text = "IN SLOWLY";
    record->update(edited, Date::fromUnix(1780000100));
    // The save alone brings the edit in: it triggers the form's refresh, with no second appear.
    history.mainContext().save();
    EXPECT_EQ(model->title(), "Night calm");
    EXPECT_EQ(model->exercise().patterns.at(0).segments.at(0).text, "IN SLOWLY");

    // The refresh now finds no record and returns early, so the last saved edit stays.
    history.mainContext().remove(record);
    history.mainContext().save();
    EXPECT_EQ(model->title(), "Night calm");

    auto builtIn = form(ExerciseCatalog::co2Table());  // built-in ones are never looked up
    EXPECT_EQ(builtIn->exercise(), ExerciseCatalog::co2Table());
}

TEST_F(TrainingSetupModelTest, ACO2TableWithoutAHoldKeepsItsFixedHoldsAndGetsNoPersonalBest) {
    connectTrainer();
    auto model = form(ExerciseCatalog::co2Table());
    EXPECT_EQ(model->exercise(), ExerciseCatalog::co2Table());
    EXPECT_THAT(model->notes(), Contains(TrainingSetup::Note{apneaNote, true}));
    EXPECT_EQ(model->roundsText(), "Ends when all phases are done");
    model->begin();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0]->personalBest(), std::nullopt);
    // The table has rounds, so the controller gets 3600 seconds whatever length the form holds.
    EXPECT_EQ(made[0].durationSec, 3600);
}

// Three results of one 25 second hold: it exists, so the note goes; it leaves the table as the
// catalog has it; and it is still handed to the controller as the personal best.
TEST_F(TrainingSetupModelTest, AShortHoldGivesNoNoteKeepsTheFixedHoldsButIsThePersonalBest) {
    addApneaHold(25);
    connectTrainer();
    auto model = form(ExerciseCatalog::co2Table());
    EXPECT_EQ(model->exercise(), ExerciseCatalog::co2Table());
    EXPECT_THAT(model->notes(), Not(Contains(Field(&TrainingSetup::Note::text, apneaNote))));
    model->begin();
    EXPECT_EQ(started.at(0)->personalBest(), 25);
}

TEST_F(TrainingSetupModelTest, TheLongestHoldPersonalisesTheTableAndFollowsNewRecords) {
    // The longest hold is neither the first nor the last added, so a form that picked by position
    // or date would fail.
    addApneaHold(150);
    addApneaHold(180);
    addApneaHold(90);
    connectTrainer();
    auto model = form(ExerciseCatalog::co2Table());
    const Exercise personal = FreedivingTables::personalized(ExerciseCatalog::co2Table(), 180);
    EXPECT_EQ(model->exercise(), personal);
    EXPECT_EQ(model->originNote().toStdString(), personal.originNote.value_or(""));
    // Guards the comparisons above: if personalising changed nothing, they would pass without
    // proving anything.
    EXPECT_NE(personal.originNote, ExerciseCatalog::co2Table().originNote);
    EXPECT_EQ(model->phaseRows(), TrainingSetup::phaseRows(personal, TrainingLevel::beginner));

    addApneaHold(240);  // the form redraws from the new best
    EXPECT_EQ(model->exercise(), FreedivingTables::personalized(ExerciseCatalog::co2Table(), 240));
    model->begin();
    EXPECT_EQ(started.at(0)->personalBest(), 240);
    // The session must run the rebuilt table that the form shows, not the one from the catalog.
    EXPECT_EQ(made.at(0).exercise, model->exercise());
}

// The hold is loaded for this form too, but begin passes it on only for the apnea tables.
TEST_F(TrainingSetupModelTest, OtherExercisesGetNoPersonalBest) {
    addApneaHold(180);
    connectTrainer();
    auto model = form(inOutExercise());
    model->begin();
    EXPECT_EQ(started.at(0)->personalBest(), std::nullopt);
}

TEST_F(TrainingSetupModelTest, LevelAndLengthStartFromThePlanOrTheProfileOnTheFirstAppearanceOnly) {
    profile.setLevel(TrainingLevel::intermediate);
    // The default is the second length offered, so a form that simply took the first would show
    // 120.
    auto fromProfile = form(lengths({120, 360}, 360));
    EXPECT_EQ(fromProfile->level(), TrainingLevel::intermediate);
    EXPECT_EQ(fromProfile->durationSec(), 360);

    // 4 minutes is 240 seconds, 120 away from both lengths, and the earlier one wins. 5 minutes,
    // below, is 300 and closer to 360.
    auto planned = form(lengths({120, 360}, 360), TrainingLevel::expert, 4);
    EXPECT_EQ(planned->level(), TrainingLevel::expert);
    EXPECT_EQ(planned->durationSec(), 120);
    EXPECT_EQ(planned->lengthIndex(), 0);
    EXPECT_EQ(form(lengths({120, 360}, 360), std::nullopt, 5)->durationSec(), 360);

    // Both choices differ from the planned expert level and 120 seconds, so a second appear that
    // reset them would be noticed.
    planned->setLevelIndex(0);
    planned->setLengthIndex(1);
    planned->appear();  // a sheet closed over the form
    EXPECT_EQ(planned->level(), TrainingLevel::beginner);
    EXPECT_EQ(planned->durationSec(), 360);
    EXPECT_EQ(planned->lengthTitles(), QStringList({"2 min", "6 min"}));
}

TEST_F(TrainingSetupModelTest, StartFollowsTheTrainer) {
    auto timer = form(lengths({60}, 60));
    auto breaths = form(needsTrainer());
    EXPECT_EQ(timer->startLabel(), "Start without trainer");
    EXPECT_TRUE(timer->startEnabled());
    EXPECT_EQ(breaths->startLabel(), "Start without trainer");
    EXPECT_FALSE(breaths->startEnabled());
    // The timer note is meant for exercises that can run without the trainer, so this one gets
    // none.
    EXPECT_TRUE(breaths->notes().empty());

    int changes = 0;
    QObject::connect(breaths.get(), &TrainingSetupModel::changed, [&] { ++changes; });
    connectTrainer();
    // How often the signal comes while connecting is not fixed here, only that the form is told.
    EXPECT_GT(changes, 0);
    EXPECT_EQ(breaths->startLabel(), "Start");
    EXPECT_TRUE(breaths->startEnabled());
}

TEST_F(TrainingSetupModelTest, BeginMakesStartsAndHandsOnTheController) {
    // Three different values, so two pressures passed in the wrong order would show.
    addLungTest(4.5, 110, 130);
    connectTrainer();
    connectOximeter();
    auto model = form(lengths({60, 120}, 60), TrainingLevel::intermediate);
    // Picks 120, which is not the default, to prove that the choice reaches the factory.
    model->setLengthIndex(1);
    model->begin();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].level, TrainingLevel::intermediate);
    EXPECT_EQ(made[0].durationSec, 120);
    EXPECT_EQ(made[0].lungTest.vitalCapacity, 4.5);
    EXPECT_EQ(made[0].lungTest.maxInspiratoryPressure, 110);
    EXPECT_EQ(made[0].lungTest.maxExpiratoryPressure, 130);
    ASSERT_EQ(started.size(), 1u);
    // Past its idle state already when handed on, because begin starts the controller before it
    // calls back.
    EXPECT_EQ(started[0]->phase(), TrainingController::Phase::zeroing);
    EXPECT_FALSE(started[0]->isTimerOnly());

    // The oximeter was attached before the start: its readings reach the session.
    zero();
    sendPulse(72);
    EXPECT_EQ(started[0]->currentHeartRate(), 72);
}

TEST_F(TrainingSetupModelTest, WithoutTheTrainerATimedExerciseRunsOnTheTimerAndOneWithBreathsDoesNotStart) {
    auto timer = form(lengths({60}, 60));
    timer->begin();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_TRUE(started[0]->isTimerOnly());
    EXPECT_EQ(made[0].lungTest.vitalCapacity, std::nullopt);

    // The exercise waits for breaths that no trainer reports, so begin returns before making a
    // controller and the count stays at 1.
    form(needsTrainer())->begin();
    EXPECT_EQ(started.size(), 1u);
}

TEST_F(TrainingSetupModelTest, TheDialsAndRowsFollowTheChosenLevel) {
    Exercise e = lengths({60}, 60);
    // Each level has its own letter and number, so a value read from the wrong level cannot match.
    e.dials = PerLevel<DialSetting>(DialSetting{"A", "1"}, DialSetting{"C", "3"}, DialSetting{"F", "6"});
    auto model = form(e, TrainingLevel::beginner);
    const auto value = [&](int box) { return model->dialBoxes().at(box).toMap().value("value").toString(); };
    EXPECT_EQ(value(0), "A");
    // Index 2 is the expert level. The first box then shows the letter and the second the number
    // of that level's setting.
    model->setLevelIndex(2);
    EXPECT_EQ(value(0), "F");
    EXPECT_EQ(value(1), "6");
    EXPECT_EQ(model->levelTitles(), QStringList({"Beginner", "Intermediate", "Expert"}));
    EXPECT_EQ(model->sourceTitle(), "Classic");
    EXPECT_TRUE(model->offersDuplicate());
}

}  // namespace
}  // namespace ventaro
