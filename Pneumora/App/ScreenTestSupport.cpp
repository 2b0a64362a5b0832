/*
 * Runs the app's window for tests on scripted Bluetooth devices and a manual clock. SetUp makes
 * the app and window that the other helpers work on. Helpers that navigate or click end by
 * settling, so the next check sees a finished page. Page transitions pass in real time, whereas
 * device readings advance the manual clock.
 */
#include "Pneumora/App/ScreenTestSupport.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>

#include <gmock/gmock.h>

#include "Pneumora/App/WindowPlacement.h"
#include "Pneumora/History/HistoryTestSupport.h"
#include "VentaroPlatform/FilePaths.h"
#include "VentaroCore/CustomExerciseDraft.h"
#include "VentaroCore/ExerciseCatalog.h"
#include "VentaroStorage/ApneaRecord.h"
#include "VentaroStorage/CustomExerciseRecord.h"
#include "VentaroStorage/LungTestRecord.h"
#include "VentaroStorage/TIRERecord.h"
#include "VentaroBluetooth/GATT.h"
#include "VentaroBluetooth/ScriptedOximeter.h"
#include "VentaroBluetooth/ScriptedTrainer.h"

namespace ventaro::fixtures {

QString text(QQuickItem* item) { return item ? item->property("text").toString() : QStringLiteral("<missing>"); }
bool visible(QQuickItem* item) { return item != nullptr && item->isVisible(); }

void ScreenFixture::SetUp() {
    app = std::make_unique<VentaroDesktopApp>(setup());
    window = app->show(engine);
    ASSERT_NE(window, nullptr);
    // The offscreen screen is smaller than a phone; the screens are tried at a phone's size.
    window->resize(WindowPlacement::phoneSize);
    window->show();
    // A failed ASSERT in SetUp keeps the test body from running, so tests can rely on window and
    // root being set.
    ASSERT_TRUE(waitUntil([this] { return window->isExposed(); }));
    root = window->contentItem();
}

void ScreenFixture::TearDown() { EXPECT_THAT(warnings.messages(), ::testing::IsEmpty()); }

FullDiskScreenFixture::FullDiskScreenFixture()
    : disk(filesystemPath(folder.path()) / "disk"),
      standardFile(disk.folder() / "standard.json"),
      sharedFile(disk.folder() / "group.json") {
    // The constructor runs before SetUp, so both suites already point at the files on the small
    // disk when setup() is called.
    standardSuite = &standardFile;
    sharedSuite = &sharedFile;
}

void FullDiskScreenFixture::SetUp() {
    // A skip returns from here before the app is made, and the test body doesn't run.
    if (!disk.isMounted()) GTEST_SKIP() << FullDisk::notPermitted;
    ScreenFixture::SetUp();
}

void FullDiskScreenFixture::TearDown() {
    // TearDown runs after a skipped SetUp too; without an app there are no screens whose warnings
    // matter.
    if (app) ScreenFixture::TearDown();
}

namespace {
// Whether a page push or pop is still sliding somewhere in the window: a busy machine can need
// longer than the fixed pause for it, and a check in between sees two pages at once.
bool pageTransitionRunning(QQuickItem* item) {
    // The stack view is recognised by its class name at run time. The search goes down through the
    // whole item tree, since each tab has a stack of its own, and ends at the first busy one.
    if (item->inherits("QQuickStackView") && item->property("busy").toBool()) return true;
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(), pageTransitionRunning);
}
}  // namespace

void ScreenFixture::settle() {
    // A condition that is never met uses up the whole limit, which makes this a fixed pause. It
    // comes first because a push just asked for may not count as busy yet.
    waitUntil([] { return false; }, 100);
    waitUntil([this] { return !pageTransitionRunning(window->contentItem()); });
}

void ScreenFixture::grab(const QString& name, QSize size) {
    const QImage picture = savePicture(*window, QStringLiteral("screens"), name);
    ASSERT_FALSE(picture.isNull());
    // The size is in logical pixels and the picture in device pixels: at a ratio of 2, 390 by 844
    // must give 780 by 1688.
    EXPECT_EQ(picture.size(), size * window->devicePixelRatio());
}

QQuickItem* ScreenFixture::stack(const QString& tab) { return findItem(root, tab + QStringLiteral("Stack")); }

QQuickItem* ScreenFixture::openFromMore(const QString& screen) {
    app->router().setTab(AppTab::more);
    // The tab has to be showing before its row is looked up and clicked.
    settle();
    QQuickItem* more = stack(QStringLiteral("more"));
    click(findItem(more, QStringLiteral("moreRow_") + screen));
    settle();
    return more;
}

QString ScreenFixture::title(const QString& tab) {
    return text(findItem(stack(tab), QStringLiteral("navigationTitle")));
}

