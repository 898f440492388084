/*
 * Checks how the orientation number, 1 to 8, is read from the payload of an Exif APP1 segment. One
 * test passes payloads from MakeExifOrientationApp1 back through ExifOrientationFromApp1; the
 * others feed the reader bytes put together by hand, so it is also held to a layout that its own
 * counterpart did not produce. Unusable input has to give 1.
 */
#include "core/image/ExifOrientation.h"

#include <gtest/gtest.h>

using namespace album;

namespace {

QByteArray littleEndianIfd(const QByteArray &entries, int count)
{
    // The length is passed because the header holds NUL bytes that would end a plain C string. The
    // offset 8 counts from "II", not from "Exif", so it points at the entry count appended next.
    QByteArray out("Exif\0\0II\x2a\0\x08\0\0\0", 14);
    out.append(char(count & 0xff)).append(char(count >> 8)).append(entries);
    return out;
}

// One little-endian IFD entry: tag, type, count, value field.
QByteArray entry(quint16 tag, quint16 type, quint32 count, quint16 value)
{
    QByteArray out;
    for (quint16 v : {tag, type})
        out.append(char(v & 0xff)).append(char(v >> 8));
    for (int i = 0; i < 4; ++i)
        out.append(char((count >> (8 * i)) & 0xff));
    // A 16-bit value fills the first two bytes of the four-byte field; with the padding an entry
    // has its 12 bytes, 2 + 2 + 4 + 4.
    out.append(char(value & 0xff)).append(char(value >> 8)).append(2, '\0');
    return out;
}

TEST(ExifOrientationTest, ReadsEveryOrientationInBothByteOrders)
{
    for (bool bigEndian : {false, true}) {
        for (int orientation = 1; orientation <= 8; ++orientation) {
            SCOPED_TRACE(testing::Message() << "orientation " << orientation << (bigEndian ? " MM" : " II"));
            EXPECT_EQ(ExifOrientationFromApp1(MakeExifOrientationApp1(orientation, bigEndian)), orientation);
        }
    }
}

TEST(ExifOrientationTest, FindsTagAfterOtherEntries)
{
    const QByteArray entries = entry(0x010f, 2, 4, 0) + entry(0x0110, 2, 4, 0) + entry(0x0112, 3, 1, 6);
    EXPECT_EQ(ExifOrientationFromApp1(littleEndianIfd(entries, 3)), 6);
}

TEST(ExifOrientationTest, DamagedOrForeignSegmentsCountAsStored)
{
    const QByteArray good = MakeExifOrientationApp1(6, false);
    QByteArray wrongMagic = good;
    // Six bytes of Exif signature and two of byte order come first; 0x2b turns the little-endian
    // 42 into 43.
    wrongMagic[6 + 2] = 0x2b;
    QByteArray ifdBeyondEnd = good;
    ifdBeyondEnd[6 + 4] = char(0xf0);
    // The last two rows carry the value 6, so a reader that skipped the type or tag check would
    // return 6 instead of 1.
    const struct {
        const char *name;
        QByteArray payload;
    } cases[] = {
        {"empty", QByteArray()},
        {"XMP segment", QByteArray("http://ns.adobe.com/xap/1.0/\0<x:xmpmeta/>", 41)},
        {"unknown byte order", QByteArray("Exif\0\0XX\x2a\0\x08\0\0\0\1\0", 16)},
        {"wrong TIFF magic", wrongMagic},
        {"IFD offset beyond the segment", ifdBeyondEnd},
        {"entries cut short", good.left(good.size() - 8)},
        {"entry count larger than the data", littleEndianIfd(entry(0x0110, 2, 4, 0), 500)},
        {"value out of range", littleEndianIfd(entry(0x0112, 3, 1, 9), 1)},
        {"value zero", littleEndianIfd(entry(0x0112, 3, 1, 0), 1)},
        {"wrong type", littleEndianIfd(entry(0x0112, 4, 1, 6), 1)},
        {"no orientation tag", littleEndianIfd(entry(0x0110, 2, 4, 6), 1)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ExifOrientationFromApp1(c.payload), 1);
    }
}

}  // namespace
