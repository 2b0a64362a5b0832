/*
 * Keeps the stored columns in a plain value struct and puts a model class in front of it. Getters
 * and setters reach a column by handing its member pointer to get and set of the base class. The
 * typed curve accessors sit on top of the blob accessors: a read decodes the stored bytes through
 * blobView, and a write encodes first and then ends in the same setter as a raw blob. The class
 * holds no decoded copy, so the bytes stay the one source for both views.
 */
#pragma once

// One finished training session: the exercise and its level, the scores, the dials, and the
// session's curves as opaque byte blobs (their typed forms are read and written elsewhere).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "VentaroCore/Date.h"
#include "VentaroCore/DialSetting.h"
#include "VentaroCore/SessionCSV.h"
#include "VentaroStorage/BlobView.h"
#include "VentaroStorage/PersistentModel.h"
#include "VentaroStorage/Schema.h"

namespace ventaro {

// An empty optional means that the value was not measured or not stored, which differs from zero:
// a score of 0 is a score, an empty one is none.
struct TrainingRecordValues {
    Date date;
    std::int64_t exerciseID = 0;
    std::string exerciseName;
    std::string level;  // a training level's raw value, stored as given
    double totalTime = 0;
    std::optional<double> compliance;
    std::optional<std::int64_t> score;
    std::optional<double> averagePower;
    std::optional<double> maxInhalePressure;
    std::int64_t breathCount = 0;
    // The dials are kept as text, one string per breathing direction, although a new record is
    // built from a single DialSetting.
    std::string inhaleDial;
    std::string exhaleDial;
    std::optional<double> apneaPersonalBest;
    // An absent blob and a present blob of zero bytes are two different values, here and in the
    // comparison below.
    std::optional<Bytes> breathData;
    std::optional<Bytes> traceData;
    std::optional<Bytes> heartRateData;
    std::optional<Bytes> phaseData;
    std::optional<Bytes> oxygenData;
    std::optional<Bytes> perfusionData;

    // Compares member by member, so the blobs count by their bytes: two curves that decode alike
    // but were encoded differently make the records unequal. A NaN in one of the doubles makes a
    // record unequal even to its own copy.
    friend bool operator==(const TrainingRecordValues&, const TrainingRecordValues&) = default;
};

// Passes itself and its value struct to the base template, which supplies the name Values and the
// get and set used below. A new column therefore needs a member in the struct as well as accessors
// here.
class TrainingRecord : public PersistentModel<TrainingRecord, TrainingRecordValues> {
public:
    static constexpr std::string_view entityName = "TrainingRecord";
    // Hands out a reference to a constant list, so callers can read it repeatedly without copying
    // it.
    static const std::vector<StoredProperty<Values>>& schemaMetadata();
    // The index of the order that the History list reads: newest first, equal dates as saved.
    static std::vector<IndexDescription> indexes();

    // The personal best and the blobs start absent.
    TrainingRecord(Date date, std::int64_t exerciseID, std::string exerciseName, std::string level,
                   double totalTime, std::optional<double> compliance, std::optional<std::int64_t> score,
                   std::optional<double> averagePower, std::optional<double> maxInhalePressure,
                   std::int64_t breathCount, const DialSetting& dial);
    // Wraps values that the database already holds.
    explicit TrainingRecord(Values backingData) : PersistentModel(std::move(backingData)) {}

    Date date() const { return get(&Values::date); }
    std::int64_t exerciseID() const { return get(&Values::exerciseID); }
    // The texts and blobs come back by reference to avoid a copy. A caller that needs the old
    // value after calling the matching setter must copy it first.
    const std::string& exerciseName() const { return get(&Values::exerciseName); }
    const std::string& level() const { return get(&Values::level); }
    double totalTime() const { return get(&Values::totalTime); }
    std::optional<double> compliance() const { return get(&Values::compliance); }
    std::optional<std::int64_t> score() const { return get(&Values::score); }
    std::optional<double> averagePower() const { return get(&Values::averagePower); }
    std::optional<double> maxInhalePressure() const { return get(&Values::maxInhalePressure); }
    std::int64_t breathCount() const { return get(&Values::breathCount); }
    const std::string& inhaleDial() const { return get(&Values::inhaleDial); }
    const std::string& exhaleDial() const { return get(&Values::exhaleDial); }
    std::optional<double> apneaPersonalBest() const { return get(&Values::apneaPersonalBest); }
    // Blobs can be long, so even the optional around them is returned by reference; test
    // has_value() before reading the bytes.
    const std::optional<Bytes>& breathData() const { return get(&Values::breathData); }
    const std::optional<Bytes>& traceData() const { return get(&Values::traceData); }
    const std::optional<Bytes>& heartRateData() const { return get(&Values::heartRateData); }
    const std::optional<Bytes>& phaseData() const { return get(&Values::phaseData); }
    const std::optional<Bytes>& oxygenData() const { return get(&Values::oxygenData); }
    const std::optional<Bytes>& perfusionData() const { return get(&Values::perfusionData); }

