#include "core/render/player/LoadedMovie.h"

#include "core/image/PhotoFitting.h"
#include "core/render/player/MovieAssetPath.h"
#include "core/render/player/PictureFile.h"
#include "core/render/player/RendererPictureBytes.h"

#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include <rlottie.h>

#include <cstring>
#include <future>
#include <vector>


namespace album {

namespace {

// Largest movie file the player reads.
constexpr qint64 kMaxMovieFileBytes = 256LL * 1024 * 1024;

// What a picture that is not in place draws: nothing.
const QByteArray &emptyPictureUri()
{
    static const QByteArray uri = [] {
        QImage blank(1, 1, QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::transparent);
        return QByteArrayLiteral("data:image/png;base64,") + fastPngBytes(blank).toBase64();
    }();
    return uri;
}

// Whether a picture smaller than its box, of the box's shape, goes to the
// renderer at its own size: the hand-over picture, written at the frame's
// size, then reaches a frame of that size pixel for pixel, and nothing is
// scaled up only for the renderer to scale it down again.
bool drawnAtOwnSize(QSize picture, QSize box)
{
    if (!box.isValid() || picture.width() >= box.width() || picture.height() >= box.height())
        return false;
    return frameBoxForPicture(picture, box) == box;
}

}  // namespace

LoadedMovie::~LoadedMovie() = default;

std::unique_ptr<LoadedMovie> LoadedMovie::load(const QString &path, QString &error, const DetailPictures &detail,
                                               const std::atomic<bool> *cancel)
{
    const auto cancelled = [cancel, &error] {
        if (!cancel || !cancel->load())
            return false;
        error = QStringLiteral("the load was given up");
        return true;
    };
    QFile file(path);
    if (!file.exists()) {
        error = QStringLiteral("the file does not exist");
        return nullptr;
    }
    if (file.size() > kMaxMovieFileBytes) {
        error = QStringLiteral("the file is larger than %1 bytes").arg(kMaxMovieFileBytes);
        return nullptr;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("the file cannot be read (%1)").arg(file.errorString());
        return nullptr;
    }
    const QByteArray bytes = file.read(kMaxMovieFileBytes + 1);

    std::unique_ptr<LoadedMovie> movie(new LoadedMovie);
    if (!parseMovieDocument(bytes, movie->m_document, error))
        return nullptr;
    movie->m_path = QFileInfo(path).absoluteFilePath();
    movie->m_folder = QFileInfo(path).absolutePath();
    movie->m_detail = detail;
    for (const MovieImageAsset &asset : movie->m_document.pictures) {
        Picture picture;
        picture.asset = asset;
        const MovieAssetLocation location = resolveMovieAsset(movie->m_folder, asset.folder, asset.file);
        if (location.allowed())
            picture.path = location.path;
        else
            picture.problem = QStringLiteral("picture \"%1%2\" refused: %3").arg(asset.folder, asset.file, location.refusal);
        movie->m_pictures.append(picture);
    }
    // Each picture is decoded and fitted to its box on a thread of its own;
    // a movie with a hand-over picture and photos loads in the time of its
    // slowest picture.
    if (cancelled())
        return nullptr;
    std::vector<std::future<bool>> reads;
    for (qsizetype i = 1; i < movie->m_pictures.size(); ++i) {
        Picture &picture = movie->m_pictures[i];
        reads.push_back(std::async(std::launch::async, [&movie, &picture, cancel] {
            return !(cancel && cancel->load()) && movie->readPicture(picture);
        }));
    }
    if (!movie->m_pictures.isEmpty())
        movie->readPicture(movie->m_pictures.first());
    for (std::future<bool> &read : reads)
        read.wait();
    // Building the animation decodes every picture again: the costliest step.
    if (cancelled() || !movie->buildAnimation(error))
        return nullptr;
    return movie;
}

bool LoadedMovie::readPicture(Picture &picture)
{
    if (picture.ready || picture.path.isEmpty())
        return false;
    // The path was checked when the movie was loaded; a link may have been put
    // in its place since, so check again.
    const MovieAssetLocation location = resolveMovieAsset(m_folder, picture.asset.folder, picture.asset.file);
    if (!location.allowed()) {
        picture.problem = QStringLiteral("picture \"%1%2\" refused: %3")
                              .arg(picture.asset.folder, picture.asset.file, location.refusal);
        return false;
    }
    if (readLargerVersion(picture))
        return true;
    QString error;
    PictureFileContent content = readPictureFile(picture.path, error);
    if (content.size.isEmpty()) {
        picture.problem = QStringLiteral("picture \"%1\" %2").arg(picture.path, error);
        return false;
    }
    picture.box = picture.asset.fit == PictureFitMode::Frame ? frameBoxForPicture(content.size, picture.asset.box)
                                                             : picture.asset.box;
    const QList<QRect> faces = m_detail.facesIn(picture.path);
    if (drawnAtOwnSize(content.size, picture.box)) {
        // The renderer scales it into its box as it draws the frame.
        picture.fine = content.size;
        picture.dataUri = rendererPictureUri(content, picture.fine, picture.asset.fit, faces);
    } else {
        picture.fine = QSize();
        picture.dataUri = rendererPictureUri(content, picture.box, picture.asset.fit, faces);
    }
    picture.problem.clear();
    picture.ready = true;
    return true;
}

// A picture with a larger version: that version, fitted to the box scaled
// up by the same factor. False (nothing changed) when there is none or it
// cannot be read; the picture file itself is read then.
bool LoadedMovie::readLargerVersion(Picture &picture)
{
    const QString larger = m_detail.largerVersionOf(picture.path);
    if (larger.isEmpty() || !picture.asset.box.isValid())
        return false;
    QString error;
    PictureFileContent content = readPictureFile(larger, error);
    if (content.size.isEmpty())
        return false;
    const double scale = m_detail.scale;
    picture.box = picture.asset.fit == PictureFitMode::Frame
                      ? frameBoxForPicture(ScaleSize(content.size, 1.0 / scale), picture.asset.box)
                      : picture.asset.box;
    picture.fine = ScaleSize(picture.box, scale);
    // The faces are known in the picture file's pixels; the larger version is `scale` times finer.
    QList<QRect> faces;
    for (const QRect &face : m_detail.facesIn(picture.path))
        faces << QRect(QPoint(int(face.x() * scale), int(face.y() * scale)), ScaleSize(face.size(), scale));
    picture.dataUri = rendererPictureUri(content, picture.fine, picture.asset.fit, faces);
    picture.problem.clear();
    picture.ready = true;
    return true;
}

bool LoadedMovie::buildAnimation(QString &error)
{
    QList<QByteArray> uris;
    QList<SlotBoxChange> boxChanges;
    QList<FinePicture> fine;
    uris.reserve(m_pictures.size());
    for (const Picture &picture : m_pictures) {
        uris.append(picture.ready ? picture.dataUri : emptyPictureUri());
        if (picture.ready && picture.asset.box.isValid() && picture.box != picture.asset.box)
            boxChanges.append({picture.asset.id, picture.asset.box, picture.box});
        if (picture.ready && !picture.fine.isEmpty())
            fine.append({picture.asset.id, picture.box, picture.fine});
    }
    // The text goes to the renderer without a second copy beside it.
    std::string json = renderableMovieJson(m_document, uris, boxChanges, fine).toStdString();
    uris.clear();
    if (json.empty()) {
        error = QStringLiteral("the movie's assets cannot be taken apart");
        return false;
    }
    // No cache: the same movie file may come back with other pictures.
    std::unique_ptr<rlottie::Animation> animation =
        rlottie::Animation::loadFromData(std::move(json), m_path.toStdString(), std::string(), false);
    if (!animation || animation->totalFrame() == 0) {
        error = QStringLiteral("the renderer cannot read the animation");
        return false;
    }
    m_animation = std::move(animation);
    // With every picture in place the animation is never built again, and
    // the renderer holds the pictures itself.
    if (picturesReady()) {
        for (Picture &picture : m_pictures)
            picture.dataUri = QByteArray();
    }
    return true;
}

int LoadedMovie::totalFrames() const
{
    return m_animation ? static_cast<int>(m_animation->totalFrame()) : 0;
}

double LoadedMovie::frameRate() const
{
    return m_animation ? m_animation->frameRate() : 0.0;
}

bool LoadedMovie::refreshPictures(QString &error)
{
    bool arrived = false;
    for (Picture &picture : m_pictures)
        arrived = readPicture(picture) || arrived;
    return !arrived || buildAnimation(error);
}

bool LoadedMovie::picturesReady() const
{
    for (const Picture &picture : m_pictures) {
        if (!picture.ready)
            return false;
    }
    return true;
}

QStringList LoadedMovie::problems() const
{
    QStringList lines;
    for (const Picture &picture : m_pictures) {
        if (!picture.ready)
            lines.append(picture.problem);
    }
    return lines;
}

QSize LoadedMovie::movieSize() const
{
    if (!m_animation)
        return {};
    size_t width = 0;
    size_t height = 0;
    m_animation->size(width, height);
    return {int(width), int(height)};
}

const QImage &LoadedMovie::render(int frame, QSize size, QRect content)
{
    QImage *buffer = nullptr;
    for (QImage &candidate : m_buffers) {
        if (candidate.size() == size && candidate.format() == QImage::Format_ARGB32_Premultiplied
            && candidate.isDetached()) {
            buffer = &candidate;
            break;
        }
    }
    if (!buffer) {
        // Every buffer is held elsewhere or has another size: a fresh one takes
        // a slot, and the pictures handed out keep their frames.
        buffer = &m_buffers[m_nextBuffer];
        m_nextBuffer = (m_nextBuffer + 1) % m_buffers.size();
        *buffer = QImage(size, QImage::Format_ARGB32_Premultiplied);
        if (buffer->isNull())
            return *buffer;
    }
    // A buffer shared with a picture handed out would be copied by bits()
    // before being painted over; the buffer chosen is held by nobody else.
    uchar *bits = buffer->bits();
    const qsizetype stride = buffer->bytesPerLine();
    // The renderer counts frames from the movie's first frame ("ip"). It
    // clears whole rows of the stride from its surface's first pixel on, so
    // only the rows below a surface smaller than the buffer are cleared here.
    const QRect inside = content.isEmpty() ? QRect() : content.intersected(buffer->rect());
    const bool clearedByRenderer = inside.isEmpty() ? content.isEmpty() : inside.topLeft() == QPoint(0, 0);
    if (!clearedByRenderer)
        buffer->fill(Qt::transparent);
    else if (!inside.isEmpty() && inside.height() < size.height())
        std::memset(bits + inside.height() * stride, 0, size_t(size.height() - inside.height()) * size_t(stride));
    if (inside.isEmpty()) {
        rlottie::Surface surface(reinterpret_cast<uint32_t *>(bits), static_cast<size_t>(size.width()),
                                 static_cast<size_t>(size.height()), static_cast<size_t>(stride));
        m_animation->renderSync(static_cast<size_t>(frame), surface);
        return *buffer;
    }
    if (inside.topLeft() == QPoint(0, 0)) {
        // Stretched into the content's rows of the buffer itself.
        rlottie::Surface surface(reinterpret_cast<uint32_t *>(bits), static_cast<size_t>(inside.width()),
                                 static_cast<size_t>(inside.height()), static_cast<size_t>(stride));
        m_animation->renderSync(static_cast<size_t>(frame), surface, false);
        return *buffer;
    }
    // Content away from the corner: the renderer's clearing would run past
    // the buffer's end, so it renders into a picture of its own, copied in.
    if (m_stretched.size() != inside.size())
        m_stretched = QImage(inside.size(), QImage::Format_ARGB32_Premultiplied);
    if (m_stretched.isNull())
        return *buffer;
    rlottie::Surface surface(reinterpret_cast<uint32_t *>(m_stretched.bits()), static_cast<size_t>(inside.width()),
                             static_cast<size_t>(inside.height()), static_cast<size_t>(m_stretched.bytesPerLine()));
    m_animation->renderSync(static_cast<size_t>(frame), surface, false);
    const size_t rowBytes = static_cast<size_t>(inside.width()) * 4;
    for (int y = 0; y < inside.height(); ++y)
        std::memcpy(bits + (inside.y() + y) * stride + inside.x() * 4, m_stretched.constScanLine(y), rowBytes);
    return *buffer;
}

}  // namespace album
