#include "VentaroUI/QmlTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QQuickStyle>

namespace ventaro::fixtures {
namespace {

QStringList collected;
QtMessageHandler previous = nullptr;

void collect(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const QLatin1String category(context.category ? context.category : "");
    // The engine names the file of most warnings; some (binding loops of an object made in C++
    // or by a component without a location) come only as "QML Type: …".
    const bool fromQml = category == QLatin1String("qml") || category == QLatin1String("js") ||
                         category.startsWith(QLatin1String("qt.qml")) || message.contains(QLatin1String(".qml")) ||
                         message.contains(QLatin1String("qrc:/")) || message.contains(QLatin1String("QML ")) ||
                         message.contains(QLatin1String("Binding loop detected"));
    if (type != QtDebugMsg && type != QtInfoMsg && fromQml) collected.push_back(message);
    if (previous) previous(type, context, message);
}

constexpr double slack = 1;  // rounding of positions and text metrics

bool isChecked(const QQuickItem* item) {
    if (item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
        return !item->property("text").toString().isEmpty();
    return item->inherits("QQuickControl");
}

// Where a text draws: its box, widened to the lines it lays out when they do not fit in it.
QRectF drawnRect(const QQuickItem* item) {
    QRectF rect(0, 0, item->width(), item->height());
    const QVariant contentWidth = item->property("contentWidth");
    const QVariant contentHeight = item->property("contentHeight");
    if (item->inherits("QQuickText") && contentWidth.isValid() && contentHeight.isValid()) {
        const double width = contentWidth.toDouble();
        const double height = contentHeight.toDouble();
        const int horizontal = item->property("effectiveHorizontalAlignment").toInt();
        const int vertical = item->property("verticalAlignment").toInt();
        if (width > rect.width()) {
            const double left = horizontal == Qt::AlignRight     ? rect.width() - width
                                : horizontal == Qt::AlignHCenter ? (rect.width() - width) / 2
                                                                 : 0;
            rect.setLeft(left);
            rect.setWidth(width);
        }
        if (height > rect.height()) {
            const double top = vertical == Qt::AlignBottom    ? rect.height() - height
                               : vertical == Qt::AlignVCenter ? (rect.height() - height) / 2
                                                              : 0;
            rect.setTop(top);
            rect.setHeight(height);
        }
    }
    return item->mapRectToScene(rect);
}

bool inside(const QRectF& rect, const QRectF& bounds, Qt::Orientations orientations) {
    if (orientations & Qt::Horizontal &&
        (rect.left() < bounds.left() - slack || rect.right() > bounds.right() + slack))
        return false;
    if (orientations & Qt::Vertical && (rect.top() < bounds.top() - slack || rect.bottom() > bounds.bottom() + slack))
        return false;
    return true;
}

// The directions a scroll area moves its content in.
Qt::Orientations scrolls(const QQuickItem* flickable) {
    Qt::Orientations directions;
    if (flickable->property("contentWidth").toDouble() > flickable->width() + slack) directions |= Qt::Horizontal;
    if (flickable->property("contentHeight").toDouble() > flickable->height() + slack) directions |= Qt::Vertical;
    return directions;
}

void checkLayout(const QQuickItem* item, const QRectF& window, QStringList& problems) {
    if (!isShown(item)) return;
    const qsizetype before = problems.size();
    if (isChecked(item)) {
        QRectF rect = drawnRect(item);
        // A text that clips its own lines draws only its box, and shows less than it says.
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        if (item->clip() && !inside(rect, box, Qt::Horizontal | Qt::Vertical)) {
            problems.push_back(QStringLiteral("%1 is clipped").arg(describe(item)));
            rect = box;
        }
        // The window and every clipping ancestor bound it, except along the way a scroll area
        // moves; above a scroll area only that area's own place counts.
        Qt::Orientations checked = Qt::Horizontal | Qt::Vertical;
        for (const QQuickItem* parent = item->parentItem(); parent != nullptr && checked; parent = parent->parentItem()) {
            if (parent->inherits("QQuickFlickable")) checked &= ~scrolls(parent);
            const QRectF bounds = parent->mapRectToScene(QRectF(0, 0, parent->width(), parent->height()));
            if (checked && parent->clip() && !inside(rect, bounds, checked))
                problems.push_back(QStringLiteral("%1 is cut by %2").arg(describe(item), describe(parent)));
        }
        if (checked && !inside(rect, window, checked))
            problems.push_back(QStringLiteral("%1 extends outside the window").arg(describe(item)));
        // So does one that ends in an ellipsis or stops at its line limit, wherever it stands,
        // unless it is an excerpt of a text shown in full elsewhere.
        if (item->property("truncated").toBool() && !item->property("excerpt").toBool())
            problems.push_back(QStringLiteral("%1 is elided").arg(describe(item)));
    }
    if (problems.size() > before) return;  // the parts of a control that does not fit say no more
    for (const QQuickItem* child : item->childItems()) checkLayout(child, window, problems);
}

struct ShownText {
    const QQuickItem* item;
    QRectF rect;               // what of it can be seen, in the scene
    const QQuickItem* layer;   // the popup it lies in, or null for the page
};

bool shownAll(const QQuickItem* item) {
    for (; item != nullptr; item = item->parentItem())
        if (!item->isVisible() || item->opacity() <= 0) return false;
    return true;
}

// A text that a layout left no width still draws its line, so only what hides it counts here.
void collectTexts(const QQuickItem* item, QRectF visibleArea, const QQuickItem* layer, std::vector<ShownText>& texts) {
    if (!item->isVisible() || item->opacity() <= 0) return;
    if (item->inherits("QQuickPopupItem")) layer = item;
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty()) {
        const QRectF seen = drawnRect(item).intersected(visibleArea);
        if (!seen.isEmpty()) texts.push_back({item, seen, layer});
    }
    if (item->clip()) visibleArea = visibleArea.intersected(box);
    for (const QQuickItem* child : item->childItems()) collectTexts(child, visibleArea, layer, texts);
}

bool holds(const QQuickItem* outer, const QQuickItem* inner) {
    for (; inner != nullptr; inner = inner->parentItem())
        if (inner == outer) return true;
    return false;
}

}  // namespace

QStringList overlappingTexts(QQuickWindow& window) {
    std::vector<ShownText> texts;
    if (shownAll(window.contentItem()))
        collectTexts(window.contentItem(), QRectF(0, 0, window.width(), window.height()), nullptr, texts);
    QStringList problems;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const ShownText& a = texts[i];
            const ShownText& b = texts[j];
            if (a.layer != b.layer || holds(a.item, b.item) || holds(b.item, a.item)) continue;
            const QRectF common = a.rect.intersected(b.rect);
            if (common.width() > slack && common.height() > slack)
                problems.push_back(QStringLiteral("%1 overlaps %2").arg(describe(a.item), describe(b.item)));
        }
    }
    return problems;
}

