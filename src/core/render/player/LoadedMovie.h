#pragma once

#include "core/render/player/DetailPictures.h"
#include "core/render/player/MovieDocument.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <array>
#include <atomic>
#include <memory>

namespace rlottie {
class Animation;
}

namespace album {

// One movie as the player holds it: the checked JSON, its pictures and the
// renderer's animation, kept between frames.
class LoadedMovie {
public:
    // Reads and checks the movie at `path` and its pictures. Returns null with
    // `error` set when the movie itself cannot be used; missing pictures do not
    // stop the load. Pictures with a larger version in `detail` are read
    // from it and drawn finer inside their boxes.
    // A load whose `cancel` turns true stops before the next step and
    // returns null with `error` saying so.
    static std::unique_ptr<LoadedMovie> load(const QString &path, QString &error,
                                             const DetailPictures &detail = {},
                                             const std::atomic<bool> *cancel = nullptr);
    ~LoadedMovie();
    LoadedMovie(const LoadedMovie &) = delete;
    LoadedMovie &operator=(const LoadedMovie &) = delete;

    const QString &path() const { return m_path; }
    const QHash<QString, QString> &variables() const { return m_document.variables; }
    int totalFrames() const;
    double frameRate() const;

    // Tries every picture that is not yet in place again; when one arrived the
    // animation is built anew. Returns false with `error` when that fails.
    bool refreshPictures(QString &error);
    bool picturesReady() const;
    QStringList problems() const;

    // The movie's own picture size (its "w" x "h").
    QSize movieSize() const;

    // Renders `frame` (already clamped) at `size` into the reusable buffer:
    // fitted keeping its shape and centred when `content` is empty, else
    // stretched to fill `content` (transparent around it).
    const QImage &render(int frame, QSize size, QRect content = {});

private:
    struct Picture {
        MovieImageAsset asset;
        QString path;     // resolved file, empty when refused
        QString problem;  // why it is not in place
        QByteArray dataUri;
        QSize box;        // the box the picture is drawn in (the asset's, or its picture's shape)
        QSize fine;       // the size of the larger version handed over instead; empty: none
        bool ready = false;
    };

    LoadedMovie() = default;
    bool readPicture(Picture &picture);
    bool readLargerVersion(Picture &picture);
    bool buildAnimation(QString &error);

    QString m_path;
    QString m_folder;
    MovieDocument m_document;
    DetailPictures m_detail;
    QList<Picture> m_pictures;
    std::unique_ptr<rlottie::Animation> m_animation;
    // Frame pictures to render into. A picture handed out earlier may still be
    // held (by the encoder, the frame file writer); the next frame goes into
    // one nobody else holds instead of copying it.
    std::array<QImage, 4> m_buffers;
    QImage m_stretched;  // content rendered away from the frame's corner
    std::size_t m_nextBuffer = 0;
};

}  // namespace album
