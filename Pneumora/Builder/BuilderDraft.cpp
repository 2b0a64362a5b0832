/*
 * Keeps the draft beside the typed lengths text and finds parts and phases by a linear search over
 * their ids as text. Each lookup searches afresh, so an id still leads to its entry after others
 * were added, moved or removed.
 */
#include "Pneumora/Builder/BuilderDraft.h"

#include "VentaroCore/CustomExercises.h"

namespace ventaro {

QString idText(const UUID& id) { return QString::fromStdString(id.string()); }

BuilderDraft::BuilderDraft(QObject* parent) : QObject(parent) {}

BuilderDraft::Segment BuilderDraft::newPhase() {
    return Segment(Exercise::Ventilation::normal, Exercise::Direction::in, "INHALE", false, Draft::SegmentEnd::time,
                   PerLevel<double>(4.0), PerLevel<std::int64_t>(1), false, PerLevel<double>(0.5));
}

void BuilderDraft::setDraft(Draft draft) {
    draft_ = std::move(draft);
    emit changed();
}

void BuilderDraft::setLengthsText(const QString& text) {
    // An editor that writes back the text it has just read stops here and sets off no further
    // changed().
    if (lengthsText_ == text) return;
    lengthsText_ = text;
    emit changed();
}

std::optional<std::size_t> BuilderDraft::partIndex(const QString& id) const {
    for (std::size_t i = 0; i < draft_.patterns.size(); ++i)
        if (idText(draft_.patterns[i].id) == id) return i;
    return std::nullopt;
}

// With parts of two and three phases, the last phase's id gives {1, 2}.
std::optional<BuilderDraft::PhasePlace> BuilderDraft::phasePlace(const QString& id) const {
    for (std::size_t i = 0; i < draft_.patterns.size(); ++i) {
        const auto& segments = draft_.patterns[i].segments;
        for (std::size_t j = 0; j < segments.size(); ++j)
            if (idText(segments[j].id) == id) return PhasePlace{i, j};
    }
    return std::nullopt;
}

// The pointer leads into the draft's own vector, so don't keep it across an edit or setDraft().
const BuilderDraft::Pattern* BuilderDraft::part(const QString& id) const {
    const auto index = partIndex(id);
    return index ? &draft_.patterns[*index] : nullptr;
}

const BuilderDraft::Segment* BuilderDraft::phase(const QString& id) const {
    const auto place = phasePlace(id);
    return place ? &draft_.patterns[place->part].segments[place->phase] : nullptr;
}

std::vector<std::string> BuilderDraft::issues() const {
    std::vector<std::string> issues = draft_.validate();
    // Unreadable text left in the field blocks saving only while the length is chosen, not for an
    // exercise of rounds.
    if (draft_.length == Draft::Length::chosen && !CustomExercises::parseMinutes(lengthsText_.toStdString()))
        issues.emplace_back(lengthsIssue);
    return issues;
}

QStringList BuilderDraft::issueList() const {
    QStringList list;
    for (const std::string& issue : issues()) list.append(QString::fromStdString(issue));
    return list;
}

}  // namespace ventaro
