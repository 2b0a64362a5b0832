// Loads the component galleries offscreen with fixture data, fails on any QML warning and saves a
// picture of each under gallery/ in the working folder for review.

#include <cmath>
#include <memory>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "VentaroCore/DialSetting.h"
#include "VentaroPlatform/InMemoryDefaults.h"
#include "VentaroSessions/LiveTrace.h"
#include "VentaroStorage/ProfileStore.h"
#include "VentaroUI/BreathingCircle.h"
#include "VentaroUI/ChartAxis.h"
#include "VentaroUI/ComparisonTable.h"
#include "VentaroUI/DialInstruction.h"
#include "VentaroUI/FollowTheLineDisplay.h"
#include "VentaroUI/HeartRateHoldsView.h"
#include "VentaroUI/LiveVitalsLine.h"
#include "VentaroUI/LiveDisplayTestSupport.h"
#include "VentaroUI/OxygenLagToggle.h"
#include "VentaroUI/PressureBarDisplay.h"
#include "VentaroUI/PauseBanner.h"
#include "VentaroUI/PressureChart.h"
#include "VentaroUI/PressureGauge.h"
#include "VentaroUI/QmlTestSupport.h"
#include "VentaroUI/RecoveryRecordingView.h"
#include "VentaroUI/RepetitionDisplay.h"
#include "VentaroUI/VitalChart.h"

// Refers to the plugin by name so that the linker keeps it in the test program; otherwise a
// statically linked QML module could be missing at import. The macro declares global names and so
// has to stand outside the namespaces.
Q_IMPORT_QML_PLUGIN(VentaroUIPlugin)

namespace ventaro {
namespace {

using namespace fixtures;
using ::testing::IsEmpty;

// A missing item gives a text that no comparison expects, so the test fails with a readable
// message and does not crash on the null pointer.
QString text(QQuickItem* item) { return item ? item->property("text").toString() : QStringLiteral("<missing>"); }

// Loads one gallery page per test and keeps its window for the checks that follow. A test calls
// load() with the page's properties, stops if that returns null, looks at single items, and calls
// grab() last.
class GalleryTest : public ::testing::Test {
protected:
    GalleryTest() { useAppStyle(); }
    // Runs before the members are destroyed, so it judges the warnings from loading, use and
    // drawing, not those from taking the window down.
    void TearDown() override { EXPECT_THAT(warnings.messages(), IsEmpty()); }

    QQuickWindow* load(const QString& page, const QVariantMap& properties) {
        QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(VENTARO_TEST_DATA "/") + page));
        // Qt 6.4 crashes when it creates from a component that failed to load.
        if (!component.isReady()) {
            ADD_FAILURE() << component.errorString().toStdString();
            return nullptr;
        }
        // The properties are set as part of the creation, before the page's bindings are first
        // evaluated, so a binding does not see them empty. The cast gives null when the root of
        // the page is not a window.
        window.reset(qobject_cast<QQuickWindow*>(component.createWithInitialProperties(properties)));
        EXPECT_NE(window, nullptr) << component.errorString().toStdString();
        if (window) {
            // The wait comes before the window is handed out, so tests can search and grab it at
            // once.
            EXPECT_TRUE(waitUntil([this] { return window->isExposed(); }));
        }
        return window.get();
    }
    // Keeps a picture and checks that every text and control fits.
    void grab(const QString& name) {
        // Needs a window, so it may be called only after load() has succeeded. A null picture
        // means that it could not be taken or kept.
        EXPECT_FALSE(savePicture(*window, QStringLiteral("gallery"), name).isNull());
        const QStringList problems = layoutProblems(*window);
        EXPECT_TRUE(problems.isEmpty()) << name.toStdString() << ":\n" << problems.join('\n').toStdString();
    }

    // The order matters: members are destroyed from the last to the first, so the window goes
    // before the engine that its objects belong to, and the warnings are collected until both are
    // gone.
    QmlWarnings warnings;
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
};

TEST_F(GalleryTest, ChartItems) {
    QList<QPointF> points;
    // 301 points from 0 to 30, the whole x domain. The wave swings by 18 either way and so stays
    // inside the y domain of −25 to 20.
    for (int index = 0; index <= 300; ++index) points.push_back({index * 0.1, 18 * std::sin(index * 0.05)});
    const ChartDomain x{0, 30};
    const ChartDomain y{-25, 20};
    const auto number = [](double value) { return QString::number(value); };
    ASSERT_NE(load(QStringLiteral("ChartsGallery.qml"),
                   {{"points", QVariant::fromValue(points)},
                    {"xDomain", QVariant::fromValue(x)},
                    {"yDomain", QVariant::fromValue(y)},
                    {"xLabels", ChartAxis::labels(x, 4, number)},
                    {"yLabels", ChartAxis::labels(y, 4, number)}}),
              nullptr);
    QQuickItem* line = findItem(window->contentItem(), QStringLiteral("line"));
    ASSERT_NE(line, nullptr);
    // The line must have been given real width by the layout; an item of no width would draw
    // nothing and still raise no warning.
    EXPECT_GT(line->width(), 300);
    grab(QStringLiteral("charts"));
}

