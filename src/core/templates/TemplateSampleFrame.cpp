#include "core/templates/TemplateSampleFrame.h"

#include "core/image/JpegWriter.h"
#include "core/image/PictureError.h"
#include "core/platform/FolderOps.h"
#include "core/render/MovieFrameOverBlack.h"
#include "core/render/player/MovieAssetPath.h"
#include "core/render/player/MovieDocument.h"
#include "core/render/player/TemplatePlayer.h"
#include "core/templates/AlbumInstances.h"
#include "core/templates/PackageError.h"
#include "core/templates/PackagePayload.h"
#include "core/templates/SampleSlotPicture.h"

#include <QFile>
#include <QFileInfo>

namespace album {

namespace {

// Removes the scratch folder when the rendering is over, however it ends.
class ScratchFolder {
public:
    explicit ScratchFolder(QString path) : m_path(std::move(path)) { WipeFolder(m_path); }
    ~ScratchFolder() { WipeFolder(m_path); }
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;

private:
    QString m_path;
};

// Sample pictures are made at exactly their asset's size: the player then
// hands the JPEG to the renderer as it is, where a picture of another size
// would be fitted and encoded anew, which costs far more than painting it.
QSize sampleSize(QSize box)
{
    if (!box.isValid() || box.isEmpty())
        return QSize(1620, 1080);
    return box.boundedTo(QSize(TemplatePlayer::kMaxFrameSide, TemplatePlayer::kMaxFrameSide));
}

}  // namespace

SampleFrame RenderTemplateSampleFrame(const QString &package, QSize size, const QString &scratchFolder)
{
    SampleFrame result;
    QByteArray movie;
    try {
        movie = ReadPackagePayload(package);
    } catch (const PackageError &error) {
        result.error = QString::fromStdString(error.what());
        return result;
    }
    MovieDocument document;
    if (!parseMovieDocument(movie, document, result.error))
        return result;

    ScratchFolder scratch(scratchFolder);
    // Laid out as the instance folders are: the movie two levels below the
    // folder that holds the hand-over picture.
    const QString movieFolder = scratchFolder + QStringLiteral("/tp_wjj/tp_wjj_1");
    if (!EnsureFolder(movieFolder).ok) {
        result.error = QStringLiteral("cannot make ") + movieFolder;
        return result;
    }
    const QString moviePath = movieFolder + QStringLiteral("/w_j_1.rar");
    QFile file(moviePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(movie) != movie.size()) {
        result.error = QStringLiteral("cannot write ") + moviePath;
        return result;
    }
    file.close();

    try {
        for (const MovieImageAsset &asset : document.pictures) {
            const MovieAssetLocation location = resolveMovieAsset(movieFolder, asset.folder, asset.file);
            if (!location.allowed())
                continue;
            const QString name = QFileInfo(asset.file).completeBaseName();
            const int slot = name == QLatin1String("picture_0") ? 0 : SlotOfPictureName(name);
            EnsureFolder(QFileInfo(location.path).path());
            WriteJpeg(SampleSlotPicture(slot, sampleSize(asset.box)), location.path, 85);
        }
    } catch (const PictureError &error) {
        result.error = QString::fromStdString(error.what());
        return result;
    }

    TemplatePlayer player(size);
    if (!player.Movie(moviePath)) {
        result.error = player.errorString();
        return result;
    }
    const QImage frame = player.FrameNum(player.TotalFrames() / 2);
    if (frame.isNull()) {
        result.error = QStringLiteral("no frame rendered");
        return result;
    }
    result.picture = movieFrameOverBlack(frame, size);
    return result;
}

}  // namespace album
