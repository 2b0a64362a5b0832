#pragma once

// The live display of a running training by the exercise's display style: follow the line, the
// pressure bar or the repetition ring; none for the other styles, which the player draws itself.
// Follows the controller's pacer and trace, redrawing at most once per pass of the event loop
// however many readings arrived.

#include <optional>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "VentaroCore/FollowTheLine.h"
#include "VentaroSessions/TrainingController.h"
#include "VentaroUI/FollowTheLineDisplay.h"
#include "VentaroUI/PressureBarDisplay.h"
#include "VentaroUI/RepetitionDisplay.h"

namespace ventaro {

class NewAppDisplayModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screen with its controller.")
    // "followTheLine", "bar", "circularRepetition", or empty for the other styles.
    Q_PROPERTY(QString style READ style CONSTANT)
    Q_PROPERTY(ventaro::FollowTheLineDisplay followTheLine READ followTheLine NOTIFY displayChanged)
    Q_PROPERTY(ventaro::PressureBarDisplay pressureBar READ pressureBar NOTIFY displayChanged)
    Q_PROPERTY(ventaro::RepetitionDisplay repetition READ repetition NOTIFY displayChanged)
    // The side of the square that holds the repetition ring.
    Q_PROPERTY(double repetitionSize READ repetitionSize WRITE setRepetitionSize NOTIFY displayChanged)

public:
    // The controller must outlive the model or be destroyed with the screen before it.
    explicit NewAppDisplayModel(TrainingController& controller, QObject* parent = nullptr);

    QString style() const;
    const FollowTheLineDisplay& followTheLine() const { return followTheLine_; }
    const PressureBarDisplay& pressureBar() const { return pressureBar_; }
    const RepetitionDisplay& repetition() const { return repetition_; }
    double repetitionSize() const { return repetitionSize_; }
    void setRepetitionSize(double size);

    // Session seconds at which the repetition display starts counting work.
    double segmentStart() const { return segmentStart_; }

signals:
    void displayChanged();

private:
    void pacerChanged();
    void scheduleUpdate();
    void update();

    QPointer<TrainingController> controller_;
    Exercise::Display display_;
    std::optional<FollowTheLine> line_;  // the exercise and level stay fixed for a controller
    FollowTheLineDisplay followTheLine_;
    PressureBarDisplay pressureBar_;
    RepetitionDisplay repetition_;
    double repetitionSize_ = 300;
    std::int64_t segmentsDone_ = 0;
    double segmentStart_ = 0;
    bool updatePending_ = false;
};

}  // namespace ventaro
