/*
 * Turns the state of one session into the texts the sheet shows. setSession() ties the session's
 * signals to one change signal, and the getters work everything out afresh from the session when
 * they are read. The session belongs to someone else and may vanish, so each getter takes the
 * guarded pointer once and answers for null first.
 */
#include "Pneumora/History/SyncSessionModel.h"

#include <QMetaEnum>

#include "Pneumora/History/SyncPeerName.h"

namespace ventaro {

namespace {

// Only 1 takes the singular, so 0 gives "0 records".
QString records(std::int64_t count) {
    return count == 1 ? QStringLiteral("1 record") : QStringLiteral("%1 records").arg(count);
}

}  // namespace

void SyncSessionModel::setSession(SyncSession* session, std::string chosenPeer) {
    // The same session again changes nothing; the chosen peer is kept as well.
    if (session_ == session) return;
    // The old session may live on, and its signals must no longer redraw this model. One already
    // destroyed reads as null here.
    if (SyncSession* old = session_) disconnect(old, nullptr, this, nullptr);
    session_ = session;
    chosenPeer_ = session != nullptr ? std::move(chosenPeer) : std::string();
    if (session != nullptr) {
        connect(session, &SyncSession::stateChanged, this, &SyncSessionModel::changed);
        connect(session, &SyncSession::peerNameChanged, this, &SyncSessionModel::changed);
        // Qt clears a QPointer before it emits destroyed, so the getters read during this signal
        // already see no session.
        connect(session, &QObject::destroyed, this, &SyncSessionModel::changed);
    }
    emit changed();
}

SyncSessionModel::Phase SyncSessionModel::phase() const {
    const SyncSession* session = session_;
    if (session == nullptr) return Phase::none;
    using Kind = SyncSessionState::Kind;
    switch (session->state().kind) {
        case Kind::waitingForApproval: return Phase::waitingForApproval;
        case Kind::approvalNeeded: return Phase::approvalNeeded;
        case Kind::finished: return Phase::finished;
        case Kind::failed: return Phase::failed;
        case Kind::connecting: return Phase::connecting;
        case Kind::syncing: return Phase::syncing;
        case Kind::declined: return Phase::declined;
    }
    // Without a default label above, the compiler can warn when a kind has no case.
    return Phase::none;
}

QString SyncSessionModel::phaseName() const {
    // The key is the enumerator's own spelling, so renaming a Phase value changes the string the
    // sheet compares with.
    return QString::fromLatin1(QMetaEnum::fromType<Phase>().valueToKey(int(phase())));
}

QString SyncSessionModel::title() const {
    const SyncSession* session = session_;
    if (session == nullptr) return QStringLiteral("Sync");
    // The session's own name wins over the picked one, which only fills in until then.
    const std::string& name = session->peerName() ? *session->peerName() : chosenPeer_;
    if (name.empty()) return QStringLiteral("Sync");
    return QStringLiteral("Sync with ") + SyncPeerName::shown(name);
}

QString SyncSessionModel::code() const {
    const SyncSession* session = session_;
    if (session == nullptr) return {};
    const SyncSessionState& state = session->state();
    using Kind = SyncSessionState::Kind;
    // Outside these two kinds the code is withheld, so it vanishes once the user accepts.
    if (state.kind != Kind::waitingForApproval && state.kind != Kind::approvalNeeded) return {};
    return QString::number(state.code);
}

QString SyncSessionModel::question() const {
    const SyncSession* session = session_;
    if (session == nullptr || session->state().kind != SyncSessionState::Kind::approvalNeeded) return {};
    return SyncPeerName::shown(session->state().peerName) +
           QStringLiteral(" wants to sync its history with this device.");
}

QString SyncSessionModel::outcome() const {
    const SyncSession* session = session_;
    if (session == nullptr) return {};
    const SyncSessionState& state = session->state();
    switch (state.kind) {
        case SyncSessionState::Kind::finished: return summary(state.addedHere, state.addedThere);
        case SyncSessionState::Kind::failed: return QString::fromStdString(state.message);
        case SyncSessionState::Kind::declined: return QStringLiteral("The sync was declined.");
        // Kinds that are still under way have no outcome yet.
        default: return {};
    }
}

QString SyncSessionModel::summary(std::int64_t here, std::int64_t there) {
    if (here == 0 && there == 0) return QStringLiteral("Both devices already had the same history.");
    return QStringLiteral("Added ") + records(here) + QStringLiteral(" here and ") + records(there) +
           QStringLiteral(" on the other device.");
}

void SyncSessionModel::accept() {
    // Without a session the answer is dropped; decline() and cancel() do the same.
    if (SyncSession* session = session_) session->accept();
}

void SyncSessionModel::decline() {
    if (SyncSession* session = session_) session->decline();
}

void SyncSessionModel::cancel() {
    if (SyncSession* session = session_) session->cancel();
}

}  // namespace ventaro
