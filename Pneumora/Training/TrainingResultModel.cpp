/*
 * Holds the result of a training for its screen and saves it to the history by itself. The result
 * comes from a followed controller or straight through setResult(), the place to save it through
 * either setHistory(). The comparison and the automatic save need both, and each setter tries them
 * again, so the two may arrive in any order. Saving and undoing end in setSaved(), which keeps the
 * record or the error and refreshes the comparison's text.
 */
#include "Pneumora/Training/TrainingResultModel.h"

#include <QVariantMap>

#include "Pneumora/App/HistoryWrites.h"
#include "Pneumora/Training/TrainingResultSummary.h"
#include "VentaroCore/HeartRateInsights.h"
#include "VentaroSessions/TrainingController.h"
#include "VentaroUI/HeartRateHoldsView.h"
#include "VentaroUI/HeartRateText.h"

namespace ventaro {

TrainingResultModel::TrainingResultModel(QObject* parent) : QObject(parent) {}

TrainingResultModel::~TrainingResultModel() = default;

// Null takes away the context and the clock, which removes the comparison and stops saving; the
// result stays.
void TrainingResultModel::setHistory(HistoryStore* history) {
    if (history_ == history) return;
    history_ = history;
    context_ = history ? &history->context() : nullptr;
    clock_ = history ? &history->clock() : nullptr;
    emit historyChanged();
    rebuildComparison();
    autoSave();
}

// Works without a store, so history_ is null although saving is possible; the other methods
// therefore test context_. Only pointers are kept, so both arguments must outlive their use here.
void TrainingResultModel::setHistory(ModelContext& context, const Clock& clock) {
    history_ = nullptr;
    context_ = &context;
    clock_ = &clock;
    emit historyChanged();
    rebuildComparison();
    autoSave();
}

QObject* TrainingResultModel::controller() const { return controller_.data(); }

void TrainingResultModel::setController(QObject* controller) {
    // An object of another type becomes null here and counts as no controller.
    auto* training = qobject_cast<TrainingController*>(controller);
    if (controller_ == training) return;
    // Without this, a later result of the former controller would replace that of the new one.
    disconnect(controllerResult_);
    controller_ = training;
    if (training != nullptr)
        controllerResult_ = connect(training, &TrainingController::resultChanged, this,
                                    [this, training] { setResult(training->result()); });
    emit controllerChanged();
    // The controller may have finished before it was connected, and then no signal would bring its
    // result. Without a controller the result is cleared.
    setResult(training ? training->result() : std::nullopt);
}

void TrainingResultModel::setResult(std::optional<TrainingResult> result) {
    if (result_ == result) return;
    result_ = std::move(result);
    // Worked out before the timeline is made, because oxygenShift() reads the holds.
    holds_ = result_ && result_->heartRate ? HeartRateInsights::holds(*result_->heartRate, result_->oxygen,
                                                                     result_->perfusion, result_->phases)
                                           : std::vector<HeartRateInsights::Hold>();
    // The pointer is cleared before the old timeline is deleted, so nothing that runs during the
    // deletion can reach it through timeline_.
    delete std::exchange(timeline_, nullptr);
    if (result_ && result_->heartRate)
        timeline_ = new VitalsTimelineModel({.heartRate = result_->heartRate,
                                             .oxygen = result_->oxygen,
                                             .perfusion = result_->perfusion,
                                             .phases = result_->phases,
                                             .oxygenShift = oxygenShift()},
                                            this);
    emit resultChanged();
    rebuildComparison();
    autoSave();
}

void TrainingResultModel::rebuildComparison() {
    delete std::exchange(comparison_, nullptr);
    if (result_ && context_) comparison_ = SessionComparisonModel::training(*context_, *result_, this);
    // A newly made comparison does not know yet whether the result is saved.
    showSavedInComparison();
    emit comparisonChanged();
}

// The text for a first training depends on whether it is saved, so this runs after each change of
// the comparison or of the saved state.
void TrainingResultModel::showSavedInComparison() {
    if (!comparison_ || !result_) return;
    comparison_->setEmptyText(QString::fromStdString(SessionComparison::firstTrainingText(result_->level, isSaved())));
}

double TrainingResultModel::oxygenShift() const {
    // The lag is found from the holds; with the shift turned off, or no lag found, the curve stays
    // where it is.
    return shiftsOxygen_ ? HeartRateInsights::oxygenLag(holds_).value_or(0) : 0;
}

QString TrainingResultModel::heartRateSummary() const {
    if (!result_ || !result_->heartRate) return {};
    return QString::fromStdString(HeartRateText::summary(*result_->heartRate, result_->phases));
}

QVariantList TrainingResultModel::holdRows() const { return HeartRateHoldsView::rows(holds_); }

void TrainingResultModel::setShiftsOxygen(bool shifts) {
    if (shiftsOxygen_ == shifts) return;
    shiftsOxygen_ = shifts;
    // The existing timeline is only moved, not built anew.
    if (timeline_) timeline_->setOxygenShift(oxygenShift());
    emit shiftsOxygenChanged();
}

QString TrainingResultModel::title() const {
    return result_ ? QString::fromStdString(TrainingResultSummary::header(*result_).title) : QString();
}

QString TrainingResultModel::subtitle() const {
    return result_ ? QString::fromStdString(TrainingResultSummary::header(*result_).subtitle) : QString();
}

QString TrainingResultModel::workLine() const {
    return result_ ? QString::fromStdString(TrainingResultSummary::header(*result_).workLine) : QString();
}

bool TrainingResultModel::timerOnly() const {
    return result_ && TrainingResultSummary::header(*result_).timerOnly;
}

QVariantList TrainingResultModel::figures() const {
    QVariantList figures;
    if (!result_) return figures;
    // Each figure becomes a map with the keys "label" and "value", by which QML reads it.
    for (const auto& figure : TrainingResultSummary::figures(*result_))
        figures.append(QVariantMap{{QStringLiteral("label"), QString::fromStdString(figure.label)},
                                   {QStringLiteral("value"), QString::fromStdString(figure.value)}});
    return figures;
}

// The date is passed separately, because the record is dated by the caller and not by the result.
std::shared_ptr<TrainingRecord> TrainingResultModel::record(const TrainingResult& result, Date date) {
    auto record = std::make_shared<TrainingRecord>(
        date, result.exercise.id, result.exercise.name, std::string(rawValue(result.level)), result.totalTime,
        result.compliance, result.score ? std::optional<std::int64_t>(*result.score) : std::nullopt,
        result.averagePower, result.maxInhalePressure, result.breathCount, result.dial);
    record->setApneaPersonalBest(result.personalBest);
    record->setBreaths(result.breaths);
    record->setSessionTrace(result.sessionTrace);
    record->setHeartRate(result.heartRate);
    record->setOxygen(result.oxygen);
    record->setPerfusion(result.perfusion);
    record->setPhases(result.phases);
    return record;
}

// Saves a result once, told apart by its date. Setting another history later does not save the
// same result again.
void TrainingResultModel::autoSave() {
    if (!result_ || !context_ || autoSavedDate_ == result_->date) return;
    // Noted before the attempt, so that neither a failed save nor an undone one is repeated
    // automatically; save() can still be called.
    autoSavedDate_ = result_->date;
    save();
}

void TrainingResultModel::save() {
    if (!result_ || !context_) return;
    // The record carries the moment of saving, while the result's own date only serves autoSave()
    // to recognise it.
    auto record = TrainingResultModel::record(*result_, clock_->now());
    if (QString error = HistoryWrites::insert(*context_, record); !error.isEmpty()) {
        // A failed insert leaves no saved record, only the message.
        setSaved(nullptr, std::move(error));
        return;
    }
    setSaved(std::move(record), {});
}

void TrainingResultModel::undoSave() {
    if (!savedRecord_ || !context_) return;
    if (QString error = HistoryWrites::remove(*context_, savedRecord_); !error.isEmpty()) {
        // A failed removal keeps the record, so the result still counts as saved and the undo can
        // be tried again.
        setSaved(savedRecord_, std::move(error));
        return;
    }
    setSaved(nullptr, {});
}

void TrainingResultModel::setSaved(std::shared_ptr<TrainingRecord> record, QString error) {
    // Both fields change before the text is refreshed and the signal goes out, as their readers
    // look at the new state.
    savedRecord_ = std::move(record);
    saveError_ = std::move(error);
    showSavedInComparison();
    emit savedChanged();
}

}  // namespace ventaro
