#include "core/image/PngPhotoReader.h"

#include "core/image/AlphaOnWhite.h"
#include "core/image/PhotoExif.h"
#include "core/image/PhotoLimits.h"
#include "core/image/PictureError.h"
#include "core/image/UniqueFile.h"

#include <QFile>

#include <png.h>

#include <csetjmp>
#include <cstring>

namespace album {

namespace {

constexpr int kMaxPngChunks = 1'000'000;

quint32 bigEndian32(const QByteArray &bytes, int offset)
{
    const auto b = [&](int i) { return quint32(uchar(bytes[offset + i])); };
    return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}

// The payload of the eXIf chunk, found by stepping over the chunks (it may
// stand before or after the picture data).
QByteArray exifChunk(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.read(8).size() != 8)
        return {};
    for (int i = 0; i < kMaxPngChunks; ++i) {
        const QByteArray header = file.read(8);
        if (header.size() != 8)
            return {};
        const quint32 length = bigEndian32(header, 0);
        const QByteArray type = header.mid(4);
        // A chunk that claims more than the file holds ends the search.
        if (length > 0x7fffffffu || type == "IEND" || qint64(length) > file.size() - file.pos())
            return {};
        if (type == "eXIf")
            return file.read(length);
        if (!file.seek(file.pos() + qint64(length) + 4))
            return {};
    }
    return {};
}

// libpng's fatal errors jump back to the step that was running, with the
// message kept; warnings are dropped (nothing goes to the terminal).
struct PngErrors {
    char message[200] = {};
};

[[noreturn]] void fatalError(png_structp png, png_const_charp message)
{
    auto *errors = static_cast<PngErrors *>(png_get_error_ptr(png));
    std::strncpy(errors->message, message ? message : "", sizeof errors->message - 1);
    png_longjmp(png, 1);
}

void dropWarning(png_structp, png_const_charp) {}

// One PNG being read: libpng's structures, freed when it goes.
class PngRead {
public:
    PngRead(const QString &path) : m_path(path), m_file(OpenFile(path, "rb"))
    {
        if (!m_file)
            throw PictureError(path, QStringLiteral("无法打开相片"));
        m_png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &m_errors, fatalError, dropWarning);
        if (m_png)
            m_info = png_create_info_struct(m_png);
        if (!m_png || !m_info)
            throw PictureError(path, QStringLiteral("无法启动PNG解码"));
    }
    ~PngRead() { png_destroy_read_struct(&m_png, &m_info, nullptr); }
    PngRead(const PngRead &) = delete;
    PngRead &operator=(const PngRead &) = delete;

    // The header; with `forPixels` also the conversions to 8-bit RGB or RGBA:
    // palettes and grey expanded, tRNS made alpha, 16 bits scaled to 8 (the
    // samples keep their sRGB meaning: no gamma is applied).
    bool readHeader(bool forPixels)
    {
        png_structp png = m_png;
        png_infop info = m_info;
        std::FILE *file = m_file.get();
        if (setjmp(png_jmpbuf(png)) != 0)
            return false;
        png_init_io(png, file);
        png_read_info(png, info);
        if (forPixels) {
            png_set_expand(png);
            png_set_scale_16(png);
            png_set_gray_to_rgb(png);
            m_passes = png_set_interlace_handling(png);
            png_read_update_info(png, info);
        }
        return true;
    }

    QSize size() const { return QSize(int(png_get_image_width(m_png, m_info)), int(png_get_image_height(m_png, m_info))); }
    int channels() const { return png_get_channels(m_png, m_info); }

    bool readRows(uchar *first, qsizetype bytesPerLine, int height)
    {
        png_structp png = m_png;
        const int passes = m_passes;
        if (setjmp(png_jmpbuf(png)) != 0)
            return false;
        for (int pass = 0; pass < passes; ++pass) {
            for (int y = 0; y < height; ++y)
                png_read_row(png, first + qsizetype(y) * bytesPerLine, nullptr);
        }
        return true;
    }

    [[noreturn]] void fail(const QString &what) const
    {
        const QString detail = m_errors.message[0] ? QStringLiteral("（%1）").arg(QString::fromLocal8Bit(m_errors.message))
                                                   : QString();
        throw PictureError(m_path, what + detail);
    }

private:
    QString m_path;
    UniqueFile m_file;
    PngErrors m_errors;
    png_structp m_png = nullptr;
    png_infop m_info = nullptr;
    int m_passes = 1;
};

PhotoInfo infoOf(const QString &path, PngRead &png, bool forPixels)
{
    if (!png.readHeader(forPixels))
        png.fail(QStringLiteral("不是可读的PNG图片"));
    PhotoInfo info;
    info.format = PhotoFileFormat::Png;
    info.storedSize = png.size();  // PNG keeps both sides below 2^31
    if (info.storedSize.isEmpty())
        throw PictureError(path, QStringLiteral("PNG图片没有像素"));
    RequirePhotoSizeAllowed(path, info.storedSize);
    TakeExifInto(info, exifChunk(path));
    return info;
}

}  // namespace

PhotoInfo ReadPngInfo(const QString &path)
{
    PngRead png(path);
    return infoOf(path, png, false);
}

StoredPicture DecodePng(const QString &path)
{
    PngRead png(path);
    StoredPicture stored;
    stored.info = infoOf(path, png, true);
    const int channels = png.channels();
    if (channels != 3 && channels != 4)
        png.fail(QStringLiteral("不支持的PNG图片"));
    QImage pixels(stored.info.storedSize, channels == 4 ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    if (pixels.isNull())
        throw PictureError(path, QStringLiteral("图片太大，无法解码"));
    if (!png.readRows(pixels.bits(), pixels.bytesPerLine(), pixels.height()))
        png.fail(QStringLiteral("PNG图像数据已损坏"));
    stored.pixels = channels == 4 ? LayOnWhite(std::move(pixels)) : std::move(pixels);
    return stored;
}

}  // namespace album
