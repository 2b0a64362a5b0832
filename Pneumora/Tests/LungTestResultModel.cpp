/*
 * Prepares a finished lung test for display and stores it on request. The grid and the comparison
 * are built once from the result, and only the grid changes afterwards, when the profile does.
 * Saving runs through canSave(), so it does nothing for an implausible capacity or a second call.
 */
#include "Pneumora/Tests/LungTestResultModel.h"

#include <memory>

#include "Pneumora/App/HistoryWrites.h"
#include "VentaroStorage/LungTestRecord.h"

namespace ventaro {

LungTestResultModel::LungTestResultModel(const ScreenServices& services, LungTestResult result, Date before,
                                         QObject* parent)
    : QObject(parent),
      services_(services),
      result_(result),
      grid_(new ExpectedValuesGridModel(
          {result.vitalCapacity, result.maxInspiratoryPressure, result.maxExpiratoryPressure},
          services.profile().profile(), services.clock(), this)),
      comparison_(SessionComparisonModel::lungTest(services.history().context(), result, before, this)) {
    // The grid is the connection's context object, so the connection ends with it.
    connect(&services.profile(), &ProfileStore::profileChanged, grid_,
            [this] { grid_->setProfile(services_.profile().profile()); });
}

QString LungTestResultModel::warning() {
    return QStringLiteral("The lung capacity is outside 0.2 to 13 liters. Check that the dials are on A and 1 "
                          "for step 3, then repeat the test.");
}

QString LungTestResultModel::saveLabel() const {
    return saved_ ? QStringLiteral("Saved") : QStringLiteral("Save result");
}

void LungTestResultModel::save() {
    if (!canSave()) return;
    auto record = std::make_shared<LungTestRecord>(services_.clock().now(), result_.vitalCapacity,
                                                   result_.maxInspiratoryPressure, result_.maxExpiratoryPressure,
                                                   result_.peakInspiratoryFlow, result_.peakExpiratoryFlow,
                                                   result_.totalTime);
    // The insert returns the error text, empty on success. After a failure saved_ stays false, so
    // canSave() still holds and another call tries again with a new record and time.
    saveError_ = HistoryWrites::insert(services_.history().context(), record);
    saved_ = saveError_.isEmpty();
    emit savedChanged();
}

}  // namespace ventaro
