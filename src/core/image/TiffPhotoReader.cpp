#include "core/image/TiffPhotoReader.h"

#include "core/image/AlphaOnWhite.h"
#include "core/image/ExifDate.h"
#include "core/image/PhotoLimits.h"
#include "core/image/PictureError.h"

#include <QFile>

#include <tiffio.h>

#include <cstdarg>
#include <cstdio>
#include <memory>

namespace album {

namespace {

// A file's worth of libtiff allocations at most in one piece: the largest
// strip or tile of an allowed photo, far below what a forged header asks.
constexpr tmsize_t kMaxTiffAllocation = tmsize_t(1) << 30;

// libtiff's errors of one file, kept for the PictureError.
struct TiffMessages {
    QString first;
};

int keepError(TIFF *, void *user, const char *module, const char *format, va_list arguments)
{
    auto *messages = static_cast<TiffMessages *>(user);
    if (messages->first.isEmpty()) {
        char text[512];
        std::vsnprintf(text, sizeof text, format, arguments);
        messages->first = QString::fromLocal8Bit(text);
    }
    return 1;  // handled: nothing goes to stderr
}

int ignoreWarning(TIFF *, void *, const char *, const char *, va_list)
{
    return 1;
}

struct OptionsFree {
    void operator()(TIFFOpenOptions *options) const { TIFFOpenOptionsFree(options); }
};
struct TiffClose {
    void operator()(TIFF *tiff) const { TIFFClose(tiff); }
};
using UniqueTiff = std::unique_ptr<TIFF, TiffClose>;

// TIFFRGBAImageBegin's state, ended when it goes.
class RgbaImage {
public:
    ~RgbaImage()
    {
        if (m_begun)
            TIFFRGBAImageEnd(&m_image);
    }
    bool begin(TIFF *tiff, char (&message)[1024])
    {
        m_begun = TIFFRGBAImageBegin(&m_image, tiff, 1, message) != 0;
        return m_begun;
    }
    TIFFRGBAImage *get() { return &m_image; }

private:
    TIFFRGBAImage m_image{};
    bool m_begun = false;
};

class OpenTiff {
public:
    OpenTiff(const QString &path) : m_path(path)
    {
        const std::unique_ptr<TIFFOpenOptions, OptionsFree> options(TIFFOpenOptionsAlloc());
        if (!options)
            throw PictureError(path, QStringLiteral("无法启动TIFF解码"));
        TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), kMaxTiffAllocation);
        TIFFOpenOptionsSetErrorHandlerExtR(options.get(), keepError, &m_messages);
        TIFFOpenOptionsSetWarningHandlerExtR(options.get(), ignoreWarning, nullptr);
        // "m": read, never map, so a file cut short meanwhile is an error and not a crash.
        m_tiff.reset(TIFFOpenExt(QFile::encodeName(path).constData(), "rm", options.get()));
        if (!m_tiff)
            fail(QStringLiteral("不是可读的TIFF图片"));
    }

    TIFF *get() const { return m_tiff.get(); }

    [[noreturn]] void fail(const QString &what) const
    {
        const QString detail = m_messages.first.isEmpty() ? QString() : QStringLiteral("（%1）").arg(m_messages.first);
        throw PictureError(m_path, what + detail);
    }

    PhotoInfo info() const
    {
        TIFF *tiff = m_tiff.get();
        uint32_t width = 0, height = 0;
        if (!TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width) || !TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height))
            fail(QStringLiteral("TIFF图片没有尺寸"));
        if (width == 0 || height == 0)
            fail(QStringLiteral("TIFF图片没有像素"));
        PhotoInfo info;
        info.format = PhotoFileFormat::Tiff;
        info.storedSize = QSize(int(std::min<uint32_t>(width, INT32_MAX)), int(std::min<uint32_t>(height, INT32_MAX)));
        RequirePhotoSizeAllowed(m_path, info.storedSize);
        uint16_t orientation = ORIENTATION_TOPLEFT;
        TIFFGetFieldDefaulted(tiff, TIFFTAG_ORIENTATION, &orientation);
        info.orientation = orientation >= 1 && orientation <= 8 ? orientation : 1;
        char *dateTime = nullptr;
        if (TIFFGetField(tiff, TIFFTAG_DATETIME, &dateTime) && dateTime)
            info.taken = ExifDateFromText(QByteArray(dateTime));
        return info;
    }

    // DateTimeOriginal of the Exif directory. Leaves the first page's
    // directory behind, so it comes after everything else read of it.
    QDateTime exifDateTaken() const
    {
        TIFF *tiff = m_tiff.get();
        toff_t exifOffset = 0;
        if (!TIFFGetField(tiff, TIFFTAG_EXIFIFD, &exifOffset) || !TIFFReadEXIFDirectory(tiff, exifOffset))
            return {};
        char *original = nullptr;
        if (!TIFFGetField(tiff, EXIFTAG_DATETIMEORIGINAL, &original) || !original)
            return {};
        return ExifDateFromText(QByteArray(original));
    }

private:
    QString m_path;
    mutable TiffMessages m_messages;  // written by libtiff through its handler
    UniqueTiff m_tiff;
};

}  // namespace

PhotoInfo ReadTiffInfo(const QString &path)
{
    const OpenTiff tiff(path);
    PhotoInfo info = tiff.info();
    const QDateTime original = tiff.exifDateTaken();
    if (original.isValid())
        info.taken = original;
    return info;
}

StoredPicture DecodeTiff(const QString &path)
{
    const OpenTiff tiff(path);
    StoredPicture stored;
    stored.info = tiff.info();
    char message[1024] = {};
    RgbaImage image;
    if (!TIFFRGBAImageOK(tiff.get(), message) || !image.begin(tiff.get(), message))
        throw PictureError(path, QStringLiteral("不支持的TIFF图片（%1）").arg(QString::fromLocal8Bit(message)));
    // The rows as stored, top first: the orientation is applied with every
    // other format's, not by libtiff (which cannot turn by a quarter).
    image.get()->orientation = ORIENTATION_TOPLEFT;
    image.get()->req_orientation = ORIENTATION_TOPLEFT;
    const QSize size = stored.info.storedSize;
    // libtiff's raster is packed ABGR words, that is R, G, B, A bytes on
    // this machine, with the colour multiplied by the alpha.
    QImage pixels(size, QImage::Format_RGBA8888_Premultiplied);
    if (pixels.isNull())
        throw PictureError(path, QStringLiteral("图片太大，无法解码"));
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "libtiff's raster words are read as RGBA bytes");
    if (!TIFFRGBAImageGet(image.get(), reinterpret_cast<uint32_t *>(pixels.bits()), uint32_t(size.width()),
                          uint32_t(size.height())))
        tiff.fail(QStringLiteral("TIFF图像数据已损坏"));
    stored.pixels = LayOnWhite(std::move(pixels));
    const QDateTime original = tiff.exifDateTaken();
    if (original.isValid())
        stored.info.taken = original;
    return stored;
}

}  // namespace album
