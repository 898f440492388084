/*
 * Builds photo files in formats other than JPEG and times both a decode and an import of them.
 * Each encoder turns a QImage into the bytes of a whole file and reports failure as an empty
 * array, so one loop can drive them all through a table. For each format that loop writes the
 * files, times decoding them, loads the templates into a new project and then times the import job
 * over the same files.
 */
#include "FormatFigures.h"

#include "BenchAlbum.h"

#include "core/image/PhotoReader.h"
#include "core/photos/import/ImportJob.h"
#include "core/platform/FolderOps.h"
#include "core/platform/Notifier.h"
#include "core/project/Project.h"
#include "core/templates/TemplateLibraryLoader.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>

#include <libheif/heif.h>
#include <webp/encode.h>

#include <cstdio>
#include <functional>
#include <memory>

namespace album::bench {

namespace {

QByteArray encodePng(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    return writer.write(picture.convertToFormat(QImage::Format_RGB888)) ? bytes : QByteArray();
}

QByteArray encodeWebp(const QImage &picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    uint8_t *out = nullptr;
    // The stride is passed because QImage pads rows to a multiple of four bytes. A failed encode
    // returns size 0, which gives an empty array.
    const size_t size = WebPEncodeRGB(rgb.constBits(), rgb.width(), rgb.height(), int(rgb.bytesPerLine()), 90, &out);
    const QByteArray bytes(reinterpret_cast<const char *>(out), qsizetype(size));
    WebPFree(out);
    return bytes;
}

// Called by heif_context_write with the pointer given there as its last argument, here the
// QByteArray being filled. Appending keeps the bytes right even if the output comes in several
// pieces.
heif_error appendTo(heif_context *, const void *data, size_t size, void *bytes)
{
    static_cast<QByteArray *>(bytes)->append(static_cast<const char *>(data), qsizetype(size));
    return heif_error{heif_error_Ok, heif_suberror_Unspecified, "ok"};
}

QByteArray encodeHeic(const QImage &picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    heif_init(nullptr);
    const std::unique_ptr<heif_context, void (*)(heif_context *)> context(heif_context_alloc(), heif_context_free);
    heif_encoder *encoder = nullptr;
    QByteArray bytes;
    // Without an HEVC encoder in libheif the block is skipped and the result stays empty, which
    // ends the run with false.
    if (heif_context_get_encoder_for_format(context.get(), heif_compression_HEVC, &encoder).code == heif_error_Ok) {
        heif_encoder_set_lossy_quality(encoder, 85);
        heif_image *image = nullptr;
        heif_image_create(rgb.width(), rgb.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB, &image);
        heif_image_add_plane(image, heif_channel_interleaved, rgb.width(), rgb.height(), 8);
        int stride = 0;
        uint8_t *plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
        // Copied row by row because libheif picks its own stride, which may differ from QImage's;
        // only the width * 3 bytes of pixels are taken.
        for (int y = 0; y < rgb.height(); ++y)
            std::memcpy(plane + qsizetype(y) * stride, rgb.constScanLine(y), size_t(rgb.width()) * 3);
        heif_writer writer{1, appendTo};
        if (heif_context_encode_image(context.get(), image, encoder, nullptr, nullptr).code != heif_error_Ok
            || heif_context_write(context.get(), &writer, &bytes).code != heif_error_Ok)
            bytes.clear();
        heif_image_release(image);
        heif_encoder_release(encoder);
    }
    heif_deinit();
    return bytes;
}

struct Format {
    const char *name;
    const char *suffix;
    std::function<QByteArray(const QImage &)> encode;
};

}  // namespace

// Needs a count of at least 1, since the averages divide by it. It stops at the first format that
// fails, also when templates cannot be copied or loaded; lines already printed stay.
bool PrintFormatFigures(int count)
{
    const Format formats[] = {{"PNG", "png", encodePng}, {"WebP", "webp", encodeWebp}, {"HEIC", "heic", encodeHeic}};
    const QImage landscape = PhotoLike(4000, 3000, 1), portrait = PhotoLike(3000, 4000, 3);
    for (const Format &format : formats) {
        QTemporaryDir workspace;
        const QString program = workspace.path() + QStringLiteral("/program/");
        if (!workspace.isValid() || !CopyShippedTemplates(program))
            return false;
        const QString folder = workspace.path() + QStringLiteral("/photos");
        EnsureFolder(folder);
        QStringList files;
        qint64 bytes = 0;
        for (int i = 0; i < count; ++i) {
            QImage picture = i % 4 == 3 ? portrait : landscape;
            // Gives each file its own mark: i = 3 is a portrait with its rectangle at (211, 269)
            // and hue 141. The temporary painter ends with this statement, so the picture is free
            // to be encoded next.
            QPainter(&picture).fillRect(100 + 37 * i, 200 + 23 * i, 400, 300, QColor::fromHsv((i * 47) % 360, 200, 220));
            const QByteArray encoded = format.encode(picture);
            const QString path = folder + QStringLiteral("/photo_%1.%2").arg(i + 1).arg(QString::fromLatin1(format.suffix));
            QFile file(path);
            if (encoded.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(encoded) != encoded.size())
                return false;
            bytes += encoded.size();
            files << path;
        }

        QElapsedTimer timer;
        timer.start();
        for (const QString &path : files)
            DecodePhotoFile(path, {1, 1});
        const double decodeMs = double(timer.nsecsElapsed()) / 1e6 / count;

        Project project(Edition::Lite, program);
        StderrNotifier notifier;
        if (LoadTemplateLibrary(project, notifier) != LibraryLoadOutcome::Loaded)
            return false;
        for (const QString &path : {project.paths().photoThumbnails(), project.paths().instancesRoot()})
            EnsureFolder(path);
        // The same seed for each format gives every import the same random sequence, so the
        // figures compare.
        ImportJob job(project, notifier, SeededRandom(2026));
        // Restarted here so that loading the templates is not counted as import time.
        timer.restart();
        if (job.run(files) != count)
            return false;
        const double importMs = double(timer.nsecsElapsed()) / 1e6 / count;
        std::printf("%s (12 MP, %.2f MB a file): import %.1f ms per photo, full decode alone %.1f ms per photo\n",
                    format.name, double(bytes) / count / 1e6, importMs, decodeMs);
        std::fflush(stdout);
    }
    return true;
}

}  // namespace album::bench
