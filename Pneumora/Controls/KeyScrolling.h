#pragma once

// Moves a scroll area by the keys that scroll a page: Up and Down by a line, Page Up and Page Down
// by what it shows, Home and End to its ends. For a part that holds nothing Tab reaches (a live
// display, texts), so that what lies past its edge can still be brought into view by keys.

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace ventaro {

class KeyScrolling : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // A line: about two lines of text.
    static constexpr double lineStep = 40;

    using QObject::QObject;

    // Scrolls the flickable along its height for the key; whether it moved (false for other keys,
    // a flickable that shows all it holds, or one already at that end).
    Q_INVOKABLE static bool scroll(QQuickItem* flickable, int key);
};

}  // namespace ventaro