TEST_F(GalleryTest, LiveSessionComponents) {
    LiveTrace trace(10);
    // 601 samples 0.02 s apart cover 12 s. One breath takes 2π / 1.2, about 5.2 s, so the trace
    // holds a little more than two.
    for (int index = 0; index <= 600; ++index) {
        const double time = index * 0.02;
        trace.append(BreathSample::make(time, -22 * std::sin(time * 1.2), 0.5));
    }
    InMemoryDefaults defaults;
    ProfileStore profile(defaults);
    // Music is switched off so that the settings given to the page are not all alike.
    profile.editAudio([](AudioSettings& audio) { audio.musicEnabled = false; });
    const QVariantList banners = {QVariant::fromValue(PauseBanner::make(SessionPause::byUser)),
                                  QVariant::fromValue(PauseBanner::make(SessionPause::trainerLost)),
                                  QVariant::fromValue(PauseBanner::make(SessionPause::trainerBack))};
    // The rows differ in the sign of their change: Score rises by 7, On pattern falls by 7,
    // Breaths stays the same. The doubled percent sign in the format prints a single one after the
    // number.
    const ComparisonTable comparison = ComparisonTable::make(
        ComparisonHeader::make(Date::fromUnix(1772700420)),
        {DeltaRow::make("Score", "82", "75", MetricDelta{82, 75, true, 1}, QString::fromStdString(DeltaRow::signedChange(7, "%.0f"))),
         DeltaRow::make("On pattern", "64%", "71%", MetricDelta{64, 71, true, 2}, QString::fromStdString(DeltaRow::signedChange(-7, "%.0f%%"))),
         DeltaRow::make("Breaths", "24", "24", MetricDelta{24, 24, true, 0}, "0"),
         DeltaRow::make("Average power", "1.8 W", "1.2 W", MetricDelta{1.8, 1.2, true, 0.1}, "+0.6 W", false)});
    ASSERT_NE(load(QStringLiteral("ComponentsGallery.qml"),
                   {{"chart", QVariant::fromValue(PressureChart::make(trace, -25))},
                    {"gauge", QVariant::fromValue(PressureGauge::make(31, 30, 60))},
                    {"circleScale", BreathingCircle::scale(Exercise::Direction::in, Exercise::Ventilation::normal, 0.3)},
                    {"dialBoxes", DialInstruction::boxes({"C", "4"})},
                    {"banners", banners},
                    {"comparison", QVariant::fromValue(comparison)},
                    {"profile", QVariant::fromValue(&profile)}}),
              nullptr);
    QQuickItem* root = window->contentItem();
    // The page shows the comparison at two widths, and only the narrow one may stack its columns.
    EXPECT_FALSE(findItem(root, QStringLiteral("comparisonWide"))->property("stacked").toBool());
    EXPECT_TRUE(findItem(root, QStringLiteral("comparisonNarrow"))->property("stacked").toBool());
    EXPECT_EQ(findItems(root, QStringLiteral("soundToggle_")).size(), 5u);
    QQuickItem* voice = findItem(root, QStringLiteral("soundToggle_voice"));
    ASSERT_NE(voice, nullptr);
    // Emits the control's signal directly, with no pointer involved. The voice setting has to be
    // on beforehand, as the next check wants it off in the store: the click must reach the profile
    // and not only the look of the switch.
    QMetaObject::invokeMethod(voice, "clicked");
    EXPECT_FALSE(profile.audio().voiceEnabled);
    grab(QStringLiteral("components"));
}

