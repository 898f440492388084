/*
 * Gives tests a temporary folder to work in, file reading and writing, a way to run a built
 * program to its end, and helpers that make and compare pictures. A folder or file that cannot be
 * created throws, while reading and running report failure through what they return, so an
 * unreadable file looks the same as an empty one. The folder getters end their paths in a slash,
 * so a name can be appended directly. The program and source folders are fixed at build time by
 * two macros.
 */
#include "TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <stdexcept>

namespace album::test {

ProgramFolderFixture::ProgramFolderFixture()
{
    // QTemporaryDir does not throw by itself; without this check a test would go on with an
    // unusable path.
    if (!m_dir.isValid())
        throw std::runtime_error("cannot create a temporary folder");
}

QString ProgramFolderFixture::path() const { return m_dir.path() + QLatin1Char('/'); }

void writeFile(const QString &path, const QByteArray &bytes)
{
    // The result is not looked at: when the folder cannot be made, opening the file fails and
    // throws.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write " + path.toStdString());
    file.write(bytes);
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList listTree(const QString &root)
{
    QStringList entries;
    // Hidden adds dot files, and System adds broken links on Unix, which would otherwise be
    // missing from the list.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    const QDir base(root);
    while (it.hasNext()) {
        it.next();
        QString relative = base.relativeFilePath(it.filePath());
        // isDir() follows links, so a link to a folder needs the second check to be listed without
        // a slash, as an entry of its own.
        if (it.fileInfo().isDir() && !it.fileInfo().isSymLink())
            relative += QLatin1Char('/');
        entries.append(relative);
    }
    // The iterator promises no order; sorting lets two listings be compared directly.
    entries.sort();
    return entries;
}

QString builtProgramFolder() { return QStringLiteral(ALBUM_PROGRAM_DIR) + QLatin1Char('/'); }

QString sourceFolder() { return QStringLiteral(ALBUM_SOURCE_DIR) + QLatin1Char('/'); }

ProgramRun runBuiltProgram(const QString &name, const QStringList &arguments, int timeoutMs)
{
    QProcess process;
    process.start(builtProgramFolder() + name, arguments);
    ProgramRun run;
    // A program that failed to start also ends up here, because waitForFinished() then returns
    // false. The result keeps exit code -1 and empty output.
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

int differingPixels(const QImage &first, const QImage &second, const QRect &area, bool (*kind)(QRgb), int *ofKind)
{
    int count = 0;
    if (ofKind)
        *ofKind = 0;
    // Cutting the area to both pictures keeps pixel() in range; an area outside them gives 0.
    const QRect inside = area.intersected(first.rect()).intersected(second.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb p = first.pixel(x, y), q = second.pixel(x, y);
            // A difference of exactly 48 still counts as the same; 49 in one channel is enough to
            // differ.
            if (qAbs(qRed(p) - qRed(q)) <= 48 && qAbs(qGreen(p) - qGreen(q)) <= 48 && qAbs(qBlue(p) - qBlue(q)) <= 48)
                continue;
            ++count;
            if (kind && ofKind && kind(p))
                ++*ofKind;
        }
    }
    return count;
}

QImage positionColours(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB888);
    // Both sides must be at least 2, as the divisors are width - 1 and height - 1. At a width of
    // 256, red equals x.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x * 255 / (width - 1), y * 255 / (height - 1), 128));
    return picture;
}

}  // namespace album::test
