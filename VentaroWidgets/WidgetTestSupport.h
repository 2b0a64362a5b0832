#pragma once

// Fixtures for the widget tests: a profile on its own settings, a plan day found in the catalog,
// an activity as the app writes it, and a stand-in desktop notification service that records
// what it is asked.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "VentaroCore/Calendar.h"
#include "VentaroCore/Date.h"
#include "VentaroPlatform/InMemoryDefaults.h"
#include "VentaroStorage/ProfileStore.h"
#include "VentaroWidgets/SessionActivityModel.h"

namespace ventaro::test {

// A profile store with these pinned categories, on settings of its own.
class PinnedProfile {
public:
    explicit PinnedProfile(std::vector<std::string> pinned);
    const ProfileStore& store() const { return *store_; }

private:
    InMemoryDefaults defaults_;
    std::unique_ptr<ProfileStore> store_;
};

// Noon of the first day from 1 July 2024 in the calendar on which the pinned categories plan
// exactly `sessions` sessions.
Date dayWithSessions(const std::vector<std::string>& pinned, std::size_t sessions, const Calendar& calendar);

// A program whose week has a day without sessions.
std::string categoryWithARestDay();

SessionActivityModel::Activity activity(std::string title, std::string phase, std::optional<Date> phaseEnd = {},
                                        bool paused = false, std::optional<std::string> round = {});

// A private session bus, ended with the object; skipped tests when dbus-daemon cannot start.
class SessionBus {
public:
    SessionBus();
    ~SessionBus();
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;

    // Empty when the bus did not start.
    const QString& address() const { return address_; }

private:
    QProcess daemon_;
    QString address_;
};

// org.freedesktop.Notifications as a desktop offers it, recording every call.
class NotificationRecorder : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Shown {
        uint replaces;
        QString summary;
        QString body;
    };

    std::vector<Shown> shown;
    std::vector<uint> closed;
    QStringList capabilities{QStringLiteral("body"), QStringLiteral("actions")};

public slots:
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints, int expireTimeout);
    void CloseNotification(uint id);
    QStringList GetCapabilities() { return capabilities; }

private:
    uint lastId_ = 0;
};

}  // namespace ventaro::test
