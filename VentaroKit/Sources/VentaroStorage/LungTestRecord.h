/*
 * Splits a lung test into a plain struct of values and a record class around it. The class adds no
 * data members of its own: its accessors pass a member pointer to the base class's get and set,
 * which reach the values there.
 */
#pragma once

// One saved lung test. Pressures in hPa as measured, capacity in litres, flows in L/s.

#include <string_view>
#include <vector>

#include "VentaroCore/Date.h"
#include "VentaroStorage/PersistentModel.h"
#include "VentaroStorage/Schema.h"

namespace ventaro {

// An aggregate that the record's constructor fills by position, so reordering these fields without
// changing that constructor would put measurements in the wrong place. Equality compares field by
// field, so a NaN in one makes a value unequal to its own copy.
struct LungTestRecordValues {
    Date date;
    double vitalCapacity = 0;
    double maxInspiratoryPressure = 0;
    double maxExpiratoryPressure = 0;
    double peakInspiratoryFlow = 0;
    double peakExpiratoryFlow = 0;
    double totalTime = 0;

    friend bool operator==(const LungTestRecordValues&, const LungTestRecordValues&) = default;
};

// Passes itself to its base as a template argument, so the base knows the concrete record type.
// The name Values used below comes from that base.
class LungTestRecord : public PersistentModel<LungTestRecord, LungTestRecordValues> {
public:
    static constexpr std::string_view entityName = "LungTestRecord";
    static const std::vector<StoredProperty<Values>>& schemaMetadata();
    // The index of the order that the charts (oldest first) and the list (its reverse) read.
    static std::vector<IndexDescription> indexes();

    // Six of the arguments are doubles in a row, so callers must keep to this order; a swap
    // compiles without complaint.
    LungTestRecord(Date date, double vitalCapacity, double maxInspiratoryPressure,
                   double maxExpiratoryPressure, double peakInspiratoryFlow, double peakExpiratoryFlow,
                   double totalTime);
    // Wraps values that the database already holds.
    explicit LungTestRecord(Values backingData) : PersistentModel(std::move(backingData)) {}

    Date date() const { return get(&Values::date); }
    double vitalCapacity() const { return get(&Values::vitalCapacity); }
    double maxInspiratoryPressure() const { return get(&Values::maxInspiratoryPressure); }
    double maxExpiratoryPressure() const { return get(&Values::maxExpiratoryPressure); }
    double peakInspiratoryFlow() const { return get(&Values::peakInspiratoryFlow); }
    double peakExpiratoryFlow() const { return get(&Values::peakExpiratoryFlow); }
    double totalTime() const { return get(&Values::totalTime); }

    // A new date can also change the key by which a sync recognises this test. A peer that lists
    // only the old key would then be sent the test as one it lacks.
    void setDate(Date value) { set(&Values::date, value); }
    // Like the other setters here, it passes the value on without a range check, so callers must
    // supply it in the unit given at the top.
    void setVitalCapacity(double value) { set(&Values::vitalCapacity, value); }
    void setMaxInspiratoryPressure(double value) { set(&Values::maxInspiratoryPressure, value); }
    void setMaxExpiratoryPressure(double value) { set(&Values::maxExpiratoryPressure, value); }
    void setPeakInspiratoryFlow(double value) { set(&Values::peakInspiratoryFlow, value); }
    void setPeakExpiratoryFlow(double value) { set(&Values::peakExpiratoryFlow, value); }
    void setTotalTime(double value) { set(&Values::totalTime, value); }
};

}  // namespace ventaro
