#pragma once

// The Today widget's texts, icons, colours and links for one family, from one entry. The views
// only lay them out. Families: "small", "medium", "rectangular", "circular", "inline"; any other
// family is drawn as small.

#include <QColor>
#include <QObject>
#include <QSize>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "VentaroWidgets/TodayEntry.h"

namespace ventaro {

class TodayWidgetModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The widget program makes the model of each widget.")
    Q_PROPERTY(QString family READ family WRITE setFamily NOTIFY changed)
    Q_PROPERTY(QString layout READ layout NOTIFY changed)
    Q_PROPERTY(QSize size READ size NOTIFY changed)
    Q_PROPERTY(QString streakNumber READ streakNumber NOTIFY changed)
    Q_PROPERTY(QString streakText READ streakText NOTIFY changed)
    Q_PROPERTY(QColor streakColor READ streakColor NOTIFY changed)
    Q_PROPERTY(bool hasNext READ hasNext NOTIFY changed)
    Q_PROPERTY(QString nextName READ nextName NOTIFY changed)
    Q_PROPERTY(QString nextIcon READ nextIcon NOTIFY changed)
    Q_PROPERTY(QColor nextIconColor READ nextIconColor NOTIFY changed)
    Q_PROPERTY(QString smallCaption READ smallCaption NOTIFY changed)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(QString moreText READ moreText NOTIFY changed)
    Q_PROPERTY(QString rectangularTitle READ rectangularTitle NOTIFY changed)
    Q_PROPERTY(QString progressText READ progressText NOTIFY changed)
    Q_PROPERTY(QString inlineText READ inlineText NOTIFY changed)
    Q_PROPERTY(QString nextLink READ nextLink NOTIFY changed)
    Q_PROPERTY(QString todayLink READ todayLink CONSTANT)
    Q_PROPERTY(QString flameIcon READ flameIcon CONSTANT)
    Q_PROPERTY(QString displayName READ displayName CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)

public:
    explicit TodayWidgetModel(QObject* parent = nullptr);

    const TodayEntry& entry() const { return entry_; }
    void setEntry(TodayEntry entry);

    QString family() const { return family_; }
    void setFamily(const QString& family);
    QString layout() const;
    // The layout's size in points, as a phone lays the families out.
    QSize size() const;

    QString streakNumber() const;
    QString streakText() const;  // "4-day streak"
    QColor streakColor() const;
    bool hasNext() const { return entry_.next().has_value(); }
    QString nextName() const;
    QString nextIcon() const;
    QColor nextIconColor() const;
    // The next session's detail with fewer than two sessions, else the progress text.
    QString smallCaption() const;
    QString emptyText() const;
    // The first three sessions: name, detail, icon, iconColor, trailingIcon, link.
    QVariantList rows() const;
    QString moreText() const;  // "2 more", empty with three sessions or fewer
    QString rectangularTitle() const;
    QString progressText() const;  // "1 of 3 done", empty with fewer than two sessions
    QString inlineText() const;
    QString nextLink() const;
    static QString todayLink();
    static QString flameIcon();
    // The widget's name and description, as a widget gallery lists it.
    static QString displayName();
    static QString description();

    // A tap on the widget: on the medium layout, on the session row of that index (from 0) or
    // elsewhere (-1). Opens exactly one link: the row's session, else the layout's own link.
    Q_INVOKABLE void tap(int row);

signals:
    void changed();
    void linkActivated(const QString& link);

private:
    TodayEntry entry_;
    QString family_ = QStringLiteral("small");
};

}  // namespace ventaro
