#pragma once

#include <QByteArray>

#include <cstdint>

namespace album::exif {

inline constexpr int kExifHeaderLength = 6;  // "Exif\0\0"
inline constexpr int kEntryLength = 12;
inline constexpr std::uint16_t kTypeAscii = 2;
inline constexpr std::uint16_t kTypeShort = 3;
inline constexpr std::uint16_t kTypeLong = 4;

// The TIFF structure inside an Exif payload: numbers in the byte order of its
// header, every read inside bounds.
class TiffFields {
public:
    // Reads the header of the TIFF data after "Exif\0\0"; valid() is false for
    // anything that is not one.
    explicit TiffFields(const QByteArray &app1Payload);

    bool valid() const { return m_valid; }
    bool has(qint64 offset, qint64 length) const { return offset >= 0 && length >= 0 && offset + length <= m_size; }
    std::uint16_t u16(qint64 offset) const;
    std::uint32_t u32(qint64 offset) const;
    const char *data() const { return m_data; }

    // The offset of IFD0.
    qint64 firstIfd() const { return u32(4); }
    // The offset of the 12-byte entry of `tag` in the IFD at `ifd`; -1 when the
    // IFD holds none or is damaged.
    qint64 findEntry(qint64 ifd, std::uint16_t tag) const;

private:
    const char *m_data = nullptr;
    qsizetype m_size = 0;
    bool m_bigEndian = false;
    bool m_valid = false;
};

// The payload a JPEG APP1 segment would carry ("Exif\0\0" and the TIFF data)
// for Exif data as other formats store it: with or without that header.
QByteArray App1PayloadOf(const QByteArray &exifData);

}  // namespace album::exif
