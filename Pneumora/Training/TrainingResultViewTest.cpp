// The result view offscreen: a scored session with three vital lanes and a comparison, and a
// session on the timer alone; each saved as a picture under screens/ for review. Any QML warning
// fails.

#include <cmath>

#include <QQuickItem>
#include <QQuickView>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Pneumora/App/AppTestSupport.h"
#include "Pneumora/App/ScreenTestSupport.h"
#include "Pneumora/Training/TrainingResultModel.h"
#include "VentaroCore/ExerciseCatalog.h"
#include "VentaroPlatform/ManualClock.h"
#include "VentaroStorage/StorageTestSupport.h"

namespace ventaro {
namespace training_result_view_test {

using namespace fixtures;
using ::testing::IsEmpty;

constexpr Date finished{800'000'000};

// Samples base + swing * sin(t / period), both ends included. Since t is divided by the period
// without a factor of 2π, a full cycle lasts about 6.28 periods. With base 68 and swing 9 the
// values stay between 59 and 77.
VitalTrace wave(double base, double swing, double period, double length, double step = 2) {
    std::vector<VitalSample> samples;
    for (double t = 0; t <= length; t += step) samples.push_back({t, base + swing * std::sin(t / period)});
    return VitalTrace(std::move(samples));
}

// Carries all three traces, which gives the timeline its three lanes.
TrainingResult scored() {
    TrainingResult result;
    result.exercise = ExerciseCatalog::co2Table();
    result.level = TrainingLevel::beginner;
    result.totalTime = 312;
    result.compliance = 0.86;
    result.breathCount = 31;
    result.maxInhalePressure = 98.06;
    result.averagePower = 1.42;
    result.score = 88;
    result.averageWork = 1.26;
    result.targetWork = 1.5;
    result.date = finished;
    result.heartRate = wave(68, 9, 20, 312);
    result.oxygen = wave(96, 2, 40, 312);
    result.perfusion = wave(4, 2.5, 30, 312);
    using V = Exercise::Ventilation;
    using D = Exercise::Direction;
    for (int round = 0; round < 3; ++round) {
        // A round is 60 free, 4 in and 40 held, 104 together, so three rounds fill the total time
        // of 312. The holds end at 104, 208 and 312.
        const double start = round * 104.0;
        result.phases.push_back({start, start + 60, "BREATHE", V::free, D::undefined, round + 1});
        result.phases.push_back({start + 60, start + 64, "BREATHE IN", V::maximal, D::in, round + 1});
        result.phases.push_back({start + 64, start + 104, "HOLD", V::hold, D::undefined, round + 1});
    }
    return result;
}

class TrainingResultViewTest : public ::testing::Test {
protected:
    TrainingResultViewTest() {
        // The style has to be chosen before show() loads the first QML.
        useAppStyle();
        model.setHistory(&store);
    }

