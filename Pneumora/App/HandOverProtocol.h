#pragma once

// The bytes of a hand-over between a later process (the start) and the running app, and the one
// moment that decides it. The start sends the launcher's activation token and its link, a line
// each; the app answers that it has them; the start confirms that it still waits; the app says
// that it acts, and acts. A start that waits no longer shuts its socket for reading: after that
// the app cannot say that it acts, so it leaves the link, while what it said before stays there
// for the start to read. The system orders the two on the start's socket, so a start says that
// the app opened its link exactly when the app does, whenever either gives up or gets free.

class QLocalSocket;

namespace ventaro::handOverProtocol {

// The app's answer once it has the whole message, the start's confirmation after it, and the
// app's word that it acts on the message.
inline constexpr char received = '+';
inline constexpr char confirmed = '+';
inline constexpr char acting = '+';

// The app's side, right before it acts: says that it acts, unless the start has gone or given up.
// Whether it may act.
bool sayActing(QLocalSocket& socket);

// The start's side, when it waits no longer: whether the app said that it acts before (and so
// acts). When not, it never will.
bool giveUp(QLocalSocket& socket);

}  // namespace ventaro::handOverProtocol
