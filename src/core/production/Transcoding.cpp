/*
 * Prepares the conversion of a finished album by an external program: it names the output file,
 * builds the shell line that runs the converter and stores that line as a batch file. The
 * functions share no state, so the caller passes the path from TranscodedOutputPath into
 * TranscodingBatchLine and that line into WriteTranscodingBatch. Nothing here starts the
 * converter.
 */
#include "core/production/Transcoding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace album {

QStringList TranscodingTargets()
{
    return {QStringLiteral("MP4"), QStringLiteral("MOV"), QStringLiteral("AVI"),
            QStringLiteral("FLV"), QStringLiteral("F4V"), QStringLiteral("DVD")};
}

QString TranscodedOutputPath(const QString &album, const QString &target)
{
    const QFileInfo info(album);
    QString folder = info.path();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    // Only the last extension is dropped, so "a.b.mpg" with "MP4" becomes "a.b_MP4.MP4".
    return folder + info.completeBaseName() + QLatin1Char('_') + target + QLatin1Char('.') + target;
}

namespace {

QString quoted(const QString &text)
{
    // A backslash goes before each of the four characters: a$b comes out as "a\$b", with the
    // quotes.
    QString escaped;
    for (const QChar c : text) {
        if (c == QLatin1Char('$') || c == QLatin1Char('`') || c == QLatin1Char('\\') || c == QLatin1Char('"'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

}  // namespace

QString TranscodingBatchLine(const QString &programFolder, const QString &album, QSize frameSize,
                             const QString &output)
{
    return quoted(programFolder + QLatin1String(kConverterName)) + QStringLiteral("  -i ") + quoted(album)
           + QStringLiteral(" -s ") + QString::number(frameSize.width()) + QLatin1Char('*')
           + QString::number(frameSize.height()) + QLatin1Char(' ') + quoted(output) + QStringLiteral(" -y");
}

bool WriteTranscodingBatch(const QString &path, const QString &line, QString *error)
{
    QDir().mkpath(QFileInfo(path).path());
    // With the old batch removed first, a failed write does not leave the previous album's line
    // behind to be run.
    QFile::remove(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write((line + QLatin1Char('\n')).toUtf8()) < 0 || !file.commit()) {
        *error = QStringLiteral("无法写入转码文件：") + path + QStringLiteral("（") + file.errorString()
                 + QStringLiteral("）");
        return false;
    }
    return true;
}

long long TranscodingBarMaximum(long long overallMaximum)
{
    // 7500 gives 2500, while 2 would give 0 and is lifted to 1.
    return std::max<long long>(1, overallMaximum / 3);
}

}  // namespace album
