/*
 * Reads a lyrics file into decoded lines, or gives an error that names the path. The bytes are
 * checked as a whole first and only then decoded and split for the result. A byte order mark
 * decides the encoding; without one, UTF-8 is tried, then GB18030, with Latin-1 for when that
 * decoder is not available.
 */
#include "core/music_lyrics/lrc/LyricsTextFile.h"

#include "core/music_lyrics/lrc/LyricsFileCheck.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

namespace album {

namespace {

bool startsWith(const QByteArray &bytes, std::initializer_list<unsigned char> mark)
{
    if (bytes.size() < qsizetype(mark.size()))
        return false;
    qsizetype n = 0;
    for (unsigned char byte : mark) {
        // Compared as unsigned, because where char is signed the byte 0xEF reads as -17 and would
        // not match.
        if (static_cast<unsigned char>(bytes[n++]) != byte)
            return false;
    }
    return true;
}

QString decodeWith(QStringConverter::Encoding encoding, QByteArrayView bytes)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

}  // namespace

QString unreadableLyricsMessage(const QString &path)
{
    return QStringLiteral("无法读取歌词文件：") + QDir::toNativeSeparators(path);
}

QString decodeLyricsText(const QByteArray &bytes)
{
    if (startsWith(bytes, {0xEF, 0xBB, 0xBF}))
        return decodeWith(QStringConverter::Utf8, QByteArrayView(bytes).sliced(3));
    if (startsWith(bytes, {0xFF, 0xFE}))
        return decodeWith(QStringConverter::Utf16LE, QByteArrayView(bytes).sliced(2));
    if (startsWith(bytes, {0xFE, 0xFF}))
        return decodeWith(QStringConverter::Utf16BE, QByteArrayView(bytes).sliced(2));

    // UTF-8 goes first because its strict byte patterns expose most GBK text as an error, while
    // GB18030 accepts much UTF-8 text as wrong characters.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // decode() does its work when converted to QString, so the explicit type is needed before
    // hasError() is asked.
    const QString asUtf8 = utf8.decode(bytes);
    if (!utf8.hasError())
        return asUtf8;

    // GB18030 is a superset of GBK and decodes every GBK file the same way.
    QStringDecoder gbk("GB18030", QStringConverter::Flag::Stateless);
    if (gbk.isValid())
        return gbk.decode(bytes);
    return QString::fromLatin1(bytes);
}

QStringList splitLyricsLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start));
        // "\r\n" is one break, so "a\r\n\r\nb" gives "a", an empty line and "b".
        if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    // A break at the very end opens no further line: "a\n" gives one line, and an empty text gives
    // none.
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

LyricsTextFile readLyricsTextFile(const QString &path)
{
    LyricsTextFile result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = unreadableLyricsMessage(path);
        return result;
    }
    // Never more than the limit is read: a film renamed .lrc costs nothing.
    const QByteArray bytes = file.read(kMaxLyricsFileBytes + 1);
    // A failed read can still return bytes, or none as for an empty file, so only the error state
    // tells.
    if (file.error() != QFileDevice::NoError) {
        result.error = unreadableLyricsMessage(path);
        return result;
    }
    // The one byte asked for beyond the limit lets this check see that a file is too large without
    // reading all of it.
    const QString problem = LyricsTextProblem(bytes);
    if (!problem.isEmpty()) {
        result.error = unreadableLyricsMessage(path) + QStringLiteral("（") + problem + QStringLiteral("）");
        return result;
    }
    result.lines = splitLyricsLines(decodeLyricsText(bytes));
    return result;
}

}  // namespace album
