/*
 * Runs the display model on a controller that gets scripted pressure readings, and checks its
 * style name, its redraws, the start of each work phase and the drawn line. A test builds the
 * controller first and the model after it, so the model is destroyed first. Readings reach the
 * drawn values only after the event loop has run, so tests call processEvents before they look at
 * them.
 */
#include "VentaroUI/NewAppDisplayModel.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "VentaroSessions/TrainingControllerTestSupport.h"

namespace ventaro {
namespace {

using namespace fixtures;
using V = Exercise::Ventilation;
using D = Exercise::Direction;

class NewAppDisplayModelTest : public TrainingControllerFixture {
protected:
    // Gives a running controller with phases of 2010 ms each, in and out, repeated 3 times. The
    // trainer is connected before the start and the pressure zeroed after it.
    std::unique_ptr<TrainingController> started(Exercise::Display display) {
        Exercise exercise = timedExercise({{V::normal, D::in, 2010, "In"}, {V::normal, D::out, 2010, "Out"}}, 3, 1);
        exercise.display = display;
        connectTrainer();
        auto controller = makeController(exercise);
        controller->start();
        zero();
        return controller;
    }
    int redraws = 0;
};

TEST_F(NewAppDisplayModelTest, TheStyleFollowsTheExercise) {
    const std::pair<Exercise::Display, QString> cases[] = {
        {Exercise::Display::followTheLine, "followTheLine"},
        {Exercise::Display::bar, "bar"},
        {Exercise::Display::circularRepetition, "circularRepetition"},
        {Exercise::Display::graph, ""},
        {Exercise::Display::circle, ""},
        {Exercise::Display::spirometer, ""},
    };
    for (const auto& [display, style] : cases) {
        Exercise exercise = inOutExercise();
        exercise.display = display;
        const auto controller = makeController(exercise);
        EXPECT_EQ(NewAppDisplayModel(*controller).style(), style);
    }
}

TEST_F(NewAppDisplayModelTest, ReadingsRedrawOncePerPassOfTheEventLoop) {
    const auto controller = started(Exercise::Display::bar);
    NewAppDisplayModel model(*controller);
    QObject::connect(&model, &NewAppDisplayModel::displayChanged, [this] { ++redraws; });
    send(ambient - 30, 5);
    // Five readings have arrived, but the redraw is only queued; the next pass of the loop turns
    // them into one signal.
    EXPECT_EQ(redraws, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(model.pressureBar().directionText, "Breath-in");
    // The 30 below ambient reads as 31, so the text is converted to cmH₂O and not the raw
    // difference.
    EXPECT_EQ(model.pressureBar().pressureText, "31 cmH₂O");
}

TEST_F(NewAppDisplayModelTest, WorkStartsAgainAtEachNewPhase) {
    const auto controller = started(Exercise::Display::circularRepetition);
    NewAppDisplayModel model(*controller);
    EXPECT_EQ(model.segmentStart(), 0);  // not moved on first showing
    send(ambient - 30, 50);
    const std::int64_t phases = controller->pacer().segmentsDone();
    send(ambient - 30, 80);  // past the first phase's 2.01 s
    ASSERT_GT(controller->pacer().segmentsDone(), phases);
    // Checked before the event loop runs: the start moves with the pacer at once and does not wait
    // for the queued redraw.
    EXPECT_GT(model.segmentStart(), 1.9);
    QCoreApplication::processEvents();
    // In and out together make one repetition, so the second phase still counts as the first
    // repetition.
    EXPECT_EQ(model.repetition().counterText, "Repetition 1 of 3");
}

TEST_F(NewAppDisplayModelTest, FollowTheLineDrawsTheTargetLine) {
    const auto controller = started(Exercise::Display::followTheLine);
    NewAppDisplayModel model(*controller);
    send(ambient - 20, 10);
    QCoreApplication::processEvents();
    EXPECT_FALSE(model.followTheLine().comingPath.isEmpty());
    EXPECT_TRUE(model.followTheLine().hasUser);
}

}  // namespace
}  // namespace ventaro
