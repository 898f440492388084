/*
 * Finds the orientation in an Exif payload and builds a minimal payload that holds one. The reader
 * checks the prefix, takes the byte order from the TIFF header, follows the offset to the first
 * directory and walks its entries; wherever the data doesn't fit, it gives up with 1. The builder
 * writes the same layout in the same order, so its output can be read back.
 */
#include "core/image/ExifOrientation.h"

#include <cstdint>

namespace album {

namespace {

constexpr int kExifHeaderLength = 6;  // "Exif\0\0"
constexpr std::uint16_t kOrientationTag = 0x0112;
constexpr std::uint16_t kTypeShort = 3;
constexpr int kEntryLength = 12;

// Reads TIFF numbers in the byte order of the TIFF header, inside bounds.
class TiffReader {
public:
    // Keeps only a pointer, so the payload must outlive the reader. u16 and u32 do no checking
    // themselves: callers first make sure of the range, with has or by a known minimum size.
    TiffReader(const char *data, qsizetype size, bool bigEndian) : m_data(data), m_size(size), m_bigEndian(bigEndian) {}

    bool has(qint64 offset, qint64 length) const { return offset >= 0 && length >= 0 && offset + length <= m_size; }

    std::uint16_t u16(qint64 offset) const
    {
        const auto b0 = std::uint16_t(std::uint8_t(m_data[offset]));
        const auto b1 = std::uint16_t(std::uint8_t(m_data[offset + 1]));
        return m_bigEndian ? std::uint16_t(b0 << 8 | b1) : std::uint16_t(b1 << 8 | b0);
    }

    std::uint32_t u32(qint64 offset) const
    {
        // Named for big-endian order. In little-endian data the first pair is the low half: 08 00
        // 00 00 gives hi = 8 and lo = 0, and the result is 8.
        const std::uint32_t hi = u16(offset), lo = u16(offset + 2);
        return m_bigEndian ? (hi << 16 | lo) : (lo << 16 | hi);
    }

private:
    const char *m_data;
    qsizetype m_size;
    bool m_bigEndian;
};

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
    // The 8 further bytes are the TIFF header, so the reads at 2 and 4 below need no check. The
    // prefix is given its length because it contains zero bytes.
    if (payload.size() < kExifHeaderLength + 8 || !payload.startsWith(QByteArray("Exif\0\0", kExifHeaderLength)))
        return 1;
    // TIFF offsets count from the byte order mark, not from the start of the payload.
    const char *tiff = payload.constData() + kExifHeaderLength;
    const qsizetype size = payload.size() - kExifHeaderLength;

    bool bigEndian = false;
    if (tiff[0] == 'I' && tiff[1] == 'I')
        bigEndian = false;
    else if (tiff[0] == 'M' && tiff[1] == 'M')
        bigEndian = true;
    else
        return 1;
    const TiffReader reader(tiff, size, bigEndian);
    if (reader.u16(2) != 42)
        return 1;

    const qint64 ifd = reader.u32(4);
    if (!reader.has(ifd, 2))
        return 1;
    const int entries = reader.u16(ifd);
    for (int i = 0; i < entries; ++i) {
        // Entries follow the two-byte count: with the directory at 8, entry 0 is at 10 and entry 1
        // at 22. The 64-bit sum cannot wrap even for an offset near 2^32.
        const qint64 entry = ifd + 2 + qint64(i) * kEntryLength;
        if (!reader.has(entry, kEntryLength))
            return 1;
        if (reader.u16(entry) != kOrientationTag)
            continue;
        // The first orientation entry decides; if it is unusable, later ones are not tried.
        if (reader.u16(entry + 2) != kTypeShort || reader.u32(entry + 4) < 1)
            return 1;
        const int value = reader.u16(entry + 8);  // a single SHORT sits left-justified in the value field
        return value >= 1 && value <= 8 ? value : 1;
    }
    return 1;
}

QByteArray MakeExifOrientationApp1(int orientation, bool bigEndian)
{
    QByteArray out("Exif\0\0", kExifHeaderLength);
    out.append(bigEndian ? "MM" : "II");
    putU16(out, 42, bigEndian);
    putU32(out, 8, bigEndian);  // IFD0 right after the header
    putU16(out, 1, bigEndian);  // one entry
    putU16(out, kOrientationTag, bigEndian);
    putU16(out, kTypeShort, bigEndian);
    putU32(out, 1, bigEndian);
    // The value takes the first two of the field's four bytes in either byte order, and the zero
    // after it fills the rest. Writing it as one 32-bit number would misplace it in big-endian
    // data.
    putU16(out, std::uint16_t(orientation), bigEndian);
    putU16(out, 0, bigEndian);
    putU32(out, 0, bigEndian);  // no next IFD
    return out;
}

}  // namespace album
