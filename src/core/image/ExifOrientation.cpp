/*
 * Reads and builds the Exif orientation tag. Reading goes through TiffFields and falls back to 1
 * at each failed check, while writing appends a minimal TIFF structure field by field, so the
 * order of the append calls is the file layout.
 */
#include "core/image/ExifOrientation.h"

#include "core/image/ExifTiff.h"

#include <cstdint>

namespace album {

namespace {

constexpr int kExifHeaderLength = exif::kExifHeaderLength;
constexpr std::uint16_t kOrientationTag = 0x0112;
constexpr std::uint16_t kTypeShort = exif::kTypeShort;

void putU16(QByteArray &out, std::uint16_t value, bool bigEndian)
{
    const char hi = char(value >> 8), lo = char(value & 0xff);
    out.append(bigEndian ? hi : lo).append(bigEndian ? lo : hi);
}

void putU32(QByteArray &out, std::uint32_t value, bool bigEndian)
{
    if (bigEndian) {
        putU16(out, std::uint16_t(value >> 16), true);
        putU16(out, std::uint16_t(value & 0xffff), true);
    } else {
        putU16(out, std::uint16_t(value & 0xffff), false);
        putU16(out, std::uint16_t(value >> 16), false);
    }
}

}  // namespace

int ExifOrientationFromApp1(const QByteArray &payload)
{
    const exif::TiffFields fields(payload);
    if (!fields.valid())
        return 1;
    const qint64 entry = fields.findEntry(fields.firstIfd(), kOrientationTag);
    if (entry < 0)
        return 1;
    // findEntry has already checked that the 12 bytes of the entry are inside the data, so type,
    // count and value can be read directly.
    if (fields.u16(entry + 2) != kTypeShort || fields.u32(entry + 4) < 1)
        return 1;
    const int value = fields.u16(entry + 8);  // a single SHORT sits left-justified in the value field
    return value >= 1 && value <= 8 ? value : 1;
}

QByteArray MakeExifOrientationApp1(int orientation, bool bigEndian)
{
    // The explicit length is needed because the text contains zero bytes. The finished payload is
    // 32 bytes: 6 of prefix, 8 of TIFF header, 2 of entry count, 12 of entry and 4 of next-IFD
    // offset.
    QByteArray out("Exif\0\0", kExifHeaderLength);
    out.append(bigEndian ? "MM" : "II");
    putU16(out, 42, bigEndian);
    putU32(out, 8, bigEndian);  // IFD0 right after the header
    putU16(out, 1, bigEndian);  // one entry
    putU16(out, kOrientationTag, bigEndian);
    putU16(out, kTypeShort, bigEndian);
    putU32(out, 1, bigEndian);
    putU16(out, std::uint16_t(orientation), bigEndian);
    // Fills the four-byte value field after the two-byte value. Orientation 6 is stored as 06 00
    // 00 00 in "II" and 00 06 00 00 in "MM" order.
    putU16(out, 0, bigEndian);
    putU32(out, 0, bigEndian);  // no next IFD
    return out;
}

}  // namespace album
