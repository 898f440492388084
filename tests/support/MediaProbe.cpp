/*
 * Inspects media files for tests and makes a WAV tone to feed them. probeMedia goes through
 * runProgram to ffprobe and turns its JSON into plain structs, while topLevelBoxes walks the box
 * headers itself without any program. writeToneWav builds both header and samples by hand. The
 * readers report trouble through their results (-1, ok left false, an empty list); the writer
 * throws when it can't open its file.
 */
#include "MediaProbe.h"

#include <QDataStream>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

#include <cmath>
#include <stdexcept>

namespace album::test {

int runProgram(const QString &program, const QStringList &arguments, QString *output, const QString &workingFolder)
{
    QProcess process;
    // Error messages land in the same text as the normal output. That is why probeMedia asks
    // ffprobe for errors only: other log lines would break the JSON.
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    process.start(program, arguments);
    // A program that is missing or doesn't start within 10 seconds gives -1, the same value as a
    // crash further down.
    if (!process.waitForStarted(10000))
        return -1;
    // Closing its input lets a program that reads standard input see the end instead of waiting
    // for more.
    process.closeWriteChannel();
    process.waitForFinished(120000);
    if (output)
        *output = QString::fromUtf8(process.readAll());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

ProbedMedia probeMedia(const QString &path)
{
    ProbedMedia media;
    QString out;
    const int code = runProgram(QStringLiteral("ffprobe"),
                                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_packets"),
                                 QStringLiteral("-show_streams"), QStringLiteral("-show_format"),
                                 QStringLiteral("-of"), QStringLiteral("json"), path},
                                &out);
    // On failure the result keeps ok false and both stream lists empty.
    if (code != 0)
        return media;
    const QJsonObject root = QJsonDocument::fromJson(out.toUtf8()).object();
    media.ok = true;
    const QJsonObject format = root.value(QStringLiteral("format")).toObject();
    media.format = format.value(QStringLiteral("format_name")).toString();
    media.duration = format.value(QStringLiteral("duration")).toString().toDouble();
    media.title = format.value(QStringLiteral("tags")).toObject().value(QStringLiteral("title")).toString();
    for (const QJsonValue &value : root.value(QStringLiteral("streams")).toArray()) {
        const QJsonObject s = value.toObject();
        ProbedStream stream;
        stream.codec = s.value(QStringLiteral("codec_name")).toString();
        stream.width = s.value(QStringLiteral("width")).toInt();
        stream.height = s.value(QStringLiteral("height")).toInt();
        stream.frameRate = s.value(QStringLiteral("r_frame_rate")).toString();
        stream.displayAspect = s.value(QStringLiteral("display_aspect_ratio")).toString();
        stream.sampleRate = s.value(QStringLiteral("sample_rate")).toString().toInt();
        // This field is there because of -count_packets in the arguments.
        stream.frames = s.value(QStringLiteral("nb_read_packets")).toString().toLongLong();
        stream.duration = s.value(QStringLiteral("duration")).toString().toDouble();
        stream.profile = s.value(QStringLiteral("profile")).toString();
        stream.pixelFormat = s.value(QStringLiteral("pix_fmt")).toString();
        stream.sampleAspect = s.value(QStringLiteral("sample_aspect_ratio")).toString();
        stream.codecTag = s.value(QStringLiteral("codec_tag_string")).toString();
        stream.colorPrimaries = s.value(QStringLiteral("color_primaries")).toString();
        stream.colorTransfer = s.value(QStringLiteral("color_transfer")).toString();
        stream.colorSpace = s.value(QStringLiteral("color_space")).toString();
        stream.channels = s.value(QStringLiteral("channels")).toInt();
        stream.bitRate = s.value(QStringLiteral("bit_rate")).toString().toLongLong();
        // Streams of other types, such as subtitles, are dropped.
        if (s.value(QStringLiteral("codec_type")).toString() == QLatin1String("video"))
            media.video.append(stream);
        else if (s.value(QStringLiteral("codec_type")).toString() == QLatin1String("audio"))
            media.audio.append(stream);
    }
    return media;
}

QStringList topLevelBoxes(const QString &path)
{
    QStringList boxes;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return boxes;
    const qint64 end = file.size();
    qint64 at = 0;
    while (at + 8 <= end) {
        file.seek(at);
        // Sixteen bytes cover a header with a 64-bit size. A small last box may yield fewer, and 8
        // are enough for the plain form.
        const QByteArray header = file.read(16);
        if (header.size() < 8)
            break;
        // The uchar casts keep bytes of 0x80 and above from turning negative before they are
        // widened.
        auto be32 = [&header](int i) {
            return (quint64(uchar(header[i])) << 24) | (quint64(uchar(header[i + 1])) << 16)
                   | (quint64(uchar(header[i + 2])) << 8) | quint64(uchar(header[i + 3]));
        };
        quint64 size = be32(0);
        if (size == 1 && header.size() == 16)
            size = (be32(8) << 32) | be32(12);  // a 64-bit size follows the type
        else if (size == 0)
            size = quint64(end - at);  // the box runs to the end of the file
        boxes << QString::fromLatin1(header.mid(4, 4));
        // A box can't be smaller than its own header. Stopping here keeps the walk from standing
        // still; the type has been listed by then.
        if (size < 8)
            break;
        at += qint64(size);
    }
    return boxes;
}

void writeToneWav(const QString &path, double seconds, int sampleRate)
{
    const int channels = 2;
    // Half a second at 44100 Hz gives 22050 samples per channel and 88200 data bytes.
    const qint32 samples = qint32(std::lround(seconds * sampleRate));
    const qint32 dataBytes = samples * channels * 2;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write " + path.toStdString());
    QDataStream out(&file);
    // WAV numbers are little-endian, while QDataStream writes big-endian by default.
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The 36 bytes are what follows this field before the samples: 4 for WAVE, 24 for the fmt
    // chunk and 8 for the data chunk's header.
    out << qint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    out << qint32(16) << qint16(1) << qint16(channels) << qint32(sampleRate) << qint32(sampleRate * channels * 2)
        << qint16(channels * 2) << qint16(16);
    out.writeRawData("data", 4);
    out << dataBytes;
    for (qint32 i = 0; i < samples; ++i) {
        // The peak of 8000 is about a quarter of the 16-bit range, and both channels get the same
        // value.
        const qint16 v = qint16(8000 * std::sin(2 * M_PI * 440.0 * i / sampleRate));
        out << v << v;
    }
}

}  // namespace album::test
