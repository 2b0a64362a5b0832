/*
 * Tells the storage layer which fields of an apnea record it keeps and which orders it indexes,
 * and rebuilds the phases of a hold from the stored durations and the decoded vital-sign traces.
 */
#include "VentaroStorage/ApneaRecord.h"

#include <algorithm>
#include <initializer_list>

namespace ventaro {

const std::vector<StoredProperty<ApneaRecordValues>>& ApneaRecord::schemaMetadata() {
    using V = ApneaRecordValues;
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    static const std::vector<StoredProperty<V>> properties{
        {"date", &V::date},
        {"duration", &V::duration},
        {"breatheUp", &V::breatheUp},
        {"firstContraction", &V::firstContraction},
        {"heartRateData", &V::heartRateData},
        {"oxygenData", &V::oxygenData},
        {"perfusionData", &V::perfusionData},
    };
    return properties;
}

std::vector<IndexDescription> ApneaRecord::indexes() {
    using V = ApneaRecordValues;
    return {IndexDescription::of("ApneaRecordByDate", FetchDescriptor<ApneaRecord>().sortBy(&V::date)),
            IndexDescription::of("ApneaRecordLongestFirst",
                                 FetchDescriptor<ApneaRecord>().sortBy(&V::duration, SortOrder::reverse))};
}

ApneaRecord::ApneaRecord(Date date, double duration, double breatheUp)
    : PersistentModel([&] {
          Values values;
          values.date = date;
          values.duration = duration;
          values.breatheUp = breatheUp;
          return values;
      }()) {}

std::vector<SessionPhase> ApneaRecord::phases() const {
    // The apnea test asks for one final breath of this length before the hold.
    constexpr double finalBreath = 5;
    // Stays absent when neither trace has a reading. With heart rate ending at 130 and oxygen at
    // 140 it becomes 140; perfusion has no say.
    std::optional<double> recoveryEnd;
    for (const auto& trace : {heartRate(), oxygen()}) {
        // An absent trace and one without samples are both skipped here.
        const auto last = trace ? trace->last() : std::nullopt;
        if (last) recoveryEnd = recoveryEnd ? std::max(*recoveryEnd, last->time) : last->time;
    }
    return SessionPhase::apnea(duration(), breatheUp(), finalBreath, recoveryEnd);
}

}  // namespace ventaro
