#pragma once

#include <QByteArray>
#include <QString>

namespace album {

// The limits of a lyrics or karaoke file. Real ones are a few kilobytes of
// short lines; anything beyond is another kind of file under a lyrics name.
constexpr qint64 kMaxLyricsFileBytes = 1024 * 1024;
constexpr int kMaxLyricsLineLength = 4096;

// Why `bytes` is no lyrics text, in the user's words, or an empty string when
// it is one: "不是文本文件" for binary data, "文件超过1 MB", or
// "第n行超过4096个字符" for the first line that is too long.
QString LyricsTextProblem(const QByteArray &bytes);

// Why the file at `path` is no usable lyrics file, or an empty string: it is
// missing or unreadable ("文件不存在或无法读取"), too large (checked before
// reading) or its text has a problem above.
QString LyricsFileProblem(const QString &path);

}  // namespace album