TEST_F(GalleryTest, VitalSignViews) {
    // Two holds; the oximeter drops out for 40 s in the rest between them.
    const std::vector<SessionPhase> phases = {
        phaseOf(0, 60, Exercise::Ventilation::normal), phaseOf(60, 150, Exercise::Ventilation::hold),
        phaseOf(150, 240, Exercise::Ventilation::normal), phaseOf(240, 330, Exercise::Ventilation::hold),
        phaseOf(330, 390, Exercise::Ventilation::normal)};
    VitalTrace heartRate;
    VitalTrace oxygen;
    VitalTrace perfusion;
    for (double time = 0; time <= 390; time += 2) {
        // The samples at 170 and 210 are kept and those between them left out in all three traces,
        // which makes the 40 s gap.
        if (time > 170 && time < 210) continue;
        const bool holding = (time >= 60 && time < 150) || (time >= 240 && time < 330);
        // In a hold the rate follows half a sine wave, from 70 down to 58 in the middle and back.
        // The second hold starts 180 s after the first, close to a full turn of the wave, so it
        // dips in the same way.
        heartRate.append(holding ? 70 - 12 * std::sin((time - 60) / 90 * 3.14) : 72 + 3 * std::sin(time / 7), time);
        // the finger sensor shows the oxygen low about 20 s after the hold
        const bool falling = (time >= 80 && time < 170) || (time >= 260 && time < 350);
        // The remainder by 180 starts the fall anew for the second hold: at 260 s it is 0 again.
        // Each fall goes from 98 to about 92.7, at its last sample 88 s in.
        oxygen.append(falling ? 98 - 0.06 * std::fmod(time - 80, 180) : 98, time);
        perfusion.append(2 + 0.6 * std::sin(time / 20), time);
    }
    // Worked out once, so that the rows of holds and the lag toggle on the page speak of the same
    // holds.
    const auto holds = HeartRateInsights::holds(heartRate, oxygen, perfusion, phases);
    ASSERT_NE(load(QStringLiteral("VitalsGallery.qml"),
                   {{"heartRate", QVariant::fromValue(VitalChart::heartRate(heartRate, phases, 110))},
                    {"oxygen", QVariant::fromValue(VitalChart::oxygen(oxygen, phases, 110, 0))},
                    {"perfusion", QVariant::fromValue(VitalChart::make(
                                      perfusion, phases,
                                      {.unit = "PI %", .colorRole = QStringLiteral("teal"), .showsTimeAxis = false,
                                       .compact = true}))},
                    {"holdRows", HeartRateHoldsView::rows(holds)},
                    {"liveLine", QVariant::fromValue(LiveVitalsLine::make(71.6, 97, 58))},
                    {"recording", QVariant::fromValue(RecoveryRecordingView::make(42.2, std::nullopt, 60))},
                    {"recorded", QVariant::fromValue(RecoveryRecordingView::make(std::nullopt, 60, 60))},
                    {"lagToggle", QVariant::fromValue(OxygenLagToggle::make(holds))}}),
              nullptr);
    QQuickItem* root = window->contentItem();
    // The gap must split the heart rate line into two runs; a single run would mean that it was
    // drawn straight across the dropout.
    EXPECT_EQ(findItems(findItem(root, QStringLiteral("heartRateChart")), QStringLiteral("vitalRun")).size(), 2u);
    EXPECT_TRUE(findItem(findItem(root, QStringLiteral("heartRateChart")), QStringLiteral("contractionRule"))->isVisible());
    grab(QStringLiteral("vitals"));
}

TEST_F(GalleryTest, LiveExerciseDisplays) {
    using D = Exercise::Direction;
    const Exercise line = exerciseOf({{std::nullopt, {timedSegment(D::in, 3000, 0.6), timedSegment(D::out, 3000, 0.4)}}},
                                     Exercise::Display::followTheLine);
    BreathPacer pacer = pacerFor(line);
    LiveTrace trace(10);
    // 351 samples cover 7 s. The pressure wave has a period of 6 s, like the two phases of 3 s,
    // and is negative in the first half, so the user breathes in while the line asks for it. The
    // trace ends 1 s into the second breath in.
    for (int index = 0; index <= 350; ++index) {
        const double time = index * 0.02;
        const double hPa = -40 * std::sin(time * 3.14159 / 3);
        // The pacer takes milliseconds and the trace seconds. Both get the same instant, because
        // the display compares the trace's times with the pacer's clock.
        pacer.update(hPa < 0 ? 0.5 : -0.5, hPa, time * 1000);
        trace.append(BreathSample::make(time, hPa, hPa < 0 ? 0.5 : -0.5));
    }
    const Exercise bar = exerciseOf({{std::nullopt, {timedSegment(D::in, 4000, 0.5)}}}, Exercise::Display::bar);
    const LiveTrace barTrace = traceOf({{0.5, -10}, {1, -25}, {1.5, -38}, {2, -44}, {2.5, -46}});
    const Exercise ring = exerciseOf({{8, {timedSegment(D::in, 3000), timedSegment(D::out, 3000)}}},
                                     Exercise::Display::circularRepetition);
    BreathPacer ringPacer = pacerFor(ring);
    // Carries the pacer to 22 s in steps of 20 ms. At 6 s a repetition, that reaches into the
    // fourth of the eight.
    for (int index = 0; index <= 1100; ++index) ringPacer.update(0.5, -30, index * 20.0);
    // The times lie within the last two seconds of the pacer's run above, so the trace and the
    // pacer describe the same moment.
    const LiveTrace work = traceOf({{20.0, -40}, {20.5, -42}, {21.0, -44}, {21.5, -40}}, 1.2);
    ASSERT_NE(load(QStringLiteral("DisplaysGallery.qml"),
                   {{"followTheLine", QVariant::fromValue(FollowTheLineDisplay::make(
                                          FollowTheLine(line, TrainingLevel::beginner), pacer, trace))},
                    {"pressureBar", QVariant::fromValue(PressureBarDisplay::make(pacerFor(bar), barTrace))},
                    {"repetition", QVariant::fromValue(RepetitionDisplay::make(ringPacer, work, 20, 240))}}),
              nullptr);
    QQuickItem* root = window->contentItem();
    // One dot for each of the pattern's eight repetitions.
    EXPECT_EQ(findItems(root, QStringLiteral("repetitionDot")).size(), 8u);
    // Half of the 75 hPa strength assumed without a lung test is 37.5 hPa, or 38.2 cmH₂O, shown as
    // 38.
    EXPECT_EQ(text(findItem(root, QStringLiteral("barTarget"))), "Target 38 cmH₂O");
    grab(QStringLiteral("displays"));
}

}  // namespace
}  // namespace ventaro
