/*
 * Turns a TodayEntry and a widget family into the texts, icons, colours and links that the layouts
 * show. setEntry() and setFamily() are the inputs, and each signals only on a real change. The
 * getters keep no results of their own but derive them from the stored entry, mostly through
 * next(), so they agree with one another after a change. tap() goes the other way and turns a
 * touched row into a link to open.
 */
#include "VentaroWidgets/TodayWidgetModel.h"

#include <algorithm>
#include <array>

#include <QVariantMap>

#include "VentaroShared/SymbolGlyphs.h"
#include "VentaroShared/VentaroLink.h"
#include "VentaroWidgets/WidgetColors.h"

namespace ventaro {
namespace {

constexpr std::size_t mediumRows = 3;  // the rows the medium layout lists

QString text(const std::string& value) {
    return QString::fromStdString(value);
}

QString glyph(std::string_view symbol) {
    return QString(QChar(symbolGlyph(symbol)));
}

// A done session shows a check mark in place of its own symbol; sessionIconColor() makes the same
// choice for the colour.
QString sessionIcon(const WidgetSession& session) {
    return glyph(session.done ? "checkmark.circle.fill" : session.symbol);
}

QColor sessionIconColor(const WidgetSession& session) {
    return WidgetColors::color(session.done ? QStringLiteral("green") : QStringLiteral("accent"));
}

}  // namespace

TodayWidgetModel::TodayWidgetModel(QObject* parent) : QObject(parent) {}

void TodayWidgetModel::setEntry(TodayEntry entry) {
    if (entry == entry_) return;
    entry_ = std::move(entry);
    emit changed();
}

void TodayWidgetModel::setFamily(const QString& family) {
    if (family == family_) return;
    family_ = family;
    emit changed();
}

// Maps the family to one of five layouts. An unknown or unset name falls back to small, so size()
// and tap() have a valid layout to work with.
QString TodayWidgetModel::layout() const {
    static const std::array<QString, 4> others = {QStringLiteral("medium"), QStringLiteral("rectangular"),
                                                  QStringLiteral("circular"), QStringLiteral("inline")};
    for (const QString& name : others)
        if (family_ == name) return name;
    return QStringLiteral("small");
}

QSize TodayWidgetModel::size() const {
    const QString name = layout();
    if (name == QLatin1String("medium")) return {364, 170};
    if (name == QLatin1String("rectangular")) return {172, 76};
    if (name == QLatin1String("circular")) return {76, 76};
    if (name == QLatin1String("inline")) return {260, 28};
    return {170, 170};
}

QString TodayWidgetModel::streakNumber() const {
    return QString::number(entry_.streak);
}

QString TodayWidgetModel::streakText() const {
    return streakNumber() + QStringLiteral("-day streak");
}

// A streak of zero is shown in the muted colour, and it turns orange from the first day.
QColor TodayWidgetModel::streakColor() const {
    return WidgetColors::color(entry_.streak >= 1 ? QStringLiteral("orange") : QStringLiteral("secondary"));
}

QString TodayWidgetModel::nextName() const {
    const auto next = entry_.next();
    return next ? text(next->name) : QString();
}

QString TodayWidgetModel::nextIcon() const {
    const auto next = entry_.next();
    return next ? sessionIcon(*next) : QString();
}

QColor TodayWidgetModel::nextIconColor() const {
    const auto next = entry_.next();
    return next ? sessionIconColor(*next) : QColor();
}

// With a single session the caption has room for its detail; from two on it gives the progress
// instead. It is empty when nothing is planned.
QString TodayWidgetModel::smallCaption() const {
    const auto next = entry_.next();
    if (!next) return {};
    return entry_.sessions.size() < 2 ? text(next->detail) : progressText();
}

QString TodayWidgetModel::emptyText() const {
    return entry_.hasPinned ? QStringLiteral("A rest day for your pinned sports.")
                            : QStringLiteral("Pin a sport in Sports to see its sessions here.");
}

QVariantList TodayWidgetModel::rows() const {
    QVariantList result;
    // Stops at whichever comes first, the end of the list or the medium layout's limit; moreText()
    // reports the remainder.
    for (std::size_t i = 0; i < entry_.sessions.size() && i < mediumRows; ++i) {
        const WidgetSession& session = entry_.sessions[i];
        result.append(QVariantMap{
            {QStringLiteral("name"), text(session.name)},
            {QStringLiteral("detail"), text(session.detail)},
            {QStringLiteral("icon"), sessionIcon(session)},
            {QStringLiteral("iconColor"), sessionIconColor(session)},
            {QStringLiteral("trailingIcon"), glyph(session.done ? "arrow.counterclockwise" : "play.fill")},
            {QStringLiteral("link"), text(session.link)},
        });
    }
    return result;
}

QString TodayWidgetModel::moreText() const {
    // Returning early also keeps the unsigned subtraction below from wrapping round. Five sessions
    // give "2 more", three give no text.
    if (entry_.sessions.size() <= mediumRows) return {};
    return QString::number(entry_.sessions.size() - mediumRows) + QStringLiteral(" more");
}

QString TodayWidgetModel::rectangularTitle() const {
    const auto next = entry_.next();
    if (!next) return entry_.hasPinned ? QStringLiteral("Rest day") : QStringLiteral("No pinned sports");
    // next() returns a done session only when none is open, so this one flag is enough to know
    // that the whole day is done.
    return next->done ? QStringLiteral("All done today") : text(next->name);
}

QString TodayWidgetModel::progressText() const {
    // A count says little about a single session, so progress starts at two, as in "1 of 2 done".
    if (entry_.sessions.size() < 2) return {};
    return QStringLiteral("%1 of %2 done").arg(entry_.doneCount()).arg(entry_.sessions.size());
}

QString TodayWidgetModel::inlineText() const {
    const auto next = entry_.next();
    // An open session is named after the streak number, as in "4 · Resonance". With none open or
    // none planned, the streak is spelled out instead.
    if (next && !next->done) return streakNumber() + QStringLiteral(" · ") + text(next->name);
    return streakText();
}

// When all sessions are done this is the first one's link, so a tap offers that session again;
// without sessions it opens Today.
QString TodayWidgetModel::nextLink() const {
    const auto next = entry_.next();
    return next ? text(next->link) : todayLink();
}

QString TodayWidgetModel::todayLink() {
    return QString::fromStdString(VentaroLink::today().url().value_or(std::string()));
}

QString TodayWidgetModel::flameIcon() {
    return glyph("flame.fill");
}

QString TodayWidgetModel::displayName() {
    return QStringLiteral("Today");
}

QString TodayWidgetModel::description() {
    return QStringLiteral("Today's sessions from your pinned sports, and your streak.");
}

void TodayWidgetModel::tap(int row) {
    // Only the medium layout has rows to hit. In the others the row number is ignored and the
    // whole widget opens the next session.
    if (layout() != QLatin1String("medium")) {
        emit linkActivated(nextLink());
        return;
    }
    // The bound matches the rows that rows() lists: with five sessions, 0 to 2 open their own
    // session, while -1 or 3 opens Today.
    const bool onRow = row >= 0 && static_cast<std::size_t>(row) < std::min(entry_.sessions.size(), mediumRows);
    emit linkActivated(onRow ? text(entry_.sessions[static_cast<std::size_t>(row)].link) : todayLink());
}

}  // namespace ventaro
