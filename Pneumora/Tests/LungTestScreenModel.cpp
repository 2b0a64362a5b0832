/*
 * Owns at most one test as a pair: a controller and the runner that refers to it. begin() makes
 * both, and drop() hands both to the event loop for deletion, with the controller as the runner's
 * child so that the runner's reference holds to the end. The keep-awake helper belongs to the
 * services instead and is made anew when they change.
 */
#include "Pneumora/Tests/LungTestScreenModel.h"

#include <QVariantMap>

#include "Pneumora/Tests/LungTestText.h"

namespace ventaro {

LungTestScreenModel::LungTestScreenModel(QObject* parent) : QObject(parent) {}

LungTestScreenModel::~LungTestScreenModel() {
    if (!controller_) return;
    controller_->cancel();
    // The QPointer reads null if the services were destroyed first.
    ScreenServices* services = services_;
    if (services != nullptr) services->liveActivities().endAll();
    runner_.reset();  // before the controller it follows
}

void LungTestScreenModel::setServices(ScreenServices* services) {
    if (services_ == services) return;
    disconnect(streaming_);
    // Comes before the services and the keep-awake helper are replaced, because the old runner
    // refers to the old services and drop() still switches the old helper off.
    drop();
    services_ = services;
    keepAwake_.reset();
    if (services != nullptr) {
        keepAwake_ = std::make_unique<KeepAwakeModifier>(services->idleTimer());
        streaming_ = connect(&services->device(), &VentaroDevice::statusChanged, this,
                             &LungTestScreenModel::canBeginChanged);
    }
    emit servicesChanged();
    emit canBeginChanged();
}

QVariantList LungTestScreenModel::introRows() {
    QVariantList rows;
    for (const LungTestStep step : allLungTestSteps)
        rows.append(QVariantMap{
            {QStringLiteral("text"), QString::fromStdString(LungTestText::introRow(step))},
            {QStringLiteral("number"), LungTestText::number(step)}});
    return rows;
}

bool LungTestScreenModel::canBegin() const {
    ScreenServices* services = services_;
    return services != nullptr && services->device().isStreaming();
}

void LungTestScreenModel::begin() {
    ScreenServices* services = services_;
    if (services == nullptr || !canBegin()) return;
    // A second begin replaces the test that is there.
    drop();
    controller_ = std::make_unique<LungTestController>(services->clock(), services->device());
    // The runner takes the first phase as already seen, so the activity started below gets no
    // extra update.
    runner_ = std::make_unique<LungTestRunnerModel>(*services, *controller_);
    keepAwake_->setActive(true);
    services->liveActivities().start("Lung test", LungTestText::activityState(*controller_, services->clock().now()));
    emit runnerChanged();
}

void LungTestScreenModel::close() {
    ScreenServices* services = services_;
    if (services != nullptr) services->liveActivities().endAll();
    drop();
}

void LungTestScreenModel::appear() {
    if (keepAwake_) keepAwake_->appear();
}

void LungTestScreenModel::disappear() {
    // Needed before drop(), which only defers the deletion: the controller would otherwise go on
    // listening to the trainer until then.
    if (controller_) controller_->cancel();
    drop();
    ScreenServices* services = services_;
    if (services != nullptr) services->liveActivities().endAll();
    if (keepAwake_) keepAwake_->disappear();
}

void LungTestScreenModel::drop() {
    if (!controller_) return;
    if (keepAwake_) keepAwake_->setActive(false);
    // The view lets go of the runner only after it has seen the change; as a child it goes with
    // this screen at the latest.
    LungTestRunnerModel* runner = runner_.release();
    runner->setParent(this);
    controller_.release()->setParent(runner);
    // Both pointers are released by now, so a view reading runner() on this signal gets null.
    emit runnerChanged();
    runner->deleteLater();
}

}  // namespace ventaro
