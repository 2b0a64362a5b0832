/*
 * Connects the controls of a phase's page with the fields of that phase in the draft. Getters look
 * the phase up by its ID on each call and give empty text, -1 or false when there is none. Setters
 * first compare with their getter and call edit() only for a difference, so writing back a shown
 * value makes no edit. The change signal for an edit comes from the draft by way of DraftEditor.
 * Choices travel as indexes into the CustomExercises lists, whose order titles and indexes share.
 */
#include "Pneumora/Builder/CustomSegmentEditorModel.h"

#include <algorithm>

#include "Pneumora/Builder/BuilderText.h"
#include "VentaroCore/CustomExercises.h"

namespace ventaro {

namespace {

using Segment = BuilderDraft::Segment;

// Keeps the order of the options, so a title's position is the index the setters expect. The
// length is passed along because a string view need not end in a null character.
template <class Options>
QStringList titles(const Options& options, std::string_view (*title)(typename Options::value_type)) {
    QStringList list;
    for (auto option : options) {
        const std::string_view text = title(option);
        list.append(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
    return list;
}

// Gives -1 for a value that is not among the options, the same as the index getters give without a
// phase.
template <class Options>
int indexOf(const Options& options, typename Options::value_type value) {
    const auto found = std::find(options.begin(), options.end(), value);
    return found == options.end() ? -1 : static_cast<int>(found - options.begin());
}

// Refuses -1 too, so the index that stands for no choice is never used on a list.
template <class Options>
bool validIndex(const Options& options, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < options.size();
}

}  // namespace

CustomSegmentEditorModel::CustomSegmentEditorModel(QObject* parent) : DraftEditor(parent) {}

void CustomSegmentEditorModel::setPhaseID(const QString& id) {
    if (phaseID_ == id) return;
    phaseID_ = id;
    emit changed();
}

// Only the title uses the number; it is not derived from the phase ID, so the owner of the page
// has to set both.
void CustomSegmentEditorModel::setNumber(int number) {
    if (number_ == number) return;
    number_ = number;
    emit changed();
}

const Segment* CustomSegmentEditorModel::phase() const {
    const BuilderDraft* draft = this->draft();
    return draft ? draft->phase(phaseID_) : nullptr;
}

QString CustomSegmentEditorModel::text() const {
    const Segment* phase = this->phase();
    return phase ? QString::fromStdString(phase->text) : QString();
}

void CustomSegmentEditorModel::setText(const QString& text) {
    // Converted before the comparison, so typing "in" over a stored "IN" makes no edit.
    const std::string capitals = text.toUpper().toStdString();
    if (capitals == this->text().toStdString()) return;
    edit([&](Segment& phase) { phase.text = capitals; });
}

QStringList CustomSegmentEditorModel::ventilationTitles() {
    return titles(CustomExercises::ventilations, &BuilderText::ventilationTitle);
}

int CustomSegmentEditorModel::ventilationIndex() const {
    const Segment* phase = this->phase();
    return phase ? indexOf(CustomExercises::ventilations, phase->ventilation) : -1;
}

void CustomSegmentEditorModel::setVentilationIndex(int index) {
    // The range is checked first, which makes the array access below valid.
    if (!validIndex(CustomExercises::ventilations, index) || index == ventilationIndex()) return;
    edit([&](Segment& phase) { phase.ventilation = CustomExercises::ventilations[static_cast<std::size_t>(index)]; });
}

QStringList CustomSegmentEditorModel::directionTitles() {
    return titles(CustomExercises::directions, &BuilderText::directionTitle);
}

int CustomSegmentEditorModel::directionIndex() const {
    const Segment* phase = this->phase();
    return phase ? indexOf(CustomExercises::directions, phase->direction) : -1;
}

void CustomSegmentEditorModel::setDirectionIndex(int index) {
    if (!validIndex(CustomExercises::directions, index) || index == directionIndex()) return;
    edit([&](Segment& phase) { phase.direction = CustomExercises::directions[static_cast<std::size_t>(index)]; });
}

// A missing phase reads as ending by time.
bool CustomSegmentEditorModel::endsAfterBreaths() const {
    const Segment* phase = this->phase();
    return phase && phase->end == CustomExerciseDraft::SegmentEnd::breaths;
}

void CustomSegmentEditorModel::setEndsAfterBreaths(bool breaths) {
    if (breaths == endsAfterBreaths()) return;
    edit([&](Segment& phase) {
        // Only the kind of end is written; the seconds and breath counts stay in the phase for
        // switching back.
        phase.end = breaths ? CustomExerciseDraft::SegmentEnd::breaths : CustomExerciseDraft::SegmentEnd::time;
    });
}

bool CustomSegmentEditorModel::prepare() const {
    const Segment* phase = this->phase();
    return phase && phase->prepare;
}

void CustomSegmentEditorModel::setPrepare(bool prepare) {
    if (prepare == this->prepare()) return;
    edit([&](Segment& phase) { phase.prepare = prepare; });
}

bool CustomSegmentEditorModel::hasTarget() const {
    const Segment* phase = this->phase();
    return phase && phase->hasTarget;
}

void CustomSegmentEditorModel::setHasTarget(bool hasTarget) {
    if (hasTarget == this->hasTarget()) return;
    // Sets the flag alone and leaves the target values as they are, so they are still there when
    // it is turned on again.
    edit([&](Segment& phase) { phase.hasTarget = hasTarget; });
}

}  // namespace ventaro
