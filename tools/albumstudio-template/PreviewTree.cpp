/*
 * Lays out a movie and its pictures in a temporary folder tree and renders single frames from it.
 * The constructor makes the folders and stores the movie; pictures are added next, and
 * renderPreviewFrame then opens the movie by its path. The tree is deleted together with the
 * PreviewTree object, so that object has to outlive the rendering.
 */
#include "PreviewTree.h"

#include "TemplateSource.h"
#include "ToolFailure.h"
#include "core/render/MovieFrameOverBlack.h"
#include "core/render/player/TemplatePlayer.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace album::tool {

PreviewTree::PreviewTree(const QByteArray &movie)
{
    if (!m_dir.isValid())
        throw ToolFailure{QStringLiteral("cannot make a temporary folder (%1)").arg(m_dir.errorString())};
    // Both folders are made up front because putPicture saves through QImage, which does not
    // create missing folders.
    QDir().mkpath(instanceFolder());
    QDir().mkpath(pictureFolder());
    writeWholeFile(moviePath(), movie);
}

QString PreviewTree::instanceFolder() const { return m_dir.filePath(QStringLiteral("tp_wjj/tp_wjj/tp_wjj_1")); }

QString PreviewTree::pictureFolder() const { return m_dir.filePath(QStringLiteral("tp_wjj/pic")); }

QString PreviewTree::moviePath() const { return instanceFolder() + QStringLiteral("/w_j_1.rar"); }

QString PreviewTree::picturePath(int number) const
{
    const QString name = QStringLiteral("picture_%1.rar").arg(number);
    // Number 0 is the one picture kept apart: 0 gives tp_wjj/pic/picture_0.rar, while 3 gives
    // picture_3.rar next to the movie.
    return (number == 0 ? pictureFolder() : instanceFolder()) + QLatin1Char('/') + name;
}

QStringList PreviewTree::copyPicturesFrom(const QString &folder)
{
    const QDir dir(folder);
    if (!dir.exists())
        throw ToolFailure{QStringLiteral("%1: no such folder").arg(folder)};
    static const QRegularExpression pictureName(QStringLiteral("^picture_(\\d+)\\.rar$"));
    QStringList copied;
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch match = pictureName.match(name);
        if (!match.hasMatch())
            continue;
        // The target name is rebuilt from the number, so picture_02.rar is stored as
        // picture_2.rar.
        writeWholeFile(picturePath(match.captured(1).toInt()), readWholeFile(dir.filePath(name)));
        copied << name;
    }
    return copied;
}

void PreviewTree::putPicture(int number, const QImage &picture)
{
    const QString path = picturePath(number);
    // The format is named explicitly because Qt would otherwise derive it from the suffix, and
    // ".rar" is no picture format.
    if (!picture.save(path, "JPEG", 92))
        throw ToolFailure{QStringLiteral("%1: cannot be written").arg(path)};
}

RenderedFrame renderPreviewFrame(const PreviewTree &tree, int frame, QSize size, const QString &label)
{
    TemplatePlayer player(size);
    if (!player.Movie(tree.moviePath()))
        throw ToolFailure{QStringLiteral("%1: %2").arg(label, player.errorString())};
    player.poll();
    RenderedFrame result;
    result.totalFrames = player.TotalFrames();
    result.problems = player.problems();
    // Frames count from 0, so a movie of 75 frames accepts 0 to 74. A number outside that ends
    // with the usage exit code, whereas a movie that does not load keeps the default failure code.
    if (frame < 0 || frame >= result.totalFrames)
        throw ToolFailure{QStringLiteral("%1: frame %2 is outside the movie (frames 0 to %3)")
                              .arg(label)
                              .arg(frame)
                              .arg(result.totalFrames - 1),
                          kExitUsage};
    const QImage rendered = player.FrameNum(frame);
    // What the viewer sees: the movie over black, without transparency.
    result.image = movieFrameOverBlack(rendered, size);
    return result;
}

}  // namespace album::tool
