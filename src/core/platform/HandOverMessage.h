#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace album {

// What a second start of a running edition sends to the running copy over
// the local socket: the files it was started with, as absolute paths. One
// message, then the running copy answers with the acknowledgement.
//
//   "VQHO", version (one byte, 1), payload length (4 bytes, big-endian),
//   payload: argument count (4 bytes), then per argument its UTF-8 length
//   (4 bytes) and its UTF-8 bytes.
//
// The reader takes outside input: sizes are limited and anything else is
// malformed.
namespace handover {
constexpr int kVersion = 1;
constexpr int kHeaderSize = 9;
constexpr qsizetype kMaxArguments = 1000;
constexpr qsizetype kMaxArgumentBytes = 8192;
constexpr qsizetype kMaxPayloadBytes = 1024 * 1024;
}  // namespace handover

// The message carrying `arguments`; empty when they exceed the limits.
QByteArray encodeHandOverMessage(const QStringList &arguments);

struct HandOverReading {
    enum class Status {
        Incomplete,  // a beginning of a message; wait for more bytes
        Complete,    // `arguments` hold the message's arguments
        Malformed,   // not a message of this version; `problem` says why
    };
    Status status = Status::Incomplete;
    QStringList arguments;
    QString problem;
};

// Reads the message at the start of `received` (bytes after it are ignored).
HandOverReading readHandOverMessage(const QByteArray &received);

// The running copy's answer once it has taken the files.
QByteArray handOverAcknowledgement();
// Whether `received` begins with the whole acknowledgement.
bool isHandOverAcknowledgement(const QByteArray &received);

// The local socket the running copy of `title` listens on: beside its lock
// file (SingleInstanceLock), so for the same user and edition.
QString handOverSocketPath(const QString &title);

}  // namespace album
