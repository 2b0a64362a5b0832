#pragma once

// The Training tab: the built-in exercises grouped and filtered by the search text, and the
// request that presents a tapped one. Main thread only.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "Pneumora/App/AppRouter.h"

namespace ventaro {

class TrainingScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ventaro::AppRouter* router READ router WRITE setRouter NOTIFY routerChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    // Maps with "title", "footer" and "rows"; a row has "id", "name", "description", "kind",
    // "hasBadge", "badge", "badgeColor" and "badgeOpacity".
    Q_PROPERTY(QVariantList groups READ groups NOTIFY queryChanged)
    Q_PROPERTY(QString noMatchText READ noMatchText NOTIFY queryChanged)
    // Maps with "key", "name", "description", "reason", "badge", "badgeColor" and "badgeOpacity".
    Q_PROPERTY(QVariantList unavailable READ unavailable CONSTANT)

public:
    explicit TrainingScreenModel(QObject* parent = nullptr);

    AppRouter* router() const { return router_; }
    void setRouter(AppRouter* router);
    QString query() const { return query_; }
    void setQuery(const QString& query);

    QVariantList groups() const;
    QString noMatchText() const;
    static QVariantList unavailable();

    // Presents the built-in exercise with the id, with no plan.
    Q_INVOKABLE void start(qint64 exerciseID);

signals:
    void routerChanged();
    void queryChanged();

private:
    QPointer<AppRouter> router_;
    QString query_;
};

}  // namespace ventaro
