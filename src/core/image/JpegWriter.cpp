/*
 * Compresses pictures to JPEG in memory and then hands the finished bytes to ReplaceFileContents.
 * EncodeJpeg sets up a libjpeg compressor whose destination callbacks gather output in a fixed
 * chunk and append it to a QByteArray whenever the chunk fills and once more at the end. Fatal
 * errors, running out of memory in a callback among them, jump back to RunJpegStep and come out as
 * exceptions. The two BMP converters differ only in the quality they pass.
 */
#include "core/image/JpegWriter.h"

#include "core/image/BmpFile.h"
#include "core/image/JpegErrorManager.h"
#include "core/image/PictureError.h"
#include "core/image/ReplaceFile.h"

#include <jerror.h>

#include <array>
#include <memory>
#include <new>
#include <stdexcept>

namespace album {

namespace {

// libjpeg destination that collects the compressed bytes in a QByteArray.
struct ByteArrayDestination {
    jpeg_destination_mgr base{};  // must stay the first member
    QByteArray *out = nullptr;
    std::array<JOCTET, 64 * 1024> chunk{};
};

ByteArrayDestination &destinationOf(j_compress_ptr cinfo)
{
    return *reinterpret_cast<ByteArrayDestination *>(cinfo->dest);
}

void appendChunk(j_compress_ptr cinfo, std::size_t length)
{
    ByteArrayDestination &destination = destinationOf(cinfo);
    bool appended = true;
    // A C++ exception must not pass through libjpeg's C frames, so bad_alloc is caught here and
    // turned into a libjpeg error.
    try {
        destination.out->append(reinterpret_cast<const char *>(destination.chunk.data()), qsizetype(length));
    } catch (const std::bad_alloc &) {
        appended = false;
    }
    // Reported outside the handler: the error manager leaves by a long jump.
    if (!appended) {
        cinfo->err->msg_code = JERR_OUT_OF_MEMORY;
        cinfo->err->error_exit(reinterpret_cast<j_common_ptr>(cinfo));
    }
}

void startDestination(j_compress_ptr cinfo)
{
    ByteArrayDestination &destination = destinationOf(cinfo);
    destination.base.next_output_byte = destination.chunk.data();
    destination.base.free_in_buffer = destination.chunk.size();
}

boolean flushChunk(j_compress_ptr cinfo)
{
    // libjpeg calls this when the chunk is full and may not have updated its counters, so the
    // whole chunk is appended whatever free_in_buffer says.
    appendChunk(cinfo, destinationOf(cinfo).chunk.size());
    startDestination(cinfo);
    return TRUE;
}

void finishDestination(j_compress_ptr cinfo)
{
    ByteArrayDestination &destination = destinationOf(cinfo);
    // Only the used part goes out: with 60000 bytes still free, 65536 - 60000 = 5536 are appended.
    appendChunk(cinfo, destination.chunk.size() - destination.base.free_in_buffer);
}

// A libjpeg compressor that is destroyed when it goes.
struct Compressor {
    JpegErrorManager errors;
    jpeg_compress_struct cinfo{};
    ByteArrayDestination destination;
    bool created = false;

    ~Compressor()
    {
        if (created)
            jpeg_destroy_compress(&cinfo);
    }
};

}  // namespace

QByteArray EncodeJpeg(const QImage &picture, int quality)
{
    if (quality < 1 || quality > 100)
        throw std::invalid_argument("JPEG quality out of range");
    const QImage source = picture.convertToFormat(QImage::Format_RGB888);
    if (source.isNull() || source.width() <= 0 || source.height() <= 0)
        throw std::invalid_argument("cannot write an empty picture as JPEG");

    QByteArray out;
    const auto compressor = std::make_unique<Compressor>();
    jpeg_compress_struct *cinfo = &compressor->cinfo;
    compressor->errors.install(reinterpret_cast<j_common_ptr>(cinfo));
    if (!RunJpegStep(compressor->errors, [cinfo] { jpeg_create_compress(cinfo); }))
        throw std::bad_alloc();
    compressor->created = true;

    ByteArrayDestination *destination = &compressor->destination;
    destination->out = &out;
    destination->base.init_destination = startDestination;
    destination->base.empty_output_buffer = flushChunk;
    destination->base.term_destination = finishDestination;
    // Set after jpeg_create_compress, which clears the struct, and before jpeg_start_compress,
    // which calls init_destination.
    cinfo->dest = &destination->base;
    cinfo->image_width = JDIMENSION(source.width());
    cinfo->image_height = JDIMENSION(source.height());
    cinfo->input_components = 3;
    cinfo->in_color_space = JCS_RGB;

    const uchar *const firstLine = source.constBits();
    const qsizetype bytesPerLine = source.bytesPerLine();
    const bool done = RunJpegStep(compressor->errors, [=] {
        // Reads in_color_space, so that must be set by now. It also sets a default quality, so
        // jpeg_set_quality has to follow.
        jpeg_set_defaults(cinfo);
        jpeg_set_quality(cinfo, quality, TRUE);
        jpeg_start_compress(cinfo, TRUE);
        while (cinfo->next_scanline < cinfo->image_height) {
            // libjpeg takes rows as writable pointers but only reads them.
            JSAMPROW row = const_cast<uchar *>(firstLine + qsizetype(cinfo->next_scanline) * bytesPerLine);
            jpeg_write_scanlines(cinfo, &row, 1);
        }
        // Calls finishDestination, without which the last, partly filled chunk would be missing
        // from the result.
        jpeg_finish_compress(cinfo);
    });
    if (!done)
        throw std::runtime_error("JPEG compression failed: " + compressor->errors.lastMessage().toStdString());
    return out;
}

void WriteJpeg(const QImage &picture, const QString &path, int quality)
{
    // The encoding finishes before the target is touched, so a failed compression leaves an
    // existing file alone.
    ReplaceFileContents(path, EncodeJpeg(picture, quality));
}

void SaveAsJpeg(const QString &bmpPath, const QString &targetPath)
{
    WriteJpeg(ReadBmp(bmpPath), targetPath, kSlotPictureJpegQuality);
}

void BmpToJpeg(const QString &bmpPath, const QString &targetPath)
{
    WriteJpeg(ReadBmp(bmpPath), targetPath, kDefaultJpegQuality);
}

}  // namespace album