void ScreenFixture::scrollToEnd(QQuickItem* scroll) {
    ASSERT_NE(scroll, nullptr);
    // A scroll view scrolls the flickable it holds.
    QQuickItem* flickable = scroll->inherits("QQuickFlickable") ? scroll : scroll->property("contentItem").value<QQuickItem*>();
    ASSERT_NE(flickable, nullptr);
    // Content 1200 high in a view of 700 ends at 500. Content shorter than the view gives a
    // negative end, which the clamp turns into 0.
    const double end = flickable->property("contentHeight").toDouble() - flickable->height();
    flickable->setProperty("contentY", std::max(0.0, end));
}

void ScreenFixture::key(Qt::Key key) {
    window->requestActivate();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    // sendEvent delivers before it returns, so the events can live on the stack.
    QCoreApplication::sendEvent(window, &press);
    QCoreApplication::sendEvent(window, &release);
    settle();
}

void ScreenFixture::click(QQuickItem* item) {
    ASSERT_NE(item, nullptr);
    // Emits the signal by name without a pointer position, so it reaches an item that is scrolled
    // out of view. Use press where the mouse's path to the item matters.
    QMetaObject::invokeMethod(item, "clicked");
    settle();
}

void ScreenFixture::press(QQuickItem* item) {
    ASSERT_NE(item, nullptr);
    // The item's centre in window coordinates. One below the lower edge fails the test here, so
    // scroll to the item first.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    ASSERT_LT(centre.y(), window->height());
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    settle();
}

void ScreenFixture::storeOneRowOfEachKind() {
    ModelContext& context = app->history().mainContext();
    // Ages count back from the manual clock: 3600 is an hour ago and 86'400 a day ago, so the rows
    // fall at different times.
    context.insert(detailedSession(Date{clock.now().secondsSinceReference - 3600}));
    context.insert(timerOnlySession(Date{clock.now().secondsSinceReference - 86'400}));
    context.insert(std::make_shared<LungTestRecord>(clock.now() - 7200, 4.61, 104, 152, 0, 0, 0));
    context.insert(std::make_shared<ApneaRecord>(clock.now() - 9000, 95, 120));
    context.insert(std::make_shared<TIRERecord>(clock.now() - 86'400, std::vector<TIRETest::Breath>{{140, 60, 2}}));
    CustomExerciseDraft draft;
    draft.name = "Evening calm";
    context.insert(std::make_shared<CustomExerciseRecord>(draft.build(9'000'000), clock.now() - 600));
    context.save();
    app->profile().setPinnedCategories({"freediving", "running"});
    settle();
}

QQuickItem* ScreenFixture::startTimerOnlySession() {
    // The router's training value brings up the layer, which is why the lookup waits for the
    // window to settle.
    app->router().setTraining(TrainingStart::make(ExerciseCatalog::recoveryBreathing(), std::nullopt));
    settle();
    QQuickItem* layer = findItem(root, QStringLiteral("trainingLayer"));
    click(findItem(layer, QStringLiteral("startButton")));
    return layer;
}

void ScreenFixture::connectTrainer() { connectTrainer(ScriptedTrainer::firmware1(trainerID)); }

void ScreenFixture::connectTrainer(ScriptedPeripheral trainer) {
    // The trainer is added before the radio powers on and the scan starts, so the scan has
    // something to find. Each step's posted work must run before the next one.
    trainerCentral->addPeripheral(std::move(trainer));
    trainerCentral->setState(CentralState::poweredOn);
    clock.runPosted();
    app->device().scan();
    clock.runPosted();
    ASSERT_TRUE(app->device().isStreaming());
}

void ScreenFixture::send(double hPa, int count) {
    for (int i = 0; i < count; ++i) {
        // The clock moves before each packet, so no two readings share a time; 50 readings span
        // one second.
        clock.advance(0.02);
        trainerCentral->notify(trainerID, GATT::pressureMeasurementV1, ScriptedTrainer::firmware1Packet(hPa));
        clock.runPosted();
    }
}

void ScreenFixture::connectOximeter() {
    oximeterCentral->addPeripheral(ScriptedOximeter::peripheral(oximeterID));
    oximeterCentral->setState(CentralState::poweredOn);
    clock.runPosted();
    app->oximeter().scan();
    clock.runPosted();
    ASSERT_TRUE(app->oximeter().isConnected());
}

void ScreenFixture::breathe(double hPa, std::uint8_t pulse) {
    // 50 readings of 0.02 s make one second of pressure, followed by a single oximeter reading, so
    // repeated calls give one pulse value a second. Both devices need to be connected first.
    send(hPa, 50);
    oximeterCentral->notify(oximeterID, ScriptedOximeter::dataCharacteristic(),
                            ScriptedOximeter::readingPacket(pulse, 97, 45));
    clock.runPosted();
}

}  // namespace ventaro::fixtures
