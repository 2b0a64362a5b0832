/*
 * Builds fixed inputs for the widget tests and gives them a bus and a notification recorder of
 * their own. The two searches walk real plans and the catalog rather than naming a date or a
 * program, and throw when nothing matches, so changed data stops a test with a message. The bus
 * object runs a daemon for as long as it lives, and the recorder keeps each request for a test to
 * read.
 */
#include "VentaroWidgets/WidgetTestSupport.h"

#include <stdexcept>

#include "VentaroCore/SportCatalog.h"
#include "VentaroCore/TodayPlan.h"

namespace ventaro::test {

PinnedProfile::PinnedProfile(std::vector<std::string> pinned) : store_(std::make_unique<ProfileStore>(defaults_)) {
    store_->setPinnedCategories(std::move(pinned));
}

Date dayWithSessions(const std::vector<std::string>& pinned, std::size_t sessions, const Calendar& calendar) {
    // 1 July 2024, 12:00 UTC; noon stays on its calendar day in the zones the tests use.
    const Date first = Date::fromUnix(1719835200);
    for (int day = 0; day < 28; ++day) {
        // Day 0 is 1 July and day 27 is 28 July; the earliest match wins.
        const Date moment = first + day * 86400.0;
        if (TodayPlan::sessions(pinned, {}, moment, calendar).size() == sessions) return moment;
    }
    throw std::logic_error("no such day in four weeks");
}

std::string categoryWithARestDay() {
    for (const SportCategory& category : SportCatalog::all()) {
        // Only the first focus is searched, so each category needs at least one.
        for (const PlanDay& day : category.focuses.front().week)
            if (day.empty()) return category.id;
    }
    throw std::logic_error("every program plans every day");
}

SessionActivityModel::Activity activity(std::string title, std::string phase, std::optional<Date> phaseEnd,
                                        bool paused, std::optional<std::string> round) {
    return {SessionActivityAttributes{std::move(title)},
            SessionActivityAttributes::ContentState{std::move(phase), phaseEnd, std::move(round), paused}};
}

SessionBus::SessionBus() {
    daemon_.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                  QStringLiteral("--nopidfile"), QStringLiteral("--print-address")});
    if (!daemon_.waitForStarted(5000)) return;
    // The daemon prints its address as a line, whose newline is trimmed; if either wait runs out,
    // address_ stays empty.
    if (daemon_.waitForReadyRead(5000)) address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
}

SessionBus::~SessionBus() {
    daemon_.kill();
    daemon_.waitForFinished(5000);
}

uint NotificationRecorder::Notify(const QString&, uint replacesId, const QString&, const QString& summary,
                                  const QString& body, const QStringList&, const QVariantMap&, int) {
    shown.push_back({replacesId, summary, body});
    // A replacement keeps its id; new ones count from 1, because 0 means nothing is replaced.
    return replacesId != 0 ? replacesId : ++lastId_;
}

void NotificationRecorder::CloseNotification(uint id) {
    closed.push_back(id);
}

}  // namespace ventaro::test
