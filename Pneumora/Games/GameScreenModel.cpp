/*
 * Runs one game at a time from Start to Done and keeps QML in step with its controller. start()
 * makes and starts the controller; its phase changes arrive in controllerPhaseChanged(), which
 * takes a frame, lets the game work out its result and closes the presentation on idle. Changes of
 * the game itself only raise stale_, which sampleFrame() turns into at most one redraw.
 */
#include "Pneumora/Games/GameScreenModel.h"

#include <algorithm>
#include <utility>

namespace ventaro {

GameScreenModel::GameScreenModel(GameServices services, std::string bestKey, QObject* parent)
    : QObject(parent), services_(services), bestKey_(std::move(bestKey)), keepAwake_(services.idleTimer, true) {
    // canPlay() reads the device directly and keeps no copy, so QML learns of a change only
    // through this forwarded signal.
    connect(&services_.device, &VentaroDevice::statusChanged, this, &GameScreenModel::canPlayChanged);
}

GameScreenModel::~GameScreenModel() = default;

void GameScreenModel::start() {
    if (!canPlay() || presented_) return;
    makeController();
    // Started before it is shown, so the game first shows its zeroing.
    startController();
    setPresented(true);
    controllerPhaseChanged();
}

void GameScreenModel::stop() {
    if (hasController()) stopController();
}

void GameScreenModel::playAgain() {
    if (hasController() && canPlay()) startController();
}

void GameScreenModel::done() {
    if (!hasController()) return;
    stopController();
    releaseController();
    setPresented(false);
    // The next game's zeroing must differ from this value, or controllerPhaseChanged() would take
    // it for no change.
    shownPhase_ = GamePhase::idle;
    emit phaseChanged();
}

void GameScreenModel::frameAppeared() {
    keepAwake_.appear();
}

void GameScreenModel::frameDisappeared() {
    keepAwake_.disappear();
    stop();
}

void GameScreenModel::sampleFrame() {
    // The flag is cleared even without a controller; the phase change of the next game raises it
    // again.
    if (!std::exchange(stale_, false) || !hasController()) return;
    takeFrame();
    emit frameChanged();
}

bool GameScreenModel::showsTurnHint(double width, double height) const {
    return width < height && gamePhase() == GamePhase::running;
}

GamePhase GameScreenModel::gamePhase() const {
    return hasController() ? controllerPhase() : GamePhase::idle;
}

QString GameScreenModel::phase() const {
    switch (gamePhase()) {
    case GamePhase::zeroing: return QStringLiteral("zeroing");
    case GamePhase::running: return QStringLiteral("running");
    case GamePhase::finished: return QStringLiteral("finished");
    case GamePhase::idle: break;
    }
    return QStringLiteral("idle");
}

QString GameScreenModel::startFooter() const {
    return canPlay() ? QString() : QStringLiteral("Connect your trainer to play.");
}

int GameScreenModel::best() const {
    const std::int64_t stored = services_.standardDefaults.integer(bestKey_).value_or(0);
    // Keeps the value within int for QML: a stored -5 reads as 0, and so does a missing best.
    return static_cast<int>(std::clamp<std::int64_t>(stored, 0, 100'000'000));
}

void GameScreenModel::setCanvasWidth(double width) {
    if (width == canvasWidth_) return;
    canvasWidth_ = width;
    stale_ = true;
    sampleFrame();
}

void GameScreenModel::setCanvasHeight(double height) {
    if (height == canvasHeight_) return;
    canvasHeight_ = height;
    stale_ = true;
    sampleFrame();
}

void GameScreenModel::controllerPhaseChanged() {
    const GamePhase phase = controllerPhase();
    // Stored before anything is called, so a nested call with the same phase returns at once.
    // finish() then runs before the signal, so that views told of "finished" find the result
    // ready.
    const GamePhase before = std::exchange(shownPhase_, phase);
    if (phase == before) return;
    stale_ = true;
    sampleFrame();
    if (phase == GamePhase::finished) finish();
    emit phaseChanged();
    // A game that went back to idle (cancelled while zeroing, or ended before its first step)
    // closes its presentation.
    if (phase == GamePhase::idle) done();
}

bool GameScreenModel::raiseBest(std::int64_t score) {
    // An equal score is no new best, and as best() is at least 0, a score of 0 never is.
    if (score <= best()) {
        bestFailure_.take(std::nullopt);
        return false;
    }
    // A best that cannot be stored stays as it was; the game-over view still tells of this one,
    // and why it is not kept.
    bestFailure_.take(services_.standardDefaults.failureToSet(bestKey_, score));
    if (bestFailure_.text().isEmpty()) emit bestChanged();
    return true;
}

void GameScreenModel::setPresented(bool presented) {
    if (presented_ == presented) return;
    presented_ = presented;
    emit phaseChanged();
}

}  // namespace ventaro
