#include "app/main_window/HandOverServer.h"

#include "core/platform/HandOverMessage.h"

#include <QDeadlineTimer>
#include <QVariant>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace album {

namespace {

// Connections read at the same time; more are closed at once.
constexpr int kMaxConnections = 8;
// How long a second start tries to reach a running copy that is not listening.
constexpr int kConnectMs = 1000;

}  // namespace

HandOverServer::HandOverServer(const QString &socketPath, int readTimeoutMs, QObject *parent)
    : QObject(parent), m_readTimeoutMs(readTimeoutMs)
{
    // Only the user who runs the program may hand files to it.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    // The caller holds the edition's lock: a socket left by a copy that did
    // not end normally is no other copy's.
    QLocalServer::removeServer(socketPath);
    m_server.listen(socketPath);
    connect(&m_server, &QLocalServer::newConnection, this, &HandOverServer::takeConnections);
}

void HandOverServer::takeConnections()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        // The socket belongs to the server; it goes once its connection is done.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (m_server.findChildren<QLocalSocket *>().size() > kMaxConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto *timeout = new QTimer(socket);
        timeout->setSingleShot(true);
        connect(timeout, &QTimer::timeout, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        timeout->start(m_readTimeoutMs);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, timeout] {
            QByteArray received = socket->property("received").toByteArray();
            const qint64 room = handover::kHeaderSize + handover::kMaxPayloadBytes - received.size();
            received.append(socket->read(std::max<qint64>(room, 0)));
            const HandOverReading reading = readHandOverMessage(received);
            switch (reading.status) {
            case HandOverReading::Status::Incomplete:
                socket->setProperty("received", received);
                return;
            case HandOverReading::Status::Malformed:
                socket->abort();
                socket->deleteLater();
                return;
            case HandOverReading::Status::Complete:
                break;
            }
            timeout->stop();
            socket->setProperty("received", QVariant());
            // Read once: later bytes on this connection are not looked at.
            disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
            socket->write(handOverAcknowledgement());
            socket->flush();
            socket->disconnectFromServer();
            Q_EMIT filesHandedOver(reading.arguments);
        });
    }
}

bool handOverToRunningCopy(const QString &socketPath, const QStringList &arguments, int timeoutMs)
{
    const QByteArray message = encodeHandOverMessage(arguments);
    if (message.isEmpty())
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    // The running copy listens from the moment it holds the lock; a socket
    // that is not there soon is not coming.
    const QDeadlineTimer connecting(std::min(timeoutMs, kConnectMs));
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(socketPath);
        if (socket.waitForConnected(int(std::max<qint64>(connecting.remainingTime(), 1))))
            break;
        if (connecting.hasExpired())
            return false;
        QThread::msleep(50);
    }
    socket.write(message);
    while (socket.bytesToWrite() > 0) {
        if (deadline.hasExpired() || !socket.waitForBytesWritten(int(std::max<qint64>(deadline.remainingTime(), 1))))
            return false;
    }
    QByteArray answer;
    while (answer.size() < handOverAcknowledgement().size()) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(std::max<qint64>(deadline.remainingTime(), 1))))
            return isHandOverAcknowledgement(answer + socket.readAll());
        answer.append(socket.readAll());
    }
    return isHandOverAcknowledgement(answer);
}

}  // namespace album
