/*
 * Describes how a TIRE test is stored and converts between a list of breaths and the record's
 * three parallel lists. The constructor splits each breath over the lists and sums up the totals;
 * breaths() joins the lists again by position.
 */
#include "VentaroStorage/TIRERecord.h"

#include <algorithm>

namespace ventaro {

const std::vector<StoredProperty<TIRERecordValues>>& TIRERecord::schemaMetadata() {
    using V = TIRERecordValues;
    // Built once, on the first call, so the returned reference stays valid. The names are those in
    // the database, and a renamed one would no longer match existing stores.
    static const std::vector<StoredProperty<V>> properties{
        {"date", &V::date},
        {"totalSMIP", &V::totalSMIP},
        {"peakPressure", &V::peakPressure},
        {"breathSMIP", &V::breathSMIP},
        {"breathPeaks", &V::breathPeaks},
        {"breathDurations", &V::breathDurations},
    };
    return properties;
}

std::vector<IndexDescription> TIRERecord::indexes() {
    using V = TIRERecordValues;
    return {IndexDescription::of("TIRERecordByDate", FetchDescriptor<TIRERecord>().sortBy(&V::date))};
}

TIRERecord::TIRERecord(Date date, std::span<const TIRETest::Breath> breaths)
    : PersistentModel([&] {
          Values values;
          values.date = date;
          for (std::size_t i = 0; i < breaths.size(); ++i) {
              const TIRETest::Breath& breath = breaths[i];
              values.totalSMIP += breath.smip;
              // The first breath sets the peak whatever its sign. Peaks of -3 and -5 thus give -3,
              // where a plain maximum from the starting 0 would give 0.
              if (i == 0 || breath.peak > values.peakPressure) values.peakPressure = breath.peak;
              values.breathSMIP.push_back(breath.smip);
              values.breathPeaks.push_back(breath.peak);
              values.breathDurations.push_back(breath.duration);
          }
          return values;
      }()) {}

std::vector<TIRETest::Breath> TIRERecord::breaths() const {
    const auto& smip = breathSMIP();
    const auto& peaks = breathPeaks();
    const auto& durations = breathDurations();
    // Bounds every access below, since the setters can leave the lists with unequal lengths.
    const std::size_t count = std::min({smip.size(), peaks.size(), durations.size()});
    std::vector<TIRETest::Breath> out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) out.push_back({smip[i], peaks[i], durations[i]});
    return out;
}

}  // namespace ventaro
