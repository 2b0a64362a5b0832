#pragma once

// The Today card as QML draws it: its state, its text or its rows, kept current as pins and focus
// choices change and as training records are saved or deleted. Starting a row is left to the
// screen that shows the card. Main thread only.

#include <functional>

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "VentaroPlatform/Clock.h"
#include "VentaroStorage/ProfileStore.h"
#include "VentaroUI/TodayCard.h"

namespace ventaro {

class TodayCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screen that shows the card.")
    // "noPins", "restDay" or "sessions".
    Q_PROPERTY(QString state READ state NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    // Maps with "name", "detail", "caption", "categoryName", "symbol", "done" and "button".
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)

public:
    using Start = std::function<void(const SportCategory&, const PlanItem&)>;

    TodayCardModel(ProfileStore& profile, ModelContext& context, const Clock& clock, Calendar calendar,
                   QString pinHint, Start start, QObject* parent = nullptr);

    QString state() const;
    QString message() const;
    QVariantList rows() const;
    const TodayCardContent& content() const { return content_; }

    // Recomputes the plan for the current day.
    void refresh();
    Q_INVOKABLE void start(int row);

signals:
    void changed();

private:
    ProfileStore& profile_;
    ModelContext& context_;
    const Clock& clock_;
    Calendar calendar_;
    QString pinHint_;
    Start start_;
    TodayCardContent content_;
    Subscription saves_;
};

}  // namespace ventaro