    void setDate(Date value) { set(&Values::date, value); }
    void setExerciseID(std::int64_t value) { set(&Values::exerciseID, value); }
    // Texts and blobs are taken by value and moved on, so a caller that passes a temporary or
    // moves its own value in pays for no extra copy.
    void setExerciseName(std::string value) { set(&Values::exerciseName, std::move(value)); }
    void setLevel(std::string value) { set(&Values::level, std::move(value)); }
    void setTotalTime(double value) { set(&Values::totalTime, value); }
    void setCompliance(std::optional<double> value) { set(&Values::compliance, value); }
    void setScore(std::optional<std::int64_t> value) { set(&Values::score, value); }
    void setAveragePower(std::optional<double> value) { set(&Values::averagePower, value); }
    void setMaxInhalePressure(std::optional<double> value) { set(&Values::maxInhalePressure, value); }
    void setBreathCount(std::int64_t value) { set(&Values::breathCount, value); }
    void setInhaleDial(std::string value) { set(&Values::inhaleDial, std::move(value)); }
    void setExhaleDial(std::string value) { set(&Values::exhaleDial, std::move(value)); }
    void setApneaPersonalBest(std::optional<double> value) { set(&Values::apneaPersonalBest, value); }
    // Replaces the blob as it is, without checking that it decodes. Passing std::nullopt removes
    // it, and hasDetail() then depends on the trace blob alone.
    void setBreathData(std::optional<Bytes> value) { set(&Values::breathData, std::move(value)); }
    void setTraceData(std::optional<Bytes> value) { set(&Values::traceData, std::move(value)); }
    void setHeartRateData(std::optional<Bytes> value) { set(&Values::heartRateData, std::move(value)); }
    void setPhaseData(std::optional<Bytes> value) { set(&Values::phaseData, std::move(value)); }
    void setOxygenData(std::optional<Bytes> value) { set(&Values::oxygenData, std::move(value)); }
    void setPerfusionData(std::optional<Bytes> value) { set(&Values::perfusionData, std::move(value)); }

    // Typed views over the blobs: every read decodes the blob, every write encodes the whole value
    // and replaces it (see BlobView.h for the absent and empty rules).
    std::optional<std::vector<BreathEntry>> breaths() const { return blobView::breaths(breathData()); }
    // Returns a fresh value on each call. Changing the result leaves the record as it was until it
    // is passed to setSessionTrace, and a caller that needs it several times should keep it
    // instead of decoding again.
    std::optional<SessionTrace> sessionTrace() const { return blobView::sessionTrace(traceData()); }
    // Heart rate, oxygen and perfusion share one blob format and one decoder. What the numbers
    // mean follows from the column alone, so a blob put in the wrong column would still decode.
    std::optional<VitalTrace> heartRate() const { return blobView::vitalTrace(heartRateData()); }
    std::optional<VitalTrace> oxygen() const { return blobView::vitalTrace(oxygenData()); }
    std::optional<VitalTrace> perfusion() const { return blobView::vitalTrace(perfusionData()); }
    std::optional<std::vector<SessionPhase>> phases() const { return blobView::phases(phaseData()); }

    // Goes through setBreathData instead of calling set itself, so typed and raw writes take one
    // path to the stored column.
    void setBreaths(const std::optional<std::vector<BreathEntry>>& value) {
        setBreathData(blobView::breathsBlob(value));
    }
    void setSessionTrace(const std::optional<SessionTrace>& value) {
        setTraceData(blobView::sessionTraceBlob(value));
    }
    // Encodes with the counterpart of the decoder used in heartRate(); the two must be changed
    // together or stored curves become unreadable.
    void setHeartRate(const std::optional<VitalTrace>& value) {
        setHeartRateData(blobView::vitalTraceBlob(value));
    }
    void setOxygen(const std::optional<VitalTrace>& value) { setOxygenData(blobView::vitalTraceBlob(value)); }
    void setPerfusion(const std::optional<VitalTrace>& value) {
        setPerfusionData(blobView::vitalTraceBlob(value));
    }
    void setPhases(const std::optional<std::vector<SessionPhase>>& value) {
        setPhaseData(blobView::phasesBlob(value));
    }

    // Whether a breath or trace blob is stored, decodable or not.
    bool hasDetail() const { return breathData().has_value() || traceData().has_value(); }
    // The stored values unchanged, absent ones absent.
    SessionCSV::SummaryRow csvSummaryRow() const;
};

}  // namespace ventaro
