#pragma once

// Keeps the keyboard's place when the control that had it goes: a list made anew after a save
// makes its rows anew, and a deleted row takes its menu or dialog with it. The keys then go to the
// control made in its place (the same names, so a row's successor after a delete), else, for a
// row of a list or a control in one, to the same in the row before (the deleted one was the last),
// else to the first control of the row's list or section, its nearest named ancestor (it is empty
// now). Nothing moves while a popup holds the keys or once another control has them.

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

namespace ventaro {

class FocusKeeper : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    void follow(QQuickWindow& window);

    // The names to look for in place of a lost control with these names (FocusOrigin::names):
    // its own, then, for a row named "…_N" or a control in one (a row's delete button), those of
    // the same in row N − 1. None for a row 0 or a control in no row.
    static QList<QStringList> successors(const QStringList& names);

private:
    void focusChanged();
    void restore();

    QPointer<QQuickWindow> window_;
    QPointer<QQuickItem> last_;
    QStringList lastNames_;
    bool restoring_ = false;
};

}  // namespace ventaro
