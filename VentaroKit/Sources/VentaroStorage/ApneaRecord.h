#pragma once

// One static apnea test: the breath hold, the breathe-up before it, the first contraction if the
// user marked one, and the vital-sign curves as opaque byte blobs.

#include <optional>
#include <string_view>
#include <vector>

#include "VentaroCore/Date.h"
#include "VentaroCore/SessionPhase.h"
#include "VentaroStorage/BlobView.h"
#include "VentaroStorage/PersistentModel.h"
#include "VentaroStorage/Schema.h"

namespace ventaro {

struct ApneaRecordValues {
    Date date;
    double duration = 0;                     // s
    double breatheUp = 0;                    // s
    std::optional<double> firstContraction;  // s into the hold
    std::optional<Bytes> heartRateData;
    std::optional<Bytes> oxygenData;
    std::optional<Bytes> perfusionData;

    friend bool operator==(const ApneaRecordValues&, const ApneaRecordValues&) = default;
};

class ApneaRecord : public PersistentModel<ApneaRecord, ApneaRecordValues> {
public:
    static constexpr std::string_view entityName = "ApneaRecord";
    static const std::vector<StoredProperty<Values>>& schemaMetadata();
    // The indexes of the orders that the tests screen (oldest first) and the personal best
    // (longest first) read.
    static std::vector<IndexDescription> indexes();

    // The contraction and the blobs start absent.
    ApneaRecord(Date date, double duration, double breatheUp);
    // Wraps values that the database already holds.
    explicit ApneaRecord(Values backingData) : PersistentModel(std::move(backingData)) {}

    Date date() const { return get(&Values::date); }
    double duration() const { return get(&Values::duration); }
    double breatheUp() const { return get(&Values::breatheUp); }
    std::optional<double> firstContraction() const { return get(&Values::firstContraction); }
    const std::optional<Bytes>& heartRateData() const { return get(&Values::heartRateData); }
    const std::optional<Bytes>& oxygenData() const { return get(&Values::oxygenData); }
    const std::optional<Bytes>& perfusionData() const { return get(&Values::perfusionData); }

    void setDate(Date value) { set(&Values::date, value); }
    void setDuration(double value) { set(&Values::duration, value); }
    void setBreatheUp(double value) { set(&Values::breatheUp, value); }
    void setFirstContraction(std::optional<double> value) { set(&Values::firstContraction, value); }
    void setHeartRateData(std::optional<Bytes> value) { set(&Values::heartRateData, std::move(value)); }
    void setOxygenData(std::optional<Bytes> value) { set(&Values::oxygenData, std::move(value)); }
    void setPerfusionData(std::optional<Bytes> value) { set(&Values::perfusionData, std::move(value)); }

    // Typed views over the vital-sign blobs: every read decodes, every write encodes the whole
    // trace; a trace without samples is stored as an absent blob.
    std::optional<VitalTrace> heartRate() const { return blobView::vitalTrace(heartRateData()); }
    std::optional<VitalTrace> oxygen() const { return blobView::vitalTrace(oxygenData()); }
    std::optional<VitalTrace> perfusion() const { return blobView::vitalTrace(perfusionData()); }
    void setHeartRate(const std::optional<VitalTrace>& value) {
        setHeartRateData(blobView::vitalTraceBlob(value));
    }
    void setOxygen(const std::optional<VitalTrace>& value) { setOxygenData(blobView::vitalTraceBlob(value)); }
    void setPerfusion(const std::optional<VitalTrace>& value) {
        setPerfusionData(blobView::vitalTraceBlob(value));
    }

    // The phases of the hold on its own clock, rebuilt rather than stored: the recovery lasts until
    // the later of the last heart-rate and SpO₂ readings.
    std::vector<SessionPhase> phases() const;
};

}  // namespace ventaro
