#pragma once

// Helpers for tests that load QML: the app's style, running the event loop, finding items,
// pictures for review and catching QML warnings.

#include <functional>
#include <vector>

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QStringList>

namespace ventaro::fixtures {

// The style the app uses; takes effect once, before the first window of the process.
void useAppStyle();

// Runs the event loop until done() or the time is up; the last done().
bool waitUntil(const std::function<bool()>& done, int milliseconds = 10000);

// The first item under root with the name, or null: in the visual tree, else in a closed popup that
// an item of it declares (a sheet's items are found whether it shows or not).
QQuickItem* findItem(QQuickItem* root, const QString& objectName);
// Every such item, in tree order.
std::vector<QQuickItem*> findItems(QQuickItem* root, const QString& prefix);

// Whether the item is drawn at all: visible, not transparent, and not of zero size.
bool isShown(const QQuickItem* item);
// The item's object name, else its class, with the start of its text; for failure messages.
QString describe(const QQuickItem* item);

// Once the window has had a moment to settle, saves its picture as <folder>/<name>.png in the
// working folder for review; the picture, null when it could not be taken or saved.
QImage savePicture(QQuickWindow& window, const QString& folder, const QString& name);

// Every visible text or control of the window that extends outside it, or past a parent that
// clips it, or whose text runs past its own box, or is elided or clipped by itself; scroll areas
// may hold more than they show in the direction they scroll, and a text whose property "excerpt"
// is true (a line-limited view of a text shown in full elsewhere) may be elided. One line per
// problem, naming the item.
QStringList layoutProblems(QQuickWindow& window);

// Every two shown texts of the window that draw over each other, where neither holds the other and
// both lie in the same layer (the page, or one popup): a text's part that a clipping ancestor cuts
// away does not count. One line per pair, naming both.
QStringList overlappingTexts(QQuickWindow& window);

// Collects every warning the QML engine or a QML file reports while it lives.
class QmlWarnings {
public:
    QmlWarnings();
    ~QmlWarnings();
    QmlWarnings(const QmlWarnings&) = delete;
    QmlWarnings& operator=(const QmlWarnings&) = delete;

    const QStringList& messages() const;
};

}  // namespace ventaro::fixtures
