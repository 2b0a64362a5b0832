#include "VentaroStorage/ApneaRecord.h"

namespace ventaro {

const std::vector<StoredProperty<ApneaRecordValues>>& ApneaRecord::schemaMetadata() {
    using V = ApneaRecordValues;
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

ApneaRecord::ApneaRecord(Date date, double duration, double breatheUp)
    : PersistentModel([&] {
          Values values;
          values.date = date;
          values.duration = duration;
          values.breatheUp = breatheUp;
          return values;
      }()) {}

}  // namespace ventaro
