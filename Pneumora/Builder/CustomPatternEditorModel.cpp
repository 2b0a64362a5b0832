/*
 * Shows and edits one part of a draft, which is looked up by partID_ on each call, so no pointer
 * to a part is kept from one call to the next. Without a draft or a matching part the getters fall
 * back to a default: false, the minimum count or an empty list. Changes to the part go through the
 * draft's editPart, while the editor's own two settings emit changed themselves.
 */
#include "Pneumora/Builder/CustomPatternEditorModel.h"

#include <algorithm>
#include <limits>

#include <QVariantMap>

#include "Pneumora/Builder/BuilderText.h"

namespace ventaro {

CustomPatternEditorModel::CustomPatternEditorModel(QObject* parent) : DraftEditor(parent) {}

void CustomPatternEditorModel::setPartID(const QString& id) {
    // Setting the same id again sends no signal, which spares QML from rereading the properties
    // bound to it.
    if (partID_ == id) return;
    partID_ = id;
    emit changed();
}

void CustomPatternEditorModel::setAllowsEndless(bool allows) {
    if (allowsEndless_ == allows) return;
    allowsEndless_ = allows;
    emit changed();
}

bool CustomPatternEditorModel::untilTimeRunsOut() const {
    // The local variable hides the accessor of the same name, hence this->.
    const BuilderDraft* draft = this->draft();
    const auto* part = draft ? draft->part(partID_) : nullptr;
    return part && part->untilTimeRunsOut;
}

void CustomPatternEditorModel::setUntilTimeRunsOut(bool endless) {
    if (BuilderDraft* draft = this->draft())
        draft->editPart(partID_, [&](BuilderDraft::Pattern& part) { part.untilTimeRunsOut = endless; });
}

int CustomPatternEditorModel::repeatCount() const {
    const BuilderDraft* draft = this->draft();
    const auto* part = draft ? draft->part(partID_) : nullptr;
    if (!part) return minimumRepeats;
    // A stored exercise may hold any count; the stepper shows what fits it.
    return static_cast<int>(std::clamp<std::int64_t>(part->repeatCount, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

void CustomPatternEditorModel::setRepeatCount(int count) {
    if (BuilderDraft* draft = this->draft())
        draft->editPart(partID_, [&](BuilderDraft::Pattern& part) {
            // Limits what is stored, not just what is shown: 0 becomes 1 and 1000 becomes 999.
            part.repeatCount = std::clamp(count, minimumRepeats, maximumRepeats);
        });
}

QString CustomPatternEditorModel::repeatLabel() const {
    return QStringLiteral("Play ") + QString::fromStdString(BuilderText::counted(repeatCount(), "time"));
}

QVariantList CustomPatternEditorModel::phases() const {
    QVariantList rows;
    const BuilderDraft* draft = this->draft();
    const auto* part = draft ? draft->part(partID_) : nullptr;
    if (!part) return rows;
    for (const auto& phase : part->segments) {
        const QString id = idText(phase.id);
        // Numbered by the first phase with the id, as the rows are identified by it.
        const auto place = draft->phasePlace(id);
        // Places count from 0, so the first phase gets number 1. A second phase with the same id
        // gets the number of the first.
        const int number = static_cast<int>(place ? place->phase : 0) + 1;
        const QString instruction =
            phase.text.empty() ? QStringLiteral("No instruction") : QString::fromStdString(phase.text);
        rows.append(QVariantMap{{QStringLiteral("id"), id},
                                {QStringLiteral("number"), number},
                                {QStringLiteral("title"), QStringLiteral("Phase %1: %2").arg(number).arg(instruction)},
                                {QStringLiteral("summary"), QString::fromStdString(BuilderText::phaseSummary(phase))},
                                {QStringLiteral("canMoveUp"), number > 1}});
    }
    return rows;
}

void CustomPatternEditorModel::addPhase() {
    if (BuilderDraft* draft = this->draft())
        draft->editPart(partID_, [](BuilderDraft::Pattern& part) { part.segments.push_back(BuilderDraft::newPhase()); });
}

void CustomPatternEditorModel::removePhase(const QString& phaseID) {
    if (BuilderDraft* draft = this->draft())
        draft->editPart(partID_, [&](BuilderDraft::Pattern& part) {
            // With no phase of this id the list stays as it is. The last phase may go too, leaving
            // an empty part.
            std::erase_if(part.segments, [&](const auto& phase) { return idText(phase.id) == phaseID; });
        });
}

void CustomPatternEditorModel::movePhaseUp(const QString& phaseID) {
    if (BuilderDraft* draft = this->draft())
        draft->editPart(partID_, [&](BuilderDraft::Pattern& part) {
            const auto found = std::find_if(part.segments.begin(), part.segments.end(),
                                            [&](const auto& phase) { return idText(phase.id) == phaseID; });
            // An unknown id gives end, and the first phase has nothing before it; found - 1 would
            // be out of bounds for it. If several phases share the id, the first is moved.
            if (found != part.segments.end() && found != part.segments.begin()) std::iter_swap(found, found - 1);
        });
}

}  // namespace ventaro
