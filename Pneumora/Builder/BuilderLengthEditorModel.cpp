/*
 * Connects the length section's controls to the exercise draft that DraftEditor hands out. Getters
 * read the draft anew at each call and give a fixed fallback when there is none; setters return
 * early without a draft or when the value would stay the same, and otherwise write through
 * BuilderDraft::edit. The lengths exist twice, as typed text and as parsed seconds, and the two
 * differ while the text is unreadable.
 */
#include "Pneumora/Builder/BuilderLengthEditorModel.h"

#include <algorithm>
#include <limits>

#include "Pneumora/Builder/BuilderText.h"
#include "VentaroCore/CustomExercises.h"

namespace ventaro {

using Length = CustomExerciseDraft::Length;

BuilderLengthEditorModel::BuilderLengthEditorModel(QObject* parent) : DraftEditor(parent) {}

bool BuilderLengthEditorModel::endsAfterChosenTime() const {
    const BuilderDraft* draft = this->draft();
    return !draft || draft->draft().length == Length::chosen;
}

void BuilderLengthEditorModel::setEndsAfterChosenTime(bool chosen) {
    BuilderDraft* draft = this->draft();
    if (!draft || chosen == endsAfterChosenTime()) return;
    draft->edit([&](CustomExerciseDraft& d) {
        d.length = chosen ? Length::chosen : Length::rounds;
        // With rounds there is no chosen time left to run out. The flags are cleared for good:
        // switching back to a chosen time does not set them again.
        if (!chosen)
            for (auto& part : d.patterns) part.untilTimeRunsOut = false;
    });
}

int BuilderLengthEditorModel::rounds() const {
    const BuilderDraft* draft = this->draft();
    if (!draft) return minimumRounds;
    // Clamped to the range of int before the cast, so a huge count cannot wrap: 3000000000 shows
    // as 2147483647. The limits of 1 and 100 apply only when setRounds writes.
    return static_cast<int>(std::clamp<std::int64_t>(draft->draft().rounds, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

void BuilderLengthEditorModel::setRounds(int rounds) {
    BuilderDraft* draft = this->draft();
    // Clamped before the comparison, so 101 on a draft that already has 100 rounds makes no edit.
    const int kept = std::clamp(rounds, minimumRounds, maximumRounds);
    if (draft && kept != draft->draft().rounds) draft->edit([&](CustomExerciseDraft& d) { d.rounds = kept; });
}

QString BuilderLengthEditorModel::lengthsText() const {
    const BuilderDraft* draft = this->draft();
    return draft ? draft->lengthsText() : QString();
}

void BuilderLengthEditorModel::setLengthsText(const QString& text) {
    BuilderDraft* draft = this->draft();
    if (!draft || text == draft->lengthsText()) return;
    // Stored before parsing, so the field keeps what was typed even when it cannot be read.
    draft->setLengthsText(text);
    const auto parsed = CustomExercises::parseMinutes(text.toStdString());
    if (!parsed) return;
    draft->edit([&](CustomExerciseDraft& d) {
        d.durationsSec = *parsed;
        // Keeps the default among the offered lengths. An even count takes the later of the two
        // middle ones: 2, 5, 10, 20 gives index 2, so 600 seconds. The index needs a list that is
        // not empty.
        if (std::find(parsed->begin(), parsed->end(), d.defaultDurationSec) == parsed->end())
            d.defaultDurationSec = (*parsed)[parsed->size() / 2];
    });
}

QStringList BuilderLengthEditorModel::defaultLengthTitles() const {
    QStringList titles;
    if (const BuilderDraft* draft = this->draft())
        for (std::int64_t seconds : draft->draft().durationsSec)
            titles.append(QString::fromStdString(BuilderText::minutes(seconds)));
    return titles;
}

int BuilderLengthEditorModel::defaultLengthIndex() const {
    const BuilderDraft* draft = this->draft();
    if (!draft) return -1;
    const auto& lengths = draft->draft().durationsSec;
    const auto found = std::find(lengths.begin(), lengths.end(), draft->draft().defaultDurationSec);
    return found == lengths.end() ? -1 : static_cast<int>(found - lengths.begin());
}

void BuilderLengthEditorModel::setDefaultLengthIndex(int index) {
    BuilderDraft* draft = this->draft();
    // A negative index is ignored, so the -1 that defaultLengthIndex gives for no match can be
    // passed back without effect.
    if (!draft || index < 0 || static_cast<std::size_t>(index) >= draft->draft().durationsSec.size() ||
        index == defaultLengthIndex())
        return;
    draft->edit([&](CustomExerciseDraft& d) { d.defaultDurationSec = d.durationsSec[static_cast<std::size_t>(index)]; });
}

}  // namespace ventaro
