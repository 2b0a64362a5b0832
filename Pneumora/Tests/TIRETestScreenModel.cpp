/*
 * Runs one TIRE test at a time for the screen. start creates the controller, whose signals lead to
 * the haptics, the keep-awake state and the changed signal, on which the view reads its texts
 * again from the controller's test. drop releases the controller and thereby brings back the
 * introduction. Having a controller or not is the main state: the text functions return empty
 * values without one, and start refuses a second one. setServices has to come first, as the
 * history, the keep-awake object and the device come from the services.
 */
#include "Pneumora/Tests/TIRETestScreenModel.h"

#include <QVariantMap>

#include "Pneumora/App/HistoryWrites.h"
#include "Pneumora/Tests/TIRETestText.h"
#include "VentaroUI/DialInstruction.h"
#include "VentaroUI/SpokenValue.h"

namespace ventaro {
namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// Also the guard for test(), which dereferences controller_: callers ask this first and touch the
// test only when it is true.
bool isRunning(const TIREController* controller) {
    return controller != nullptr && controller->phase() == GamePhase::running;
}

}  // namespace

TIRETestScreenModel::TIRETestScreenModel(QObject* parent) : QObject(parent) {}

TIRETestScreenModel::~TIRETestScreenModel() {
    if (!controller_) return;
    // Disconnected before the stop, or the phase change it causes would play haptics and emit
    // signals from an object being destroyed.
    controller_->disconnect(this);
    controller_->stop();
}

void TIRETestScreenModel::setServices(ScreenServices* services) {
    if (services_ == services) return;
    disconnect(streaming_);
    // The drop comes before keepAwake_ is reset, since it switches that object off. The history
    // and the keep-awake object are then let go because they were made from the old services.
    drop();
    services_ = services;
    history_.reset();
    keepAwake_.reset();
    if (services != nullptr) {
        history_ = std::make_unique<TIREHistoryModel>(services->history());
        keepAwake_ = std::make_unique<KeepAwakeModifier>(services->idleTimer());
        streaming_ = connect(&services->device(), &VentaroDevice::statusChanged, this,
                             &TIRETestScreenModel::canStartChanged);
    }
    emit servicesChanged();
    emit canStartChanged();
}

QString TIRETestScreenModel::instructions() { return qs(TIRETestText::instructions(TIRETest::rests)); }

QVariantList TIRETestScreenModel::dialBoxes() { return DialInstruction::boxes(TIRETest::dial()); }

bool TIRETestScreenModel::canStart() const {
    ScreenServices* services = services_;
    return services != nullptr && services->device().isStreaming();
}

void TIRETestScreenModel::start() {
    ScreenServices* services = services_;
    // A finished test still holds its controller, so done has to be called before another start.
    if (services == nullptr || !canStart() || controller_) return;
    auto controller = std::make_unique<TIREController>(services->device());
    controller->start();
    saved_ = false;
    saveError_.clear();
    // Stored once started, so the screen never sees it idle (which would drop it).
    controller_ = std::move(controller);
    // Connected only after the controller has started, so the change to zeroing does not arrive
    // here. That is why keepAwake_ and the signals are seen to by hand below.
    connect(controller_.get(), &TIREController::phaseChanged, this, &TIRETestScreenModel::phaseChanged);
    connect(controller_.get(), &TIREController::testChanged, this, &TIRETestScreenModel::followKey);
    // These connections come after the two above, and Qt calls slots in the order of connection,
    // so the haptic key and the keep-awake state are up to date when the view reads. If the phase
    // is idle, drop has already cut them and emits changed itself.
    for (auto signal : {&TIREController::phaseChanged, &TIREController::testChanged, &TIREController::traceChanged})
        connect(controller_.get(), signal, this, &TIRETestScreenModel::changed);
    keepAwake_->setActive(isActive());
    emit savedChanged();
    emit changed();
}

void TIRETestScreenModel::phaseChanged() {
    ScreenServices* services = services_;
    const GamePhase phase = controller_->phase();
    keepAwake_->setActive(isActive());
    if (phase == GamePhase::finished && services != nullptr) services->play(Haptic::successNotification);
    // Has to run before the drop, which clears the key. A test ended during its first breath goes
    // from that breath's key to the empty one and so still plays a haptic.
    followKey();
    if (phase == GamePhase::idle) drop();
    emit savedChanged();  // the save is offered once finished
}

void TIRETestScreenModel::followKey() {
    // Outside the running phase the key is empty. The first step thus differs from it and plays a
    // haptic, while cancelling the zeroing goes from empty to empty and stays silent.
    const std::string key = isRunning(controller_.get()) ? TIRETestText::breathPhaseKey(test().phase()) : std::string();
    // Both phaseChanged and testChanged lead here, so this comparison keeps one step from playing
    // twice.
    if (key == breathPhaseKey_) return;
    breathPhaseKey_ = key;
    ScreenServices* services = services_;
    if (services != nullptr) services->play(Haptic::mediumImpact);
}

void TIRETestScreenModel::skipRest() {
    if (controller_) controller_->skipRest();
}

void TIRETestScreenModel::stop() {
    if (controller_) controller_->stop();
}

void TIRETestScreenModel::save() {
    ScreenServices* services = services_;
    if (services == nullptr || !canSave()) return;
    // The record is dated at the moment of saving, not at the end of the test.
    auto record = std::make_shared<TIRERecord>(services->clock().now(), test().breaths());
    saveError_ = HistoryWrites::insert(services->history().context(), record);
    // A failed insert leaves saved_ false, so canSave stays true and the user can try again.
    saved_ = saveError_.isEmpty();
    emit savedChanged();
}

