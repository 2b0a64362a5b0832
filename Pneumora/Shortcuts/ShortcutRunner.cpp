#include "Pneumora/Shortcuts/ShortcutRunner.h"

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

}  // namespace

ShortcutRunner::ShortcutRunner(IntentContext context, OpenLink open, QObject* parent)
    : QObject(parent), context_(std::move(context)), open_(std::move(open)) {
    qDBusRegisterMetaType<RemoteAction>();
    qDBusRegisterMetaType<RemoteActions>();
    qDBusRegisterMetaType<RemoteMatch>();
    qDBusRegisterMetaType<RemoteMatches>();
}

bool ShortcutRunner::publish(QDBusConnection connection) {
    return connection.registerObject(QString::fromUtf8(objectPath), this, QDBusConnection::ExportAllSlots) &&
           connection.registerService(QString::fromUtf8(serviceName));
}

RemoteActions ShortcutRunner::Actions() { return {}; }

RemoteMatches ShortcutRunner::Match(const QString& query) {
    RemoteMatches matches;
    // After one answer the history could not give, the next would wait for it as long.
    bool historyFailed = false;
    for (const ShortcutHit& hit : ShortcutSearch::search(query.toStdString())) {
        const bool readsHistory =
            hit.phrase.intent == IntentKind::staticPersonalBest || hit.phrase.intent == IntentKind::currentStreak;
        if (readsHistory && historyFailed) continue;
        try {
            matches.append(remote(hit));
        } catch (const DatabaseError&) {
            historyFailed = true;  // an answer the history cannot give is not offered
        }
    }
    return matches;
}

// The answering intents say their answer as the match's text; the others offer their phrase.
RemoteMatch ShortcutRunner::remote(const ShortcutHit& hit) {
    RemoteMatch match{QString::fromStdString(hit.id), QString::fromStdString(hit.phrase.text),
                      QString::fromUtf8(iconName), hit.exact ? RemoteMatch::exact : RemoteMatch::possible,
                      hit.relevance, {{QStringLiteral("subtext"), QString::fromUtf8(hit.phrase.shortTitle)}}};
    switch (hit.phrase.intent) {
        case IntentKind::staticPersonalBest:
            match.text = QString::fromStdString(GetStaticPersonalBestIntent::perform(context_).dialog);
            match.type = RemoteMatch::informational;
            break;
        case IntentKind::currentStreak:
            match.text = QString::fromStdString(GetCurrentStreakIntent::perform(context_).dialog);
            match.type = RemoteMatch::informational;
            break;
        case IntentKind::startToday:
        case IntentKind::openCategory: break;
    }
    return match;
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
