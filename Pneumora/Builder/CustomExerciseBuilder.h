#pragma once

// The exercise builder: five steps over one draft (name and display, parts and phases, values per
// level, dials, review) for a new exercise of the user's own, for editing one, or for copying any
// exercise as one. Nothing blocks walking the steps; "Save" waits until the draft has no issues,
// then stores the exercise (a copy or a new one under the next custom id) and asks to be closed.
// Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "Pneumora/Builder/BuilderDraft.h"
#include "VentaroCore/CustomExercises.h"
#include "VentaroCore/Exercise.h"
#include "VentaroPlatform/Clock.h"
#include "VentaroPlatform/Defaults.h"
#include "VentaroStorage/CustomExerciseRecord.h"
#include "VentaroStorage/ModelContext.h"
#include "VentaroStorage/Subscription.h"

namespace ventaro {

// What the builder stores with: the history, the standard defaults that remember the highest id
// handed out, and the clock that dates the records.
struct BuilderServices {
    ModelContext& history;
    Defaults& standardDefaults;
    const Clock& clock;
};

class CustomExerciseBuilder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the app's builder sheet.")
    Q_PROPERTY(ventaro::BuilderDraft* draft READ draft CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(int step READ stepIndex NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)  // 0.2 on the first step, 1 on the last
    Q_PROPERTY(QString stepFooter READ stepFooter NOTIFY changed)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY changed)
    Q_PROPERTY(bool onReview READ onReview NOTIFY changed)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed)
    Q_PROPERTY(QString saveError READ saveError NOTIFY changed)  // empty: none
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY changed)
    Q_PROPERTY(QStringList displayTitles READ displayTitles CONSTANT)
    Q_PROPERTY(int displayIndex READ displayIndex WRITE setDisplayIndex NOTIFY changed)
    // Whether a part may repeat until the time runs out: the exercise offers lengths.
    Q_PROPERTY(bool allowsEndless READ allowsEndless NOTIFY changed)
    // Maps with "id", "title" ("Part 1"), "canMoveUp" and "canMoveDown".
    Q_PROPERTY(QVariantList parts READ parts NOTIFY changed)
    // One map per phase of every part, with "id" and "header" ("Part 1, phase 2: EXHALE SLOWLY").
    Q_PROPERTY(QVariantList phaseSections READ phaseSections NOTIFY changed)
    // Whether closing now would lose something the user did since the builder opened.
    Q_PROPERTY(bool hasChanges READ hasChanges NOTIFY changed)

public:
    enum class Step { name, parts, levels, dials, review };
    enum class Mode { create, edit, duplicate };

    static constexpr int stepCount = 5;

    // The exercise to edit or copy; none for a new one. The draft is filled at once.
    CustomExerciseBuilder(BuilderServices services, std::optional<Exercise> exercise, QObject* parent = nullptr);

    BuilderDraft* draft() { return &draft_; }
    // Edit when the exercise is one of the user's own that is still stored, else a copy.
    Mode mode() const;
    // The stored record of the exercise being edited. Throws DatabaseError.
    std::shared_ptr<CustomExerciseRecord> record() const;
    std::vector<std::string> issues() const { return draft_.issues(); }
    Step step() const { return step_; }

    QString title() const;
    int stepIndex() const { return static_cast<int>(step_); }
    double progress() const { return (stepIndex() + 1.0) / stepCount; }
    QString stepFooter() const;
    bool canGoBack() const { return step_ != Step::name; }
    bool onReview() const { return step_ == Step::review; }
    bool canSave() const { return issues().empty(); }
    QString saveError() const { return saveError_; }
    QString name() const;
    void setName(const QString& name);
    QString description() const;
    void setDescription(const QString& description);
    static QStringList displayTitles();
    int displayIndex() const;
    void setDisplayIndex(int index);
    bool allowsEndless() const;
    QVariantList parts() const;
    QVariantList phaseSections() const;
    bool hasChanges() const;

    // Moves by the offset on the next turn of the event loop; beyond the first or last step,
    // nothing happens.
    Q_INVOKABLE void go(int offset);
    // Stores the exercise and asks to be closed; a failure shows as the save error instead.
    Q_INVOKABLE void save();
    // A part of one four-second breath in; the first part of an exercise of chosen lengths repeats
    // until the time runs out.
    Q_INVOKABLE void addPart();
    Q_INVOKABLE void move(const QString& partID, int offset);
    Q_INVOKABLE void removePart(const QString& partID);
    // Closes without storing anything.
    Q_INVOKABLE void cancel() { emit dismissRequested(); }

signals:
    void changed();
    void dismissRequested();

private:
    // Stores the edited exercise, or a new one under the next id: the failure text of the save,
    // which leaves the history and the context as they were, or a throw for anything else that fails.
    QString store();

    BuilderServices services_;
    std::optional<Exercise> exercise_;
    BuilderDraft draft_;
    CustomExerciseDraft openedDraft_;
    QString openedLengthsText_;
    Step step_ = Step::name;
    QString saveError_;
    Subscription saves_;
};

}  // namespace ventaro
