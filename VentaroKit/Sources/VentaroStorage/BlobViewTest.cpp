// The typed views over the curves that training and apnea records keep as byte blobs.

#include "VentaroStorage/BlobView.h"

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "VentaroStorage/ApneaRecord.h"
#include "VentaroStorage/ModelContext.h"
#include "VentaroStorage/StorageTestSupport.h"
#include "VentaroStorage/TrainingRecord.h"

namespace ventaro {
namespace {

using ::testing::ElementsAre;
using Ventilation = Exercise::Ventilation;
using Direction = Exercise::Direction;

// NaN has no JSON number form, so a value holding it cannot be encoded.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

Bytes bytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// Session trace points are stored in single precision, so an expected value has to make the same
// trip through float: 0.1 comes back as 0.10000000149011612.
double binary32(double value) {
    return static_cast<double>(static_cast<float>(value));
}

std::shared_ptr<TrainingRecord> trainingRecord() {
    return std::make_shared<TrainingRecord>(Date{700000000.25}, 3000001, "Box, \"square\"", "beginner", 300.5,
                                            0.873, 87, 12.5, 41.2, 30, DialSetting{"F", "6"});
}

// Values such as 1.0 / 3 and 1e-17 compare equal after a round trip only if the stored text keeps
// the full precision of a double.
const std::vector<BreathEntry> someBreaths = {
    {BreathEntry::Direction::breathIn, 0.1, 1.0 / 3, 2.25, 41.2, 1.005, 0.12345},
    {BreathEntry::Direction::breathOut, 3.7, 2.5, 1.2345, 12.1, 0.8, 1e-17},
};

// The dash in the second text is not ASCII, so the round trip also covers multi-byte characters.
const std::vector<SessionPhase> somePhases = {
    {0, 4.5, "BREATHE IN", Ventilation::normal, Direction::in, 1},
    {4.5, 9.75, "Halten – ruhig", Ventilation::hold, Direction::undefined, 2},
};

// Most of these numbers have no exact float form, so the trace read back differs from this one and
// can't be compared with it directly.
SessionTrace someTrace() {
    SessionTrace trace = SessionTrace::withRate(10);
    trace.points = {{0, -12.3, 0.456}, {0.1, 25.05, -1.5}, {0.2, 0.0, 0.0}};
    return trace;
}

// Writes the curves of both record types, closes the store and reads them from the file again, so
// that nothing is answered from the objects still in memory.
TEST(BlobView, ViewsRoundTripThroughAStoreFile) {
    test::TemporaryFolder folder;
    const auto file = folder.path() / "history.store";
    // Given out of time order on purpose; the reader returns samples sorted, and the comparison
    // below holds only if both sides end in the same order.
    const VitalTrace heartRate({{3, 70}, {1, 72.5}, {2, 71}});
    const VitalTrace oxygen({{-10.5, 98}, {20, 91}});
    const VitalTrace perfusion({{0.1, 2.35}});
    {
        // The writer lives in this inner block, so it is destroyed before the reader opens the
        // same file.
        ModelContainer writer = test::openStore(file);
        auto training = trainingRecord();
        training->setBreaths(someBreaths);
        training->setSessionTrace(someTrace());
        training->setHeartRate(heartRate);
        training->setOxygen(oxygen);
        training->setPerfusion(perfusion);
        training->setPhases(somePhases);
        writer.mainContext().insert(training);
        auto apnea = std::make_shared<ApneaRecord>(Date{5}, 90, 120);
        apnea->setHeartRate(heartRate);
        apnea->setOxygen(oxygen);
        apnea->setPerfusion(perfusion);
        writer.mainContext().insert(apnea);
        writer.mainContext().save();
    }
    ModelContainer reader = test::openStore(file, true);

    const auto trainings = reader.mainContext().fetch<TrainingRecord>();
    ASSERT_EQ(trainings.size(), 1u);
    const TrainingRecord& training = *trainings[0];
    EXPECT_EQ(training.breaths(), someBreaths);
    EXPECT_EQ(training.phases(), somePhases);
    EXPECT_EQ(training.heartRate(), heartRate);
    EXPECT_EQ(training.oxygen(), oxygen);
    EXPECT_EQ(training.perfusion(), perfusion);
    // Builds the expected trace point by point with binary32(), since the file holds the narrowed
    // values and not those of someTrace().
    SessionTrace stored = SessionTrace::withRate(10);
    for (const auto& p : someTrace().points)
        stored.points.push_back({binary32(p.time), binary32(p.pressure), binary32(p.flow)});
    EXPECT_EQ(training.sessionTrace(), stored);
    // A literal here keeps the check independent of binary32(), which made the other expectation.
    EXPECT_EQ(training.sessionTrace()->points[1].time, 0.10000000149011612);
    EXPECT_TRUE(training.hasDetail());

    const auto apneas = reader.mainContext().fetch<ApneaRecord>();
    ASSERT_EQ(apneas.size(), 1u);
    EXPECT_EQ(apneas[0]->heartRate(), heartRate);
    EXPECT_EQ(apneas[0]->oxygen(), oxygen);
    EXPECT_EQ(apneas[0]->perfusion(), perfusion);
    // The last readings are at 3 for heart rate and 20 for oxygen, so the recovery end is 20. It
    // is passed on as it is, although the hold lasts 90.
    EXPECT_EQ(apneas[0]->phases(), SessionPhase::apnea(90, 120, 5, 20));
}

TEST(BlobView, EmptyOrAbsentValuesStoreAbsentBlobs) {
    auto record = trainingRecord();
    // Every blob gets a real value first, so that an absent one afterwards proves the setter
    // cleared it.
    const auto fill = [&] {
        record->setBreaths(someBreaths);
        record->setPhases(somePhases);
        record->setSessionTrace(someTrace());
        record->setHeartRate(VitalTrace({{1, 60}}));
        record->setOxygen(VitalTrace({{1, 97}}));
        record->setPerfusion(VitalTrace({{1, 2}}));
    };
    // Looks at the raw blobs as well as the views, because a view also reads as absent when its
    // blob is present but can't be decoded.
    const auto expectAllAbsent = [&] {
        EXPECT_EQ(record->breathData(), std::nullopt);
        EXPECT_EQ(record->phaseData(), std::nullopt);
        EXPECT_EQ(record->traceData(), std::nullopt);
        EXPECT_EQ(record->heartRateData(), std::nullopt);
        EXPECT_EQ(record->oxygenData(), std::nullopt);
        EXPECT_EQ(record->perfusionData(), std::nullopt);
        EXPECT_EQ(record->breaths(), std::nullopt);  // not an empty list
        EXPECT_EQ(record->phases(), std::nullopt);
        EXPECT_EQ(record->sessionTrace(), std::nullopt);
        EXPECT_EQ(record->heartRate(), std::nullopt);
        EXPECT_FALSE(record->hasDetail());
    };

    fill();
    record->setBreaths(std::vector<BreathEntry>{});
    record->setPhases(std::vector<SessionPhase>{});
    // A trace that has an interval but no points counts as empty.
    record->setSessionTrace(SessionTrace::withRate(10));
    record->setHeartRate(VitalTrace{});
    record->setOxygen(VitalTrace{});
    record->setPerfusion(VitalTrace{});
    expectAllAbsent();

    // The first round left all the blobs absent, so they must be filled again before absent values
    // can show any effect.
    fill();
    record->setBreaths(std::nullopt);
    record->setPhases(std::nullopt);
    record->setSessionTrace(std::nullopt);
    record->setHeartRate(std::nullopt);
    record->setOxygen(std::nullopt);
    record->setPerfusion(std::nullopt);
    expectAllAbsent();

    // ApneaRecord has setters of its own over the same blob functions, so the rule is checked
    // there too.
    ApneaRecord apnea(Date{1}, 60, 0);
    apnea.setHeartRate(VitalTrace({{1, 60}}));
    apnea.setHeartRate(VitalTrace{});
    EXPECT_EQ(apnea.heartRateData(), std::nullopt);
}

TEST(BlobView, StoredEmptyValuesReadAsEmptyNotAbsent) {
    auto record = trainingRecord();
    // These go in through the raw setters, because the typed ones would turn an empty value into
    // an absent blob and the case would never arise.
    record->setBreathData(bytes("[]"));
    record->setPhaseData(bytes("[]"));
    record->setHeartRateData(bytes("[]"));
    record->setTraceData(Bytes{});
    EXPECT_EQ(record->breaths(), std::vector<BreathEntry>{});
    EXPECT_EQ(record->phases(), std::vector<SessionPhase>{});
    EXPECT_EQ(record->heartRate(), VitalTrace{});
    // Zero bytes carry no interval; the 0.1 comes from the reader, which is why it matches a trace
    // made with rate 10.
    EXPECT_EQ(record->sessionTrace(), SessionTrace::withRate(10));
    EXPECT_EQ(record->sessionTrace()->interval, 0.1);
    // Empty blobs still count as detail, since their presence is what matters and not what they
    // hold.
    EXPECT_TRUE(record->hasDetail());
}

// Good values are stored first, then ones the encoder refuses. The blobs must end absent: keeping
// the former ones would leave the record showing curves that the caller had replaced.
TEST(BlobView, UnencodableValueClearsThePreviousBlob) {
    auto record = trainingRecord();
    record->setBreaths(someBreaths);
    record->setPhases(somePhases);
    record->setHeartRate(VitalTrace({{1, 60}}));

    auto badBreaths = someBreaths;
    // One bad number in the second breath is enough to refuse the whole list; the sound first
    // breath is not stored alone.
    badBreaths[1].volume = nan;
    record->setBreaths(badBreaths);
    auto badPhases = somePhases;
    badPhases[0].end = std::numeric_limits<double>::infinity();
    record->setPhases(badPhases);
    record->setHeartRate(VitalTrace({{nan, 60}}));

    EXPECT_EQ(record->breathData(), std::nullopt);
    EXPECT_EQ(record->phaseData(), std::nullopt);
    EXPECT_EQ(record->heartRateData(), std::nullopt);
}

TEST(BlobView, UndecodableBlobsReadAsAbsentAndStayStored) {
    // Each case pairs the raw setter and getter of one blob with a probe of its typed view, so
    // that a single loop can serve blobs of different types.
    struct Case {
        const char* name;
        void (TrainingRecord::*set)(std::optional<Bytes>);
        const std::optional<Bytes>& (TrainingRecord::*blob)() const;
        bool (*readsAbsent)(const TrainingRecord&);
        Bytes stored;
    };
    // The cases differ in how they fail: text that isn't JSON, a missing field, an unknown name, a
    // length that is no multiple of 12 (13 leaves one byte over), and an object where an array is
    // expected.
    const Case cases[] = {
        {"breaths not JSON", &TrainingRecord::setBreathData, &TrainingRecord::breathData,
         [](const TrainingRecord& r) { return !r.breaths(); }, bytes("not json")},
        {"breath without work", &TrainingRecord::setBreathData, &TrainingRecord::breathData,
         [](const TrainingRecord& r) { return !r.breaths(); },
         bytes(R"([{"direction":"in","start":0,"duration":1,"volume":1,"peakPressure":1,"peakFlow":1}])")},
        {"phase with an unknown ventilation", &TrainingRecord::setPhaseData, &TrainingRecord::phaseData,
         [](const TrainingRecord& r) { return !r.phases(); },
         bytes(R"([{"start":0,"end":1,"text":"x","ventilation":"SIDEWAYS","direction":"IN","round":1}])")},
        {"trace of 13 bytes", &TrainingRecord::setTraceData, &TrainingRecord::traceData,
         [](const TrainingRecord& r) { return !r.sessionTrace(); }, Bytes(13, 0)},
        {"vital trace as an object", &TrainingRecord::setOxygenData, &TrainingRecord::oxygenData,
         [](const TrainingRecord& r) { return !r.oxygen(); }, bytes(R"({"samples":[]})")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto record = trainingRecord();
        ((*record).*c.set)(c.stored);
        EXPECT_TRUE(c.readsAbsent(*record));
        EXPECT_EQ(((*record).*c.blob)(), c.stored);  // reading never rewrites the blob
    }
}

// Fixes the stored layout: two points in 24 bytes, each made of three 4-byte floats in the order
// time, pressure, flow. A change of order or width would misread the traces already stored.
TEST(BlobView, TraceBlobsReadAsPointsOfTwelveBytes) {
    auto record = trainingRecord();
    // The lengths are given because the literals contain zero bytes; without them each string
    // would end at its first zero, and here that is the very first byte.
    record->setTraceData(bytes(std::string("\x00\x00\x80\x3F\x00\x00\x00\x40\x00\x00\x40\xC0", 12) +
                               std::string("\x00\x00\x00\x00\x00\x00\x80\xBF\x00\x00\x00\x3F", 12)));
    SessionTrace expected = SessionTrace::withRate(10);
    expected.points = {{1.0, 2.0, -3.0}, {0.0, -1.0, 0.5}};
    EXPECT_EQ(record->sessionTrace(), expected);
}

TEST(BlobView, VitalSamplesReadBackInTimeOrder) {
    auto record = trainingRecord();
    // Two samples share time 3, with values 1 and 3. Sorting must be stable for them to come out
    // in that order behind times 1 and 2.
    record->setHeartRateData(bytes(R"([{"t":3,"v":1},{"t":1,"v":2},{"t":3,"v":3},{"t":2,"v":4}])"));
    EXPECT_EQ(record->heartRate()->samples(),
              (std::vector<VitalSample>{{1, 2}, {2, 4}, {3, 1}, {3, 3}}));  // equal times keep their order
    // The long key names are read as well as the short ones, and the samples are sorted likewise.
    record->setPerfusionData(bytes(R"([{"time":2,"value":1.5},{"time":1,"value":1.2}])"));
    EXPECT_EQ(record->perfusion()->samples(), (std::vector<VitalSample>{{1, 1.2}, {2, 1.5}}));
}

// The expected flag follows from the presence of either blob, so blobs that can't be decoded still
// give true and the answer needs no decoding.
TEST(BlobView, HasDetailLooksOnlyAtBreathAndTraceBlobs) {
    struct Case {
        const char* name;
        std::optional<Bytes> breathData;
        std::optional<Bytes> traceData;
        bool hasDetail;
    };
    const Case cases[] = {
        {"neither", std::nullopt, std::nullopt, false},
        {"undecodable breaths", bytes("\xFF garbage"), std::nullopt, true},
        {"trace only", std::nullopt, Bytes(12, 0), true},
        {"undecodable trace", std::nullopt, Bytes(5, 0), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto record = trainingRecord();
        // Heart rate and phases are set in every case, so the false of the first case shows that
        // they don't count as detail.
        record->setHeartRate(VitalTrace({{1, 60}}));
        record->setPhases(somePhases);
        record->setBreathData(c.breathData);
        record->setTraceData(c.traceData);
        EXPECT_EQ(record->hasDetail(), c.hasDetail);
    }
}

// Observers hear the name of the stored property, not that of the view: setBreaths() is reported
// as breathData. The exact list also shows one report for each call, in call order, including
// calls that store an absent blob.
TEST(BlobView, WritingAViewIsObservedAsAWriteOfItsBlob) {
    auto record = trainingRecord();
    std::vector<std::string> writes;
    auto subscription =
        record->observeWrites([&](std::string_view property) { writes.emplace_back(property); });
    record->setBreaths(someBreaths);
    record->setSessionTrace(std::nullopt);
    record->setHeartRate(VitalTrace{});
    record->setOxygen(VitalTrace({{1, 97}}));
    record->setPerfusion(std::nullopt);
    record->setPhases(somePhases);
    EXPECT_THAT(writes, ElementsAre("breathData", "traceData", "heartRateData", "oxygenData", "perfusionData",
                                    "phaseData"));
}

// Checks which reading phases() picks as the end of the recovery. The expected phases come from
// the same SessionPhase::apnea() with that end written out, so the table says nothing of the
// phases themselves; the checks after the loop do.
TEST(BlobView, ApneaPhasesEndTheRecoveryAtTheLastHeartRateOrOxygenReading) {
    struct Case {
        const char* name;
        double duration;
        double breatheUp;
        std::optional<VitalTrace> heartRate;
        std::optional<VitalTrace> oxygen;
        std::optional<VitalTrace> perfusion;
        std::optional<double> recoveryEnd;
    };
    // Where both traces are given, they end at 130 and 140 and the later one wins. In the last
    // case perfusion runs on to 200, yet the end stays at 130.
    const Case cases[] = {
        {"no traces", 90, 0, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"heart rate ends 1 s after the hold", 120, 60, VitalTrace({{-30, 70}, {121, 80}}), std::nullopt,
         std::nullopt, 121},
        {"heart rate ends 1.5 s after the hold", 120, 60, VitalTrace({{121.5, 80}}), std::nullopt,
         std::nullopt, 121.5},
        {"oxygen ends later", 120, 60, VitalTrace({{130, 80}}), VitalTrace({{10, 97}, {140, 95}}),
         std::nullopt, 140},
        {"oxygen alone", 120, 60, std::nullopt, VitalTrace({{150, 95}}), std::nullopt, 150},
        {"perfusion is not consulted", 120, 60, VitalTrace({{130, 80}}), std::nullopt, VitalTrace({{200, 2}}),
         130},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ApneaRecord record(Date{1}, c.duration, c.breatheUp);
        record.setHeartRate(c.heartRate);
        record.setOxygen(c.oxygen);
        record.setPerfusion(c.perfusion);
        EXPECT_EQ(record.phases(), SessionPhase::apnea(c.duration, c.breatheUp, 5, c.recoveryEnd));
    }

    // Without a breathe-up or readings just two phases remain. Time 0 is the start of the hold, so
    // the final breath of 5 s runs from -5 to 0.
    const ApneaRecord plain(Date{1}, 90, 0);
    EXPECT_EQ(plain.phases(), (std::vector<SessionPhase>{
                                  {-5, 0, "FINAL BREATH", Ventilation::normal, Direction::in, 1},
                                  {0, 90, "HOLD", Ventilation::hold, Direction::undefined, 1},
                              }));
    // The hold ends at 120 and the last reading is at 121.5, which leaves a recovery of 1.5 s as
    // the last phase.
    ApneaRecord recovered(Date{1}, 120, 60);
    recovered.setHeartRate(VitalTrace({{121.5, 80}}));
    EXPECT_EQ(recovered.phases().back(),
              (SessionPhase{120, 121.5, "BREATHE CALMLY", Ventilation::free, Direction::undefined, 1}));
    // The breathe-up of 60 s comes before the final breath of 5 s, so the phases start at -65.
    EXPECT_EQ(recovered.phases().front().start, -65);
}

// The row takes its fields in another order than the record's constructor: 12.5, 41.2 and 30 go
// in, and 30, 41.2 and 12.5 come out. The name keeps its comma and quotes as they are, with no CSV
// escaping at this stage.
TEST(BlobView, CsvSummaryRowCopiesTheStoredValues) {
    auto record = trainingRecord();
    record->setApneaPersonalBest(182.5);
    EXPECT_EQ(record->csvSummaryRow(),
              (SessionCSV::SummaryRow{Date{700000000.25}, "Box, \"square\"", "beginner", "F", "6", 300.5,
                                      0.873, 87, 30, 41.2, 12.5, 182.5}));

    // Absent measurements must stay absent in the row, while the plain 0 stays a 0. The personal
    // best was never set here, so it is absent too.
    const TrainingRecord bare(Date{-3}, 9000001, "Mine", "expert", 61, std::nullopt, std::nullopt,
                              std::nullopt, std::nullopt, 0, DialSetting{"A", "1"});
    EXPECT_EQ(bare.csvSummaryRow(),
              (SessionCSV::SummaryRow{Date{-3}, "Mine", "expert", "A", "1", 61, std::nullopt, std::nullopt, 0,
                                      std::nullopt, std::nullopt, std::nullopt}));
}

}  // namespace
}  // namespace ventaro
