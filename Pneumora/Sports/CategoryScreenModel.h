#pragma once

// A program page: one catalog category with the focus the profile chose for it, its week with
// today's sessions marked done, its suggestions by purpose and its pin. Kept current as the focus
// map, the pins and the history change. Its writes go to the profile (focus, pin) and to the
// router (a training request). Main thread only.

#include <optional>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include "Pneumora/App/AppRouter.h"
#include "Pneumora/App/HistoryStore.h"
#include "Pneumora/Sports/SuggestionListModel.h"
#include "Pneumora/Sports/WeekStripModel.h"
#include "VentaroUI/SaveFailureText.h"
#include "VentaroCore/Calendar.h"
#include "VentaroCore/SportCategory.h"
#include "VentaroStorage/ProfileStore.h"

namespace ventaro {

class CategoryScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString categoryID READ categoryID WRITE setCategoryID NOTIFY changed)
    Q_PROPERTY(ventaro::AppRouter* router READ router WRITE setRouter NOTIFY routerChanged)
    // The app's ProfileStore.
    Q_PROPERTY(QObject* profile READ profile WRITE setProfile NOTIFY changed)
    Q_PROPERTY(ventaro::HistoryStore* history READ history WRITE setHistory NOTIFY changed)

    Q_PROPERTY(bool known READ known NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(QString icon READ icon NOTIFY changed)
    Q_PROPERTY(bool showsFreedivingLink READ showsFreedivingLink NOTIFY changed)
    // "none", "segmented" or "menu".
    Q_PROPERTY(QString picker READ picker NOTIFY changed)
    Q_PROPERTY(QStringList focusNames READ focusNames NOTIFY changed)
    Q_PROPERTY(int focusIndex READ focusIndex WRITE chooseFocus NOTIFY changed)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    Q_PROPERTY(QString badge READ badge NOTIFY changed)
    Q_PROPERTY(QString badgeColor READ badgeColor NOTIFY changed)
    Q_PROPERTY(double badgeOpacity READ badgeOpacity NOTIFY changed)
    // Monday 0 … Sunday 6; -1 when the clock's moment has no weekday.
    Q_PROPERTY(int todayIndex READ todayIndex NOTIFY changed)
    Q_PROPERTY(ventaro::WeekStripModel* week READ week CONSTANT)
    Q_PROPERTY(ventaro::SuggestionListModel* suggestions READ suggestions CONSTANT)
    Q_PROPERTY(bool pinned READ pinned NOTIFY changed)
    Q_PROPERTY(QString pinLabel READ pinLabel NOTIFY changed)
    Q_PROPERTY(QString pinIcon READ pinIcon NOTIFY changed)
    // Why the last pin change, or the last focus chosen, could not be saved.
    Q_PROPERTY(ventaro::SaveFailureText* pinFailure READ pinFailure CONSTANT)
    Q_PROPERTY(ventaro::SaveFailureText* focusFailure READ focusFailure CONSTANT)

public:
    explicit CategoryScreenModel(QObject* parent = nullptr);

    QString categoryID() const { return categoryID_; }
    void setCategoryID(const QString& id);
    AppRouter* router() const { return router_; }
    void setRouter(AppRouter* router);
    QObject* profile() const;
    void setProfile(QObject* profile);
    HistoryStore* history() const { return history_; }
    void setHistory(HistoryStore* history);
    // The calendar that days are counted in; the system's unless a test sets one.
    void setCalendar(Calendar calendar);

    const std::optional<SportCategory>& category() const { return category_; }
    bool known() const { return category_.has_value(); }
    QString name() const;
    QString description() const;
    QString icon() const;
    bool showsFreedivingLink() const;
    QString picker() const;
    QStringList focusNames() const;
    int focusIndex() const;
    QString summary() const;
    QString badge() const;
    QString badgeColor() const;
    double badgeOpacity() const;
    int todayIndex() const { return today_.value_or(-1); }
    WeekStripModel* week() const { return week_; }
    SuggestionListModel* suggestions() const { return suggestions_; }
    bool pinned() const;
    QString pinLabel() const;
    QString pinIcon() const;

    // Stores the focus at that place of the picker as the category's choice.
    void chooseFocus(int index);
    // Presents a day's planned session with its level and length.
    Q_INVOKABLE void startPlanned(int day, int entry);
    // Presents a suggested exercise without a plan.
    Q_INVOKABLE void startSuggestion(int row);
    Q_INVOKABLE void togglePin();
    SaveFailureText* pinFailure() { return &pinFailure_; }
    SaveFailureText* focusFailure() { return &focusFailure_; }

signals:
    void changed();
    void routerChanged();

private:
    void rebuild();
    void markDone();
    void start(std::int64_t exerciseID, std::optional<PlanItem> item);

    QString categoryID_;
    QPointer<AppRouter> router_;
    QPointer<ProfileStore> profile_;
    QPointer<HistoryStore> history_;
    Calendar calendar_ = Calendar::current();
    std::optional<SportCategory> category_;
    std::optional<SportFocus> focus_;
    std::optional<int> today_;
    WeekStripModel* week_;
    SuggestionListModel* suggestions_;
    SaveFailureText pinFailure_;
    SaveFailureText focusFailure_;
};

}  // namespace ventaro