void TIRETestScreenModel::done() { drop(); }

void TIRETestScreenModel::appear() {
    if (keepAwake_) keepAwake_->appear();
}

void TIRETestScreenModel::disappear() {
    // The controller decides how the test ends: with a breath completed it is finished and its
    // result stays on the screen, otherwise it turns idle and is dropped.
    stop();
    if (keepAwake_) keepAwake_->disappear();
}

void TIRETestScreenModel::drop() {
    if (!controller_) return;
    controller_->disconnect(this);
    // It may be the one whose signal got here; as a child it goes with this screen at the latest.
    controller_->setParent(this);
    // controller_ is null from here on, so the changed signal below makes the view read "intro".
    // saved_ is left as it is until the next start.
    controller_.release()->deleteLater();
    breathPhaseKey_.clear();
    if (keepAwake_) keepAwake_->setActive(false);
    emit changed();
}

QString TIRETestScreenModel::view() const {
    if (!controller_) return QStringLiteral("intro");
    switch (controller_->phase()) {
        case GamePhase::idle: break;
        case GamePhase::zeroing: return QStringLiteral("zeroing");
        case GamePhase::running: return QStringLiteral("running");
        case GamePhase::finished: return QStringLiteral("finished");
    }
    // Reached only for an idle controller, which shows as if there were none.
    return QStringLiteral("intro");
}

bool TIRETestScreenModel::isActive() const {
    return controller_ &&
        (controller_->phase() == GamePhase::zeroing || controller_->phase() == GamePhase::running);
}

QString TIRETestScreenModel::stepTitle() const {
    return isRunning(controller_.get()) ? qs(TIRETestText::stepHeader(test().phase()).title) : QString();
}

QString TIRETestScreenModel::stepInstruction() const {
    return isRunning(controller_.get()) ? qs(TIRETestText::stepHeader(test().phase()).instruction) : QString();
}

bool TIRETestScreenModel::showsLiveValues() const {
    return isRunning(controller_.get()) && TIRETestText::stepHeader(test().phase()).showsLiveValues;
}

QString TIRETestScreenModel::liveValues() const {
    // Needs only a controller, not a running test. Whether the values are shown is decided by
    // showsLiveValues.
    return controller_ ? qs(TIRETestText::liveValues(test().currentSMIP(), test().currentPeak())) : QString();
}

QString TIRETestScreenModel::liveValuesSpoken() const {
    return controller_ ? qs(TIRETestText::liveValuesSpoken(test().currentSMIP(), test().currentPeak())) : QString();
}

bool TIRETestScreenModel::showsRest() const {
    return isRunning(controller_.get()) && TIRETestText::stepHeader(test().phase()).showsRest;
}

QString TIRETestScreenModel::restLeft() const {
    // Two cases give an empty text: there is no controller, or the test has no rest seconds to
    // tell.
    const std::optional<double> seconds = controller_ ? TIRETestText::restSeconds(test()) : std::nullopt;
    return seconds ? qs(TIRETestText::countdown(*seconds)) : QString();
}

QString TIRETestScreenModel::restLeftSpoken() const {
    const std::optional<double> seconds = controller_ ? TIRETestText::restSeconds(test()) : std::nullopt;
    return seconds ? qs(SpokenValue::duration(*seconds)) : QString();
}

PressureChart TIRETestScreenModel::chart() const {
    return controller_ ? PressureChart::make(controller_->trace(), std::nullopt) : PressureChart{};
}

QVariantList TIRETestScreenModel::breathRows() const {
    QVariantList rows;
    if (!controller_) return rows;
    // The map keys are the names by which the view reads a row, so they have to change together
    // with it.
    for (const TIRETestText::BreathRow& row : TIRETestText::breathRows(test().breaths()))
        rows.append(QVariantMap{{QStringLiteral("number"), qs(row.number)},
                                {QStringLiteral("smip"), qs(row.smip)},
                                {QStringLiteral("peak"), qs(row.peak)},
                                {QStringLiteral("time"), qs(row.time)},
                                {QStringLiteral("numberSpoken"), qs(row.numberSpoken)},
                                {QStringLiteral("smipSpoken"), qs(row.smipSpoken)},
                                {QStringLiteral("peakSpoken"), qs(row.peakSpoken)},
                                {QStringLiteral("timeSpoken"), qs(row.timeSpoken)}});
    return rows;
}

QString TIRETestScreenModel::total() const { return controller_ ? qs(TIRETestText::total(test().totalSMIP())) : QString(); }

QString TIRETestScreenModel::totalSpoken() const {
    return controller_ ? qs(TIRETestText::totalSpoken(test().totalSMIP())) : QString();
}

QString TIRETestScreenModel::totalLabel() const { return controller_ ? qs(TIRETestText::totalLabel(test())) : QString(); }

QVariantList TIRETestScreenModel::summaryRows() const {
    QVariantList rows;
    if (!controller_) return rows;
    for (const auto& [label, value] : TIRETestText::summary(test()))
        rows.append(QVariantMap{{QStringLiteral("label"), qs(label)}, {QStringLiteral("value"), qs(value)}});
    return rows;
}

bool TIRETestScreenModel::isComplete() const { return controller_ && TIRETestText::isComplete(test()); }

QString TIRETestScreenModel::saveLabel() const { return saved_ ? QStringLiteral("Saved") : QStringLiteral("Save result"); }

bool TIRETestScreenModel::canSave() const {
    // Depends on the phase as well as on saved_, which is why phaseChanged emits savedChanged too.
    return controller_ && controller_->phase() == GamePhase::finished && isComplete() && !saved_;
}

}  // namespace ventaro
