#pragma once

// The Sports tab: the list of programs with their pins, and the router's one-shot category
// request, which it takes (clearing it first) and turns into the page to open. Main thread only.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "Pneumora/App/AppRouter.h"
#include "Pneumora/Sports/SportsListModel.h"
#include "VentaroUI/SaveFailureText.h"

namespace ventaro {

class SportsScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ventaro::AppRouter* router READ router WRITE setRouter NOTIFY routerChanged)
    // The app's ProfileStore.
    Q_PROPERTY(QObject* profile READ profile WRITE setProfile NOTIFY profileChanged)
    Q_PROPERTY(ventaro::SportsListModel* categories READ categories CONSTANT)
    // The category whose page a request opened; empty while none is open.
    Q_PROPERTY(QString opened READ opened WRITE setOpened NOTIFY openedChanged)
    Q_PROPERTY(QString hint READ hintText CONSTANT)
    // Why the last pin change could not be saved, and the category whose row says so.
    Q_PROPERTY(ventaro::SaveFailureText* pinFailure READ pinFailure CONSTANT)
    Q_PROPERTY(QString pinFailureCategory READ pinFailureCategory NOTIFY pinFailureCategoryChanged)

public:
    static constexpr const char* hint =
        "Pin the categories you train for. Their sessions for today appear on the Today tab.";

    explicit SportsScreenModel(QObject* parent = nullptr);

    AppRouter* router() const { return router_; }
    void setRouter(AppRouter* router);
    QObject* profile() const;
    void setProfile(QObject* profile);
    SportsListModel* categories() const { return categories_; }
    static QString hintText() { return QString::fromUtf8(hint); }
    QString opened() const { return opened_; }
    void setOpened(const QString& id);

    // Serves a waiting category request: clears it, then opens its page.
    Q_INVOKABLE void takeRequest();
    Q_INVOKABLE void togglePin(const QString& id);
    SaveFailureText* pinFailure() { return &pinFailure_; }
    QString pinFailureCategory() const { return pinFailureCategory_; }

signals:
    void pinFailureCategoryChanged();
    void routerChanged();
    void profileChanged();
    void openedChanged();

private:
    QPointer<AppRouter> router_;
    QPointer<ProfileStore> profile_;
    SportsListModel* categories_;
    QString opened_;
    SaveFailureText pinFailure_;
    QString pinFailureCategory_;
};

}  // namespace ventaro
