/*
 * Converts between a payload and a package of nested length-prefixed zlib layers, in both
 * directions. Unwrapping feeds the output of one UnwrapLayer call into the next, outermost layer
 * first; packing runs WrapLayer from the inside out. No state is kept between calls, and failures
 * found here leave as PackageError.
 */
#include "core/templates/LayeredPackage.h"

#include "core/platform/WriteWhole.h"
#include "core/templates/PackageError.h"
#include "core/templates/ZlibStream.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace album::LayeredPackage {

namespace {

QByteArray readWhole(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw PackageError(path, QStringLiteral("cannot open: ") + file.errorString());
    // The size is checked before reading, so an oversized file is refused without being loaded; it
    // also exposes a short read below.
    const qint64 size = file.size();
    if (size > kMaxLayerBytes)
        throw PackageError(path, QStringLiteral("file too large"));
    QByteArray bytes = file.readAll();
    if (bytes.size() != size)
        throw PackageError(path, QStringLiteral("cannot read: ") + file.errorString());
    return bytes;
}

// The payload: replaced in one step, so a movie or text being read is never
// half written.
void writePayload(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QString error;
    if (!writeWhole(path, bytes, error))
        throw PackageError(path, QStringLiteral("cannot write: ") + error);
}

// A scratch layer: nothing reads it, so it is written plainly, without the
// one-step replacement and the flush to disk a payload gets.
void writeScratchLayer(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw PackageError(path, QStringLiteral("cannot write: ") + file.errorString());
}

}  // namespace

void UnwrapLayer(QByteArray &layer, const QString &file)
{
    // An empty payload ends the nesting early: the remaining rounds of the callers' loops pass
    // through here unchanged.
    if (layer.isEmpty())
        return;
    if (layer.size() < 4)
        throw PackageError(file, QStringLiteral("layer shorter than its length field"));
    // Unsigned bytes keep values from 0x80 up from sign-extending into the higher bits. Bytes 10
    // 27 00 00 (hex) give 10000.
    const auto *b = reinterpret_cast<const uchar *>(layer.constData());
    const qint32 length =
        static_cast<qint32>(quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24);
    const qint64 compressed = layer.size() - 4;
    // Must come before the upper limits, which a negative length would pass.
    if (length < 0)
        throw PackageError(file, QStringLiteral("negative layer length %1").arg(length));
    // A length of 10000 needs at least 10 compressed bytes: 10 allow 10320, 9 only 9288. This
    // bounds the output before anything is inflated.
    if (length > kMaxLayerBytes || length > kMaxExpansion * compressed)
        throw PackageError(file, QStringLiteral("implausible layer length %1 for %2 compressed bytes")
                                     .arg(length)
                                     .arg(compressed));
    QByteArray why;
    std::optional<QByteArray> inner = InflateExactly(layer.constData() + 4, compressed, length, &why);
    if (!inner)
        throw PackageError(file, QString::fromLatin1(why));
    // Assigned only after success, so a throw leaves the caller's layer as it was.
    layer = std::move(*inner);
}

QByteArray UnwrapAll(const QByteArray &package, const QString &file)
{
    QByteArray layer = package;
    for (int k = 0; k < kLayerCount; ++k)
        UnwrapLayer(layer, file);
    return layer;
}

void UnwrapPackage(const QString &source, const QString &scratchBase, const QString &target)
{
    QByteArray layer = readWhole(source);
    QDir().mkpath(QFileInfo(scratchBase).path());
    // Runs 22 times, leaving the innermost layer for the payload write after the loop.
    for (int k = 1; k < kLayerCount; ++k) {
        // Any damage is reported against the package the user installed.
        UnwrapLayer(layer, source);
        writeScratchLayer(scratchBase + QLatin1Char('-') + QString::number(k) + QStringLiteral(".rar"), layer);
    }
    UnwrapLayer(layer, source);
    writePayload(target, layer);
}

QByteArray WrapLayer(const QByteArray &payload)
{
    // The limit also keeps the length within the signed 32-bit field. No file is known here, so
    // the error names none.
    if (payload.size() > kMaxLayerBytes)
        throw PackageError(QString(), QStringLiteral("payload too large to pack"));
    const quint32 length = static_cast<quint32>(payload.size());
    QByteArray layer;
    layer.append(char(length & 0xFF));
    layer.append(char((length >> 8) & 0xFF));
    layer.append(char((length >> 16) & 0xFF));
    layer.append(char((length >> 24) & 0xFF));
    layer.append(DeflateWhole(payload));
    return layer;
}

QByteArray Pack(const QByteArray &payload, int layers)
{
    // With zero layers the payload is returned unwrapped.
    QByteArray package = payload;
    for (int k = 0; k < layers; ++k)
        package = WrapLayer(package);
    return package;
}

void WritePackage(const QByteArray &payload, const QString &target, int layers)
{
    // Packing finishes before the target is touched, so a payload that is too large leaves an
    // existing package in place.
    writePayload(target, Pack(payload, layers));
}

}  // namespace album::LayeredPackage
