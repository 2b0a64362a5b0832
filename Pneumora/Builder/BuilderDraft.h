#pragma once

// The exercise being built, shared by the builder's steps and editors: the draft and the text of
// its offered lengths. Every editor writes into it at once and follows its one change signal;
// parts and phases are found by their ids, so an editor of a removed one simply finds nothing.
// Main thread only.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include "VentaroCore/CustomExerciseDraft.h"

namespace ventaro {

class BuilderDraft : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its exercise builder.")
    // What blocks saving, in order.
    Q_PROPERTY(QStringList issues READ issueList NOTIFY changed)

public:
    using Draft = CustomExerciseDraft;
    using Pattern = CustomExerciseDraft::Pattern;
    using Segment = CustomExerciseDraft::Segment;

    // Where a phase sits: its part's position and its own within the part.
    struct PhasePlace {
        std::size_t part = 0;
        std::size_t phase = 0;
    };

    static constexpr std::string_view lengthsIssue = "Write the session lengths as whole minutes, for example 2, 5, 10.";

    explicit BuilderDraft(QObject* parent = nullptr);

    // What "Add phase" and "Add part" put in: a four-second breath in, "INHALE".
    static Segment newPhase();

    const Draft& draft() const { return draft_; }
    void setDraft(Draft draft);
    // As the user typed it; the draft keeps its last readable state.
    const QString& lengthsText() const { return lengthsText_; }
    void setLengthsText(const QString& text);

    // Applies a change to the draft and tells every editor.
    template <class Change>
    void edit(Change&& change) {
        change(draft_);
        emit changed();
    }
    // The same for one part or one phase; nothing happens when the id names none.
    template <class Change>
    void editPart(const QString& id, Change&& change) {
        if (const auto index = partIndex(id)) edit([&](Draft& draft) { change(draft.patterns[*index]); });
    }
    template <class Change>
    void editPhase(const QString& id, Change&& change) {
        if (const auto place = phasePlace(id))
            edit([&](Draft& draft) { change(draft.patterns[place->part].segments[place->phase]); });
    }

    // The first part or phase with the id.
    std::optional<std::size_t> partIndex(const QString& id) const;
    std::optional<PhasePlace> phasePlace(const QString& id) const;
    const Pattern* part(const QString& id) const;
    const Segment* phase(const QString& id) const;

    // The draft's own problems, then the lengths text's when the exercise offers lengths.
    std::vector<std::string> issues() const;
    QStringList issueList() const;

signals:
    void changed();

private:
    Draft draft_;
    QString lengthsText_;
};

QString idText(const UUID& id);

}  // namespace ventaro
