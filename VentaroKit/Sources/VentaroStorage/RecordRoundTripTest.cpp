// Every stored property of every record type comes back from a store file exactly as written.

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VentaroStorage/ApneaRecord.h"
#include "VentaroStorage/CustomExerciseRecord.h"
#include "VentaroStorage/LungTestRecord.h"
#include "VentaroStorage/ModelContext.h"
#include "VentaroStorage/StorageTestSupport.h"
#include "VentaroStorage/TIRERecord.h"
#include "VentaroStorage/TrainingRecord.h"

namespace ventaro {
namespace {

using Limits = std::numeric_limits<double>;

// Numbers compare by their bits, so that NaN payloads and the sign of zero count.
std::uint64_t bits(double value) {
    // With == a NaN that came back intact would fail the test, while -0.0 that came back as 0.0
    // would pass.
    return std::bit_cast<std::uint64_t>(value);
}
std::uint64_t bits(Date value) {
    return bits(value.secondsSinceReference);
}
// Absent stays apart from zero: 0.0 has the bit pattern 0, yet an optional holding 0 does not
// equal nullopt. A number that came back as absent is therefore noticed.
std::optional<std::uint64_t> bits(const std::optional<double>& value) {
    if (!value) return std::nullopt;
    return bits(*value);
}

// Values that a detour through text or another number type tends to change. 9007199254740993 is
// 2^53 + 1, which a double cannot hold, so the list really contains 9007199254740992; the tests
// compare with that stored double, not with the literal.
const std::vector<double> numbers{
    0.0,
    -0.0,
    0.1,
    -273.15,
    Limits::infinity(),
    -Limits::infinity(),
    Limits::quiet_NaN(),
    -Limits::quiet_NaN(),
    std::bit_cast<double>(std::uint64_t{0x7ff8'0000'dead'beefULL}),  // NaN with a payload
    Limits::denorm_min(),
    Limits::max(),
    Limits::lowest(),
    9007199254740993.0,
    1e-300,
};

// Absent and empty are separate cases and must not turn into each other. Zero bytes at the start
// and inside would cut the data short if it were handled as a C string.
const std::vector<std::optional<Bytes>> blobs{
    std::nullopt,
    Bytes{},
    Bytes{0},
    Bytes{0x00, 0xff, 0x7f, 0x80, 0x00, 0x27, 0x22},
    [] {
        Bytes large(1 << 20);
        // Fills the megabyte with bits 13 to 20 of a product, starting 0, 187, 119. The pattern
        // has no period shorter than the blob, so a lost, repeated or shifted block shows up.
        for (std::size_t i = 0; i < large.size(); ++i)
            large[i] = static_cast<std::uint8_t>(i * 2654435761u >> 13);
        return large;
    }(),
};

// The length 10 is needed for the text with the zero character, as the string would otherwise end
// after "nul". The last text would break a statement into which values were pasted instead of
// bound.
const std::vector<std::string> texts{
    "",
    "expert",
    std::string("nul\0inside", 10),
    "Ätemübung “Box” 呼吸 🫁",
    R"(quote ' and "double" and ?1 and ; DROP TABLE "TrainingRecord")",
};

class RecordRoundTripTest : public ::testing::Test {
protected:
    std::filesystem::path file() const { return folder.path() / "history.store"; }

    // Saves the records through one connection and hands each one read back through another, in
    // save order, to `check` with the values written.
    template <class Record, class Check>
    void expectRoundTrip(const std::vector<std::shared_ptr<Record>>& records, Check check) {
        {
            // The writer is closed at the end of this scope before the reader opens the file, so
            // the values read cannot come from the writer's memory.
            ModelContainer writer = test::openStore(file());
            for (const auto& record : records) writer.mainContext().insert(record);
            writer.mainContext().save();
        }
        ModelContainer reader = test::openStore(file(), true);
        // No order is asked for, and records are paired by position below, so this relies on fetch
        // giving them in the order of saving.
        const auto fetched = reader.mainContext().fetch<Record>();
        // Stops here on a wrong count, since the loop would otherwise index past the end of
        // records.
        ASSERT_EQ(fetched.size(), records.size());
        for (std::size_t i = 0; i < fetched.size(); ++i) {
            // Names the index in a failure message, which leads back to the entries of numbers,
            // blobs and texts that the record was built from.
            SCOPED_TRACE(i);
            // The expected values come from the record still held in memory, so the callers need
            // no second list of what they wrote.
            check(*fetched[i], records[i]->backingData());
        }
    }

    test::TemporaryFolder folder;
};

TEST_F(RecordRoundTripTest, LungTestRecordsKeepEveryNumber) {
    std::vector<std::shared_ptr<LungTestRecord>> records;
    // One number fills all seven fields of a record, so a single expected bit pattern serves for
    // all of them below.
    for (double n : numbers) records.push_back(std::make_shared<LungTestRecord>(Date{n}, n, n, n, n, n, n));
    expectRoundTrip(records, [](const LungTestRecord& r, const LungTestRecord::Values& written) {
        const std::uint64_t expected = bits(written.totalTime);
        EXPECT_EQ(bits(r.date()), expected);
        EXPECT_EQ(bits(r.vitalCapacity()), expected);
        EXPECT_EQ(bits(r.maxInspiratoryPressure()), expected);
        EXPECT_EQ(bits(r.maxExpiratoryPressure()), expected);
        EXPECT_EQ(bits(r.peakInspiratoryFlow()), expected);
        EXPECT_EQ(bits(r.peakExpiratoryFlow()), expected);
        EXPECT_EQ(bits(r.totalTime()), expected);
    });
}

TEST_F(RecordRoundTripTest, TrainingRecordsKeepNumbersTextsAndBlobs) {
    // The extremes show a detour through double or 32 bits, which could not hold the largest value
    // exactly.
    const std::vector<std::int64_t> integers{0, -1, std::numeric_limits<std::int64_t>::min(),
                                             std::numeric_limits<std::int64_t>::max()};
    std::vector<std::shared_ptr<TrainingRecord>> records;
    // As many records as the longest list has entries, now the 14 numbers; the shorter lists start
    // over. Record 5 gets minus infinity, the empty text, -1 and an absent blob.
    const std::size_t count = std::max({numbers.size(), blobs.size(), texts.size(), integers.size()});
    for (std::size_t i = 0; i < count; ++i) {
        const double n = numbers[i % numbers.size()];
        const std::string& text = texts[i % texts.size()];
        const std::int64_t integer = integers[i % integers.size()];
        const auto& blob = blobs[i % blobs.size()];
        // Odd records leave out the optional numbers and even ones set them, so both states are
        // saved side by side.
        const bool absent = i % 2 == 1;
        auto record = std::make_shared<TrainingRecord>(
            Date{n}, integer, text, text, n, absent ? std::nullopt : std::optional(n),
            absent ? std::nullopt : std::optional(integer), absent ? std::nullopt : std::optional(n),
            absent ? std::nullopt : std::optional(n), integer, DialSetting{text, text});
        record->setApneaPersonalBest(absent ? std::nullopt : std::optional(n));
        record->setBreathData(blob);
        // The shifted index gives these five fields five different blobs, so two swapped columns
        // cannot go unnoticed. In record 0 the breath data is absent, the trace empty, the heart
        // rate a single zero byte, the phase seven bytes and the oxygen the megabyte.
        record->setTraceData(blobs[(i + 1) % blobs.size()]);
        record->setHeartRateData(blobs[(i + 2) % blobs.size()]);
        record->setPhaseData(blobs[(i + 3) % blobs.size()]);
        record->setOxygenData(blobs[(i + 4) % blobs.size()]);
        record->setPerfusionData(blob);
        records.push_back(record);
    }
    expectRoundTrip(records, [&](const TrainingRecord& r, const TrainingRecord::Values& expected) {
        EXPECT_EQ(bits(r.date()), bits(expected.date));
        EXPECT_EQ(r.exerciseID(), expected.exerciseID);
        EXPECT_EQ(r.exerciseName(), expected.exerciseName);
        EXPECT_EQ(r.level(), expected.level);
        EXPECT_EQ(bits(r.totalTime()), bits(expected.totalTime));
        EXPECT_EQ(bits(r.compliance()), bits(expected.compliance));
        EXPECT_EQ(r.score(), expected.score);
        EXPECT_EQ(bits(r.averagePower()), bits(expected.averagePower));
        EXPECT_EQ(bits(r.maxInhalePressure()), bits(expected.maxInhalePressure));
        EXPECT_EQ(r.breathCount(), expected.breathCount);
        EXPECT_EQ(r.inhaleDial(), expected.inhaleDial);
        EXPECT_EQ(r.exhaleDial(), expected.exhaleDial);
        EXPECT_EQ(bits(r.apneaPersonalBest()), bits(expected.apneaPersonalBest));
        // These are optionals, so == also tells an absent blob from an empty one.
        EXPECT_EQ(r.breathData(), expected.breathData);
        EXPECT_EQ(r.traceData(), expected.traceData);
        EXPECT_EQ(r.heartRateData(), expected.heartRateData);
        EXPECT_EQ(r.phaseData(), expected.phaseData);
        EXPECT_EQ(r.oxygenData(), expected.oxygenData);
        EXPECT_EQ(r.perfusionData(), expected.perfusionData);
    });
}

TEST_F(RecordRoundTripTest, ApneaRecordsKeepNumbersAndBlobs) {
    std::vector<std::shared_ptr<ApneaRecord>> records;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const double n = numbers[i];
        auto record = std::make_shared<ApneaRecord>(Date{n}, n, n);
        // Every third record, from the first, has no contraction; the others take the record's own
        // number.
        record->setFirstContraction(i % 3 == 0 ? std::nullopt : std::optional(n));
        record->setHeartRateData(blobs[i % blobs.size()]);
        record->setOxygenData(blobs[(i + 1) % blobs.size()]);
        record->setPerfusionData(blobs[(i + 2) % blobs.size()]);
        records.push_back(record);
    }
    expectRoundTrip(records, [&](const ApneaRecord& r, const ApneaRecord::Values& expected) {
        EXPECT_EQ(bits(r.date()), bits(expected.date));
        EXPECT_EQ(bits(r.duration()), bits(expected.duration));
        EXPECT_EQ(bits(r.breatheUp()), bits(expected.breatheUp));
        EXPECT_EQ(bits(r.firstContraction()), bits(expected.firstContraction));
        EXPECT_EQ(r.heartRateData(), expected.heartRateData);
        EXPECT_EQ(r.oxygenData(), expected.oxygenData);
        EXPECT_EQ(r.perfusionData(), expected.perfusionData);
    });
}

TEST_F(RecordRoundTripTest, TIRERecordsKeepTheirListsOfNumbers) {
    std::vector<std::shared_ptr<TIRERecord>> records;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // Built from no breaths and then filled by the setters, so totals and lists can take
        // values that no real test would produce together.
        auto record = std::make_shared<TIRERecord>(Date{numbers[i]}, std::vector<TIRETest::Breath>{});
        record->setTotalSMIP(numbers[i]);
        record->setPeakPressure(numbers[(i + 1) % numbers.size()]);
        // Lists of unequal lengths, as an import may write them; the first record has empty ones.
        record->setBreathSMIP(std::vector<double>(numbers.begin(), numbers.begin() + i));
        // The last numbers, backwards, so this list differs from the one above at equal length.
        // Record 2 gets 1e-300 and then 9007199254740992.
        record->setBreathPeaks(std::vector<double>(numbers.rbegin(), numbers.rbegin() + i));
        // Parentheses make this a count and a value: record 5 holds minus infinity twice, and
        // record 1 still has an empty list.
        record->setBreathDurations(std::vector<double>(i / 2, numbers[i]));
        records.push_back(record);
    }
    // Comparing the lists directly would fail on the first NaN. The lists of bit patterns also
    // differ when the lengths do.
    const auto listBits = [](const std::vector<double>& list) {
        std::vector<std::uint64_t> out;
        for (double n : list) out.push_back(bits(n));
        return out;
    };
    expectRoundTrip(records, [&](const TIRERecord& r, const TIRERecord::Values& expected) {
        EXPECT_EQ(bits(r.date()), bits(expected.date));
        EXPECT_EQ(bits(r.totalSMIP()), bits(expected.totalSMIP));
        EXPECT_EQ(bits(r.peakPressure()), bits(expected.peakPressure));
        EXPECT_EQ(listBits(r.breathSMIP()), listBits(expected.breathSMIP));
        EXPECT_EQ(listBits(r.breathPeaks()), listBits(expected.breathPeaks));
        EXPECT_EQ(listBits(r.breathDurations()), listBits(expected.breathDurations));
    });
}

TEST_F(RecordRoundTripTest, CustomExerciseRecordsKeepTheirBytes) {
    std::vector<std::shared_ptr<CustomExerciseRecord>> records;
    for (std::size_t i = 0; i < blobs.size(); ++i) {
        CustomExerciseRecord::Values values;
        values.exerciseID = 9000000 + static_cast<std::int64_t>(i);
        // This field cannot be absent, so the missing blob becomes an empty one and the first two
        // records both hold no bytes. The rest is not valid JSON, so the bytes must be stored
        // without being parsed.
        values.json = blobs[i].value_or(Bytes{});
        values.created = Date{numbers[i]};
        // There is no wrap-around here, so numbers must stay longer than blobs; with 14 and 5
        // entries the highest index is 5. The neighbouring number keeps the two dates of a record
        // apart.
        values.updated = Date{numbers[i + 1]};
        records.push_back(std::make_shared<CustomExerciseRecord>(values));
    }
    expectRoundTrip(records,
                    [&](const CustomExerciseRecord& r, const CustomExerciseRecord::Values& expected) {
                        EXPECT_EQ(r.exerciseID(), expected.exerciseID);
                        EXPECT_EQ(r.json(), expected.json);
                        EXPECT_EQ(bits(r.created()), bits(expected.created));
                        EXPECT_EQ(bits(r.updated()), bits(expected.updated));
                    });
}

}  // namespace
}  // namespace ventaro
