#pragma once

#include <QLocalServer>
#include <QObject>
#include <QStringList>

namespace album {

// The running copy's end of the hand-over: listens on the local socket of
// handOverSocketPath() and reads one message per connection (readHandOverMessage,
// limited in size and time); a whole message is acknowledged and its files
// are passed on, anything else closes the connection.
class HandOverServer : public QObject {
    Q_OBJECT
public:
    // A connection that has not sent its whole message within `readTimeoutMs` is closed.
    explicit HandOverServer(const QString &socketPath, int readTimeoutMs = 5000, QObject *parent = nullptr);

    bool listening() const { return m_server.isListening(); }

Q_SIGNALS:
    // A second start handed over these arguments (absolute paths, or what
    // it was given that is not a path).
    void filesHandedOver(const QStringList &arguments);

private:
    void takeConnections();

    QLocalServer m_server;
    int m_readTimeoutMs;
};

// The second start's end: connects to the running copy at `socketPath`
// (trying again for a second while the running copy may still be starting),
// sends `arguments` and waits for the acknowledgement. False when no copy
// answered within `timeoutMs` in all.
bool handOverToRunningCopy(const QString &socketPath, const QStringList &arguments, int timeoutMs = 5000);

}  // namespace album
