#pragma once

// The training setup form: the exercise (the CO₂ and O₂ tables rebuilt from the longest stored
// breath hold), the level and length to choose, the dials, the phase list, the notes and the start
// button. It follows the trainer's state and the stored lung tests and apnea records while shown.
// Starting makes the session's controller, hands it the lung test, the personal best and the
// oximeter, starts it and passes it on. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "Pneumora/Training/TrainingServices.h"
#include "Pneumora/Training/TrainingSetup.h"
#include "VentaroStorage/Subscription.h"

namespace ventaro {

class TrainingSetupModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its training flow.")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(QString chapterTitle READ chapterTitle NOTIFY changed)  // empty: none
    Q_PROPERTY(QString sourceTitle READ sourceTitle NOTIFY changed)
    Q_PROPERTY(QString originNote READ originNote NOTIFY changed)  // empty: none
    Q_PROPERTY(QStringList levelTitles READ levelTitles CONSTANT)
    Q_PROPERTY(int levelIndex READ levelIndex WRITE setLevelIndex NOTIFY changed)
    Q_PROPERTY(bool choosesLength READ choosesLength NOTIFY changed)
    Q_PROPERTY(QStringList lengthTitles READ lengthTitles NOTIFY changed)
    Q_PROPERTY(int lengthIndex READ lengthIndex WRITE setLengthIndex NOTIFY changed)  // -1: none offered
    Q_PROPERTY(QString roundsText READ roundsText NOTIFY changed)
    Q_PROPERTY(QVariantList dialBoxes READ dialBoxes NOTIFY changed)
    Q_PROPERTY(QVariantList phaseRows READ phaseRowList NOTIFY changed)  // {id, label, value, isHeader}
    Q_PROPERTY(QVariantList notes READ noteList NOTIFY changed)          // {text, warning}
    Q_PROPERTY(QString startLabel READ startLabel NOTIFY changed)
    Q_PROPERTY(bool startEnabled READ startEnabled NOTIFY changed)
    Q_PROPERTY(bool offersDuplicate READ offersDuplicate NOTIFY changed)

public:
    using Start = std::function<void(std::unique_ptr<TrainingController>)>;

    TrainingSetupModel(TrainingServices& services, Exercise baseExercise,
                       std::optional<TrainingLevel> initialLevel, std::optional<std::int64_t> initialMinutes,
                       Start start, QObject* parent = nullptr);

    // The exercise as it runs: personalised from the stored best hold.
    const Exercise& exercise() const { return exercise_; }
    const Exercise& baseExercise() const { return baseExercise_; }
    TrainingLevel level() const { return level_; }
    void setLevel(TrainingLevel level);
    std::int64_t durationSec() const { return durationSec_; }
    void setDurationSec(std::int64_t seconds);
    std::vector<TrainingSetup::Note> notes() const;
    std::vector<TrainingSetup::PhaseRow> phaseRows() const;
    // The longest stored breath hold, in seconds.
    std::optional<double> personalBest() const { return personalBest_; }

    // The form is shown. The first time only, the level and length take their starting values, so
    // a sheet closed over the form leaves the user's choice alone.
    Q_INVOKABLE void appear();
    // Makes, sets up and starts the session's controller and hands it on.
    Q_INVOKABLE void begin();

    QString title() const;
    QString description() const;
    QString chapterTitle() const;
    QString sourceTitle() const;
    QString originNote() const;
    static QStringList levelTitles();
    int levelIndex() const;
    void setLevelIndex(int index);
    bool choosesLength() const { return !exercise_.rounds.has_value(); }
    QStringList lengthTitles() const;
    int lengthIndex() const;
    void setLengthIndex(int index);
    QString roundsText() const;
    QVariantList dialBoxes() const;
    QVariantList phaseRowList() const;
    QVariantList noteList() const;
    QString startLabel() const;
    bool startEnabled() const;
    bool offersDuplicate() const { return TrainingSetup::offersDuplicate(exercise_); }

signals:
    void changed();

private:
    // Reads the stored tests (and the user's exercise) again and rebuilds the exercise from the
    // best hold.
    void refresh();
    void refreshOwnExercise();

    TrainingServices& services_;
    Exercise baseExercise_;
    std::optional<TrainingLevel> initialLevel_;
    std::optional<std::int64_t> initialMinutes_;
    Start start_;
    Exercise exercise_;
    std::optional<TrainingController::LungTest> latestLungTest_;
    std::optional<double> personalBest_;
    TrainingLevel level_ = TrainingLevel::beginner;
    std::int64_t durationSec_ = 60;
    bool appeared_ = false;
    Subscription saves_;
};

}  // namespace ventaro
