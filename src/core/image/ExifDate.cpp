/*
 * Finds the date a photo was taken in its Exif data. ExifDateTakenFromApp1 follows the pointer in
 * IFD0 to the Exif IFD and tries the original date there, then falls back to the date in IFD0.
 * Both go through dateAt, which checks type, length and bounds before ExifDateFromText parses the
 * text.
 */
#include "core/image/ExifDate.h"

#include "core/image/ExifTiff.h"

namespace album {

namespace {

constexpr std::uint16_t kDateTimeTag = 0x0132;
constexpr std::uint16_t kExifIfdTag = 0x8769;
constexpr std::uint16_t kDateTimeOriginalTag = 0x9003;
constexpr int kExifDateLength = 19;  // "YYYY:MM:DD HH:MM:SS"

QDateTime dateAt(const exif::TiffFields &fields, qint64 entry)
{
    if (entry < 0 || fields.u16(entry + 2) != exif::kTypeAscii)
        return {};
    const qint64 count = fields.u32(entry + 4);
    if (count < kExifDateLength)
        return {};
    const qint64 offset = fields.u32(entry + 8);  // 20 bytes never fit the value field
    // The offset comes from the file and counts from the TIFF header, as data() does, so it is
    // checked before the bytes are copied.
    if (!fields.has(offset, kExifDateLength))
        return {};
    return ExifDateFromText(QByteArray(fields.data() + offset, kExifDateLength));
}

}  // namespace

QDateTime ExifDateFromText(const QByteArray &text)
{
    const QDateTime date = QDateTime::fromString(QString::fromLatin1(text.left(kExifDateLength)),
                                                 QStringLiteral("yyyy:MM:dd HH:mm:ss"));
    return date.isValid() ? date : QDateTime();
}

QDateTime ExifDateTakenFromApp1(const QByteArray &payload)
{
    const exif::TiffFields fields(payload);
    if (!fields.valid())
        return {};
    const qint64 ifd0 = fields.firstIfd();
    const qint64 exifIfdEntry = fields.findEntry(ifd0, kExifIfdTag);
    if (exifIfdEntry >= 0 && fields.u16(exifIfdEntry + 2) == exif::kTypeLong) {
        // A bad pointer needs no test here: findEntry returns -1 for it, and dateAt turns that
        // into an invalid date.
        const QDateTime original = dateAt(fields, fields.findEntry(fields.u32(exifIfdEntry + 8), kDateTimeOriginalTag));
        if (original.isValid())
            return original;
    }
    return dateAt(fields, fields.findEntry(ifd0, kDateTimeTag));
}

}  // namespace album
