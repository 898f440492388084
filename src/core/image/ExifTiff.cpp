/*
 * Gives access to the numbers and directory entries of Exif's TIFF data. TiffFields points into
 * the payload without copying it, so the payload must outlive it, and callers check valid() before
 * reading fields.
 */
#include "core/image/ExifTiff.h"

namespace album::exif {

TiffFields::TiffFields(const QByteArray &app1Payload)
{
    if (app1Payload.size() < kExifHeaderLength + 8 || !app1Payload.startsWith(QByteArray("Exif\0\0", kExifHeaderLength)))
        return;
    m_data = app1Payload.constData() + kExifHeaderLength;
    m_size = app1Payload.size() - kExifHeaderLength;
    if (m_data[0] == 'I' && m_data[1] == 'I')
        m_bigEndian = false;
    else if (m_data[0] == 'M' && m_data[1] == 'M')
        m_bigEndian = true;
    else
        return;
    // Comes last because u16 depends on the byte order set above. The length test at the top
    // already covers this read and the IFD0 offset at 4.
    m_valid = u16(2) == 42;
}

// Does no bounds check itself; offsets must come from has() or from an entry found by findEntry.
std::uint16_t TiffFields::u16(qint64 offset) const
{
    const auto b0 = std::uint16_t(std::uint8_t(m_data[offset]));
    const auto b1 = std::uint16_t(std::uint8_t(m_data[offset + 1]));
    return m_bigEndian ? std::uint16_t(b0 << 8 | b1) : std::uint16_t(b1 << 8 | b0);
}

std::uint32_t TiffFields::u32(qint64 offset) const
{
    const std::uint32_t hi = u16(offset), lo = u16(offset + 2);
    // u16 has already ordered the bytes in each half, so just the halves swap: 08 00 00 00 in "II"
    // order gives 0 << 16 | 8 = 8.
    return m_bigEndian ? (hi << 16 | lo) : (lo << 16 | hi);
}

qint64 TiffFields::findEntry(qint64 ifd, std::uint16_t tag) const
{
    if (!m_valid || !has(ifd, 2))
        return -1;
    const int entries = u16(ifd);
    for (int i = 0; i < entries; ++i) {
        const qint64 entry = ifd + 2 + qint64(i) * kEntryLength;
        // Checked per entry, since the stated count may run past the data. A returned offset
        // therefore has its full 12 bytes in bounds.
        if (!has(entry, kEntryLength))
            return -1;
        if (u16(entry) == tag)
            return entry;
    }
    return -1;
}

QByteArray App1PayloadOf(const QByteArray &exifData)
{
    const QByteArray header("Exif\0\0", kExifHeaderLength);
    return exifData.startsWith(header) ? exifData : header + exifData;
}

}  // namespace album::exif
