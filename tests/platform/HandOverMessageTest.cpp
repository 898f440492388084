// The message a second start sends to the running copy: what is written is
// read back whole, a beginning waits for the rest, and anything malformed or
// too large is refused without reading past its end.
#include "core/platform/HandOverMessage.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace album;

namespace {

using Status = HandOverReading::Status;

// Checks the encoder and the reader of hand-over messages against each other, then the reader
// alone against bytes put together by hand, and last the acknowledgement and the socket path. A
// message is a magic word, a version byte and a payload length, then the payload: an argument
// count and, for each argument, its length and UTF-8 bytes. Numbers take four bytes, high byte
// first, so 4 is 00 00 00 04. Building them here lets a test write headers and lengths that the
// encoder would not.
QByteArray number(quint32 value)
{
    QByteArray bytes;
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char((value >> shift) & 0xff));
    return bytes;
}

// A message with the given header fields around `payload`.
QByteArray message(const QByteArray &payload, char version = 1, std::optional<quint32> length = {})
{
    // A given length replaces the true one, so the header can disagree with the payload. Without
    // it, message(number(0)) is 9 header bytes and 4 of payload.
    return QByteArrayLiteral("VQHO") + QByteArray(1, version) + number(length.value_or(quint32(payload.size())))
           + payload;
}

TEST(HandOverMessageTest, ArgumentsComeBackWholeAndInOrder)
{
    // The edges are no arguments at all, an empty argument between others and one of exactly the
    // permitted length. Lengths count bytes, not characters: the two characters of the folder name
    // take six.
    const QStringList cases[] = {
        {},
        {QStringLiteral("/home/u/照片/a b.jpg")},
        {QStringLiteral("/x/甜蜜蜜.mp3"), QStringLiteral("https://example.org/a.jpg"), QString(),
         QString(handover::kMaxArgumentBytes, QLatin1Char('x'))},
    };
    // Long messages are cut at about 50 places. The one without arguments has 13 bytes, where 13 /
    // 50 is 0, so the step is held at 1 or the inner loop would not end.
    for (const QStringList &arguments : cases) {
        const QByteArray encoded = encodeHandOverMessage(arguments);
        ASSERT_FALSE(encoded.isEmpty());
        EXPECT_TRUE(encoded.startsWith("VQHO\x01"));
        const HandOverReading whole = readHandOverMessage(encoded);
        EXPECT_EQ(whole.status, Status::Complete) << whole.problem.toStdString();
        EXPECT_EQ(whole.arguments, arguments);
        // Bytes after the message are not part of it.
        EXPECT_EQ(readHandOverMessage(encoded + "VQHO").arguments, arguments);
        // Every beginning waits for the rest.
        for (qsizetype size = 0; size < encoded.size(); size += std::max<qsizetype>(1, encoded.size() / 50))
            EXPECT_EQ(readHandOverMessage(encoded.left(size)).status, Status::Incomplete) << size;
    }

    // What the limits do not allow is not written.
    EXPECT_TRUE(encodeHandOverMessage({QString(handover::kMaxArgumentBytes + 1, QLatin1Char('x'))}).isEmpty());
    EXPECT_TRUE(encodeHandOverMessage(QStringList(handover::kMaxArguments + 1, QStringLiteral("a"))).isEmpty());
    // Together these are 1,600,000 bytes of text, more than the encoder agrees to write.
    EXPECT_TRUE(encodeHandOverMessage(QStringList(200, QString(8000, QLatin1Char('x')))).isEmpty());
    // Exactly the highest count is still allowed, one more is not.
    EXPECT_FALSE(encodeHandOverMessage(QStringList(handover::kMaxArguments, QStringLiteral("/a.jpg"))).isEmpty());
}

TEST(HandOverMessageTest, MalformedMessagesAreRefused)
{
    // Count 1, length 3 and the text: 11 bytes that are valid alone and malformed with one byte
    // added.
    const QByteArray one = number(1) + number(3) + "a.x";
    struct Case {
        const char *what;
        // A single wrong byte or an oversized length in the header is refused at once, without
        // waiting for the rest. An argument length of 0xfffffff0 would be -16 as a signed 32-bit
        // number and pass for small. The text with a NUL needs its explicit size, as the literal
        // would otherwise end there.
        QByteArray bytes;
    } const cases[] = {
        {"another magic", QByteArrayLiteral("VQHX") + QByteArray(1, 1) + number(4) + number(0)},
        {"another program's first byte", QByteArrayLiteral("G")},
        {"a later version", message(number(0), 2)},
        {"version 0", message(number(0), 0)},
        {"payload shorter than its count", message(QByteArray(3, 0), 1, 3)},
        {"payload over the limit", message({}, 1, quint32(handover::kMaxPayloadBytes + 1))},
        {"payload length of 4 GB", message({}, 1, 0xffffffffu)},
        {"too many arguments", message(number(quint32(handover::kMaxArguments + 1)))},
        {"count beyond the arguments", message(number(2) + number(3) + "a.x")},
        {"argument cut short", message(number(1) + number(4) + "a.x")},
        {"argument over its limit", message(number(1) + number(quint32(handover::kMaxArgumentBytes + 1)))},
        {"argument length past the payload", message(number(1) + number(0xfffffff0u) + "a")},
        {"bytes left after the arguments", message(one + "z")},
        {"argument length cut in the middle", message(number(2) + number(3) + "a.x" + QByteArray(2, 0))},
        {"no valid UTF-8", message(number(1) + number(2) + "\xff\xfe")},
        {"UTF-8 cut in a character", message(number(1) + number(2) + QByteArray("\xe7\x85", 2))},
        {"a NUL in an argument", message(number(1) + number(3) + QByteArray("a\0b", 3))},
    };
    for (const Case &c : cases) {
        const HandOverReading reading = readHandOverMessage(c.bytes);
        EXPECT_EQ(reading.status, Status::Malformed) << c.what;
        // Holds even where a first argument was read before the fault, as with a count of 2 and
        // only "a.x" behind it.
        EXPECT_TRUE(reading.arguments.isEmpty()) << c.what;
        EXPECT_FALSE(reading.problem.isEmpty()) << c.what;
    }
    // The well-formed neighbour of those cases is read.
    EXPECT_EQ(readHandOverMessage(message(one)).arguments, QStringList{QStringLiteral("a.x")});
}

TEST(HandOverMessageTest, AcknowledgementAndSocketBesideTheLock)
{
    EXPECT_TRUE(isHandOverAcknowledgement(handOverAcknowledgement()));
    // A partial acknowledgement does not count, nor does a message, although it comes from the
    // same protocol.
    EXPECT_FALSE(isHandOverAcknowledgement(handOverAcknowledgement().left(4)));
    EXPECT_FALSE(isHandOverAcknowledgement(encodeHandOverMessage({})));
    EXPECT_FALSE(isHandOverAcknowledgement({}));

    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    // The variable belongs to the whole process. The checks up to its removal are not fatal, so it
    // is taken away even when one fails.
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    EXPECT_EQ(handOverSocketPath(QStringLiteral("Velquor自动套版电子相册-轻巧版")),
              runtime.path() + QStringLiteral("/Velquor自动套版电子相册-轻巧版.socket"));
    // Different names need different sockets, or one program's start would reach another's running
    // copy.
    EXPECT_NE(handOverSocketPath(QStringLiteral("a")), handOverSocketPath(QStringLiteral("b")));
    qunsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
