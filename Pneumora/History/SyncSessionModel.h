#pragma once

// One sync with another device as the sync sheet shows it: the section's title, where the sync
// stands, the pairing code, the receiving user's question and the outcome, read from the
// session and redrawn whenever it changes; the answers are calls into the session. Main thread
// only.

#include <cstdint>
#include <string>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "VentaroSync/SyncSession.h"

namespace ventaro {

class SyncSessionModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the sync sheet.")
    // The phase's name, "waitingForApproval" and the like, for the sheet to pick its rows by.
    Q_PROPERTY(QString phase READ phaseName NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString code READ code NOTIFY changed)
    Q_PROPERTY(QString question READ question NOTIFY changed)
    Q_PROPERTY(QString outcome READ outcome NOTIFY changed)

public:
    // Where the session stands; none without a session.
    enum class Phase { none, waitingForApproval, approvalNeeded, connecting, syncing, finished, failed, declined };
    Q_ENUM(Phase)

    explicit SyncSessionModel(QObject* parent = nullptr) : QObject(parent) {}

    // The session to show; null for none. It may go at any time. chosenPeer: the name of the
    // device this user picked to start it, for the title until the session knows the name itself.
    void setSession(SyncSession* session, std::string chosenPeer = {});

    Phase phase() const;
    QString phaseName() const;
    // "Sync with " and the other device's name once it is known (or was picked), else "Sync".
    QString title() const;
    // The pairing code in plain digits while the users compare it; empty otherwise.
    QString code() const;
    // "<name> wants to sync its history with this device." while this user has to answer.
    QString question() const;
    // The result, the failure or the decline, once the session is over; empty before.
    QString outcome() const;

    // The result of a finished sync: what was added here and on the other device.
    static QString summary(std::int64_t here, std::int64_t there);

    Q_INVOKABLE void accept();
    Q_INVOKABLE void decline();
    Q_INVOKABLE void cancel();

signals:
    void changed();

private:
    QPointer<SyncSession> session_;
    std::string chosenPeer_;
};

}  // namespace ventaro
