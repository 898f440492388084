/*
 * Packs a list of arguments into one length-prefixed byte message and reads it back. The reader
 * keeps no state between calls: while the answer is Incomplete, the caller passes the whole buffer
 * again with more bytes in it. Its checks run from the first byte onwards, so a wrong beginning is
 * refused before the rest arrives.
 */
#include "core/platform/HandOverMessage.h"

#include "core/platform/SingleInstanceLock.h"

#include <QStringDecoder>

namespace album {

namespace {

const QByteArray kMagic = QByteArrayLiteral("VQHO");
const QByteArray kAcknowledgement = QByteArrayLiteral("VQOK\x01");

void appendNumber(QByteArray &bytes, quint32 value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char((value >> shift) & 0xff));
}

quint32 numberAt(const QByteArray &bytes, qsizetype at)
{
    quint32 value = 0;
    // The quint8 cast keeps a byte of 0x80 or more from widening as a negative char and setting
    // the higher bits; 00 00 03 E8 gives 1000.
    for (int i = 0; i < 4; ++i)
        value = (value << 8) | quint8(bytes[at + i]);
    return value;
}

HandOverReading malformed(const QString &problem)
{
    HandOverReading reading;
    reading.status = HandOverReading::Status::Malformed;
    reading.problem = problem;
    return reading;
}

}  // namespace

QByteArray encodeHandOverMessage(const QStringList &arguments)
{
    if (arguments.size() > handover::kMaxArguments)
        return {};
    QByteArray payload;
    appendNumber(payload, quint32(arguments.size()));
    for (const QString &argument : arguments) {
        const QByteArray utf8 = argument.toUtf8();
        if (utf8.size() > handover::kMaxArgumentBytes)
            return {};
        appendNumber(payload, quint32(utf8.size()));
        payload.append(utf8);
    }
    if (payload.size() > handover::kMaxPayloadBytes)
        return {};
    // Without arguments the payload is just the count, so the smallest message has 4 + 1 + 4 + 4 =
    // 13 bytes.
    QByteArray message = kMagic;
    message.append(char(handover::kVersion));
    appendNumber(message, quint32(payload.size()));
    return message + payload;
}

HandOverReading readHandOverMessage(const QByteArray &received)
{
    // What is there of the magic must match before the rest has come.
    const qsizetype magicPart = std::min(received.size(), kMagic.size());
    if (received.left(magicPart) != kMagic.left(magicPart))
        return malformed(QStringLiteral("not a hand-over message"));
    if (received.size() > kMagic.size() && quint8(received[kMagic.size()]) != handover::kVersion)
        return malformed(QStringLiteral("version %1").arg(quint8(received[kMagic.size()])));
    // A matching beginning, even an empty one, is Incomplete through the default status of
    // HandOverReading.
    if (received.size() < handover::kHeaderSize)
        return {};
    const quint32 payloadSize = numberAt(received, kMagic.size() + 1);
    // The count alone takes 4 bytes, and numberAt() checks no bounds itself.
    if (payloadSize < 4 || payloadSize > handover::kMaxPayloadBytes)
        return malformed(QStringLiteral("payload of %1 bytes").arg(payloadSize));
    if (received.size() - handover::kHeaderSize < qsizetype(payloadSize))
        return {};

    // The bounds below use this end and not the buffer's, so bytes after the message never become
    // part of an argument.
    const qsizetype end = handover::kHeaderSize + payloadSize;
    qsizetype at = handover::kHeaderSize;
    const quint32 count = numberAt(received, at);
    at += 4;
    if (count > handover::kMaxArguments)
        return malformed(QStringLiteral("%1 arguments").arg(count));
    HandOverReading reading;
    reading.status = HandOverReading::Status::Complete;
    for (quint32 i = 0; i < count; ++i) {
        if (end - at < 4)
            return malformed(QStringLiteral("argument %1 cut short").arg(i + 1));
        const quint32 length = numberAt(received, at);
        at += 4;
        if (length > handover::kMaxArgumentBytes || qsizetype(length) > end - at)
            return malformed(QStringLiteral("argument %1 of %2 bytes").arg(i + 1).arg(length));
        const QByteArray utf8 = received.mid(at, length);
        at += length;
        // Stateless makes a character cut off at the argument's end an error. The decoding runs on
        // conversion to QString, so hasError() has to be asked after that.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString argument = decoder(utf8);
        if (decoder.hasError() || argument.contains(QChar(0)))
            return malformed(QStringLiteral("argument %1 is no text").arg(i + 1));
        reading.arguments.append(argument);
    }
    if (at != end)
        return malformed(QStringLiteral("%1 bytes after the arguments").arg(end - at));
    return reading;
}

QByteArray handOverAcknowledgement() { return kAcknowledgement; }

bool isHandOverAcknowledgement(const QByteArray &received) { return received.startsWith(kAcknowledgement); }

QString handOverSocketPath(const QString &title)
{
    // The suffix is cut off unchecked, so this relies on lockFilePath() ending in ".lock": x.lock
    // becomes x.socket.
    QString path = SingleInstanceLock::lockFilePath(title);
    path.chop(int(QStringLiteral(".lock").size()));
    return path + QStringLiteral(".socket");
}

}  // namespace album
