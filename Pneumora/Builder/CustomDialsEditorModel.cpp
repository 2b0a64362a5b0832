/*
 * Presents the draft's dial settings as rows of list indexes and writes the picked indexes back as
 * letters and digits. The setters check an index against its list, then hand a small change to
 * editLevels, which applies it to one level or to all of them inside a draft edit. Rows and the
 * per-level state are worked out from the draft and the user's choice on each call, so no copy of
 * the dials can go stale here. Without a draft, reads give defaults and edits do nothing.
 */
#include "Pneumora/Builder/CustomDialsEditorModel.h"

#include <algorithm>

#include <QVariantMap>


namespace ventaro {

namespace {

template <class Values>
QStringList list(const Values& values) {
    QStringList texts;
    for (const auto& value : values) texts.append(QString::fromStdString(value));
    return texts;
}

// The position of the first match, or -1, so that a stored value the lists don't offer can still
// be shown as no selection.
template <class Values>
int indexOf(const Values& values, const std::string& value) {
    const auto found = std::find(values.begin(), values.end(), value);
    return found == values.end() ? -1 : static_cast<int>(found - values.begin());
}

}  // namespace

CustomDialsEditorModel::CustomDialsEditorModel(QObject* parent) : DraftEditor(parent) {}

bool CustomDialsEditorModel::perLevel() const {
    const BuilderDraft* draft = this->draft();
    // A missing draft counts as uniform, the same as equal pairs on all levels.
    return choice_.shows(!draft || CustomExerciseDraft::isUniform(draft->draft().dials));
}

void CustomDialsEditorModel::setPerLevel(bool perLevel) {
    // Stored before the signal or the edit, so that whoever reacts to either and reads perLevel()
    // finds the new choice.
    choice_.set(perLevel);
    BuilderDraft* draft = this->draft();
    if (perLevel || !draft) {
        emit changed();
        return;
    }
    // The other levels' own pairs are overwritten: with A1, F1 and A1 the F is gone, and turning
    // the choice on again starts from three equal pairs.
    draft->edit([](CustomExerciseDraft& d) { d.dials.intermediate = d.dials.expert = d.dials.beginner; });
}

QStringList CustomDialsEditorModel::inhaleValues() { return list(DialSetting::inhaleValues); }

QStringList CustomDialsEditorModel::exhaleValues() { return list(DialSetting::exhaleValues); }

QVariantList CustomDialsEditorModel::rows() const {
    QVariantList rows;
    const BuilderDraft* draft = this->draft();
    if (!draft) return rows;
    const auto& dials = draft->draft().dials;
    const auto row = [&](const QString& title, int level, const DialSetting& dial) {
        rows.append(QVariantMap{{QStringLiteral("title"), title},
                                {QStringLiteral("level"), level},
                                {QStringLiteral("inhaleIndex"), indexOf(DialSetting::inhaleValues, dial.inhale)},
                                {QStringLiteral("exhaleIndex"), indexOf(DialSetting::exhaleValues, dial.exhale)}});
    };
    // One row stands for every level and carries -1, the level number that editLevels takes to
    // mean all of them.
    if (!perLevel()) {
        row(QStringLiteral("All levels"), allLevels, dials.beginner);
        return rows;
    }
    for (TrainingLevel level : allCases<TrainingLevel>())
        row(QString::fromStdString(ventaro::title(level)), static_cast<int>(level), dials[level]);
    return rows;
}

// The change is a callable that sets one dial of the pair it is given, so both setters share the
// level handling.
template <class Change>
void CustomDialsEditorModel::editLevels(int level, Change&& change) {
    BuilderDraft* draft = this->draft();
    // The range is checked before the number is cast back to a level; it relies on expert being
    // the last one.
    if (!draft || level < allLevels || level > static_cast<int>(TrainingLevel::expert)) return;
    draft->edit([&](CustomExerciseDraft& d) {
        if (level != allLevels) {
            change(d.dials[static_cast<TrainingLevel>(level)]);
            return;
        }
        // The change is made on a copy of the beginner's pair, which then replaces all three: from
        // A1, F1 and A1, choosing the digit 5 for all levels gives A5 everywhere.
        DialSetting shared = d.dials.beginner;
        change(shared);
        d.dials = PerLevel<DialSetting>(shared);
    });
}

void CustomDialsEditorModel::setInhale(int level, int index) {
    // This also stops the -1 that a row reports for a setting outside the list, and keeps the
    // unchecked subscript below in range.
    if (index < 0 || static_cast<std::size_t>(index) >= DialSetting::inhaleValues.size()) return;
    editLevels(level, [&](DialSetting& dial) { dial.inhale = DialSetting::inhaleValues[static_cast<std::size_t>(index)]; });
}

void CustomDialsEditorModel::setExhale(int level, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= DialSetting::exhaleValues.size()) return;
    editLevels(level, [&](DialSetting& dial) { dial.exhale = DialSetting::exhaleValues[static_cast<std::size_t>(index)]; });
}

}  // namespace ventaro
