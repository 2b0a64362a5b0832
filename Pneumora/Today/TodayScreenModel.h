#pragma once

// The Today tab: the Today card, the pinned programs as chips, the training statistics and the
// latest lung test, each kept current from the profile store and the history. Its only writes go
// to the router (a training request, the Training tab, a category page) and to the pins. Main
// thread only.

#include <optional>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "Pneumora/App/AppRouter.h"
#include "Pneumora/App/HistoryStore.h"
#include "Pneumora/Today/TodayStatistics.h"
#include "VentaroCore/Calendar.h"
#include "VentaroStorage/ProfileStore.h"
#include "VentaroUI/ExpectedValuesGridModel.h"
#include "VentaroUI/SaveFailureText.h"
#include "VentaroUI/TodayCardModel.h"

namespace ventaro {

class TodayScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ventaro::AppRouter* router READ router WRITE setRouter NOTIFY routerChanged)
    // The app's ProfileStore.
    Q_PROPERTY(QObject* profile READ profile WRITE setProfile NOTIFY profileChanged)
    Q_PROPERTY(ventaro::HistoryStore* history READ history WRITE setHistory NOTIFY historyChanged)
    Q_PROPERTY(ventaro::TodayCardModel* card READ card NOTIFY cardChanged)
    // Maps with "id", "name" and "icon" (a glyph), in pin order; unknown ids left out.
    Q_PROPERTY(QVariantList chips READ chips NOTIFY chipsChanged)
    // Why the last unpin could not be saved (the chip stays).
    Q_PROPERTY(ventaro::SaveFailureText* pinFailure READ pinFailure CONSTANT)
    // Maps with "title" and "value".
    Q_PROPERTY(QVariantList statistics READ statistics NOTIFY historyRead)
    Q_PROPERTY(bool hasLungTest READ hasLungTest NOTIFY historyRead)
    Q_PROPERTY(ventaro::ExpectedValuesGridModel* lungTest READ lungTest NOTIFY historyRead)
    Q_PROPERTY(QString lungTestDate READ lungTestDate NOTIFY historyRead)

public:
    static constexpr const char* pinHint = "Pin a sport on the Sports tab to see its sessions for today here.";

    explicit TodayScreenModel(QObject* parent = nullptr);
    ~TodayScreenModel() override;

    AppRouter* router() const { return router_; }
    void setRouter(AppRouter* router);
    QObject* profile() const;
    void setProfile(QObject* profile);
    HistoryStore* history() const { return history_; }
    void setHistory(HistoryStore* history);
    // The calendar that days and streaks are counted in; the system's unless a test sets one.
    void setCalendar(Calendar calendar);

    TodayCardModel* card() const { return card_; }
    QVariantList chips() const;
    QVariantList statistics() const;
    bool hasLungTest() const { return lungTest_ != nullptr; }
    ExpectedValuesGridModel* lungTest() const { return lungTest_; }
    QString lungTestDate() const { return lungTestDate_; }

    Q_INVOKABLE void openCategory(const QString& id);
    Q_INVOKABLE void unpin(const QString& id);
    SaveFailureText* pinFailure() { return &pinFailure_; }
    Q_INVOKABLE void startTraining();
    // What the card's buttons do: present the planned exercise, when the catalog has it.
    void start(const PlanItem& item);

signals:
    void routerChanged();
    void profileChanged();
    void historyChanged();
    void cardChanged();
    void chipsChanged();
    void historyRead();

private:
    void rebuild();
    void readHistory();

    QPointer<AppRouter> router_;
    QPointer<ProfileStore> profile_;
    QPointer<HistoryStore> history_;
    Calendar calendar_ = Calendar::current();
    TodayCardModel* card_ = nullptr;
    ExpectedValuesGridModel* lungTest_ = nullptr;
    QString lungTestDate_;
    std::vector<TodayStatistics::Tile> tiles_;
    QMetaObject::Connection saves_;
    SaveFailureText pinFailure_;
};

}  // namespace ventaro