bool isShown(const QQuickItem* item) {
    return item->isVisible() && item->opacity() > 0 && item->width() > 0 && item->height() > 0;
}

QString describe(const QQuickItem* item) {
    QString name = item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className())
                                                : item->objectName();
    const QString text = item->property("text").toString();
    if (!text.isEmpty()) name += QStringLiteral(" \"%1\"").arg(text.left(40));
    return name;
}

QStringList layoutProblems(QQuickWindow& window) {
    QStringList problems;
    checkLayout(window.contentItem(), QRectF(0, 0, window.width(), window.height()), problems);
    problems.removeDuplicates();
    return problems;
}

void useAppStyle() {
    static const bool styled = [] {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        return true;
    }();
    (void)styled;
}

bool waitUntil(const std::function<bool()>& done, int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

namespace {

QQuickItem* findInTree(QQuickItem* root, const QString& objectName) {
    if (root->objectName() == objectName) return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = findInTree(child, objectName)) return found;
    return nullptr;
}

// A closed popup's items are out of the window's tree (an open one's are under its overlay).
QQuickItem* findInClosedPopups(QQuickItem* root, const QString& objectName) {
    for (QObject* child : root->children())
        if (child->inherits("QQuickPopup") && !child->property("visible").toBool())
            if (QQuickItem* found = findItem(child->property("contentItem").value<QQuickItem*>(), objectName))
                return found;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = findInClosedPopups(child, objectName)) return found;
    return nullptr;
}

}  // namespace

QQuickItem* findItem(QQuickItem* root, const QString& objectName) {
    if (root == nullptr) return nullptr;
    if (QQuickItem* found = findInTree(root, objectName)) return found;
    return findInClosedPopups(root, objectName);
}

std::vector<QQuickItem*> findItems(QQuickItem* root, const QString& prefix) {
    std::vector<QQuickItem*> found;
    if (root == nullptr) return found;
    if (root->objectName().startsWith(prefix)) found.push_back(root);
    for (QQuickItem* child : root->childItems()) {
        const auto below = findItems(child, prefix);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

QImage savePicture(QQuickWindow& window, const QString& folder, const QString& name) {
    waitUntil([] { return false; }, 100);
    const QImage picture = window.grabWindow();
    const bool saved = !picture.isNull() && QDir().mkpath(folder) &&
                       picture.save(QStringLiteral("%1/%2.png").arg(folder, name));
    return saved ? picture : QImage();
}

QmlWarnings::QmlWarnings() {
    collected.clear();
    previous = qInstallMessageHandler(collect);
}

QmlWarnings::~QmlWarnings() { qInstallMessageHandler(previous); }

const QStringList& QmlWarnings::messages() const { return collected; }

}  // namespace ventaro::fixtures
