#pragma once

// The lung test screen: the introduction until "Begin", then one test and its runner until the
// result's "Done" or until the screen is left. A test keeps the display awake in every phase, the
// finished one included; leaving cancels it and ends its Live Activity. Main thread only.

#include <memory>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "Pneumora/App/KeepAwakeModifier.h"
#include "Pneumora/App/ScreenServices.h"
#include "Pneumora/Tests/LungTestRunnerModel.h"
#include "VentaroSessions/LungTestController.h"

namespace ventaro {

class LungTestScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ventaro::ScreenServices* services READ services WRITE setServices NOTIFY servicesChanged)
    // Maps with "text" and "number" (drawn in a circle), one per step.
    Q_PROPERTY(QVariantList introRows READ introRows CONSTANT)
    Q_PROPERTY(bool canBegin READ canBegin NOTIFY canBeginChanged)
    // Present from "Begin" until the test is dropped.
    Q_PROPERTY(ventaro::LungTestRunnerModel* runner READ runner NOTIFY runnerChanged)

public:
    explicit LungTestScreenModel(QObject* parent = nullptr);
    ~LungTestScreenModel() override;

    ScreenServices* services() const { return services_; }
    void setServices(ScreenServices* services);
    static QVariantList introRows();
    bool canBegin() const;
    LungTestRunnerModel* runner() const { return runner_.get(); }
    LungTestController* controller() const { return controller_.get(); }
    bool keepsAwake() const { return keepAwake_ && keepAwake_->active(); }

    // A new test at the first step's dials, with its Live Activity.
    Q_INVOKABLE void begin();
    // The result's "Done": the Live Activities end and the introduction shows again.
    Q_INVOKABLE void close();
    Q_INVOKABLE void appear();
    // Cancels a test, drops it and ends the Live Activities.
    Q_INVOKABLE void disappear();

signals:
    void servicesChanged();
    void canBeginChanged();
    void runnerChanged();

private:
    void drop();

    QPointer<ScreenServices> services_;
    std::unique_ptr<KeepAwakeModifier> keepAwake_;
    std::unique_ptr<LungTestController> controller_;
    std::unique_ptr<LungTestRunnerModel> runner_;
    QMetaObject::Connection streaming_;
};

}  // namespace ventaro
