// A history of 200,000 records of each kind: importing a history file of 200,000 lung tests into
// an empty store, and the app's window opened on the History tab over such a store until its first
// frame is shown, and the History tab's lists read from such a store. Goal: first frame under a
// second (the History tab makes rows only for what shows). Items of the import are the file's
// records; bytes are those of the file. Scrolling the History tab's list to its end and back
// reports the resident memory after the first frame ("firstFrameMB"), the peak while scrolling
// ("peakMB") and what stays after it ("afterMB"): goal, a peak within a fixed margin of the first
// frame's, however long the history; and the time of one step ("msPerStep"). One page of the
// sessions list read at its start, its middle and its end: goal, a few milliseconds at any depth.
// A session arriving (a save) and going again: the History tab's lists read their rows again and
// tell the one that came and went ("msPerSave"). End and Home pressed on the History list: the
// last and the first row made current and shown, the time of each ("msEnd", "msHome") and the
// resident memory before and after them ("firstFrameMB", "afterMB"): goal, no more than one
// screen of rows adds.
// Apart from the huge history, the first frame after importing
// a name of one character with a million combining marks, at the start and on the History tab
// (goal: under a second, as for any short name).
#include <chrono>
#include <cstdint>
#include <filesystem>

#include <benchmark/benchmark.h>
#include <QKeyEvent>
#include <QQuickItem>
#include <QtQml/QQmlExtensionPlugin>

#include "AppFirstFrame.h"
#include "PeakMemory.h"
#include "StoreFolder.h"

#include "Pneumora/App/AppTab.h"
#include "Pneumora/App/HistoryStore.h"
#include "Pneumora/App/VentaroDesktopApp.h"
#include "Pneumora/History/LungTestListModel.h"
#include "Pneumora/History/SessionListModel.h"
#include "VentaroCore/CustomExerciseDraft.h"
#include "VentaroCore/CustomExercises.h"
#include "VentaroPlatform/ManualClock.h"
#include "VentaroStorage/HistoryArchive.h"

Q_IMPORT_QML_PLUGIN(PneumoraPlugin)
Q_IMPORT_QML_PLUGIN(VentaroUIPlugin)

namespace {

using namespace ventaro;

constexpr int recordCount = 200'000;
constexpr Date now{790'000'000};

// One record of each kind every 100 seconds up to now.
HistoryArchive hugeHistory(bool lungTestsOnly) {
    HistoryArchive archive;
    archive.exported = now;
    for (int i = 0; i < recordCount; ++i) {
        const Date date = now - i * 100.0;
        archive.lungTests.push_back(LungTestRecord(date, 4.5, 95, 120, 7.5, 9.5, 40).backingData());
        if (lungTestsOnly) continue;
        archive.training.push_back(TrainingRecord(date, 1000001 + i % 40, "Box breathing", "intermediate", 600, 0.85,
                                                  72, 14.2, 61.5, 58, DialSetting{"C", "4"})
                                       .backingData());
        archive.apnea.push_back(ApneaRecord(date, 185, 120).backingData());
        HistoryArchive::TIRE tire = TIRERecord(date, {}).backingData();
        tire.breathSMIP = tire.breathPeaks = tire.breathDurations = {1, 2, 3, 4, 5, 6};
        archive.tire.push_back(std::move(tire));
    }
    return archive;
}

void importTwoHundredThousandLungTests(benchmark::State& state) {
    const StoreFolder folder;
    const std::string file = hugeHistory(true).encoded();
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(folder.file());
        ModelContainer container = openStore(folder.file());
        state.ResumeTiming();

        const auto summary = HistoryArchive::decode(file).importRecords(container.mainContext(), 0);
        if (summary.lungTests.added != recordCount) state.SkipWithError("lung tests missing");
    }
    state.SetItemsProcessed(state.iterations() * recordCount);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.size()));
}
BENCHMARK(importTwoHundredThousandLungTests)->Unit(benchmark::kMillisecond)->Iterations(3);

// Filled once for the whole program.
std::filesystem::path history() {
    static StoreFolder folder;
    static const bool filled = [] {
        ModelContainer container = openStore(folder.file());
        hugeHistory(false).importRecords(container.mainContext(), 0);
        return true;
    }();
    (void)filled;
    return folder.file();
}

