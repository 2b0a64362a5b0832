#include "Pneumora/Shortcuts/ShortcutRunner.h"

#include <algorithm>
#include <utility>

#include <dbus/dbus.h>
#include <QDBusMetaType>

#include "Pneumora/Shortcuts/AppIntents.h"
#include "VentaroStorage/DatabaseError.h"

namespace ventaro {

QDBusArgument& operator<<(QDBusArgument& argument, const RemoteAction& action) {
    argument.beginStructure();
    argument << action.id << action.text << action.iconName;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteAction& action) {
    argument.beginStructure();
    argument >> action.id >> action.text >> action.iconName;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const RemoteMatch& match) {
    argument.beginStructure();
    argument << match.id << match.text << match.iconName << match.type << match.relevance << match.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteMatch& match) {
    argument.beginStructure();
    argument >> match.id >> match.text >> match.iconName >> match.type >> match.relevance >> match.properties;
    argument.endStructure();
    return argument;
}

namespace {

constexpr std::string_view sportPrefix = "open-sport:";
// A session bus queues up to a gigabyte for one connection.
constexpr long heldMessagesBytes = 1'000'000'000;

bool readsHistory(const ShortcutHit& hit) {
    return hit.phrase.intent == IntentKind::staticPersonalBest || hit.phrase.intent == IntentKind::currentStreak;
}

}  // namespace

ShortcutRunner::ShortcutRunner(IntentContext context, OpenLink open, QObject* parent)
    : QObject(parent), context_(std::move(context)), open_(std::move(open)) {
    qDBusRegisterMetaType<RemoteAction>();
    qDBusRegisterMetaType<RemoteActions>();
    qDBusRegisterMetaType<RemoteMatch>();
    qDBusRegisterMetaType<RemoteMatches>();
    retry_.setSingleShot(true);
    connect(&retry_, &QTimer::timeout, this, &ShortcutRunner::answerWaiting);
}

bool ShortcutRunner::publish(QDBusConnection connection) {
    // The bus passes on messages up to the protocol's largest. Over the library's own limits a
    // connection either drops a message with the whole connection or pauses reading until the
    // received messages are handled, and Qt cannot resume it from its bus thread: either way the
    // runner would be deaf for the rest of its life. So it takes any message the bus passes (as
    // much at once as the bus lets one sender queue), and Match refuses a long text at once.
    if (auto* bus = static_cast<DBusConnection*>(connection.internalPointer())) {
        dbus_connection_set_max_message_size(bus, DBUS_MAXIMUM_MESSAGE_LENGTH);
        dbus_connection_set_max_received_size(bus, heldMessagesBytes);
    }
    return connection.registerObject(QString::fromUtf8(objectPath), this, QDBusConnection::ExportAllSlots) &&
           connection.registerService(QString::fromUtf8(serviceName));
}

RemoteActions ShortcutRunner::Actions() { return {}; }

RemoteMatches ShortcutRunner::Match(const QString& query) {
    if (query.size() > maxQueryLength) return {};
    std::vector<ShortcutHit> hits = ShortcutSearch::search(query.toStdString());
    const bool needsHistory = std::any_of(hits.begin(), hits.end(), readsHistory);
    if (!needsHistory || !calledFromDBus()) {
        HistoryAnswers answers;
        if (needsHistory) read(hits, answers);
        return matches(hits, answers);
    }
    // The reply follows once the history is read; a flood of such queries shares that one read.
    setDelayedReply(true);
    waiting_.push_back({connection(), message(), std::move(hits)});
    if (!retry_.isActive() && triesLeft_ == 0) {
        triesLeft_ = static_cast<int>(historyWait / retryInterval) + 1;
        retry_.start(0);
    }
    return {};
}

bool ShortcutRunner::read(const std::vector<ShortcutHit>& hits, HistoryAnswers& answers) const {
    bool complete = true;
    for (const ShortcutHit& hit : hits) {
        try {
            if (hit.phrase.intent == IntentKind::staticPersonalBest && !answers.best)
                answers.best = GetStaticPersonalBestIntent::perform(context_).dialog;
            if (hit.phrase.intent == IntentKind::currentStreak && !answers.streak)
                answers.streak = GetCurrentStreakIntent::perform(context_).dialog;
        } catch (const DatabaseError&) {
            // The next answer would fail as this one did.
            complete = false;
            break;
        }
    }
    return complete;
}

void ShortcutRunner::answerWaiting() {
    bool complete = true;
    for (const Waiting& query : waiting_) {
        if (!read(query.hits, waitingAnswers_)) {
            complete = false;  // the others would fail as this one did
            break;
        }
    }
    if (!complete && --triesLeft_ > 0) {
        retry_.start(retryInterval);
        return;
    }
    // What the history could not give in time is left out.
    triesLeft_ = 0;
    const std::vector<Waiting> answered = std::exchange(waiting_, {});
    const HistoryAnswers answers = std::exchange(waitingAnswers_, {});
    for (const Waiting& query : answered) {
        QDBusConnection bus = query.bus;
        bus.send(query.call.createReply(QVariant::fromValue(matches(query.hits, answers))));
    }
}

// The answering intents say their answer as the match's text (and are left out without it); the
// others offer their phrase.
RemoteMatches ShortcutRunner::matches(const std::vector<ShortcutHit>& hits, const HistoryAnswers& answers) const {
    RemoteMatches found;
    for (const ShortcutHit& hit : hits) {
        RemoteMatch match{QString::fromStdString(hit.id), QString::fromStdString(hit.phrase.text),
                          QString::fromUtf8(iconName), hit.exact ? RemoteMatch::exact : RemoteMatch::possible,
                          hit.relevance, {{QStringLiteral("subtext"), QString::fromUtf8(hit.phrase.shortTitle)}}};
        if (readsHistory(hit)) {
            const auto& answer = hit.phrase.intent == IntentKind::staticPersonalBest ? answers.best : answers.streak;
            if (!answer) continue;
            match.text = QString::fromStdString(*answer);
            match.type = RemoteMatch::informational;
        }
        found.append(match);
    }
    return found;
}

void ShortcutRunner::Run(const QString& matchId, const QString&) {
    const std::string id = matchId.toStdString();
    const QByteArray token = std::exchange(token_, {});
    if (id == "start-today") {
        if (const auto link = StartTodaySessionIntent::perform(context_).link) open_(*link, token);
    } else if (id.starts_with(sportPrefix)) {
        const auto found = SportCategoryQuery::entities(std::vector{id.substr(sportPrefix.size())});
        if (!found.empty()) open_(*OpenCategoryIntent{found.front()}.perform().link, token);
    }
}

void ShortcutRunner::SetActivationToken(const QString& token) {
    token_ = token.toUtf8();
}

}  // namespace ventaro
