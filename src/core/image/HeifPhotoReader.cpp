/*
 * Reads the primary picture of a HEIF file through libheif. Constructing a HeifFile opens the file
 * and obtains the picture's handle; info() then reports size and Exif data from the handle, and
 * decode() unpacks the pixels and lays transparent ones on white. Failures to open or decode throw
 * PictureError, while unreadable Exif data just counts as absent. The libheif objects are owned by
 * unique_ptr, so they are released on the throwing paths too.
 */
#include "core/image/HeifPhotoReader.h"

#include "core/image/AlphaOnWhite.h"
#include "core/image/PhotoExif.h"
#include "core/image/PhotoLimits.h"
#include "core/image/PictureError.h"

#include <QFile>
#include <QFileInfo>

#include <libheif/heif.h>

#include <cstring>
#include <memory>
#include <vector>

namespace album {

namespace {

struct ContextFree {
    void operator()(heif_context *context) const { heif_context_free(context); }
};
struct HandleRelease {
    void operator()(heif_image_handle *handle) const { heif_image_handle_release(handle); }
};
struct ImageRelease {
    void operator()(heif_image *image) const { heif_image_release(image); }
};
struct DecodingOptionsFree {
    void operator()(heif_decoding_options *options) const { heif_decoding_options_free(options); }
};

// libheif's plugins are loaded while one of these lives.
class HeifLibrary {
public:
    HeifLibrary() { heif_init(nullptr); }
    ~HeifLibrary() { heif_deinit(); }
    // A copy would call heif_deinit a second time without a matching heif_init.
    HeifLibrary(const HeifLibrary &) = delete;
    HeifLibrary &operator=(const HeifLibrary &) = delete;
};

// Returns an empty string when libheif gives no message, so callers can append the result
// unconditionally.
QString reasonOf(const heif_error &error)
{
    return error.message && *error.message ? QStringLiteral("（%1）").arg(QString::fromUtf8(error.message)) : QString();
}

// The primary picture of one HEIF file.
class HeifFile {
public:
    explicit HeifFile(const QString &path) : m_path(path), m_context(heif_context_alloc())
    {
        if (!m_context)
            throw PictureError(path, QStringLiteral("无法启动HEIF解码"));
        // libheif's own bound on the sides it accepts, well above the album's
        // limits, so that a photo beyond those is named too large, not damaged.
        heif_context_set_maximum_image_size_limit(m_context.get(), 2 * kMaxPhotoSide);
        heif_error error = heif_context_read_from_file(m_context.get(), QFile::encodeName(path).constData(), nullptr);
        if (error.code != heif_error_Ok)
            throw PictureError(path, QStringLiteral("不是可读的HEIF图片") + reasonOf(error));
        heif_image_handle *handle = nullptr;
        error = heif_context_get_primary_image_handle(m_context.get(), &handle);
        // Takes ownership before the error is examined, so the handle is released even if the
        // check below throws.
        m_handle.reset(handle);
        if (error.code != heif_error_Ok || !m_handle)
            throw PictureError(path, QStringLiteral("HEIF文件没有图片") + reasonOf(error));
    }

    PhotoInfo info() const
    {
        PhotoInfo info;
        info.format = PhotoFileFormat::Heif;
        // The size after the file's transforms, which the decode applies.
        info.storedSize = QSize(heif_image_handle_get_width(m_handle.get()), heif_image_handle_get_height(m_handle.get()));
        if (info.storedSize.isEmpty())
            throw PictureError(m_path, QStringLiteral("HEIF图片没有像素"));
        // Comes before the Exif data is read, so an oversized photo is refused without that work.
        RequirePhotoSizeAllowed(m_path, info.storedSize);
        TakeExifInto(info, exifItem(), false);
        return info;
    }