// The History tab's lists and charts read from a newly opened store: the share of the first frame
// that grows with the history.
void historyListsLoad(benchmark::State& state) {
    const auto file = history();
    for (auto _ : state) {
        ModelContainer container = openStore(file);
        ManualClock clock(now);
        HistoryStore store(container.mainContext(), clock);
        const LungTestListModel tests(store);
        const SessionListModel sessions(store, nullptr);
        benchmark::DoNotOptimize(tests.strengthChart().series.size());
        benchmark::DoNotOptimize(tests.capacityChart().series.size());
        if (tests.count() != recordCount || sessions.count() != recordCount) state.SkipWithError("records missing");
    }
}
BENCHMARK(historyListsLoad)->Unit(benchmark::kMillisecond)->Iterations(3);

// The first row of a page not read yet at the start, the middle or the end of the sessions list,
// as the list shows it when scrolled or dragged there.
void historyPageRead(benchmark::State& state) {
    static constexpr const char* depths[] = {"start", "middle", "end"};
    const int depth = static_cast<int>(state.range(0));
    state.SetLabel(depths[depth]);
    const auto file = history();
    ModelContainer container = openStore(file);
    ManualClock clock(now);
    HistoryStore store(container.mainContext(), clock);
    SessionListModel sessions(store, nullptr);
    const int row = (recordCount - 1) * depth / 2;
    for (auto _ : state) {
        state.PauseTiming();
        sessions.reload();  // forgets the pages read
        state.ResumeTiming();
        if (!sessions.data(sessions.index(row), SessionListModel::nameRole).isValid()) state.SkipWithError("no row");
    }
}
BENCHMARK(historyPageRead)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(20);

// From opening the store to the first frame of the window on the History tab.
void firstFrameOnTheHistoryTab(benchmark::State& state) {
    appFirstFrame::measure(state, history(), now, [](VentaroDesktopApp& app) { app.router().setTab(AppTab::history); });
    appFirstFrame::reportOfGoal(state, 1.0);
}
BENCHMARK(firstFrameOnTheHistoryTab)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// A session and an exercise of the user's named "Box " and one character of a million combining
// marks (2 MB), imported once into an empty store, as a hostile file would bring them.
std::filesystem::path longCharacterHistory() {
    static StoreFolder folder;
    static const bool filled = [] {
        std::string name = "Box a";
        for (int i = 0; i < 1'000'000; ++i) name += "\xCC\x81";
        // The builder holds a name to what an import keeps; the file's exercise carries it whole.
        CustomExerciseDraft draft;
        draft.name = "Box";
        Exercise exercise = draft.build(CustomExercises::firstID);
        exercise.name = name;
        const std::string json = CustomExercises::encode(exercise);
        HistoryArchive archive;
        archive.exported = now;
        archive.training = {TrainingRecord(now - 3'600.0, CustomExercises::firstID, name, "intermediate", 600, 0.85,
                                           72, 14.2, 61.5, 58, DialSetting{"C", "4"})
                                .backingData()};
        archive.customExercises = {{CustomExercises::firstID, Bytes(json.begin(), json.end()), now, now}};
        ModelContainer container = openStore(folder.file());
        HistoryArchive::decode(archive.encoded()).importRecords(container.mainContext(), 0);
        return true;
    }();
    (void)filled;
    return folder.file();
}

// The first frame after such an import: of the app as it starts, and of the History tab.
void firstFrameAfterImportingALongCharacter(benchmark::State& state) {
    const bool onHistory = state.range(0) == 1;
    state.SetLabel(onHistory ? "History tab" : "start");
    appFirstFrame::measure(state, longCharacterHistory(), now, [onHistory](VentaroDesktopApp& app) {
        if (onHistory) app.router().setTab(AppTab::history);
    });
    appFirstFrame::reportOfGoal(state, 1.0);
}
BENCHMARK(firstFrameAfterImportingALongCharacter)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// The first item of the visual tree under root with that name, or null.
QQuickItem* itemNamed(QQuickItem* root, const QString& name) {
    if (root->objectName() == name) return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = itemNamed(child, name)) return found;
    return nullptr;
}

// The app's window opened on the History tab until its first frame is shown; its History list of
// all the records, or none when that failed (the benchmark then says why).
QQuickItem* shownHistoryList(appFirstFrame::ShownApp& shown, benchmark::State& state) {
    QQuickWindow* window = shown.open([](VentaroDesktopApp& app) { app.router().setTab(AppTab::history); });
    if (window == nullptr) {
        state.SkipWithError("no window");
        return nullptr;
    }
    window->show();
    if (!shown.waitForFrame()) {
        state.SkipWithError("no first frame");
        return nullptr;
    }
    QQuickItem* list = itemNamed(window->contentItem(), QStringLiteral("historyList"));
    if (list == nullptr || list->property("count").toInt() < recordCount) {
        state.SkipWithError("no History list");
        return nullptr;
    }
    return list;
}

