/*
 * Feeds the setup form from three sources: the stored records, the trainer's state and the user's
 * choices. A refresh reads the records and rebuilds the exercise that the getters show and the
 * session runs from the untouched base exercise. One signal covers every property that can change,
 * so whatever moves makes the form read them all again. The form must call appear before its level
 * and length mean anything; begin then reads the current choices, and the started controller
 * leaves through the callback.
 */
#include "Pneumora/Training/TrainingSetupModel.h"

#include <QVariantMap>

#include "VentaroCore/CustomExercises.h"
#include "VentaroCore/FreedivingTables.h"
#include "VentaroStorage/ApneaRecord.h"
#include "VentaroStorage/CustomExerciseRecord.h"
#include "VentaroStorage/DatabaseError.h"
#include "VentaroStorage/LungTestRecord.h"
#include "VentaroUI/DialInstruction.h"

namespace ventaro {
namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

// Members are initialised in the order of their declaration, so baseExercise_ is filled before
// exercise_ copies it. The parameter itself has been moved from by then.
TrainingSetupModel::TrainingSetupModel(TrainingServices& services, Exercise baseExercise,
                                       std::optional<TrainingLevel> initialLevel,
                                       std::optional<std::int64_t> initialMinutes, Start start,
                                       QObject* parent)
    : QObject(parent),
      services_(services),
      baseExercise_(std::move(baseExercise)),
      initialLevel_(initialLevel),
      initialMinutes_(initialMinutes),
      start_(std::move(start)),
      exercise_(baseExercise_) {
    refresh();
    // Does not look at which context saved. The callback captures this, so the subscription is a
    // member, and being declared last it is destroyed before the members that refresh uses.
    saves_ = ModelContext::observeSaves([this](const ModelContext&) { refresh(); });
    // The start label, the start button and the notes depend on streaming, which is read from the
    // device each time and not stored here.
    connect(&services_.device, &VentaroDevice::statusChanged, this, &TrainingSetupModel::changed);
}

void TrainingSetupModel::refresh() {
    try {
        const auto tests =
            services_.history.fetch(FetchDescriptor<LungTestRecord>()
                                        .sortBy(&LungTestRecord::Values::date, SortOrder::reverse)
                                        .limit(1));
        // Cleared only after the fetch has succeeded, so a fetch that throws leaves the previous
        // test in place. The same order protects the personal best below.
        latestLungTest_.reset();
        if (!tests.empty())
            latestLungTest_ = TrainingController::LungTest{tests.front()->vitalCapacity(),
                                                           tests.front()->maxInspiratoryPressure(),
                                                           tests.front()->maxExpiratoryPressure()};
        // Sorted by duration and not by date: holds of 150, 180 and 90 seconds give 180, whichever
        // came last.
        const auto holds =
            services_.history.fetch(FetchDescriptor<ApneaRecord>()
                                        .sortBy(&ApneaRecord::Values::duration, SortOrder::reverse)
                                        .limit(1));
        personalBest_.reset();
        if (!holds.empty()) personalBest_ = holds.front()->duration();
        // Must come before the rebuild below, which starts from the base exercise this may
        // replace. A database error in it ends in the same handler.
        refreshOwnExercise();
    } catch (const DatabaseError&) {
        // An unreadable history leaves the form as it was: the session still runs without it.
    }
    const std::int64_t previousID = exercise_.id;
    // Built from the base and not from the previous result, so a new best replaces the old one
    // instead of being applied on top of it. This runs after a failed read too, with the values
    // kept from before.
    exercise_ = FreedivingTables::personalized(baseExercise_, personalBest_);
    // With the same id the user's chosen length survives a save elsewhere in the app; only another
    // exercise brings its own default.
    if (exercise_.id != previousID) durationSec_ = exercise_.defaultDurationSec;
    emit changed();
}

// A user's exercise edited while the form is open shows as saved; a deleted one stays as it was.
void TrainingSetupModel::refreshOwnExercise() {
    if (!CustomExercises::isCustom(baseExercise_.id)) return;
    const auto records = services_.history.fetch(
        FetchDescriptor<CustomExerciseRecord>()
            .where(&CustomExerciseRecord::Values::exerciseID, Comparison::equal, baseExercise_.id)
            .limit(1));
    if (records.empty()) return;
    // A record that yields no exercise is treated like a deleted one.
    if (std::optional<Exercise> saved = records.front()->exercise()) baseExercise_ = std::move(*saved);
}

void TrainingSetupModel::setLevel(TrainingLevel level) {
    // An unchanged value emits nothing, so a control that writes back what it has just read starts
    // no new round of updates.
    if (level == level_) return;
    level_ = level;
    emit changed();
}

void TrainingSetupModel::setDurationSec(std::int64_t seconds) {
    if (seconds == durationSec_) return;
    durationSec_ = seconds;
    emit changed();
}

std::vector<TrainingSetup::Note> TrainingSetupModel::notes() const {
    // Any stored hold counts as an apnea record, even one too short to change the table's holds.
    return TrainingSetup::notes(exercise_, {.trainerStreaming = services_.device.isStreaming(),
                                            .hasLungTest = latestLungTest_.has_value(),
                                            .hasApneaRecord = personalBest_.has_value()});
}

std::vector<TrainingSetup::PhaseRow> TrainingSetupModel::phaseRows() const {
    return TrainingSetup::phaseRows(exercise_, level_);
}

// Planned values come first, then the profile's level and the exercise's default length. The flag
// is set by the same call that tests it, so a second appearance returns at once.
void TrainingSetupModel::appear() {
    if (std::exchange(appeared_, true)) return;
    level_ = initialLevel_.value_or(services_.profile.level());
    durationSec_ = TrainingSetup::initialLength(exercise_, initialMinutes_);
    emit changed();
}

void TrainingSetupModel::begin() {
    // Checked again here because the call can come without the button, and the trainer may have
    // stopped streaming.
    if (!startEnabled()) return;
    auto controller =
        services_.makeController(exercise_, level_, TrainingSetup::sessionLength(exercise_, durationSec_),
                                 latestLungTest_.value_or(TrainingController::LungTest{}));
    if (TrainingSetup::isApneaTable(exercise_)) controller->setPersonalBest(personalBest_);
    // Before starting: the start hooks the oximeter's readings.
    controller->setOximeter(&services_.oximeter);
    controller->start();
    // The receiver becomes the sole owner of a controller that is already started; the form keeps
    // no pointer to it.
    start_(std::move(controller));
}

QString TrainingSetupModel::title() const {
    return qs(exercise_.name);
}
QString TrainingSetupModel::description() const {
    return qs(exercise_.description);
}
QString TrainingSetupModel::chapterTitle() const {
    return qs(exercise_.chapterTitle.value_or(""));
}
QString TrainingSetupModel::sourceTitle() const {
    // The namespace is spelled out because the member title() hides the free function.
    return qs(std::string(ventaro::title(exercise_.source())));
}
QString TrainingSetupModel::originNote() const {
    return qs(exercise_.originNote.value_or(""));
}

QStringList TrainingSetupModel::levelTitles() {
    QStringList titles;
    for (TrainingLevel level : allCases<TrainingLevel>()) titles.push_back(qs(ventaro::title(level)));
    return titles;
}

int TrainingSetupModel::levelIndex() const {
    return static_cast<int>(level_);
}

// An index that matches no level is ignored. The titles are listed in the order of allCases, so
// the index fits them only while the enum's values count up from 0 in that order.
void TrainingSetupModel::setLevelIndex(int index) {
    for (TrainingLevel level : allCases<TrainingLevel>())
        if (static_cast<int>(level) == index) setLevel(level);
}

QStringList TrainingSetupModel::lengthTitles() const {
    QStringList titles;
    for (const std::int64_t seconds : exercise_.durationsSec)
        titles.push_back(qs(TrainingSetup::lengthLabel(seconds)));
    return titles;
}

// Compares the length itself: with 120 and 360 offered, 360 gives 1, the same position as in
// lengthTitles. A length that is not in the list gives -1.
int TrainingSetupModel::lengthIndex() const {
    const auto& offered = exercise_.durationsSec;
    const auto found = std::ranges::find(offered, durationSec_);
    return found == offered.end() ? -1 : static_cast<int>(found - offered.begin());
}

void TrainingSetupModel::setLengthIndex(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < exercise_.durationsSec.size())
        setDurationSec(exercise_.durationsSec[static_cast<std::size_t>(index)]);
}

