/*
 * Turns the state of a pressure-tracking game into the texts and rows that QML shows, and starts
 * each game with the strengths of the newest lung test. The strengths are read at construction and
 * after each save of the history; both the setup text and makeController use them. During a game
 * takeFrame copies the game and its history out of the controller, and the text methods read that
 * copy, so they also work before a first controller is made.
 */
#include "Pneumora/Games/TrackingGameScreenModel.h"

#include <algorithm>

#include <fmt/format.h>


#include "VentaroCore/FreedivingTables.h"
#include "VentaroCore/Units.h"
#include "VentaroStorage/DatabaseError.h"
#include "VentaroStorage/LungTestRecord.h"
#include "VentaroUI/DialInstruction.h"
#include "VentaroUI/SpokenValue.h"

namespace ventaro {
namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TrackingGameScreenModel::TrackingGameScreenModel(GameServices services, QObject* parent)
    : GameControllerModel(services, bestKey, parent) {
    connect(&services_.history, &HistoryStore::saved, this, &TrackingGameScreenModel::readStrengths);
    readStrengths();
}

TrackingGameScreenModel::TrackingGameScreenModel(QObject* parent)
    : TrackingGameScreenModel(GameServices::current(), parent) {}

TrackingGameScreenModel::~TrackingGameScreenModel() = default;

QString TrackingGameScreenModel::introduction() {
    return qs(fmt::format("An orange line moves up for breath-in and down for breath-out. Keep your pressure inside "
                          "the band around it. There are {} levels of {:.0f} seconds; each is faster and goes "
                          "further. Your score is the share of time you stay on the line.",
                          TrackingGame::levels.size(), TrackingGame::levelLength));
}

void TrackingGameScreenModel::readStrengths() {
    std::optional<Strengths> strengths;
    try {
        FetchDescriptor<LungTestRecord> newest;
        // Reverse date order with a limit of one loads at most the newest record, however long the
        // history is.
        newest.sortBy(&LungTestRecord::Values::date, SortOrder::reverse).limit(1);
        const auto tests = services_.history.context().fetch(newest);
        // With no tests the value stays empty, the same result as a failed read.
        if (!tests.empty()) strengths = Strengths{tests.front()->maxInspiratoryPressure(), tests.front()->maxExpiratoryPressure()};
    } catch (const DatabaseError&) {
        // An unreadable history plays like one without a lung test.
    }
    // Presence is compared first, so by the time the values are read both sides are known to be
    // set. A save that leaves the newest test at 100 and 150, such as one of a training session,
    // gives false and no signal.
    const bool changed = strengths.has_value() != strengths_.has_value() ||
                         (strengths && (strengths->inspiratory != strengths_->inspiratory ||
                                        strengths->expiratory != strengths_->expiratory));
    // Stored before the signal, because its listeners read strengthsText and usesDefaultStrength
    // back at once.
    strengths_ = strengths;
    if (changed) emit strengthsChanged();
}

QString TrackingGameScreenModel::strengthsText() const {
    if (!strengths_)
        return qs(fmt::format("Without a lung test, the line uses a strength of {:.0f} hPa in both directions.",
                              TrackingGame::defaultStrength));
    // The strengths are held in hPa and converted only for this text: 100 hPa shows as 102 cmH₂O.
    return qs(fmt::format("The line reaches 20 to 40% of your lung test strength (breath-in {:.0f}, breath-out "
                          "{:.0f} cmH₂O).",
                          Units::cmH2O(strengths_->inspiratory), Units::cmH2O(strengths_->expiratory)));
}

QVariantList TrackingGameScreenModel::dialBoxes() const {
    return DialInstruction::boxes(TrackingGameController::defaultDial());
}

double TrackingGameScreenModel::timeLeft() const {
    // A frame can land just past the end: 0.02 s over gives 0 here, not -0.02, so neither the
    // shown nor the spoken time goes negative.
    return std::max(0.0, TrackingGame::duration - shown_.time());
}

QString TrackingGameScreenModel::levelText() const {
    // levelIndex counts from 0, the text from 1.
    return qs(fmt::format("Level {} of {}", shown_.levelIndex() + 1, TrackingGame::levels.size()));
}

QString TrackingGameScreenModel::timeLeftText() const {
    return qs(FreedivingTables::format(timeLeft()));
}

QString TrackingGameScreenModel::timeLeftSpoken() const {
    return qs(SpokenValue::duration(timeLeft()));
}

QString TrackingGameScreenModel::scoreText() const {
    return qs(fmt::format("{}% on the line", shown_.score()));
}

QString TrackingGameScreenModel::scoreSpoken() const {
    return qs(fmt::format("Score {} percent on the line", shown_.score()));
}

QString TrackingGameScreenModel::finalScoreText() const {
    return qs(fmt::format("{}%", shown_.score()));
}

QString TrackingGameScreenModel::finalScoreSpoken() const {
    return qs(fmt::format("Score {} percent", shown_.score()));
}

QString TrackingGameScreenModel::totalText() const {
    // The second number is the time played, capped at the full duration, so a game stopped early
    // is not measured against its whole length.
    return qs(fmt::format("{:.0f} of {:.0f} seconds on the line", shown_.timeInBand(),
                          std::min(TrackingGame::duration, shown_.time())));
}

QVariantList TrackingGameScreenModel::levelRows() const {
    QVariantList rows;
    for (std::size_t i = 0; i < TrackingGame::levels.size(); ++i) {
        // Relies on the game keeping one entry per level, in the order of TrackingGame::levels.
        const double onLine = shown_.timeInBandPerLevel()[i];
        // Each row is rounded by itself, so the rows need not add up to totalText: 10.4 s and 10.4
        // s show as 10 and 10, but their total as 21.
        rows.push_back(QVariantMap{
            {QStringLiteral("title"), qs(fmt::format("Level {}", i + 1))},
            {QStringLiteral("value"), qs(fmt::format("{:.0f} s of {:.0f}", onLine, TrackingGame::levelLength))},
            {QStringLiteral("spoken"),
             qs(fmt::format("{:.0f} of {:.0f} seconds on the line", onLine, TrackingGame::levelLength))},
        });
    }
    return rows;
}

void TrackingGameScreenModel::makeController() {
    std::optional<double> inspiratory;
    std::optional<double> expiratory;
    // Without a lung test both values go in empty. The strengths are handed over only here, so a
    // test saved during a game changes the setup text and the next game, not the running one.
    if (strengths_) {
        inspiratory = strengths_->inspiratory;
        expiratory = strengths_->expiratory;
    }
    adopt(std::make_unique<TrackingGameController>(services_.device, inspiratory, expiratory));
}

void TrackingGameScreenModel::takeFrame() {
    // Game and history are copied in the same call, so that the canvas draws both from the same
    // moment. The controller must already be adopted.
    shown_ = controller_->game();
    history_ = controller_->history();
}

}  // namespace ventaro
