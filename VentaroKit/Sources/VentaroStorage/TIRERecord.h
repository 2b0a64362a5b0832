#pragma once

// One finished TIRE test: its total SMIP, its highest breath peak and the per-breath results as
// three parallel lists (which the history import may fill with lists of different lengths).

#include <span>
#include <string_view>
#include <vector>

#include "VentaroCore/Date.h"
#include "VentaroCore/TIRETest.h"
#include "VentaroStorage/PersistentModel.h"
#include "VentaroStorage/Schema.h"

namespace ventaro {

struct TIRERecordValues {
    Date date;
    double totalSMIP = 0;
    double peakPressure = 0;
    std::vector<double> breathSMIP;
    std::vector<double> breathPeaks;
    std::vector<double> breathDurations;

    friend bool operator==(const TIRERecordValues&, const TIRERecordValues&) = default;
};

class TIRERecord : public PersistentModel<TIRERecord, TIRERecordValues> {
public:
    static constexpr std::string_view entityName = "TIRERecord";
    static const std::vector<StoredProperty<Values>>& schemaMetadata();
    // The index of the order that the TIRE history reads: oldest first.
    static std::vector<IndexDescription> indexes();

    // The totals are computed from the breaths; the peak is 0 only without breaths.
    TIRERecord(Date date, std::span<const TIRETest::Breath> breaths);
    // Wraps values that the database already holds.
    explicit TIRERecord(Values backingData) : PersistentModel(std::move(backingData)) {}

    // The breaths rebuilt position by position, as many as the shortest list holds.
    std::vector<TIRETest::Breath> breaths() const;

    Date date() const { return get(&Values::date); }
    double totalSMIP() const { return get(&Values::totalSMIP); }
    double peakPressure() const { return get(&Values::peakPressure); }
    const std::vector<double>& breathSMIP() const { return get(&Values::breathSMIP); }
    const std::vector<double>& breathPeaks() const { return get(&Values::breathPeaks); }
    const std::vector<double>& breathDurations() const { return get(&Values::breathDurations); }

    void setDate(Date value) { set(&Values::date, value); }
    void setTotalSMIP(double value) { set(&Values::totalSMIP, value); }
    void setPeakPressure(double value) { set(&Values::peakPressure, value); }
    void setBreathSMIP(std::vector<double> value) { set(&Values::breathSMIP, std::move(value)); }
    void setBreathPeaks(std::vector<double> value) { set(&Values::breathPeaks, std::move(value)); }
    void setBreathDurations(std::vector<double> value) { set(&Values::breathDurations, std::move(value)); }
};

}  // namespace ventaro
