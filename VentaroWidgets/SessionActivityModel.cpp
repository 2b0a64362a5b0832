/*
 * Turns an optional activity into the strings and colours that QML reads. A new activity enters
 * through setActivity(), which stores it, refreshes the cached countdown, arms a one-shot timer
 * and signals. After that tick() refreshes the text and arms the next timer, until no further
 * change is due. The title, phase and round getters work on demand from the stored activity.
 */
#include "VentaroWidgets/SessionActivityModel.h"

#include "VentaroShared/SymbolGlyphs.h"
#include "VentaroShared/VentaroLink.h"
#include "VentaroWidgets/SessionPhaseStyle.h"
#include "VentaroWidgets/WidgetColors.h"

namespace ventaro {

SessionActivityModel::SessionActivityModel(Clock& clock, QObject* parent) : QObject(parent), clock_(clock) {}

void SessionActivityModel::setActivity(std::optional<Activity> activity) {
    // An equal activity leaves the pending timer running and sends no signals.
    if (activity == activity_) return;
    activity_ = std::move(activity);
    // The cached text is refreshed before either signal, because a handler that reads countdown()
    // gets countdown_ as it stands.
    updateCountdown();
    scheduleTick();
    emit changed();
    // The compact trailing text follows the phase line too, when there is no countdown.
    emit countdownChanged();
}

void SessionActivityModel::tick() {
    if (updateCountdown()) emit countdownChanged();
    scheduleTick();
}

void SessionActivityModel::scheduleTick() {
    // Dropping the old timer first keeps a single chain, and ends it when the new state is paused
    // or has no end.
    ticks_.cancel();
    const auto next = activity_ ? PhaseCountdown::nextChange(activity_->state, clock_.now()) : std::nullopt;
    // A timer that fires a little early finds the old text and asks again for the little left.
    if (next) ticks_ = clock_.scheduleOnce(*next, [this] { tick(); });
}

bool SessionActivityModel::updateCountdown() {
    const auto text = activity_ ? PhaseCountdown::text(activity_->state, clock_.now()) : std::nullopt;
    const QString value = text ? QString::fromStdString(*text) : QString();
    if (value == countdown_) return false;
    countdown_ = value;
    return true;
}

QString SessionActivityModel::title() const {
    return activity_ ? QString::fromStdString(activity_->attributes.title) : QString();
}

QString SessionActivityModel::phaseLine() const {
    return activity_ ? QString::fromStdString(SessionPhaseStyle::phaseLine(activity_->state)) : QString();
}

QString SessionActivityModel::phaseIcon() const {
    if (!activity_) return {};
    return QString(QChar(symbolGlyph(SessionPhaseStyle::look(activity_->state).symbol)));
}

QColor SessionActivityModel::phaseColor() const {
    if (!activity_) return {};
    return WidgetColors::color(QString::fromStdString(SessionPhaseStyle::look(activity_->state).color));
}

QString SessionActivityModel::round() const {
    return activity_ && activity_->state.round ? QString::fromStdString(*activity_->state.round) : QString();
}

QString SessionActivityModel::countdown() const {
    return countdown_;
}

QString SessionActivityModel::compactTrailing() const {
    return compactShowsCountdown() ? countdown_ : phaseLine();
}

// Tests for an end, not for time left, so the trailing text stays at 0:00 after the phase ends
// instead of going back to the phase line.
bool SessionActivityModel::compactShowsCountdown() const {
    return activity_ && !activity_->state.isPaused && activity_->state.phaseEnd.has_value();
}

QString SessionActivityModel::titleIcon() {
    return QString(QChar(symbolGlyph("wind")));
}

QString SessionActivityModel::link() {
    return QString::fromStdString(VentaroLink::session().url().value_or(std::string()));
}

}  // namespace ventaro
