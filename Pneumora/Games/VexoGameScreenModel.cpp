/*
 * Runs the setup, display and end of the ship game for QML. The picked level decides the dials
 * shown and is handed to the controller when a game starts; from then on the texts read the copy
 * of the game taken with each frame. When the game ends, finish settles the best score, the
 * new-best notice and the haptic.
 */
#include "Pneumora/Games/VexoGameScreenModel.h"

#include <fmt/format.h>


#include "Pneumora/App/Haptics.h"
#include "VentaroUI/DialInstruction.h"
#include "VentaroUI/SpokenValue.h"

namespace ventaro {

// The game built here only fills shown_, so that the texts and the canvas have something to read
// before the first frame.
VexoGameScreenModel::VexoGameScreenModel(GameServices services, QObject* parent)
    : GameControllerModel(services, bestKey, parent), shown_(VexoGameController::gameConfig(), 0) {}

VexoGameScreenModel::VexoGameScreenModel(QObject* parent) : VexoGameScreenModel(GameServices::current(), parent) {}

VexoGameScreenModel::~VexoGameScreenModel() = default;

void VexoGameScreenModel::appear() {
    if (level_ == services_.profile.level()) return;
    // Replaces a level picked by hand on an earlier visit.
    level_ = services_.profile.level();
    emit dialChanged();
}

void VexoGameScreenModel::setLevelIndex(int index) {
    // Looks the index up among the real levels instead of casting it, so a number that matches
    // none changes nothing.
    for (TrainingLevel level : allCases<TrainingLevel>()) {
        if (static_cast<int>(level) != index || level == level_) continue;
        level_ = level;
        emit dialChanged();
    }
}

QStringList VexoGameScreenModel::levelTitles() {
    QStringList titles;
    // Titles follow the order of allCases while levelIndex is the enum's value, so the picker is
    // right only while the two agree, counting from 0.
    for (TrainingLevel level : allCases<TrainingLevel>()) titles.push_back(QString::fromStdString(title(level)));
    return titles;
}

QVariantList VexoGameScreenModel::dialBoxes() const {
    return DialInstruction::boxes(VexoGameController::dials()[level_]);
}

QString VexoGameScreenModel::levelText() const {
    return QString::fromStdString(fmt::format("Level {}", shown_.level()));
}

QString VexoGameScreenModel::scoreText() const {
    return QString::fromStdString(fmt::format("Score {}", shown_.score()));
}

QString VexoGameScreenModel::summary() const {
    return QString::fromStdString(fmt::format("{:.0f} s flown, level {}, {} hits, {} orbs", shown_.seconds(),
                                              shown_.level(), shown_.hits(), shown_.powerUps()));
}

QString VexoGameScreenModel::summarySpoken() const {
    return QString::fromStdString(fmt::format("{} flown, level {}, {} hits, {} orbs",
                                              SpokenValue::duration(shown_.seconds()), shown_.level(),
                                              shown_.hits(), shown_.powerUps()));
}

void VexoGameScreenModel::makeController() {
    adopt(std::make_unique<VexoGameController>(services_.clock, services_.device, level_));
}

void VexoGameScreenModel::finish() {
    const bool newBest = raiseBest(shown_.score());
    // The flag keeps the last game's result until the next game over. After two new bests in a row
    // the second sends no signal, yet the haptic below still plays.
    if (newBest != isNewBest_) {
        isNewBest_ = newBest;
        emit isNewBestChanged();
    }
    if (newBest && Haptics::isEnabled()) services_.haptics.play(Haptic::successNotification);
}

}  // namespace ventaro