    // The model gets its result before the view exists, so the first layout already has all the
    // data. The initial properties must be set before the source, because they apply when the root
    // object is created. A failed assertion leaves only this function, with root still null.
    void show(const TrainingResult& result) {
        model.setResult(result);
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.setInitialProperties({{QStringLiteral("result"), QVariant::fromValue(&model)}});
        view.setSource(QUrl(QStringLiteral("qrc:/qt-project.org/imports/Pneumora/TrainingResultView.qml")));
        ASSERT_EQ(view.status(), QQuickView::Ready);
        view.resize(390, 1200);
        view.show();
        ASSERT_TRUE(waitUntil([this] { return view.isExposed(); }));
        root = view.rootObject();
    }
    void grab(const QString& name) { EXPECT_FALSE(savePicture(view, QStringLiteral("screens"), name).isNull()); }
    void click(const QString& name) {
        QQuickItem* item = findItem(root, name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        // Raises the item's signal directly instead of sending a mouse event, so the item's
        // position in the window does not matter.
        QMetaObject::invokeMethod(item, "clicked");
    }

    // Declared first, so it is in place before the model and the view are built. The view comes
    // after the model and is therefore destroyed before it, which keeps the model alive for as
    // long as the QML uses it.
    QmlWarnings warnings;
    test::TemporaryFolder folder;
    ModelContainer container = test::openStore(folder.path() / "history.store");
    ManualClock clock{finished + 1};
    HistoryStore store{container.mainContext(), clock};
    TrainingResultModel model;
    QQuickView view;
    QQuickItem* root = nullptr;

    // The body runs before the members are destroyed, so this covers the warnings collected up to
    // the end of the test.
    ~TrainingResultViewTest() override { EXPECT_THAT(warnings.messages(), IsEmpty()); }
};

TEST_F(TrainingResultViewTest, ScoredSessionWithThreeVitalLanesAndAComparison) {
    // Same exercise and level but an earlier date, with a different score, time and power so that
    // the comparison has changes to show. It is committed before show(), so the model finds it
    // when the result arrives.
    auto earlier = TrainingResultModel::record(scored(), finished - 86'400);
    earlier->setScore(80);
    earlier->setTotalTime(300);
    earlier->setAveragePower(1.2);
    container.mainContext().insert(earlier);
    container.mainContext().save();

    show(scored());
    EXPECT_EQ(text(findItem(root, QStringLiteral("resultTitle"))), "Good");
    EXPECT_EQ(text(findItem(root, QStringLiteral("resultSubtitle"))), "Score 88 of 100");
    EXPECT_EQ(text(findItem(root, QStringLiteral("figure_2"))), "100 cmH₂O");
    EXPECT_EQ(findItems(root, QStringLiteral("vitalsLane_")).size(), 3u);
    EXPECT_TRUE(findItem(root, QStringLiteral("comparisonBox"))->isVisible());
    // The button already offers the undo because showing the result saved it automatically.
    EXPECT_EQ(text(findItem(root, QStringLiteral("saveButton"))), "Undo save");
    grab(QStringLiteral("result-scored"));

    click(QStringLiteral("saveButton"));
    EXPECT_EQ(text(findItem(root, QStringLiteral("saveButton"))), "Save session");
    click(QStringLiteral("saveButton"));
    EXPECT_EQ(text(findItem(root, QStringLiteral("saveButton"))), "Undo save");
    // The earlier record plus the one stored by the second click; the undone automatic save must
    // not be among them.
    EXPECT_EQ(container.mainContext().fetch<TrainingRecord>().size(), 2u);
}

// SpO₂ falls to its lowest 20 s after each of the first two holds; the switch under the timeline
// shifts the oxygen lane by that lag, and the summary and one block per hold follow it.
TEST_F(TrainingResultViewTest, TheHeartRateSectionShiftsTheOxygenLaneByTheSensorLag) {
    TrainingResult result = scored();
    std::vector<VitalSample> oxygen;
    for (double t = 0; t <= 312; t += 2) {
        const double afterHold = std::fmod(t, 104.0);
        // Counts from the end of the last hold. The samples from 124 to 132 and from 228 to 236
        // drop to 88, each run starting 20 after a hold ended at 104 or 208. The first round has
        // no hold before it, and the third hold ends with the session.
        oxygen.push_back({t, t >= 104 && afterHold >= 20 && afterHold < 30 ? 88.0 : 97.0});
    }
    result.oxygen = VitalTrace(std::move(oxygen));
    show(result);
    ASSERT_TRUE(model.oxygenLagToggle().visible);
    EXPECT_DOUBLE_EQ(model.oxygenLagToggle().lag, 20);
    EXPECT_EQ(findItems(root, QStringLiteral("holdBlock_")).size(), 3u);
    EXPECT_THAT(text(findItem(root, QStringLiteral("heartRateSummary"))).toStdString(),
                ::testing::StartsWith("Lowest "));
    // Finds the oxygen lane by its unit. A missing lane gives -1, so it cannot pass for an
    // unshifted lane at 0.
    const auto oxygenShift = [this] {
        for (const QVariant& lane : model.timeline()->lanes())
            if (lane.toMap().value(QStringLiteral("unit")).toString() == QStringLiteral("%"))
                return lane.toMap().value(QStringLiteral("shift")).toDouble();
        return -1.0;
    };
    EXPECT_EQ(oxygenShift(), 0);

    QQuickItem* lagSwitch = findItem(root, QStringLiteral("oxygenLagSwitch"));
    ASSERT_NE(lagSwitch, nullptr);
    // In Qt Quick Controls toggle() changes the checked state, while toggled reports a change made
    // by the user. The test raises both so that the view's handler runs as it would after a tap.
    QMetaObject::invokeMethod(lagSwitch, "toggle");
    QMetaObject::invokeMethod(lagSwitch, "toggled");
    EXPECT_TRUE(model.shiftsOxygen());
    EXPECT_EQ(oxygenShift(), 20);
    grab(QStringLiteral("result-heart-rate-shifted"));

    QMetaObject::invokeMethod(lagSwitch, "toggle");
    QMetaObject::invokeMethod(lagSwitch, "toggled");
    EXPECT_FALSE(model.shiftsOxygen());
    EXPECT_EQ(oxygenShift(), 0);
}

// Nothing was stored before and there is no heart-rate trace, so the comparison shows its empty
// text and the heart-rate section stays hidden.
TEST_F(TrainingResultViewTest, SessionOnTheTimerAlone) {
    TrainingResult result;
    result.exercise = ExerciseCatalog::recoveryBreathing();
    result.totalTime = 300;
    result.date = finished;
    show(result);
    EXPECT_EQ(text(findItem(root, QStringLiteral("resultTitle"))), "Done");
    EXPECT_EQ(findItem(root, QStringLiteral("heartRateSection"))->isVisible(), false);
    EXPECT_TRUE(findItem(root, QStringLiteral("comparisonEmpty"))->isVisible());
    grab(QStringLiteral("result-timer-only"));
}

}  // namespace
}  // namespace ventaro
