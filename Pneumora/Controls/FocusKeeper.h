#pragma once

// Keeps the keyboard's place when the control that had it goes: a list made anew after a save
// makes its rows anew, and a deleted row takes its menu or dialog with it. The keys then go to the
// control made in its place (the same names, so a row's successor after a delete), else, for a
// row of a list or a control in one, to the same in the row before (the deleted one was the last),
// else to the first control of the row's list or section, its nearest named ancestor (it is empty
// now); always on the same page: the window's pages or the sheet over them. Nothing moves while a
// menu or dialog holds the keys or once another control has them. And the keys never stay below
// what covers them: fallen to nothing, or to a page under an open sheet or dialog, they go to the
// place kept on it, else to the sheet or dialog itself.

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

#include <utility>
#include <vector>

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
    // The control that had the keys on a page, and its names.
    struct Place {
        QPointer<QQuickItem> control;
        QStringList names;
    };

    void focusChanged();
    void restore();
    // A sheet that closed starts afresh when it opens again: what it held then is not there now.
    void forgetClosedSheets();
    // The place kept on the open sheet (its popup's item), or on the window's pages for none.
    Place& placeOn(QQuickItem* sheet);
    // The control on the page that takes the place of the lost one; none when there is none.
    static QQuickItem* successor(const QStringList& lost, QQuickItem& page);

    QPointer<QQuickWindow> window_;
    Place pages_;
    // One place per open sheet, the window's pages keeping theirs beneath.
    std::vector<std::pair<QPointer<QQuickItem>, Place>> sheets_;
    bool restoring_ = false;
};

}  // namespace ventaro