    QImage decode() const
    {
        const bool alpha = heif_image_handle_has_alpha_channel(m_handle.get());
        const std::unique_ptr<heif_decoding_options, DecodingOptionsFree> options(heif_decoding_options_alloc());
        if (!options)
            throw PictureError(m_path, QStringLiteral("无法启动HEIF解码"));
        // Keeps the file's rotation and cropping applied, so the decoded picture has the
        // orientation of the size info() reports.
        options->ignore_transformations = 0;
        heif_image *decoded = nullptr;
        // Asking for interleaved RGB or RGBA puts the colours into one plane whose byte order
        // matches the QImage formats chosen below.
        const heif_error error = heif_decode_image(m_handle.get(), &decoded, heif_colorspace_RGB,
                                                   alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB,
                                                   options.get());
        const std::unique_ptr<heif_image, ImageRelease> image(decoded);
        if (error.code != heif_error_Ok || !image)
            throw PictureError(m_path, QStringLiteral("HEIF图像数据已损坏") + reasonOf(error));
        const int width = heif_image_get_width(image.get(), heif_channel_interleaved);
        const int height = heif_image_get_height(image.get(), heif_channel_interleaved);
        int stride = 0;
        const uint8_t *plane = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
        if (!plane || width <= 0 || height <= 0)
            throw PictureError(m_path, QStringLiteral("HEIF图像数据已损坏"));
        // Checks the size of the decoded image itself, which is a separate value from the one on
        // the handle, before the QImage is allocated.
        RequirePhotoSizeAllowed(m_path, QSize(width, height));
        // Decides the format so that Qt knows whether the colours are already multiplied by alpha;
        // mixing the two up would change the colours of translucent pixels.
        const bool premultiplied = alpha && heif_image_is_premultiplied_alpha(image.get());
        QImage pixels(width, height,
                      !alpha          ? QImage::Format_RGB888
                      : premultiplied ? QImage::Format_RGBA8888_Premultiplied
                                      : QImage::Format_RGBA8888);
        if (pixels.isNull())
            throw PictureError(m_path, QStringLiteral("图片太大，无法解码"));
        const std::size_t rowBytes = std::size_t(width) * (alpha ? 4 : 3);
        // Copies row by row because the two sides can pad differently: libheif states its own
        // stride, and QImage aligns rows to four bytes, so 5 RGB pixels are 15 bytes in a 16 byte
        // row. The wide multiplication keeps the offset from overflowing int.
        for (int y = 0; y < height; ++y)
            std::memcpy(pixels.scanLine(y), plane + qsizetype(y) * stride, rowBytes);
        return alpha ? LayOnWhite(std::move(pixels)) : pixels;
    }

private:
    // The Exif item: four bytes giving the offset of the TIFF header, then the data.
    QByteArray exifItem() const
    {
        heif_item_id id = 0;
        // Asks for at most one identifier, so the first Exif item listed is the one used.
        if (heif_image_handle_get_list_of_metadata_block_IDs(m_handle.get(), "Exif", &id, 1) < 1)
            return {};
        const std::size_t size = heif_image_handle_get_metadata_size(m_handle.get(), id);
        // The item lies inside the file: a size beyond it is damage, not a reason to allocate.
        if (size < 4 || qint64(size) > QFileInfo(m_path).size())
            return {};
        std::vector<char> block(size);
        if (heif_image_handle_get_metadata(m_handle.get(), id, block.data()).code != heif_error_Ok)
            return {};
        const quint32 offset = quint32(uchar(block[0])) << 24 | quint32(uchar(block[1])) << 16
                               | quint32(uchar(block[2])) << 8 | quint32(uchar(block[3]));
        // size is at least 4 here, so the subtraction cannot wrap. For a size of 104 and an offset
        // of 6 the TIFF data starts at byte 10 and is 94 bytes long.
        if (offset > size - 4)
            return {};
        return QByteArray(block.data() + 4 + offset, qsizetype(size - 4 - offset));
    }

    QString m_path;
    // Members are destroyed in reverse order, so the handle goes first, then the context, and the
    // library last. Declaring m_library further down would shut libheif down while its objects
    // still exist.
    HeifLibrary m_library;
    std::unique_ptr<heif_context, ContextFree> m_context;
    std::unique_ptr<heif_image_handle, HandleRelease> m_handle;
};

}  // namespace

PhotoInfo ReadHeifInfo(const QString &path)
{
    return HeifFile(path).info();
}

StoredPicture DecodeHeif(const QString &path)
{
    const HeifFile file(path);
    // Braced initialisers are evaluated from left to right, so info() refuses an oversized photo
    // before decode() starts unpacking it.
    return {file.info(), file.decode()};
}

}  // namespace album
