/*
 * Decodes one JPEG file through libjpeg in two stages that share a single State: the constructor
 * opens the file and reads the header into JpegInfo, and decode() later continues on the same
 * decompressor to produce RGB888 rows. The libjpeg calls that can fail run inside RunJpegStep; a
 * false result becomes a PictureError, except at the finish, when the rows are already in.
 * ScaledDecodeSize and ChooseDctScale are plain arithmetic, so a caller can pick the scale from
 * info() before decoding.
 */
#include "core/image/JpegReader.h"

#include "core/image/ExifDate.h"
#include "core/image/ExifOrientation.h"
#include "core/image/JpegErrorManager.h"
#include "core/image/PictureError.h"
#include "core/image/UniqueFile.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <vector>

namespace album {

namespace {

constexpr int kApp1 = JPEG_APP0 + 1;

// Adobe CMYK JPEGs store inverted ink; plain CMYK stores ink as is.
void cmykRowToRgb(const JSAMPLE *cmyk, uchar *rgb, int width, bool inverted)
{
    for (int x = 0; x < width; ++x, cmyk += 4, rgb += 3) {
        int c = cmyk[0], m = cmyk[1], y = cmyk[2], k = cmyk[3];
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        // Here 255 means no ink, so each channel is colour times black over 255, and the 127
        // rounds to nearest: plain ink c = 55, k = 155 becomes 200 and 100, giving 20127 / 255 =
        // 78.
        rgb[0] = uchar((c * k + 127) / 255);
        rgb[1] = uchar((m * k + 127) / 255);
        rgb[2] = uchar((y * k + 127) / 255);
    }
}

}  // namespace

// The destructor body runs before the members go, so libjpeg is torn down while the file it reads
// from and the error manager it points at still exist.
struct JpegReader::State {
    QString path;
    UniqueFile file;
    JpegErrorManager errors;
    jpeg_decompress_struct cinfo{};
    bool created = false;
    bool decoded = false;
    JpegInfo info;

    ~State()
    {
        if (created)
            jpeg_destroy_decompress(&cinfo);
    }