QString TrainingSetupModel::roundsText() const {
    return exercise_.rounds ? qs(TrainingSetup::roundsText(*exercise_.rounds)) : QString();
}

QVariantList TrainingSetupModel::dialBoxes() const { return DialInstruction::boxes(exercise_.dials[level_]); }

// The keys are the names the QML side reads; a renamed key shows up there as undefined, not as a
// build error.
QVariantList TrainingSetupModel::phaseRowList() const {
    QVariantList rows;
    for (const TrainingSetup::PhaseRow& row : phaseRows())
        rows.push_back(QVariantMap{{"id", qs(row.id)},
                                   {"label", qs(row.label)},
                                   {"value", qs(row.value)},
                                   {"isHeader", row.isHeader}});
    return rows;
}

QVariantList TrainingSetupModel::noteList() const {
    QVariantList list;
    for (const TrainingSetup::Note& note : notes())
        list.push_back(QVariantMap{{"text", qs(note.text)}, {"warning", note.warning}});
    return list;
}

QString TrainingSetupModel::startLabel() const {
    return qs(TrainingSetup::startLabel(services_.device.isStreaming()));
}

bool TrainingSetupModel::startEnabled() const {
    return TrainingSetup::canStart(exercise_, services_.device.isStreaming());
}

}  // namespace ventaro
