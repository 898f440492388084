/*
 * Writes a picture as a 24-bit BMP by building the whole file in a reused buffer and then
 * overwriting the target in place. The size is checked before the buffer grows, and the file is
 * opened after the bytes are complete. The buffer is shared between calls, so one writer serves
 * one thread at a time, and a reader of the file must wait until write() has returned.
 */
#include "core/image/FrameFile.h"

#include "core/image/BmpFile.h"
#include "core/image/PictureError.h"

#include "core/platform/SystemErrorText.h"
#include "core/platform/UniqueFd.h"
#include "core/platform/WriteWhole.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace album {

namespace {

constexpr int kHeaderLength = 14 + 40;

void putU32(char *at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        at[i] = char((v >> (8 * i)) & 0xff);
}

void putU16(char *at, std::uint16_t v)
{
    at[0] = char(v & 0xff);
    at[1] = char(v >> 8);
}

}  // namespace

void FrameFileWriter::write(const QImage &frame, const QString &path)
{
    if (frame.isNull())
        throw PictureError(path, QStringLiteral("no picture to write"));
    const QImage::Format format = frame.format();
    // The pixel loop reads QRgb values, so the source must have 32 bits per pixel in that layout;
    // other formats are converted.
    const QImage source = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
                                  || format == QImage::Format_ARGB32_Premultiplied
                              ? frame
                              : frame.convertToFormat(QImage::Format_RGB32);
    const int w = source.width();
    const int h = source.height();
    // Rounds the row up to a multiple of four: 5 pixels take 15 bytes, and (15 + 3) & ~3 = 16.
    const qint64 stride = (qint64(w) * 3 + 3) & ~qint64(3);
    const qint64 total = kHeaderLength + stride * h;
    if (total > 0x7fffffff)
        throw PictureError(path, QStringLiteral("picture too large for a BMP file"));
    m_bytes.resize(qsizetype(total));
    char *out = m_bytes.data();
    // The buffer may still hold the previous frame. Zeroing the header also sets the fields not
    // written below, among them the compression field, where 0 is BI_RGB.
    std::memset(out, 0, kHeaderLength);
    out[0] = 'B';
    out[1] = 'M';
    putU32(out + 2, std::uint32_t(total));
    putU32(out + 10, kHeaderLength);
    putU32(out + 14, 40);
    putU32(out + 18, std::uint32_t(w));
    putU32(out + 22, std::uint32_t(h));  // positive: bottom-up rows
    putU16(out + 26, 1);
    putU16(out + 28, 24);
    putU32(out + 34, std::uint32_t(stride * h));
    putU32(out + 38, kBmpPixelsPerMetre);
    putU32(out + 42, kBmpPixelsPerMetre);

    char *row = out + kHeaderLength;
    // The picture's last row goes first in the file, matching the positive height.
    for (int y = h - 1; y >= 0; --y, row += stride) {
        const QRgb *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        uchar *px = reinterpret_cast<uchar *>(row);
        for (int x = 0; x < w; ++x, px += 3) {
            const QRgb c = in[x];
            px[0] = uchar(c);        // blue
            px[1] = uchar(c >> 8);   // green
            px[2] = uchar(c >> 16);  // red
        }
        // Clears the padding after the last pixel, which would otherwise carry bytes from an
        // earlier frame.
        std::memset(px, 0, size_t(row + stride - reinterpret_cast<char *>(px)));
    }

    // Overwritten in place and cut to its length: the file keeps its pages
    // from frame to frame instead of giving them up and taking them again.
    const UniqueFd fd(::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    if (!fd.valid())
        throw PictureError(path, QStringLiteral("无法创建文件（%1）").arg(systemErrorText(errno)));
    if (const int error = writeWhole(fd.get(), m_bytes.constData(), total))
        throw PictureError(path, QStringLiteral("无法写入文件（%1）").arg(systemErrorText(error)));
    // The file was opened without O_TRUNC, so a longer earlier picture would leave its tail
    // behind. Cutting after the write removes it.
    if (::ftruncate(fd.get(), off_t(total)) != 0)
        throw PictureError(path, QStringLiteral("无法写入文件（%1）").arg(systemErrorText(errno)));
}

}  // namespace album