    [[noreturn]] void fail(const QString &what) const
    {
        const QString detail = errors.message[0] ? QStringLiteral("（%1）").arg(errors.lastMessage()) : QString();
        throw PictureError(path, what + detail);
    }
};

JpegReader::JpegReader(const QString &path) : m_state(std::make_unique<State>())
{
    State &s = *m_state;
    s.path = path;
    if (QFileInfo(path).isDir())
        throw PictureError(path, QStringLiteral("不是文件"));
    s.file = OpenFile(path, "rb");
    if (!s.file) {
        // Copied at once, because the exists() check below may overwrite errno.
        const int error = errno;
        throw PictureError(path, QFileInfo::exists(path)
                                     ? QStringLiteral("无法打开相片（%1）").arg(QString::fromLocal8Bit(std::strerror(error)))
                                     : QStringLiteral("相片文件不存在"));
    }

    s.errors.install(reinterpret_cast<j_common_ptr>(&s.cinfo));
    // The steps capture raw pointers only, since a fatal error jumps out of them without running
    // destructors.
    jpeg_decompress_struct *cinfo = &s.cinfo;
    std::FILE *file = s.file.get();
    if (!RunJpegStep(s.errors, [cinfo] { jpeg_create_decompress(cinfo); }))
        s.fail(QStringLiteral("无法启动JPEG解码"));
    // Set only after creation succeeded, so ~State never destroys a decompressor that was not set
    // up.
    s.created = true;

    int headerResult = 0;
    const bool headerRead = RunJpegStep(s.errors, [cinfo, file, &headerResult] {
        jpeg_stdio_src(cinfo, file);
        // Must precede jpeg_read_header, which otherwise discards APP1 data; 0xffff is enough for
        // a whole segment.
        jpeg_save_markers(cinfo, kApp1, 0xffff);
        headerResult = jpeg_read_header(cinfo, TRUE);
    });
    if (!headerRead)
        s.fail(QStringLiteral("不是可读的JPEG图片"));
    if (headerResult != JPEG_HEADER_OK || s.errors.sawPrematureEnd)
        s.fail(QStringLiteral("JPEG文件头不完整"));
    if (s.cinfo.image_width == 0 || s.cinfo.image_height == 0)
        s.fail(QStringLiteral("JPEG图片没有像素"));

    s.info.storedSize = QSize(int(s.cinfo.image_width), int(s.cinfo.image_height));
    for (jpeg_saved_marker_ptr marker = s.cinfo.marker_list; marker; marker = marker->next) {
        if (marker->marker != kApp1)
            continue;
        const QByteArray payload = QByteArray::fromRawData(reinterpret_cast<const char *>(marker->data),
                                                           qsizetype(marker->data_length));
        // APP1 also carries other data such as XMP, so those segments are passed over and the
        // first Exif one decides.
        if (!payload.startsWith(QByteArray("Exif\0\0", 6)))
            continue;
        s.info.orientation = ExifOrientationFromApp1(payload);
        s.info.taken = ExifDateTakenFromApp1(payload);
        break;
    }
}

JpegReader::~JpegReader() = default;

const JpegInfo &JpegReader::info() const
{
    return m_state->info;
}

int JpegReader::warnings() const
{
    return m_state->errors.warnings;
}

// Still false after construction, because a header that ends early makes the constructor throw;
// only decode() can turn it true.
bool JpegReader::cutShort() const
{
    return m_state->errors.sawPrematureEnd;
}

QImage JpegReader::decode(int scaleEighths)
{
    State &s = *m_state;
    if (s.decoded)
        throw std::logic_error("JpegReader::decode called twice");
    // Set before the range check, so even a call rejected for its scale uses up the one decode.
    s.decoded = true;
    if (scaleEighths < 1 || scaleEighths > 8)
        throw std::invalid_argument("DCT scale out of range");

    jpeg_decompress_struct *cinfo = &s.cinfo;
    // libjpeg turns YCCK into CMYK but neither of them into RGB, so both are read as CMYK and
    // converted row by row.
    const bool cmyk = cinfo->jpeg_color_space == JCS_CMYK || cinfo->jpeg_color_space == JCS_YCCK;
    const bool inverted = cinfo->saw_Adobe_marker;
    cinfo->scale_num = unsigned(scaleEighths);
    cinfo->scale_denom = 8;
    cinfo->out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    if (!RunJpegStep(s.errors, [cinfo] { jpeg_calc_output_dimensions(cinfo); }))
        s.fail(QStringLiteral("不支持的JPEG图片"));

    // Allocated between the steps: the output size is known only after
    // jpeg_calc_output_dimensions, and a QImage must not be created inside a step.
    QImage picture(int(cinfo->output_width), int(cinfo->output_height), QImage::Format_RGB888);
    if (picture.isNull())
        throw PictureError(s.path, QStringLiteral("图片太大，无法解码"));
    std::vector<JSAMPLE> cmykRow(cmyk ? std::size_t(cinfo->output_width) * 4 : 0);

    if (!RunJpegStep(s.errors, [cinfo] { jpeg_start_decompress(cinfo); }))
        s.fail(QStringLiteral("无法解码JPEG图片"));
    uchar *const firstLine = picture.bits();
    const qsizetype bytesPerLine = picture.bytesPerLine();
    JSAMPLE *const cmykBuffer = cmykRow.data();
    const bool decodedAll = RunJpegStep(s.errors, [=] {
        while (cinfo->output_scanline < cinfo->output_height) {
            uchar *line = firstLine + qsizetype(cinfo->output_scanline) * bytesPerLine;
            JSAMPROW row = cmyk ? cmykBuffer : line;
            if (jpeg_read_scanlines(cinfo, &row, 1) != 1)
                break;
            if (cmyk)
                cmykRowToRgb(cmykBuffer, line, int(cinfo->output_width), inverted);
        }
    });
    if (!decodedAll)
        s.fail(QStringLiteral("JPEG图像数据已损坏"));
    // Whatever follows the picture data does not matter once every row is in.
    if (!RunJpegStep(s.errors, [cinfo] { jpeg_finish_decompress(cinfo); }))
        jpeg_abort_decompress(cinfo);
    return picture;
}

QSize ScaledDecodeSize(QSize storedSize, int scaleEighths)
{
    // Adding 7 rounds up: 4001 pixels at 3 eighths give 12010 / 8 = 1501. The product is 64-bit so
    // that long sides cannot overflow.
    const auto scaled = [scaleEighths](int length) { return int((qint64(length) * scaleEighths + 7) / 8); };
    return QSize(scaled(storedSize.width()), scaled(storedSize.height()));
}

int ChooseDctScale(QSize storedSize, QSize wanted)
{
    // For 6000 × 4000 stored and 1920 × 1080 wanted, 2 eighths give 1500 × 1000, too small, and 3
    // give 2250 × 1500, so 3 is returned.
    for (int eighths = 1; eighths < 8; ++eighths) {
        const QSize decoded = ScaledDecodeSize(storedSize, eighths);
        if (decoded.width() >= wanted.width() && decoded.height() >= wanted.height())
            return eighths;
    }
    return 8;
}

}  // namespace album
