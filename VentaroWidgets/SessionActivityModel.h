#pragma once

// The session Live Activity as its presentations draw it: the title, the phase line with its icon
// and colour, the round, and the countdown to the phase end, which moves on by itself once a second
// between the app's updates.

#include <optional>

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "VentaroPlatform/Clock.h"
#include "VentaroShared/SessionActivityAttributes.h"

namespace ventaro {

class SessionActivityModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The widget program makes the model of the running activity.")
    Q_PROPERTY(bool active READ active NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString phaseLine READ phaseLine NOTIFY changed)
    Q_PROPERTY(QString phaseIcon READ phaseIcon NOTIFY changed)
    Q_PROPERTY(QColor phaseColor READ phaseColor NOTIFY changed)
    Q_PROPERTY(QString round READ round NOTIFY changed)
    Q_PROPERTY(QString countdown READ countdown NOTIFY countdownChanged)
    Q_PROPERTY(QString compactTrailing READ compactTrailing NOTIFY countdownChanged)
    Q_PROPERTY(bool compactShowsCountdown READ compactShowsCountdown NOTIFY changed)
    Q_PROPERTY(QString titleIcon READ titleIcon CONSTANT)
    Q_PROPERTY(QString link READ link CONSTANT)

public:
    explicit SessionActivityModel(Clock& clock, QObject* parent = nullptr);

    struct Activity {
        SessionActivityAttributes attributes;
        SessionActivityAttributes::ContentState state;

        friend bool operator==(const Activity&, const Activity&) = default;
    };

    // Absent when no activity runs.
    const std::optional<Activity>& activity() const { return activity_; }
    void setActivity(std::optional<Activity> activity);

    bool active() const { return activity_.has_value(); }
    QString title() const;
    QString phaseLine() const;
    QString phaseIcon() const;
    QColor phaseColor() const;
    QString round() const;      // empty without a round
    QString countdown() const;  // empty while paused or without a phase end
    // The countdown where there is one, else the phase line.
    QString compactTrailing() const;
    bool compactShowsCountdown() const;
    static QString titleIcon();
    static QString link();  // every presentation opens the running session

    Q_INVOKABLE void open() { emit linkActivated(link()); }

signals:
    void changed();
    void countdownChanged();
    void linkActivated(const QString& link);

private:
    void tick();
    // At the next change of the countdown's text.
    void scheduleTick();
    // True when the countdown's text changed.
    bool updateCountdown();

    Clock& clock_;
    std::optional<Activity> activity_;
    QString countdown_;
    TimerHandle ticks_;
};

}  // namespace ventaro
