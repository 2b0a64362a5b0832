#include "VentaroUI/DrawingChecks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include <QColor>
#include <QFont>

#include "VentaroUI/QmlTestSupport.h"
#include "VentaroUI/SymbolFont.h"

namespace ventaro::fixtures {
namespace {

constexpr double step = 4;      // between the points looked at, in window pixels
constexpr int tolerance = 3;    // per channel, for rounding in the renderer

bool isText(const QQuickItem* item) {
    return item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

// Every shown item under root, root included; hidden or transparent branches are left out.
void walk(QQuickItem* root, const std::function<void(QQuickItem*)>& visit) {
    if (!isShown(root)) return;
    visit(root);
    for (QQuickItem* child : root->childItems()) walk(child, visit);
}

bool hasLetter(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

bool isTransparent(const QColor& color) { return !color.isValid() || color.alpha() == 0; }

QRectF sceneRect(const QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

// A text's box, widened to the lines it lays out when they run past it.
QRectF textRect(const QQuickItem* item) {
    const QRectF box(0, 0, item->width(), item->height());
    const QRectF lines(0, 0, item->property("contentWidth").toDouble(), item->property("contentHeight").toDouble());
    return item->mapRectToScene(box.united(lines));
}

// Where an item of a popup draws over its background: all of a text, picture, shape or filled
// rectangle; only the edges of an empty rectangle (an entry's background while it is not
// highlighted), as wide as a border it may have; nothing of other items.
std::vector<QRectF> drawnOverBackground(const QQuickItem* item) {
    if (isText(item)) return {textRect(item)};
    if (item->inherits("QQuickImage") || item->inherits("QQuickShape") ||
        item->inherits("QQuickCanvasItem") || item->inherits("QQuickPaintedItem"))
        return {sceneRect(item)};
    if (!item->inherits("QQuickRectangle")) return {};
    if (!isTransparent(item->property("color").value<QColor>())) return {sceneRect(item)};
    const auto* border = item->property("border").value<QObject*>();
    const double width = border != nullptr ? border->property("width").toDouble() + 1 : 0;
    if (width <= 1) return {};
    const QRectF rect = sceneRect(item);
    return {QRectF(rect.left(), rect.top(), rect.width(), width), QRectF(rect.left(), rect.bottom() - width, rect.width(), width),
            QRectF(rect.left(), rect.top(), width, rect.height()), QRectF(rect.right() - width, rect.top(), width, rect.height())};
}

bool sameColour(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// A popup by its name, or else its type: the item that draws it has neither.
QString describePopup(const QQuickItem* popup, const QQuickItem* background) {
    const QObject* owner = background != nullptr ? background->parent() : nullptr;
    if (owner == nullptr || owner == popup) return describe(popup);
    return owner->objectName().isEmpty() ? QString::fromLatin1(owner->metaObject()->className()) : owner->objectName();
}

// The problem of one popup, leaving out the places that popups opened over it cover.
QString backgroundProblem(QQuickItem* popup, std::vector<QRectF> covered, const QImage& picture, double scale) {
    auto* background = popup->property("background").value<QQuickItem*>();
    const QString name = describePopup(popup, background);
    if (background == nullptr || !isShown(background)) return QStringLiteral("%1 has no background").arg(name);
    const QColor colour = background->property("color").value<QColor>();
    if (isTransparent(colour) || colour.alpha() < 255)
        return QStringLiteral("%1 has no opaque background colour").arg(name);

    for (QQuickItem* child : popup->childItems())
        if (child != background)
            walk(child, [&](QQuickItem* item) {
                for (const QRectF& rect : drawnOverBackground(item)) covered.push_back(rect);
            });

    // Inside the rounded corners and the border.
    const double inset = background->property("radius").toDouble() + 2;
    const QRectF area = background->mapRectToScene(QRectF(0, 0, background->width(), background->height()))
                            .adjusted(inset, inset, -inset, -inset)
                            .intersected(QRectF(0, 0, picture.width() / scale, picture.height() / scale));
    int looked = 0;
    int differ = 0;
    for (double y = area.top(); y < area.bottom(); y += step)
        for (double x = area.left(); x < area.right(); x += step) {
            const QPointF point(x, y);
            if (std::any_of(covered.cbegin(), covered.cend(), [&](const QRectF& r) { return r.contains(point); }))
                continue;
            ++looked;
            const QPoint pixel(static_cast<int>(std::floor(x * scale)), static_cast<int>(std::floor(y * scale)));
            if (!sameColour(picture.pixelColor(pixel), colour)) ++differ;
        }
    if (differ == 0) return {};
    return QStringLiteral("%1 shows what lies under it at %2 of %3 points").arg(name).arg(differ).arg(looked);
}

}  // namespace

QStringList symbolFontWords(QQuickWindow& window) {
    QStringList words;
    walk(window.contentItem(), [&](QQuickItem* item) {
        if (isText(item) && item->property("font").value<QFont>().family() == SymbolFont::family() &&
            hasLetter(item->property("text").toString()))
            words.push_back(describe(item));
    });
    return words;
}

std::vector<QQuickItem*> openPopups(QQuickWindow& window) {
    std::vector<QQuickItem*> popups;
    walk(window.contentItem(), [&](QQuickItem* item) {
        if (item->inherits("QQuickPopupItem")) popups.push_back(item);
    });
    return popups;
}

QStringList popupBackgroundProblems(QQuickWindow& window, const QImage& picture) {
    QStringList problems;
    const double scale = window.width() > 0 ? picture.width() / static_cast<double>(window.width()) : 1;
    const std::vector<QQuickItem*> popups = openPopups(window);
    for (auto popup = popups.cbegin(); popup != popups.cend(); ++popup) {
        std::vector<QRectF> above;
        for (auto over = popup + 1; over != popups.cend(); ++over) above.push_back(sceneRect(*over));
        const QString problem = backgroundProblem(*popup, std::move(above), picture, scale);
        if (!problem.isEmpty()) problems.push_back(problem);
    }
    return problems;
}

}  // namespace ventaro::fixtures
