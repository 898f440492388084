/*
 * Checks that template packages survive nested wrapping and that damaged ones are refused. A layer
 * is a four-byte length followed by a zlib stream, and a package has 23 of them: 22 intermediate
 * results go to numbered scratch files and the last one unwrapped becomes the output. The tests
 * compare those files with layers built in memory, then feed in broken, empty and missing
 * packages. Failures must arrive as a PackageError that names the package the caller passed, not a
 * scratch file.
 */
#include "TestSupport.h"

#include "core/templates/LayeredPackage.h"
#include "core/templates/PackageError.h"
#include "core/templates/ZlibStream.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>

namespace album {
namespace {

using test::ProgramFolderFixture;
using test::writeFile;

QByteArray readAll(const QString &path)
{
    // A fatal assertion cannot be used in a function that returns a value, so a failed open is
    // recorded and the test goes on with empty bytes.
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

QByteArray lengthField(qint32 length)
{
    QByteArray field(4, '\0');
    // The unsigned cast gives negative lengths a defined bit pattern: -5 becomes FB FF FF FF,
    // while 3 becomes 03 00 00 00.
    const auto value = static_cast<quint32>(length);
    for (int i = 0; i < 4; ++i)
        field[i] = char((value >> (8 * i)) & 0xFF);
    return field;
}

TEST(LayeredPackage, AbcUnwrapsThroughTwentyTwoScratchFiles)
{
    ProgramFolderFixture dir;
    const QString source = dir.at(QStringLiteral("pkg/abc.rar"));
    LayeredPackage::WritePackage("abc", source);

    // The test does not create the scratch and out folders itself, so unwrapping has to.
    const QString scratch = dir.at(QStringLiteral("scratch/"));
    LayeredPackage::UnwrapPackage(source, scratch + QStringLiteral("s7"), dir.at(QStringLiteral("out/abc.ini")));

    EXPECT_EQ(readAll(dir.at(QStringLiteral("out/abc.ini"))), QByteArray("abc"));
    QStringList expected;
    for (int k = 1; k <= 22; ++k)
        expected << QStringLiteral("s7-%1.rar").arg(k);
    // listTree sorts by text, which puts s7-10 before s7-2; the numeric order built above would
    // not match.
    expected.sort();
    EXPECT_EQ(test::listTree(scratch), expected);
    // Scratch file k holds the package with k layers taken off.
    EXPECT_EQ(readAll(scratch + QStringLiteral("s7-1.rar")), LayeredPackage::Pack("abc", 22));
    EXPECT_EQ(readAll(scratch + QStringLiteral("s7-22.rar")), LayeredPackage::WrapLayer("abc"));
    // The layer format: little-endian length, then a zlib stream (header 0x78).
    const QByteArray outer = LayeredPackage::WrapLayer("abc");
    EXPECT_EQ(outer.left(4), lengthField(3));
    EXPECT_EQ(uchar(outer[4]), 0x78);
}

// A file of zero bytes has no length field at all, yet it counts as valid and still leaves 22
// scratch files. Four zero bytes with no stream after them are an error instead, as the damage
// list below shows.
TEST(LayeredPackage, EmptyFilePassesThroughAsEmptyPayload)
{
    ProgramFolderFixture dir;
    const QString source = dir.at(QStringLiteral("empty.rar"));
    writeFile(source, QByteArray());
    LayeredPackage::UnwrapPackage(source, dir.at(QStringLiteral("s/e")), dir.at(QStringLiteral("e.out")));
    EXPECT_TRUE(QFile::exists(dir.at(QStringLiteral("e.out"))));
    EXPECT_TRUE(readAll(dir.at(QStringLiteral("e.out"))).isEmpty());
    EXPECT_EQ(test::listTree(dir.at(QStringLiteral("s"))).size(), 22);
}

TEST(LayeredPackage, LargeIncompressiblePayloadRoundTrips)
{
    QByteArray payload(300 * 1024, Qt::Uninitialized);
    // The fixed seed repeats the same bytes on each run. Random bytes barely compress, so the
    // layers stay about as large as the payload.
    QRandomGenerator generator(42);
    for (char &c : payload)
        c = char(generator.bounded(256));
    const QByteArray package = LayeredPackage::Pack(payload, 3);
    QByteArray layer = package;
    for (int k = 0; k < 3; ++k)
        LayeredPackage::UnwrapLayer(layer, QStringLiteral("mem"));
    EXPECT_EQ(layer, payload);
}

struct DamageCase {
    const char *name;
    QByteArray bytes;
};

// One damaged outer layer of each kind.
std::vector<DamageCase> damagedLayers()
{
    // The text is 14 bytes long. Cases below with length 14 therefore have a correct length and
    // fail on the stream alone, while 20 and 5 are wrong lengths before an intact stream.
    const QByteArray stream = DeflateWhole("hello template");
    QByteArray flipped = stream;
    // The first two bytes are the zlib header, so changing bytes 5 and 6 damages the compressed
    // data and leaves the header valid.
    flipped[5] = char(flipped[5] ^ 0x55);
    flipped[6] = char(flipped[6] ^ 0x55);
    QByteArray badAdler = stream;
    // A zlib stream ends with its Adler-32 checksum; the data still inflates correctly and only
    // the final comparison can fail.
    badAdler[badAdler.size() - 1] = char(badAdler[badAdler.size() - 1] ^ 1);
    // Deflate expands at most about 1032 to 1, and the ratio case asks for one byte more than
    // that. The 512 MiB case carries 4 MiB of filler because the ratio would then allow about 4
    // GiB, leaving the fixed size limit to reject the length.
    return {
        {"shorter than the length field", QByteArray("\x03\x00", 2)},
        {"negative length", lengthField(-5) + stream},
        {"length beyond 1032 times the compressed size", lengthField(1032 * int(stream.size()) + 1) + stream},
        {"length beyond 512 MiB", lengthField(0x7FFFFFFF) + QByteArray(4 * 1024 * 1024, 'x')},
        {"payload shorter than the length", lengthField(20) + stream},
        {"payload longer than the length", lengthField(5) + stream},
        {"stream cut off", lengthField(14) + stream.left(stream.size() / 2)},
        {"garbage instead of zlib", lengthField(14) + QByteArray("not a zlib stream at all")},
        {"damaged deflate data", lengthField(14) + flipped},
        {"wrong checksum", lengthField(14) + badAdler},
        {"length without a stream", lengthField(0)},
    };
}

TEST(LayeredPackage, EveryKindOfDamagedLayerIsAnErrorNamingTheFile)
{
    ProgramFolderFixture dir;
    for (const DamageCase &damage : damagedLayers()) {
        SCOPED_TRACE(damage.name);
        const QString source = dir.at(QStringLiteral("bad.rar"));
        writeFile(source, damage.bytes);
        // Catching by hand, rather than with EXPECT_THROW, gives access to the file name and
        // message in the error.
        try {
            LayeredPackage::UnwrapPackage(source, dir.at(QStringLiteral("s/b")), dir.at(QStringLiteral("b.out")));
            ADD_FAILURE() << "no error";
        } catch (const PackageError &error) {
            EXPECT_EQ(error.file(), source);
            EXPECT_TRUE(QString::fromStdString(error.what()).contains(source));
        }
        // The folder is shared by the cases, so output left by one would make the later ones fail
        // here too.
        EXPECT_FALSE(QFile::exists(dir.at(QStringLiteral("b.out"))));
    }
}

TEST(LayeredPackage, DamageDeepInsideIsReportedAgainstThePackage)
{
    ProgramFolderFixture dir;
    QByteArray inner = LayeredPackage::Pack("movie", 10);
    inner[inner.size() - 1] = char(inner[inner.size() - 1] ^ 0xFF);  // checksum of layer 14
    const QString source = dir.at(QStringLiteral("deep.rar"));
    // The damage is done before these 13 layers go on, so their own checksums hold. With the 10
    // inside they make 23: 13 come off normally and the next one fails.
    writeFile(source, LayeredPackage::Pack(inner, 13));
    try {
        LayeredPackage::UnwrapPackage(source, dir.at(QStringLiteral("s/d")), dir.at(QStringLiteral("d.out")));
        ADD_FAILURE() << "no error";
    } catch (const PackageError &error) {
        EXPECT_EQ(error.file(), source);
    }
    // The layers before the damaged one were written.
    EXPECT_TRUE(QFile::exists(dir.at(QStringLiteral("s/d-13.rar"))));
    EXPECT_FALSE(QFile::exists(dir.at(QStringLiteral("s/d-14.rar"))));
}

// Unlike an empty package, an absent one must not pass as an empty payload.
TEST(LayeredPackage, MissingPackageIsAnErrorNamingIt)
{
    ProgramFolderFixture dir;
    const QString source = dir.at(QStringLiteral("missing.rar"));
    try {
        LayeredPackage::UnwrapPackage(source, dir.at(QStringLiteral("s/m")), dir.at(QStringLiteral("m.out")));
        ADD_FAILURE() << "no error";
    } catch (const PackageError &error) {
        EXPECT_EQ(error.file(), source);
    }
}

}  // namespace
}  // namespace album
