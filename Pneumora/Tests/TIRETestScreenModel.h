#pragma once

// The TIRE test screen: the introduction with the instructions, the dials, the start and the
// history; then one test through its zeroing, its six breaths with their rests and its result,
// which saves a complete test once, committed at once ("Saved" only after success, "Could not
// save: …" otherwise). It plays a medium haptic on every step of the test and a success one when
// it finishes, keeps the display awake while the test zeroes or runs, and stops the test when the
// screen is left. Main thread only.

#include <memory>
#include <string>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "Pneumora/App/KeepAwakeModifier.h"
#include "Pneumora/App/ScreenServices.h"
#include "Pneumora/Tests/TIREHistoryModel.h"
#include "VentaroSessions/TIREController.h"
#include "VentaroUI/PressureChart.h"

namespace ventaro {

class TIRETestScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ventaro::ScreenServices* services READ services WRITE setServices NOTIFY servicesChanged)
    Q_PROPERTY(ventaro::TIREHistoryModel* history READ history NOTIFY servicesChanged)
    Q_PROPERTY(QString instructions READ instructions CONSTANT)
    Q_PROPERTY(QVariantList dialBoxes READ dialBoxes CONSTANT)
    Q_PROPERTY(bool canStart READ canStart NOTIFY canStartChanged)
    // "intro", "zeroing", "running" or "finished".
    Q_PROPERTY(QString view READ view NOTIFY changed)
    Q_PROPERTY(bool isActive READ isActive NOTIFY changed)
    Q_PROPERTY(QString stepTitle READ stepTitle NOTIFY changed)
    Q_PROPERTY(QString stepInstruction READ stepInstruction NOTIFY changed)
    Q_PROPERTY(bool showsLiveValues READ showsLiveValues NOTIFY changed)
    Q_PROPERTY(QString liveValues READ liveValues NOTIFY changed)
    Q_PROPERTY(QString liveValuesSpoken READ liveValuesSpoken NOTIFY changed)
    Q_PROPERTY(bool showsRest READ showsRest NOTIFY changed)
    Q_PROPERTY(QString restLeft READ restLeft NOTIFY changed)
    Q_PROPERTY(QString restLeftSpoken READ restLeftSpoken NOTIFY changed)
    Q_PROPERTY(ventaro::PressureChart chart READ chart NOTIFY changed)
    // Maps with "number", "smip", "peak", "time" and their spoken forms ("numberSpoken" …).
    Q_PROPERTY(QVariantList breathRows READ breathRows NOTIFY changed)
    Q_PROPERTY(QString total READ total NOTIFY changed)
    Q_PROPERTY(QString totalSpoken READ totalSpoken NOTIFY changed)
    Q_PROPERTY(QString totalLabel READ totalLabel NOTIFY changed)
    // Maps with "label" and "value".
    Q_PROPERTY(QVariantList summaryRows READ summaryRows NOTIFY changed)
    Q_PROPERTY(bool isComplete READ isComplete NOTIFY changed)
    Q_PROPERTY(QString saveLabel READ saveLabel NOTIFY savedChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY savedChanged)
    Q_PROPERTY(QString saveError READ saveError NOTIFY savedChanged)  // empty unless the save failed

public:
    explicit TIRETestScreenModel(QObject* parent = nullptr);
    ~TIRETestScreenModel() override;

    ScreenServices* services() const { return services_; }
    void setServices(ScreenServices* services);
    TIREHistoryModel* history() const { return history_.get(); }
    static QString instructions();
    static QVariantList dialBoxes();
    bool canStart() const;
    TIREController* controller() const { return controller_.get(); }
    bool isSaved() const { return saved_; }
    bool keepsAwake() const { return keepAwake_ && keepAwake_->active(); }

    QString view() const;
    bool isActive() const;
    QString stepTitle() const;
    QString stepInstruction() const;
    bool showsLiveValues() const;
    QString liveValues() const;
    QString liveValuesSpoken() const;
    bool showsRest() const;
    QString restLeft() const;
    QString restLeftSpoken() const;
    PressureChart chart() const;
    QVariantList breathRows() const;
    QString total() const;
    QString totalSpoken() const;
    QString totalLabel() const;
    QVariantList summaryRows() const;
    bool isComplete() const;
    QString saveLabel() const;
    bool canSave() const;
    QString saveError() const { return saveError_; }

    // A new test, zeroing the trainer.
    Q_INVOKABLE void start();
    Q_INVOKABLE void skipRest();
    // "Cancel" while zeroing and "End test" while running.
    Q_INVOKABLE void stop();
    // Stores a complete test as a record dated now, once.
    Q_INVOKABLE void save();
    // Back to the introduction.
    Q_INVOKABLE void done();
    Q_INVOKABLE void appear();
    // Stops a test as "End test" would.
    Q_INVOKABLE void disappear();

signals:
    void servicesChanged();
    void canStartChanged();
    void changed();
    void savedChanged();

private:
    void phaseChanged();
    void followKey();
    void drop();
    const TIRETest& test() const { return controller_->test(); }

    QPointer<ScreenServices> services_;
    std::unique_ptr<TIREHistoryModel> history_;
    std::unique_ptr<KeepAwakeModifier> keepAwake_;
    std::unique_ptr<TIREController> controller_;
    std::string breathPhaseKey_;
    bool saved_ = false;
    QString saveError_;
    QMetaObject::Connection streaming_;
};

}  // namespace ventaro
