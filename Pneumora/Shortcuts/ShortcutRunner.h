#pragma once

// The shortcuts on a desktop's search: a runner on the session bus that speaks the
// org.kde.krunner1 interface (KRunner and the launchers that follow it). Match offers the phrases
// a search text points at; the two answering intents answer right in their match. Run opens the
// app on a start-today or sport match, planned from the settings as they are then. Main thread
// only, and never blocked: a query that needs no history is answered at once; the ones that need
// it wait together for one read, tried again while another process holds the history's lock, and
// after historyWait they are answered without what the history could not give.

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include <vector>

#include <QByteArray>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantMap>

#include "Pneumora/Shortcuts/IntentHistory.h"
#include "Pneumora/Shortcuts/ShortcutSearch.h"
#include "VentaroShared/VentaroLink.h"

namespace ventaro {

// A secondary action of a match: (id, text, icon name).
struct RemoteAction {
    QString id;
    QString text;
    QString iconName;
};

// (id, text, icon name, type, relevance, properties).
struct RemoteMatch {
    // The kinds of match the interface knows that the runner uses.
    enum Type { possible = 30, informational = 50, exact = 100 };

    QString id;
    QString text;
    QString iconName;
    int type = possible;
    double relevance = 0;
    QVariantMap properties;  // "subtext"
};

using RemoteActions = QList<RemoteAction>;
using RemoteMatches = QList<RemoteMatch>;

QDBusArgument& operator<<(QDBusArgument& argument, const RemoteAction& action);
const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteAction& action);
QDBusArgument& operator<<(QDBusArgument& argument, const RemoteMatch& match);
const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteMatch& match);

class ShortcutRunner : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.krunner1")

public:
    static constexpr const char* serviceName = "app.pneumora.Runner";
    static constexpr const char* objectPath = "/runner";
    static constexpr const char* iconName = "pneumora";
    // How long the answers wait for the history when another process holds its lock; each read
    // waits for nobody (readWait) and is tried again after retryInterval.
    static constexpr std::chrono::milliseconds historyWait{250};
    static constexpr std::chrono::milliseconds readWait{0};
    static constexpr std::chrono::milliseconds retryInterval{25};
    // Longer than any phrase, so a longer text could match none.
    static constexpr qsizetype maxQueryLength = 256;

    // Opens the app on the link, with the token that lets it raise its window (empty without one).
    using OpenLink = std::function<void(const VentaroLink&, const QByteArray& token)>;

    ShortcutRunner(IntentContext context, OpenLink open, QObject* parent = nullptr);

    // Puts the runner on the bus under its path and name; false when either is taken.
    bool publish(QDBusConnection connection);

public slots:
    RemoteActions Actions();
    RemoteMatches Match(const QString& query);
    void Run(const QString& matchId, const QString& actionId);
    // The desktop's token for the Run that follows.
    void SetActivationToken(const QString& token);

private:
    // The answers from the history, each absent until read.
    struct HistoryAnswers {
        std::optional<std::string> best;
        std::optional<std::string> streak;
    };
    struct Waiting {
        QDBusConnection bus;
        QDBusMessage call;
        std::vector<ShortcutHit> hits;
    };

    // Reads what the hits need and the answers lack; false when the history could not give all.
    bool read(const std::vector<ShortcutHit>& hits, HistoryAnswers& answers) const;
    RemoteMatches matches(const std::vector<ShortcutHit>& hits, const HistoryAnswers& answers) const;
    void answerWaiting();

    IntentContext context_;
    OpenLink open_;
    QByteArray token_;
    std::vector<Waiting> waiting_;
    HistoryAnswers waitingAnswers_;
    QTimer retry_;
    int triesLeft_ = 0;
};

}  // namespace ventaro

Q_DECLARE_METATYPE(ventaro::RemoteAction)
Q_DECLARE_METATYPE(ventaro::RemoteMatch)
