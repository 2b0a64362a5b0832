/*
 * Describes a lung test to the storage layer: which name belongs to which member, and an index by
 * date. It also packs the constructor's arguments into the value struct that the base class holds.
 */
#include "VentaroStorage/LungTestRecord.h"

namespace ventaro {

const std::vector<StoredProperty<LungTestRecordValues>>& LungTestRecord::schemaMetadata() {
    using V = LungTestRecordValues;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Each name must stay paired with its own member, as the shared double type hides a
    // mix-up from the compiler.
    static const std::vector<StoredProperty<V>> properties{
        {"date", &V::date},
        {"vitalCapacity", &V::vitalCapacity},
        {"maxInspiratoryPressure", &V::maxInspiratoryPressure},
        {"maxExpiratoryPressure", &V::maxExpiratoryPressure},
        {"peakInspiratoryFlow", &V::peakInspiratoryFlow},
        {"peakExpiratoryFlow", &V::peakExpiratoryFlow},
        {"totalTime", &V::totalTime},
    };
    return properties;
}

std::vector<IndexDescription> LungTestRecord::indexes() {
    using V = LungTestRecordValues;
    return {IndexDescription::of("LungTestRecordByDate", FetchDescriptor<LungTestRecord>().sortBy(&V::date))};
}

LungTestRecord::LungTestRecord(Date date, double vitalCapacity, double maxInspiratoryPressure,
                               double maxExpiratoryPressure, double peakInspiratoryFlow,
                               double peakExpiratoryFlow, double totalTime)
    : PersistentModel(Values{date, vitalCapacity, maxInspiratoryPressure, maxExpiratoryPressure,
                             peakInspiratoryFlow, peakExpiratoryFlow, totalTime}) {}

}  // namespace ventaro
