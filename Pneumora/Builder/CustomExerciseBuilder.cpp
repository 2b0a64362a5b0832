/*
 * Runs the exercise builder: it fills a draft from the given exercise, moves between the steps,
 * turns the view's actions into draft edits and stores the result. The draft is the shared state;
 * its change signal is passed on as this object's own, which makes the views read the properties
 * again. Copies taken at opening serve to tell whether anything was changed. Whether saving
 * updates a record or inserts a new one is decided from the stored records at that moment, not
 * from how the builder was opened.
 */
#include "Pneumora/Builder/CustomExerciseBuilder.h"

#include <algorithm>
#include <stdexcept>

#include <QTimer>
#include <QVariantMap>

#include "Pneumora/App/HistoryWrites.h"
#include "Pneumora/Builder/BuilderText.h"
#include "Pneumora/Builder/CustomExerciseIDs.h"
#include "VentaroCore/CustomExercises.h"

namespace ventaro {

namespace {

using Step = CustomExerciseBuilder::Step;

QString stepTitle(Step step) {
    switch (step) {
        case Step::name: return QStringLiteral("Name and display");
        case Step::parts: return QStringLiteral("Parts and phases");
        case Step::levels: return QStringLiteral("Values per level");
        case Step::dials: return QStringLiteral("Dials");
        case Step::review: return QStringLiteral("Review and save");
    }
    return {};
}

CustomExerciseDraft draftOf(const std::optional<Exercise>& exercise, bool copy) {
    if (!exercise) return CustomExerciseDraft();
    CustomExerciseDraft draft(*exercise);
    // The suffix is added before capping, so the length limit applies to the name as a whole.
    if (copy) draft.name = CustomExercises::cappedName(draft.name + " (copy)");
    return draft;
}

}  // namespace

CustomExerciseBuilder::CustomExerciseBuilder(BuilderServices services, std::optional<Exercise> exercise,
                                             QObject* parent)
    : QObject(parent), services_(services), exercise_(std::move(exercise)) {
    // From here on the exercise is read from the member, as the parameter has been moved from.
    // mode() needs both the services and the exercise, which the initializer list has set by now.
    const Mode opened = mode();
    draft_.setDraft(draftOf(exercise_, opened == Mode::duplicate));
    // The lengths are also kept as text beside the draft, so the text is derived once the draft is
    // in place.
    draft_.setLengthsText(QString::fromStdString(CustomExercises::minutesText(draft_.draft().durationsSec)));
    // Both baselines are taken after the draft and its text are filled; taken earlier, they would
    // make an untouched builder report changes. The signal is connected afterwards, so the filling
    // isn't passed on.
    openedDraft_ = draft_.draft();
    openedLengthsText_ = draft_.lengthsText();
    connect(&draft_, &BuilderDraft::changed, this, &CustomExerciseBuilder::changed);
    // The mode follows the stored records.
    saves_ = ModelContext::observeSaves([this](const ModelContext&) { emit changed(); });
}

std::shared_ptr<CustomExerciseRecord> CustomExerciseBuilder::record() const {
    // An exercise without a custom id is answered without reading the history.
    if (!exercise_ || !CustomExercises::isCustom(exercise_->id)) return nullptr;
    for (auto& record : services_.history.fetch<CustomExerciseRecord>())
        if (record->exerciseID() == exercise_->id) return record;
    return nullptr;
}

// An exercise whose record is deleted while the builder is open turns from edit to duplicate, and
// store() then inserts it under a new id.
CustomExerciseBuilder::Mode CustomExerciseBuilder::mode() const {
    if (!exercise_) return Mode::create;
    // The title property reads the mode, so a failed fetch has to end in a value here instead of
    // an exception.
    try {
        return record() ? Mode::edit : Mode::duplicate;
    } catch (const std::exception&) {
        // Unreadable now: saving says so.
        return Mode::duplicate;
    }
}

QString CustomExerciseBuilder::title() const {
    switch (mode()) {
        case Mode::create: return QStringLiteral("New exercise");
        case Mode::edit: return QStringLiteral("Edit exercise");
        case Mode::duplicate: return QStringLiteral("Duplicate as your exercise");
    }
    return {};
}

bool CustomExerciseBuilder::hasChanges() const {
    // This compares values instead of keeping a flag, so typing a letter into the name and
    // deleting it again counts as no change. The lengths text needs its own comparison because it
    // is held outside the draft's data.
    return draft_.draft() != openedDraft_ || draft_.lengthsText() != openedLengthsText_;
}

QString CustomExerciseBuilder::stepFooter() const {
    return QStringLiteral("Step %1 of %2: %3").arg(stepIndex() + 1).arg(stepCount).arg(stepTitle(step_));
}

QString CustomExerciseBuilder::name() const { return QString::fromStdString(draft_.draft().name); }

void CustomExerciseBuilder::setName(const QString& name) {
    // Writing back the text a view has just read causes no edit and so no further change signal.
    if (name == this->name()) return;
    draft_.edit([&](CustomExerciseDraft& d) { d.name = name.toStdString(); });
}

QString CustomExerciseBuilder::description() const { return QString::fromStdString(draft_.draft().description); }

void CustomExerciseBuilder::setDescription(const QString& description) {
    if (description == this->description()) return;
    draft_.edit([&](CustomExerciseDraft& d) { d.description = description.toStdString(); });
}

QStringList CustomExerciseBuilder::displayTitles() {
    QStringList titles;
    // The titles follow the order of this list, and the display index is a position in it, not the
    // enum's number.
    for (Exercise::Display display : CustomExercises::displays) {
        const std::string_view title = BuilderText::displayTitle(display);
        titles.append(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
    }
    return titles;
}

int CustomExerciseBuilder::displayIndex() const {
    const auto& displays = CustomExercises::displays;
    const auto found = std::find(displays.begin(), displays.end(), draft_.draft().display);
    // An opened exercise may use a display that isn't offered; it then shows as -1 and stays in
    // the draft until another is picked.
    return found == displays.end() ? -1 : static_cast<int>(found - displays.begin());
}

void CustomExerciseBuilder::setDisplayIndex(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= CustomExercises::displays.size() || index == displayIndex())
        return;
    draft_.edit([&](CustomExerciseDraft& d) { d.display = CustomExercises::displays[static_cast<std::size_t>(index)]; });
}

bool CustomExerciseBuilder::allowsEndless() const { return draft_.draft().length == CustomExerciseDraft::Length::chosen; }

QVariantList CustomExerciseBuilder::parts() const {
    QVariantList parts;
    const auto& patterns = draft_.draft().patterns;
    // The two flags match the bounds that move() checks for offsets of -1 and 1. Of three parts,
    // index 0 can't move up and index 2 can't move down, as 3 < 3 fails; a single part can do
    // neither.
    for (const auto& part : patterns) {
        const QString id = idText(part.id);
        const int index = static_cast<int>(draft_.partIndex(id).value_or(0));
        parts.append(QVariantMap{{QStringLiteral("id"), id},
                                 {QStringLiteral("title"), QStringLiteral("Part %1").arg(index + 1)},
                                 {QStringLiteral("canMoveUp"), index > 0},
                                 {QStringLiteral("canMoveDown"), static_cast<std::size_t>(index) + 1 < patterns.size()}});
    }
    return parts;
}

QVariantList CustomExerciseBuilder::phaseSections() const {
    QVariantList sections;
    // Phases of all parts go into one flat list in order; the places are zero-based, hence the
    // added ones in the header.
    for (const auto& part : draft_.draft().patterns)
        for (const auto& phase : part.segments) {
            const QString id = idText(phase.id);
            const auto place = draft_.phasePlace(id).value_or(BuilderDraft::PhasePlace{});
            sections.append(QVariantMap{
                {QStringLiteral("id"), id},
                {QStringLiteral("header"), QStringLiteral("Part %1, phase %2: %3")
                                               .arg(place.part + 1)
                                               .arg(place.phase + 1)
                                               .arg(QString::fromStdString(phase.text))}});
        }
    return sections;
}

void CustomExerciseBuilder::go(int offset) {
    // The target is fixed now but applied later, so two calls of go(1) before the event loop turns
    // both aim at the same step and advance by one.
    const int target = stepIndex() + offset;
    if (target < 0 || target >= stepCount) return;
    // With this object as the context, Qt drops the pending call if the builder is destroyed
    // first.
    QTimer::singleShot(0, this, [this, target] {
        // The cast relies on the steps being numbered from 0 and on stepCount matching their
        // number.
        step_ = static_cast<Step>(target);
        emit changed();
    });
}

void CustomExerciseBuilder::addPart() {
    draft_.edit([](CustomExerciseDraft& d) {
        // none_of is true for an empty list, so with chosen lengths this holds when the first part
        // is added.
        const bool endless = d.length == CustomExerciseDraft::Length::chosen &&
                             std::none_of(d.patterns.begin(), d.patterns.end(),
                                          [](const auto& part) { return part.untilTimeRunsOut; });
        d.patterns.emplace_back(false, 1, std::vector{BuilderDraft::newPhase()});
        // A size of 1 after the append means the list was empty before, so parts added later are
        // left as they are.
        if (endless && d.patterns.size() == 1) d.patterns[0].untilTimeRunsOut = true;
    });
}

void CustomExerciseBuilder::move(const QString& partID, int offset) {
    const auto index = draft_.partIndex(partID);
    if (!index) return;
    // Signed arithmetic lets a move above the first part show as -1, where an unsigned index would
    // wrap round.
    const auto target = static_cast<std::ptrdiff_t>(*index) + offset;
    if (target < 0 || static_cast<std::size_t>(target) >= draft_.draft().patterns.size()) return;
    draft_.edit([&](CustomExerciseDraft& d) {
        // The two parts trade places and those between stay put, so an offset of 2 is an exchange,
        // not a shift. The ids travel with the parts and keep naming the same ones.
        std::swap(d.patterns[*index], d.patterns[static_cast<std::size_t>(target)]);
    });
}

void CustomExerciseBuilder::removePart(const QString& partID) {
    draft_.edit([&](CustomExerciseDraft& d) {
        // An unknown id removes nothing. The last remaining part can go too, which leaves the
        // empty list that addPart() treats specially.
        std::erase_if(d.patterns, [&](const auto& part) { return idText(part.id) == partID; });
    });
}

void CustomExerciseBuilder::save() {
    // Checked here as well because QML can call this whatever the state of its button.
    if (!canSave()) return;
    QString failure;
    try {
        // Failures arrive in two ways: as returned text from the save itself, or as an exception
        // from reading, building or finding an id. Both end in the save error, with the builder
        // open and the draft kept.
        failure = store();
    } catch (const std::exception& error) {
        failure = HistoryWrites::failure("Could not save: ", error);
    }
    if (!failure.isEmpty()) {
        saveError_ = failure;
        emit changed();
        return;
    }
    emit dismissRequested();
}

QString CustomExerciseBuilder::store() {
    ModelContext& history = services_.history;
    // The record is fetched again, so the choice between update and insert fits what is stored
    // now. A record is found only when there is an exercise, so its id can be read below, and the
    // update keeps that id.
    if (auto stored = record()) {
        stored->update(draft_.draft().build(exercise_->id), services_.clock.now());
        return HistoryWrites::saveChange(history, stored);
    }
    const std::optional<std::int64_t> id = CustomExerciseIDs::next(history, services_.standardDefaults);
    // save() catches this and puts "Could not save: " in front, so the text is worded to follow
    // it.
    if (!id) throw std::runtime_error("every id for your own exercises is in use.");
    auto created = std::make_shared<CustomExerciseRecord>(draft_.draft().build(*id), services_.clock.now());
    // The id is remembered before the insert, so it counts as handed out even if the insert then
    // fails.
    CustomExerciseIDs::remember(*id, services_.standardDefaults);
    // A failed save takes the record out again, so that a second "Save" stores one exercise.
    return HistoryWrites::insert(history, created);
}

}  // namespace ventaro
