/*
 * Describes how a training session is stored, builds a record from a session's results and turns a
 * record into a summary row for the CSV export. The property list drives the tables and
 * statements, so a value that is missing from it would not be stored.
 */
#include "VentaroStorage/TrainingRecord.h"

namespace ventaro {

const std::vector<StoredProperty<TrainingRecordValues>>& TrainingRecord::schemaMetadata() {
    using V = TrainingRecordValues;
    // Kept in schema order and built once, on the first call. Names and order belong to the stored
    // layout, which existing stores must match.
    static const std::vector<StoredProperty<V>> properties{
        {"date", &V::date},
        {"exerciseID", &V::exerciseID},
        {"exerciseName", &V::exerciseName},
        {"level", &V::level},
        {"totalTime", &V::totalTime},
        {"compliance", &V::compliance},
        {"score", &V::score},
        {"averagePower", &V::averagePower},
        {"maxInhalePressure", &V::maxInhalePressure},
        {"breathCount", &V::breathCount},
        {"inhaleDial", &V::inhaleDial},
        {"exhaleDial", &V::exhaleDial},
        {"apneaPersonalBest", &V::apneaPersonalBest},
        {"breathData", &V::breathData},
        {"traceData", &V::traceData},
        {"heartRateData", &V::heartRateData},
        {"phaseData", &V::phaseData},
        {"oxygenData", &V::oxygenData},
        {"perfusionData", &V::perfusionData},
    };
    return properties;
}

std::vector<IndexDescription> TrainingRecord::indexes() {
    using V = TrainingRecordValues;
    // The index is derived from a fetch description, newest first, the order in which the session
    // list reads. If that fetch changes, this has to follow, or SQLite must sort the rows.
    return {IndexDescription::of("TrainingRecordNewestFirst",
                                 FetchDescriptor<TrainingRecord>().sortBy(&V::date, SortOrder::reverse))};
}

// Sets the summary values only. The apnea personal best and the six data fields, from breathData
// to perfusionData, keep the defaults of the values type and have to be filled in separately.
TrainingRecord::TrainingRecord(Date date, std::int64_t exerciseID, std::string exerciseName,
                               std::string level, double totalTime, std::optional<double> compliance,
                               std::optional<std::int64_t> score, std::optional<double> averagePower,
                               std::optional<double> maxInhalePressure, std::int64_t breathCount,
                               const DialSetting& dial)
    : PersistentModel([&] {
          Values values;
          values.date = date;
          values.exerciseID = exerciseID;
          // The lambda captures by reference, so this moves out of the constructor's own by-value
          // parameter, which must not be read again afterwards.
          values.exerciseName = std::move(exerciseName);
          values.level = std::move(level);
          values.totalTime = totalTime;
          values.compliance = compliance;
          values.score = score;
          values.averagePower = averagePower;
          values.maxInhalePressure = maxInhalePressure;
          values.breathCount = breathCount;
          // The dial setting is split into two properties, one for each direction.
          values.inhaleDial = dial.inhale;
          values.exhaleDial = dial.exhale;
          return values;
      }()) {}

SessionCSV::SummaryRow TrainingRecord::csvSummaryRow() const {
    // Designated initializers must follow the order in which SummaryRow declares its members, so a
    // new entry can't go just anywhere. The row carries the exercise's name but not its id, and
    // none of the recorded data fields.
    return {.date = date(),
            .exercise = exerciseName(),
            .level = level(),
            .inhaleDial = inhaleDial(),
            .exhaleDial = exhaleDial(),
            .duration = totalTime(),
            .compliance = compliance(),
            .score = score(),
            .breathCount = breathCount(),
            .maxInhalePressure = maxInhalePressure(),
            .averagePower = averagePower(),
            .apneaPersonalBest = apneaPersonalBest()};
}

}  // namespace ventaro
