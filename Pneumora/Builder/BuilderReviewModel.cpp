/*
 * Sums up the draft as label and value rows and collects what still blocks saving. Rows and
 * problems are rebuilt from the draft at each call, so the only state held here is the message of
 * the last failed save. That message joins the draft's issues in problems(), and ready() is true
 * only when the joined list is empty.
 */
#include "Pneumora/Builder/BuilderReviewModel.h"

#include <QVariantMap>

#include "Pneumora/Builder/BuilderText.h"

namespace ventaro {

namespace {

// Gives either the count of rounds or the offered lengths in the draft's order, for example "90 s,
// 2 min" for 90 and 120 seconds.
QString lengthText(const CustomExerciseDraft& draft) {
    if (draft.length == CustomExerciseDraft::Length::rounds)
        return QString::fromStdString(BuilderText::counted(draft.rounds, "round"));
    QStringList lengths;
    for (std::int64_t seconds : draft.durationsSec) lengths.append(QString::fromStdString(BuilderText::minutes(seconds)));
    return lengths.join(QStringLiteral(", "));
}

}  // namespace

BuilderReviewModel::BuilderReviewModel(QObject* parent) : DraftEditor(parent) {}

void BuilderReviewModel::setSaveError(const QString& error) {
    // An unchanged message sends no signal. A new one signals for all the properties, as they
    // share changed().
    if (saveError_ == error) return;
    saveError_ = error;
    emit changed();
}

QVariantList BuilderReviewModel::rows() const {
    QVariantList rows;
    const BuilderDraft* holder = draft();
    if (!holder) return rows;
    // This name hides the draft() method from here on, so the holder is fetched first.
    const CustomExerciseDraft& draft = holder->draft();
    const auto row = [&](const QString& label, const QString& value) {
        rows.append(QVariantMap{{QStringLiteral("label"), label}, {QStringLiteral("value"), value}});
    };
    row(QStringLiteral("Name"), draft.name.empty() ? QStringLiteral("–") : QString::fromStdString(draft.name));
    const std::string_view display = BuilderText::displayTitle(draft.display);
    // A string_view need not end in a null character, so its length is passed along.
    row(QStringLiteral("Display"), QString::fromUtf8(display.data(), static_cast<qsizetype>(display.size())));
    row(QStringLiteral("Length"), lengthText(draft));
    // Present only for a chosen time. With rounds, the rows after it move up by one.
    if (draft.length == CustomExerciseDraft::Length::chosen)
        row(QStringLiteral("Default length"), QString::fromStdString(BuilderText::minutes(draft.defaultDurationSec)));
    // Counts phases as they are written, without multiplying by repeats: a part with two phases
    // played three times adds 2.
    std::size_t phases = 0;
    for (const auto& part : draft.patterns) phases += part.segments.size();
    row(QStringLiteral("Parts"), QString::number(draft.patterns.size()));
    row(QStringLiteral("Phases"), QString::number(phases));
    for (TrainingLevel level : allCases<TrainingLevel>()) {
        const DialSetting& dial = draft.dials[level];
        row(QStringLiteral("Dials, ") + QString::fromStdString(ventaro::title(level)),
            QString::fromStdString(dial.inhale + " " + dial.exhale));
    }
    return rows;
}

QStringList BuilderReviewModel::problems() const {
    const BuilderDraft* holder = draft();
    QStringList problems = holder ? holder->issueList() : QStringList();
    // Stays in the list, and keeps ready() false, until setSaveError is given an empty string.
    if (!saveError_.isEmpty()) problems.append(saveError_);
    return problems;
}

}  // namespace ventaro