// The History tab's list moved from its first row to its last in even steps and back, a frame
// shown at each step: every step shows rows of pages not read before.
void scrollingTheHistoryToTheEndAndBack(benchmark::State& state) {
    constexpr int steps = 1000;
    const auto file = history();
    for (auto _ : state) {
        appFirstFrame::ShownApp shown(file, now);
        QQuickItem* list = shownHistoryList(shown, state);
        if (list == nullptr) break;
        const int rows = list->property("count").toInt();
        resetPeakResident();
        const std::int64_t firstFrame = residentBytes();
        const auto showRow = [&](int row) {
            constexpr int beginning = 0;  // ListView.Beginning
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, beginning));
            return shown.waitForFrame();
        };
        bool drawn = true;
        const auto started = std::chrono::steady_clock::now();
        for (int step = 0; step <= steps && drawn; ++step) drawn = showRow(static_cast<int>(std::int64_t{rows - 1} * step / steps));
        for (int step = steps; step >= 0 && drawn; --step) drawn = showRow(static_cast<int>(std::int64_t{rows - 1} * step / steps));
        const std::chrono::duration<double, std::milli> scrolled = std::chrono::steady_clock::now() - started;
        if (!drawn) state.SkipWithError("a step drew no frame");
        state.counters["msPerStep"] = scrolled.count() / (2 * (steps + 1));
        state.counters["firstFrameMB"] = static_cast<double>(firstFrame) / 1e6;
        state.counters["peakMB"] = static_cast<double>(peakResidentBytes()) / 1e6;
        state.counters["afterMB"] = static_cast<double>(residentBytes()) / 1e6;
    }
}
BENCHMARK(scrollingTheHistoryToTheEndAndBack)->Unit(benchmark::kMillisecond)->Iterations(1);

// One session saved into the history and deleted again, as a save or a sync brings and takes one:
// both lists read their rows again after each save and tell the rows that came and went.
void aSessionArrivingInTheHugeHistory(benchmark::State& state) {
    const auto file = history();
    ModelContainer container = openStore(file);
    ManualClock clock(now);
    HistoryStore store(container.mainContext(), clock);
    LungTestListModel tests(store);
    SessionListModel sessions(store, nullptr);
    ModelContext& context = container.mainContext();
    std::chrono::duration<double, std::milli> saving{};
    for (auto _ : state) {
        auto session = std::make_shared<TrainingRecord>(now + 60.0, 1000001, "Box breathing", "intermediate", 600, 0.85,
                                                        72, 14.2, 61.5, 58, DialSetting{"C", "4"});
        const auto started = std::chrono::steady_clock::now();
        context.insert(session);
        context.save();
        const bool came = sessions.count() == recordCount + 1;
        context.remove(session);
        context.save();
        saving += std::chrono::steady_clock::now() - started;
        if (!came || sessions.count() != recordCount || tests.count() != recordCount) state.SkipWithError("rows missing");
    }
    state.counters["msPerSave"] = saving.count() / (2.0 * static_cast<double>(state.iterations()));
}
BENCHMARK(aSessionArrivingInTheHugeHistory)->Unit(benchmark::kMillisecond)->Iterations(5);

// End, then Home, pressed on the History list with the keys on its first row, each until the
// row it makes current is shown.
void endAndHomeOnTheHugeHistory(benchmark::State& state) {
    const auto file = history();
    for (auto _ : state) {
        appFirstFrame::ShownApp shown(file, now);
        QQuickItem* list = shownHistoryList(shown, state);
        if (list == nullptr) break;
        QQuickWindow* window = list->window();
        list->forceActiveFocus(Qt::TabFocusReason);
        shown.waitForFrame();
        state.counters["firstFrameMB"] = static_cast<double>(residentBytes()) / 1e6;
        const auto press = [&](Qt::Key key, int row) {
            const auto started = std::chrono::steady_clock::now();
            QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(window, &down);
            const bool drawn = shown.waitForFrame() && list->property("currentIndex").toInt() == row;
            if (!drawn) state.SkipWithError("the row was not made current");
            return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        };
        state.counters["msEnd"] = press(Qt::Key_End, 2 * recordCount - 1);
        state.counters["msHome"] = press(Qt::Key_Home, 0);
        state.counters["afterMB"] = static_cast<double>(residentBytes()) / 1e6;
    }
}
BENCHMARK(endAndHomeOnTheHugeHistory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
