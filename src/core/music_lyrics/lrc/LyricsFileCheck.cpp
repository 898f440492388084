#include "core/music_lyrics/lrc/LyricsFileCheck.h"

#include "core/music_lyrics/lrc/LyricsTextFile.h"

#include <QFile>
#include <QFileInfo>

namespace album {

namespace {

const QString kTooLarge = QStringLiteral("文件超过1 MB");
const QString kUnreadable = QStringLiteral("文件不存在或无法读取");

bool hasByteOrderMarkOfUtf16(const QByteArray &bytes)
{
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

// Control characters other than the ones text files hold (tab, line breaks,
// form feed and the DOS end-of-file mark), and characters the decoder could
// not make sense of.
bool isStray(QChar c)
{
    const char16_t u = c.unicode();
    if (u == u'\t' || u == u'\n' || u == u'\r' || u == u'\f' || u == 0x1A)
        return false;
    return u < 0x20 || u == 0x7F || u == QChar::ReplacementCharacter;
}

}  // namespace

QString LyricsTextProblem(const QByteArray &bytes)
{
    if (bytes.size() > kMaxLyricsFileBytes)
        return kTooLarge;
    // A zero byte never occurs in text outside UTF-16.
    if (!hasByteOrderMarkOfUtf16(bytes) && bytes.contains('\0'))
        return QStringLiteral("不是文本文件");
    const QString text = decodeLyricsText(bytes);
    qsizetype stray = 0;
    for (QChar c : text) {
        if (c.unicode() == 0)
            return QStringLiteral("不是文本文件");
        if (isStray(c))
            ++stray;
    }
    // A stray character or two is a damaged text; more is another kind of file.
    if (stray > 2 && stray * 100 > text.size())
        return QStringLiteral("不是文本文件");
    const QStringList lines = splitLyricsLines(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].size() > kMaxLyricsLineLength)
            return QStringLiteral("第%1行超过%2个字符").arg(i + 1).arg(kMaxLyricsLineLength);
    }
    return QString();
}

QString LyricsFileProblem(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable())
        return kUnreadable;
    if (info.size() > kMaxLyricsFileBytes)
        return kTooLarge;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return kUnreadable;
    const QByteArray bytes = file.read(kMaxLyricsFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return kUnreadable;
    return LyricsTextProblem(bytes);
}

}  // namespace album
